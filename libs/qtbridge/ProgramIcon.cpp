#include "qtbridge/ProgramIcon.h"

#ifdef Q_OS_WIN
#include <windows.h>

#include <QImage>
#include <QPixmap>
#include <string>

namespace {

// A resource's name: a number, or a string that the enumeration frees once it is done.
struct ResourceName {
  bool found = false;
  WORD number = 0;
  std::wstring text;
  LPCWSTR Get() const { return text.empty() ? MAKEINTRESOURCEW(number) : text.c_str(); }
};

BOOL CALLBACK TakeFirstName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found) {
  auto& first = *reinterpret_cast<ResourceName*>(found);
  first.found = true;
  if (IS_INTRESOURCE(name)) {
    first.number = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name));
  } else {
    first.text = name;
  }
  return FALSE;  // the first icon group is the program's own
}

}  // namespace

QIcon ProgramIcon(const QString& iconFile) {
  const HMODULE program = GetModuleHandleW(nullptr);
  ResourceName group;
  EnumResourceNamesW(program, MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */, TakeFirstName,
                     reinterpret_cast<LONG_PTR>(&group));
  if (!group.found) return QIcon(iconFile);
  QIcon icon;
  for (const int size : {16, 32}) {
    // The group holds the best picture for each size; Windows picks it.
    if (HICON handle =
            static_cast<HICON>(LoadImageW(program, group.Get(), IMAGE_ICON, size, size, 0))) {
      icon.addPixmap(QPixmap::fromImage(QImage::fromHICON(handle)));
      DestroyIcon(handle);
    }
  }
  return icon.isNull() ? QIcon(iconFile) : icon;
}

#else

#include <QFile>

#include "qtbridge/IconFile.h"

QIcon ProgramIcon(const QString& iconFile) {
  QFile file(iconFile);
  const QIcon icon = file.open(QIODevice::ReadOnly) ? IconFromIcoFile(file.readAll()) : QIcon();
  return icon.isNull() ? QIcon(iconFile) : icon;
}

#endif
