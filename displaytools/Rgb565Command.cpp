#include "Rgb565Command.h"

#include "DisplayArea.h"
#include "FilePath.h"
#include "ImageArea.h"
#include "OutputText.h"
#include "PictureLoader.h"
#include "WriteRgb565Stream.h"

std::optional<Failure> Rgb565Command::Run() const {
  const PictureLoadResult loaded = LoadPicture(job_.picture);
  if (loaded.error) return Failure::FromRunTimeError(*loaded.error);
  const QImage area = ComposeDisplayArea(loaded.picture, job_.background);

  std::optional<RunTimeError> error;
  if (job_.output == OutputText::kStandardOutput) {
    error = WriteRgb565Stream(OutputText::StandardOutput(), "standard output", ImageArea(area));
  } else {
    error = WriteRgb565Stream(ToFilePath(job_.output), ImageArea(area), SystemFileSystem(),
                              job_.companion ? Companion::kCreate : Companion::kNone);
  }
  if (error) return Failure::FromRunTimeError(*error);
  return std::nullopt;
}
