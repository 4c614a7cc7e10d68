#pragma once

// True when Qt's own registry key, HKEY_CURRENT_USER\Software\QtProject, exists: where
// Qt's file dialog would keep its history on Windows. Always false elsewhere. Apart
// from the test, as <windows.h> has a COLORREF of its own.
bool QtSettingsKeyExists();
