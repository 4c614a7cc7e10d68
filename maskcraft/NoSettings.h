#pragma once

// Qt's own file dialog reads and writes its history, folder and view state in the
// user's settings: in files, or on Windows in the registry. The program keeps no
// settings, so Qt's user settings become files in a place that can never hold one:
// nothing is read, nothing is written, on any system. The settings are the whole
// process's: main sets them once, after the application object and before any dialog
// exists.
void KeepNoSettings();
