#include "app/Program.h"

#include "app/ProgramIcon.h"
#include "app/R2OUnit1.h"
#include "app/TallimarUnit2.h"
#include "platform/Application.h"

void StartApplication()
{
    if (!Application)
        new TApplication; // owned by the process, like the windows it owns
    Application->Initialize(ProgramIcon());
    Application->SetTitle(QLatin1String(ProgramTitle));
}

void StartProgram()
{
    StartApplication();
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
}
