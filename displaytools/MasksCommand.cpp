#include "MasksCommand.h"

#include "MaskPicture.h"
#include "OutputText.h"

std::variant<std::string, Failure> MasksCommand::Compose() const {
  const std::string lineEnd = job_.crlf ? "\r\n" : "\n";
  // One picture gives the encoder's lines alone, so that the file can stand where
  // maskcraft's text would be pasted; several need their names to be told apart.
  const bool named = job_.pictures.size() > 1;
  std::string text;
  for (const QString& path : job_.pictures) {
    const auto picture = MaskPicture::Read(path);
    if (const auto* error = std::get_if<bmp::Error>(&picture)) {
      return Failure::FromBmpError(*error);
    }
    if (named) text += "// " + path.toStdString() + lineEnd;
    for (const std::string& line : std::get<MaskPicture>(picture).RowMasks()) {
      text += line + lineEnd;
    }
  }
  return text;
}

std::optional<Failure> MasksCommand::Run() const {
  const auto text = Compose();
  if (const auto* failure = std::get_if<Failure>(&text)) return *failure;
  if (auto error = OutputText::Write(job_.output, std::get<std::string>(text))) {
    return Failure::FromRunTimeError(*error);
  }
  return std::nullopt;
}
