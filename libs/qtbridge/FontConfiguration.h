#pragma once

#include <thread>

// On Linux Qt reads the system's font configuration (fontconfig's files and caches,
// some two fifths of a window program's start) when a window first needs a font, after
// it has loaded its platform plugin and connected to the display. Neither needs the
// other, so a window program starts the reading on another core before it makes its
// QApplication, and waits for it before it makes its first window; Qt then finds the
// configuration read. Where Qt does not use fontconfig (Windows) this does nothing.
class FontConfigurationReading {
 public:
  FontConfigurationReading();
  ~FontConfigurationReading();
  FontConfigurationReading(const FontConfigurationReading&) = delete;
  FontConfigurationReading& operator=(const FontConfigurationReading&) = delete;

  // Returns once the configuration is read; a font asked for earlier would have Qt
  // read it a second time.
  void Wait();

 private:
  std::thread reader_;
};

// The launcher's startup notice, which Qt (and GTK, when its theme is loaded) takes
// out of the environment while a QApplication is made. Removing a variable moves each
// later one up a place, so a thread reading the environment at that moment could step
// over one; moved to the end, these have no variable after them. Values are kept.
void PutStartupNoticeLastInEnvironment();
