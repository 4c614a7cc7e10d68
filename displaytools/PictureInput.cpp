#include "PictureInput.h"

#include "InputFile.h"
#include "qtbridge/FilePath.h"

bool IsStandardInput(const QString& picture) { return picture == TextInput::kStandardInput; }

std::variant<DecodedPicture, PictureError> DecodePictureArgument(const QString& picture,
                                                                 bmp::Region corner,
                                                                 Unrecognised unrecognised) {
  if (IsStandardInput(picture)) {
    return DecodePictureStream(StandardInput(), corner, unrecognised);
  }
  return DecodePictureFile(ToFilePath(picture), corner, unrecognised);
}
