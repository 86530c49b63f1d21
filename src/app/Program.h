#pragma once

// The application object set up with the program's icon and titled "Tallimar". Makes the
// application object when there is none yet.
void StartApplication();

// The program body up to its message loop: StartApplication, then the main window Form1, then the
// Configure dialog Form2. The caller owns the QApplication and runs the loop (Application->Run()).
void StartProgram();
