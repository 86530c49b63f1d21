#include "app/Program.h"
#include "core/CommandLine.h"
#include "platform/Application.h"
#include "platform/DisplayGuard.h"
#include "platform/Form.h"
#include "platform/Instance.h"
#include "platform/Notifier.h"
#include "platform/Translations.h"
#include "store/StorePath.h"

#include <QApplication>

#include <cstdio>
#include <optional>
#include <string_view>
#include <unistd.h>
#include <vector>

int main(int argc, char *argv[])
{
    // Answered in the terminal, before any window system is touched.
    switch (ReadCommandLine(std::vector<std::string_view>(argv, argv + argc))) {
    case CommandLineAction::Version:
        std::fputs(VersionText(TALLIMAR_VERSION).c_str(), stdout);
        return 0;
    case CommandLineAction::Help:
        std::fputs(TranslatedEarly("CommandLine", HelpText().c_str()).toUtf8().constData(), stdout);
        return 0;
    case CommandLineAction::Run:
        break;
    }
    if (const char *platform = PreferredPlatform(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"),
                                                 qgetenv("WAYLAND_DISPLAY")))
        qputenv("QT_QPA_PLATFORM", platform);
    // Before Qt's first look at the session bus, which it would wait for without a limit.
    SkipASilentSessionBus();
    // Beyond those two, the command line is not read: files dropped on the launcher and stray
    // options (Qt's own
    // "-platform" included) are ignored.
    int programOnly = 1;
    std::optional<TDisplayGuard> displayGuard(
        std::in_place,
        TranslatedEarly("CommandLine", NoDisplayText().c_str()).toUtf8().toStdString());
    QApplication qtApplication(programOnly, argv);
    displayGuard.reset();
    InstallTranslations();
    QApplication::setApplicationVersion(QStringLiteral(TALLIMAR_VERSION));
    QGuiApplication::setDesktopFileName(QLatin1String(DesktopFileId));
    TApplication application;
    // One window for one settings file: a start while one runs brings that one to the front.
    TInstance instance;
    const TInstance::Claim claim =
        instance.ClaimFor(StoreFileName(QLatin1String(ProgramTitle)), [](const QString &token) {
            if (TForm *main = Application->MainForm())
                main->BringToFront(token);
        });
    if (claim == TInstance::Handed)
        return 0;
    StartProgram();
    const int status = Application->Run();
    // A notifier still waiting for a hung bus would hold the process at its end, and nothing is
    // left to do or to write: the program ends now.
    if (EndNotifier()) {
        std::fflush(nullptr);
        _exit(status);
    }
    return status;
}
