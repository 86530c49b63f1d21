#pragma once

// The id of the program's desktop file (org.example.tallimar.desktop) and the name of its icon in
// the desktop's icon theme, as the package installs them.
inline constexpr const char *DesktopFileId = "org.example.tallimar";
inline constexpr const char *ProgramIconName = "tallimar";

// The application title at start, and whenever no target is set.
inline constexpr const char *ProgramTitle = "Tallimar";

// The application object set up with the program's icon and titled "Tallimar". Makes the
// application object when there is none yet.
void StartApplication();

// The program body up to its message loop: StartApplication, then the main window Form1, then the
// Configure dialog Form2. The caller owns the QApplication and runs the loop (Application->Run()).
void StartProgram();
