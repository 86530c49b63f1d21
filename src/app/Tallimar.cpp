#include "R2OUnit1.h"
#include "TallimarUnit2.h"

#include "Application.h"

#include "ProgramIcon.h"

#include <QApplication>

int main(int /*argc*/, char *argv[])
{
    // A native Wayland client where a compositor runs, X11 otherwise, unless the user chose.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "wayland;xcb");
    // The program reads no command line: files dropped on the launcher and stray options (Qt's own
    // "-platform" included) are ignored.
    int programOnly = 1;
    QApplication qtApplication(programOnly, argv);
    QApplication::setApplicationVersion(QStringLiteral(TALLIMAR_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.tallimar"));
    TApplication application;
    Application->Initialize(ProgramIcon());
    Application->SetTitle(QStringLiteral("Tallimar"));
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    return Application->Run();
}
