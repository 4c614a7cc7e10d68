#include "ShowCommand.h"

#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>
#include <cstdio>

#include "InputFile.h"
#include "common/Quoted.h"
#include "shown_text/ShownText.h"

namespace {

QImage Drawn(const ShownPicture& picture) {
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  for (int y = 0; y < picture.height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < picture.width; ++x) {
      const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
                             static_cast<std::size_t>(x);
      row[x] = 0xFF000000u | picture.pixels[at];
    }
  }
  return image;
}

}  // namespace

std::optional<Failure> ShowCommand::Run() const {
  const TextInput input(job_.text);
  const std::string textName = input.NameInMessages();
  const std::string outputName = Quoted(job_.output.toStdString());
  // One byte more than the reader takes, so that it can refuse a longer text.
  const std::optional<std::string> text = input.Read(kMaxShownTextBytes + 1);
  if (!text) return Failure::Because("cannot read " + textName);
  const auto read = ReadShownText(*text);
  if (const auto* error = std::get_if<ShownTextError>(&read)) {
    return Failure::Because(textName + " " + error->text);
  }
  const ShownPicture& picture = std::get<ShownPicture>(read);
  for (const std::string& warning : picture.warnings) {
    std::fputs(("displaytools: " + textName + " " + warning + "\n").c_str(), stderr);
  }

  QImage image = Drawn(picture);
  if (job_.scale > 1) {
    image = image.scaled(image.width() * job_.scale, image.height() * job_.scale,
                         Qt::IgnoreAspectRatio, Qt::FastTransformation);
  }
  // The format by the name's extension; the picture replaces an earlier file only once
  // it is complete.
  const QByteArray format = QFileInfo(job_.output).suffix().toLower().toLatin1();
  if (!QImageWriter::supportedImageFormats().contains(format)) {
    return Failure::Because("cannot write pictures of the kind " + outputName + " names");
  }
  QSaveFile file(job_.output);
  if (!file.open(QIODevice::WriteOnly) || !image.save(&file, format.constData()) ||
      !file.commit()) {
    return Failure::Because("cannot write " + outputName);
  }
  return std::nullopt;
}
