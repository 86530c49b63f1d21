#include "app/Program.h"
#include "core/CommandLine.h"
#include "platform/Application.h"
#include "platform/DisplayGuard.h"

#include <QApplication>

#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

int main(int argc, char *argv[])
{
    // Answered in the terminal, before any window system is touched.
    switch (ReadCommandLine(std::vector<std::string_view>(argv, argv + argc))) {
    case CommandLineAction::Version:
        std::fputs(VersionText(TALLIMAR_VERSION).c_str(), stdout);
        return 0;
    case CommandLineAction::Help:
        std::fputs(HelpText().c_str(), stdout);
        return 0;
    case CommandLineAction::Run:
        break;
    }
    if (const char *platform = PreferredPlatform(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"),
                                                 qgetenv("WAYLAND_DISPLAY")))
        qputenv("QT_QPA_PLATFORM", platform);
    // Beyond those two, the command line is not read: files dropped on the launcher and stray
    // options (Qt's own
    // "-platform" included) are ignored.
    int programOnly = 1;
    std::optional<TDisplayGuard> displayGuard(std::in_place, NoDisplayText());
    QApplication qtApplication(programOnly, argv);
    displayGuard.reset();
    QApplication::setApplicationVersion(QStringLiteral(TALLIMAR_VERSION));
    QGuiApplication::setDesktopFileName(QLatin1String(DesktopFileId));
    TApplication application;
    StartProgram();
    return Application->Run();
}
