#include "MasksCommand.h"

#include "CommandOutput.h"
#include "QuietStandardError.h"
#include "masks/RowMaskEncoder.h"
#include "picture/ReadPicture.h"

namespace {

// The encoder reads the top-left 32 x 32 pixels; nothing beyond them is decoded.
constexpr bmp::Region kEncodedCorner{kMaskSize, kMaskSize};

}  // namespace

std::variant<std::string, Failure> MasksCommand::Compose() const {
  const std::string lineEnd = job_.crlf ? "\r\n" : "\n";
  // One picture gives the encoder's lines alone, so that the file can stand where
  // maskcraft's text would be pasted; several need their names to be told apart.
  const bool named = job_.pictures.size() > 1;
  std::string text;
  for (const QString& path : job_.pictures) {
    // A file that no other reader takes gets maskcraft's lines or maskcraft's error.
    const auto picture = [&] {
      const QuietStandardError quiet(!job_.verbose);
      return ReadPicture(path, kEncodedCorner, Unrecognised::kReadAsBmp);
    }();
    if (const auto* error = std::get_if<PictureError>(&picture)) {
      return Failure::FromBmpError(error->bmp);
    }
    if (named) text += "// " + path.toStdString() + lineEnd;
    for (const std::string& line : EncodeRowMasks(std::get<PictureCorner>(picture))) {
      text += line + lineEnd;
    }
  }
  return text;
}

std::optional<Failure> MasksCommand::Run() const {
  const auto text = Compose();
  if (const auto* failure = std::get_if<Failure>(&text)) return *failure;
  if (auto error = CommandOutput(job_.output).WriteText(std::get<std::string>(text))) {
    return Failure::FromRunTimeError(*error);
  }
  return std::nullopt;
}
