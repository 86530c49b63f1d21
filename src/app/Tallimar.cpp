#include "app/Program.h"
#include "platform/Application.h"

#include <QApplication>

int main(int /*argc*/, char *argv[])
{
    if (const char *platform = PreferredPlatform(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"),
                                                 qgetenv("WAYLAND_DISPLAY")))
        qputenv("QT_QPA_PLATFORM", platform);
    // The program reads no command line: files dropped on the launcher and stray options (Qt's own
    // "-platform" included) are ignored.
    int programOnly = 1;
    QApplication qtApplication(programOnly, argv);
    QApplication::setApplicationVersion(QStringLiteral(TALLIMAR_VERSION));
    QGuiApplication::setDesktopFileName(QLatin1String(DesktopFileId));
    TApplication application;
    StartProgram();
    return Application->Run();
}
