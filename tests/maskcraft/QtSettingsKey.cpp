/*
 * Probes by opening the key for reading, which never creates it; any failure counts as absent.
 */
#include "QtSettingsKey.h"

#ifdef _WIN32
#include <windows.h>

bool QtSettingsKeyExists() {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\QtProject", 0, KEY_READ, &key) !=
      ERROR_SUCCESS) {
    return false;
  }
  RegCloseKey(key);
  return true;
}

#else

bool QtSettingsKeyExists() { return false; }

#endif
