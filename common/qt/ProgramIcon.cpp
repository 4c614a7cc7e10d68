#include "ProgramIcon.h"

#ifdef Q_OS_WIN
#include <windows.h>

#include <QImage>
#include <QPixmap>

namespace {

BOOL CALLBACK TakeFirstName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found) {
  *reinterpret_cast<LPCWSTR*>(found) = name;
  return FALSE;  // the first icon group is the program's own
}

}  // namespace

QIcon ProgramIcon(const QString& iconFile) {
  const HMODULE program = GetModuleHandleW(nullptr);
  LPCWSTR group = nullptr;
  EnumResourceNamesW(program, MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */, TakeFirstName,
                     reinterpret_cast<LONG_PTR>(&group));
  if (group == nullptr) return QIcon(iconFile);
  QIcon icon;
  for (const int size : {16, 32}) {
    // The group holds the best picture for each size; Windows picks it.
    if (HICON handle = static_cast<HICON>(LoadImageW(program, group, IMAGE_ICON, size, size, 0))) {
      icon.addPixmap(QPixmap::fromImage(QImage::fromHICON(handle)));
      DestroyIcon(handle);
    }
  }
  return icon.isNull() ? QIcon(iconFile) : icon;
}

#else

QIcon ProgramIcon(const QString& iconFile) { return QIcon(iconFile); }

#endif
