#pragma once

#include <QColor>
#include <string>

// What the program must write for a picture file, worked out in the test apart from
// the program's own steps: the picture read by Qt's readers, drawn over the background
// by Qt's painter, and the text made from its pixels by the builders of the shared
// test support.

// The row masks of the picture's top-left corner, each line ended by lineEnd.
std::string ExpectedMasks(const std::string& path, const std::string& lineEnd = "\n");

// The RGB565 text of the display area that panelcast shows for the picture over the
// background. The companion file beside it is always empty.
std::string ExpectedRgb565(const std::string& path, QColor background);
