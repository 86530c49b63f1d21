#pragma once

#include <QIcon>

// The program's icon, 32 by 32 in 16 colours, for its windows and its taskbar button. It is
// compiled in, so no image plugin is loaded at start.
QIcon ProgramIcon();
