#pragma once

#include <QColor>
#include <QString>
#include <string>

#include "TempFolder.h"

// What the cores give for a picture file, computed in the test without the program:
// the reference that the program's output must equal.

// The way a picture file is read for row masks.
enum class MaskReader { kBmp, kQt };

// The encoder's 34 lines over the picture, each ended by lineEnd.
std::string ExpectedMasks(const std::string& path, MaskReader reader,
                          const std::string& lineEnd = "\n");

// panelcast's loader, display area and writer over the picture and background.
struct WriterOutput {
  std::string text;
  bool companionCreated = false;
  std::string companion;
};
WriterOutput ExpectedRgb565(const std::string& path, QColor background);
