#pragma once

#include <QIcon>

// The program's icon for its windows and its taskbar button: the 32 by 32 picture in 16 colours,
// and the scalable picture drawn at the other sizes a desktop asks for (16 to 256: a task switcher,
// a screen at twice the density). All compiled in, the larger ones as plain pixels: no image plugin
// is loaded and nothing is decoded at start.
QIcon ProgramIcon();
