#pragma once

#include "R2OUnit1.h"
#include "TallimarUnit2.h"

#include "Application.h"
#include "ProgramIcon.h"

#include <QSettings>
#include <QString>

// Starts the program as its body does, minus the message loop, with the settings in the given
// folder: the application titled "Tallimar", then Form1 and Form2 (unless formsToo is false).
// The application object lives until the test process ends.
inline void StartProgram(const QString &configFolder, bool formsToo = true)
{
    qputenv("XDG_CONFIG_HOME", configFolder.toLocal8Bit());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configFolder);
    new TApplication;
    Application->Initialize(ProgramIcon());
    Application->SetTitle(QStringLiteral("Tallimar"));
    if (formsToo) {
        Application->CreateForm(Form1);
        Application->CreateForm(Form2);
    }
}
