#include "Rgb565Command.h"

#include "CommandOutput.h"
#include "QuietStandardError.h"
#include "picture/DisplayArea.h"
#include "picture/PictureLoader.h"
#include "qtbridge/ImageArea.h"

std::optional<Failure> Rgb565Command::Run() const {
  const PictureLoadResult loaded = [&] {
    const QuietStandardError quiet(!job_.verbose);
    return LoadPicture(job_.picture);
  }();
  if (loaded.error) return Failure::FromRunTimeError(*loaded.error);
  const QImage area = ComposeDisplayArea(loaded.picture, job_.background);
  const Companion companion = job_.companion ? Companion::kCreate : Companion::kNone;
  if (auto error = CommandOutput(job_.output).WriteRgb565(ImageArea(area), companion)) {
    return Failure::FromRunTimeError(*error);
  }
  return std::nullopt;
}
