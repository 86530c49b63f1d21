#include "R2OUnit1.h"
#include "TallimarUnit2.h"

#include "Application.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication qtApplication(argc, argv);
    Q_INIT_RESOURCE(tallimar);
    QApplication::setApplicationVersion(QStringLiteral(TALLIMAR_VERSION));
    TApplication application;
    Application->Initialize();
    Application->SetTitle(QStringLiteral("Tallimar"));
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    return Application->Run();
}
