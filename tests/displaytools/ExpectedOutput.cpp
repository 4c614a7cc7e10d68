#include "ExpectedOutput.h"

#include <QString>
#include <variant>

#include "MaskText.h"
#include "Rgb565Text.h"
#include "picture/DisplayArea.h"
#include "picture/PictureLoader.h"
#include "picture/ReadPicture.h"

std::string ExpectedMasks(const std::string& path, const std::string& lineEnd) {
  // As the program reads for the masks: the corner, any file the BMP reader's if no
  // other reader takes it.
  const auto read = ReadPicture(QString::fromStdString(path), {32, 32}, Unrecognised::kReadAsBmp);
  if (std::holds_alternative<PictureError>(read)) return "<cannot read " + path + ">";
  return MaskText(std::get<PictureCorner>(read), lineEnd);
}

std::string ExpectedRgb565(const std::string& path, QColor background) {
  const PictureLoadResult loaded = LoadPicture(QString::fromStdString(path));
  if (loaded.error) return "<panelcast cannot load " + path + ": " + loaded.error->text + ">";
  return Rgb565Text(ComposeDisplayArea(loaded.picture, background)).toStdString();
}
