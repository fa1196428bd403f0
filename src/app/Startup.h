#pragma once

class QApplication;

// The program's start-up, split so that tests can run the parts that need no real desktop.
namespace Startup {

// Before the QApplication exists: windows are drawn in software, never by the graphics card.
void beforeApplication();

// Italian texts on Qt's own buttons ("Sì", "No", "Annulla") and the Italian locale.
void configure(QApplication& app);

// Creates the program's windows once, hidden, in their fixed order, and tells the application
// windows how to reach the launcher. Calling it again changes nothing.
void createWindows();

// The whole sequence: configure, create, show the login window, run the loop.
int run(QApplication& app);

} // namespace Startup
