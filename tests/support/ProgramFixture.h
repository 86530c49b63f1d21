#pragma once

#include "app/Program.h"

#include <QString>

// Starts the program as its body does, minus the message loop, with the store file in the given
// folder (XDG_CONFIG_HOME); without the windows when formsToo is false. The application object
// lives until the test process ends.
inline void StartProgramIn(const QString &configFolder, bool formsToo = true)
{
    qputenv("XDG_CONFIG_HOME", configFolder.toLocal8Bit());
    if (formsToo)
        StartProgram();
    else
        StartApplication();
}
