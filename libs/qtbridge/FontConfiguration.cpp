#include "FontConfiguration.h"

#include <cstdlib>
#include <string>
#include <system_error>

#if defined(__unix__) && !defined(__APPLE__)
#include <dlfcn.h>
#include <locale.h>
#define DISPLAYTOOLS_READS_FONTCONFIG
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

#ifdef DISPLAYTOOLS_READS_FONTCONFIG
// fontconfig's FcInit(), looked up among the libraries the program has loaded: Qt's
// GUI library brings fontconfig where it finds fonts through it, and the program need
// not link it itself, which would make every symbol lookup at its start pass one
// library more.
using FcInitFunction = int (*)();

FcInitFunction LoadedFcInit() {
  return reinterpret_cast<FcInitFunction>(dlsym(RTLD_DEFAULT, "FcInit"));
}

void ReadFontConfiguration(FcInitFunction fcInit) {
  // QApplication sets the process's locale meanwhile, which no thread may read while
  // it changes: this one keeps a C locale of its own. fontconfig reads the numbers of
  // its files alike in any locale.
  const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  if (c) uselocale(c);
  // fontconfig keeps what it reads for the whole process, and Qt's own FcInit() then
  // returns at once. A failure to read is Qt's to meet and report, as without this.
  fcInit();
  if (c) {
    uselocale(LC_GLOBAL_LOCALE);
    freelocale(c);
  }
}
#endif

}  // namespace

void PutStartupNoticeLastInEnvironment() {
#ifndef _WIN32
  for (const char* name : {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"}) {
    const char* value = std::getenv(name);
    if (!value) continue;
    const std::string kept = value;
    unsetenv(name);
    setenv(name, kept.c_str(), 1);
  }
#endif
}

FontConfigurationReading::FontConfigurationReading() {
#ifdef DISPLAYTOOLS_READS_FONTCONFIG
  const FcInitFunction fcInit = LoadedFcInit();
  if (!fcInit) return;
  PutStartupNoticeLastInEnvironment();
#ifdef __GLIBC__
  // glibc gives each new thread a memory arena of its own, where the reading would
  // leave its freed memory for no one (0.1 MB). A window program's few threads seldom
  // allocate at the same moment, so they all share the one arena.
  mallopt(M_ARENA_MAX, 1);
#endif
  try {
    reader_ = std::thread(ReadFontConfiguration, fcInit);
  } catch (const std::system_error&) {
    // No thread to be had: Qt reads the configuration itself, only later.
  }
#endif
}

FontConfigurationReading::~FontConfigurationReading() { Wait(); }

void FontConfigurationReading::Wait() {
  if (reader_.joinable()) reader_.join();
}
