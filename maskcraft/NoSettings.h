#pragma once

// Qt's own file dialog reads and writes its history, folder and view state in the
// user's settings. The program keeps no settings, so Qt's user settings are sent to a
// place that can never hold a file: nothing is read, nothing is written. The paths are
// the whole process's: main sets them once, before any dialog exists.
void KeepNoSettings();
