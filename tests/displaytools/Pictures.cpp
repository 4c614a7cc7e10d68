#include "Pictures.h"

#include <QImageReader>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "common/PathText.h"

namespace fs = std::filesystem;

namespace {

const fs::path kCorpusGood = fs::path(DISPLAYTOOLS_BMPSUITE_DIR) / "g";

Picture Fixed(std::string name, std::string path) {
  return {std::move(name), [path](const TempFolder&) { return path; }};
}

Picture Made(std::string name, std::string fileName, QImage image) {
  return {std::move(name),
          [fileName, image](const TempFolder& folder) { return Save(folder, fileName, image); }};
}

std::string TestName(std::string text) {
  std::replace_if(
      text.begin(), text.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
      '_');
  return text;
}

}  // namespace

std::string SampleGlyph() { return DISPLAYTOOLS_SAMPLE_GLYPH; }
std::string SamplePicture() { return DISPLAYTOOLS_SAMPLE_PICTURE; }

QImage Pattern(int width, int height, QImage::Format format) {
  QImage image(width, height, format);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int alpha = image.hasAlphaChannel() ? (x * 16 + y) & 0xFF : 0xFF;
      image.setPixel(x, y, qRgba((x * 7) & 0xFF, (y * 5) & 0xFF, (x * 3 + y * 11) & 0xFF, alpha));
    }
  }
  // Some pure white, which the masks leave clear.
  for (int x = 0; x < width; x += 3) image.setPixel(x, 0, qRgb(255, 255, 255));
  return image;
}

std::string Save(const TempFolder& folder, const std::string& name, const QImage& image) {
  const std::string path = PathText(folder / name);
  return image.save(QString::fromStdString(path)) ? path : "<cannot save " + path + ">";
}

std::vector<Picture> SamplePictures() {
  return {Fixed("sample_glyph", SampleGlyph()), Fixed("sample_sun_flower", SamplePicture())};
}

std::vector<Picture> QtPictures() {
  std::vector<Picture> pictures = {
      Made("png_smaller_than_a_glyph", "small.png", Pattern(20, 12)),
      Made("png_larger_than_the_area", "large.png", Pattern(150, 190)),
      Made("png_with_alpha", "alpha.png", Pattern(60, 40, QImage::Format_ARGB32)),
  };
  // A Qt built without its JPEG reader leaves the format out of the programs' reach.
  if (QImageReader::supportedImageFormats().contains("jpeg")) {
    pictures.push_back(Made("jpeg", "photo.jpg", Pattern(140, 100)));
  }
  return pictures;
}

bool CorpusIsThere() {
  std::error_code error;
  return fs::is_directory(kCorpusGood, error);
}

std::vector<Picture> CorpusPictures() {
  std::vector<Picture> pictures;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(kCorpusGood, error)) {
    if (entry.path().extension() == ".bmp") {
      pictures.push_back(
          Fixed("bmpsuite_" + TestName(entry.path().filename().string()), entry.path().string()));
    }
  }
  std::sort(pictures.begin(), pictures.end(),
            [](const Picture& a, const Picture& b) { return a.name < b.name; });
  return pictures;
}
