#pragma once

#include <QImage>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "TempFolder.h"

// A picture the tests convert: our samples, pictures that Qt reads, and the BMP
// Suite's good files when the corpus is there.
struct Picture {
  std::string name;
  // The file's path; pictures made by the test are made in the folder.
  std::function<std::string(const TempFolder&)> file;
};

// Names the case in test listings.
inline void PrintTo(const Picture& picture, std::ostream* out) { *out << picture.name; }

std::vector<Picture> SamplePictures();
std::vector<Picture> QtPictures();
std::vector<Picture> CorpusPictures();
bool CorpusIsThere();

// Every channel different from pixel to pixel, and partly transparent when the
// format has alpha, so that a shifted, swapped or misread channel shows.
QImage Pattern(int width, int height, QImage::Format format = QImage::Format_RGB32);
// Saves image in the folder; the format follows the name's extension.
std::string Save(const TempFolder& folder, const std::string& name, const QImage& image);

std::string SampleGlyph();
std::string SamplePicture();
