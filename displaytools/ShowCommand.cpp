#include "ShowCommand.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <cstdio>
#include <string_view>

#include "CommandOutput.h"
#include "InputFile.h"
#include "OutputOverInput.h"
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
  const auto text = input.Read(kMaxShownTextBytes + 1);
  if (const auto* fault = std::get_if<InputFileFault>(&text)) {
    if (job_.text == TextInput::kStandardInput) {
      return Failure::Because("cannot read standard input: " + fault->reason);
    }
    return Failure::Because(CannotRead(job_.text, *fault));
  }
  if (job_.text != TextInput::kStandardInput) {
    if (auto failure = OutputOverInput("the output", job_.output, "the text", job_.text)) {
      return failure;
    }
  }
  const auto read = ReadShownText(std::get<std::string>(text));
  if (const auto* error = std::get_if<ShownTextError>(&read)) {
    return Failure::Because(textName + ": " + error->text);
  }
  const ShownPicture& picture = std::get<ShownPicture>(read);
  for (const std::string& warning : picture.warnings) {
    std::fputs(("displaytools: " + textName + ": " + warning + "\n").c_str(), stderr);
  }

  QImage image = Drawn(picture);
  if (job_.scale > 1) {
    image = image.scaled(image.width() * job_.scale, image.height() * job_.scale,
                         Qt::IgnoreAspectRatio, Qt::FastTransformation);
  }
  // The format by the name's extension. The picture is made in memory and written as
  // the other commands write their text: an earlier file is replaced only once the new
  // one is complete, a device or a pipe is written in place.
  const QByteArray format = QFileInfo(job_.output).suffix().toLower().toLatin1();
  if (!QImageWriter::supportedImageFormats().contains(format)) {
    return Failure::Because("cannot write pictures of the kind " + outputName + " names");
  }
  QByteArray encoded;
  QBuffer buffer(&encoded);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format.constData())) {
    return Failure::Because("cannot write " + outputName);
  }
  const std::string_view bytes(encoded.constData(), static_cast<std::size_t>(encoded.size()));
  if (auto error = CommandOutput(job_.output).WriteText(bytes)) {
    return Failure::FromOutputError(*error);
  }
  return std::nullopt;
}
