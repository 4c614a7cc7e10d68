#include "Failure.h"

#include "common/Quoted.h"
#include "words/BmpErrorText.h"
#include "words/CommandLineWords.h"
#include "words/ReportText.h"

Failure Failure::FromBmpError(const bmp::Error& error) {
  return Failure(ReportText(BmpErrorText(error)));
}

Failure Failure::FromBmpErrorOf(const std::string& picture, const bmp::Error& error) {
  Failure failure = FromBmpError(error);
  // "Cannot open file PICTURE." names it already.
  if (error.code != bmp::ErrorCode::kCannotOpenFile)
    failure.text_ = Quoted(picture) + ": " + failure.text_;
  return failure;
}

Failure Failure::FromRunTimeError(const RunTimeError& error) {
  return Failure(NumberedErrorText(error));
}

Failure Failure::FromOutputError(const OutputError& error) {
  return FromRunTimeError(RunTimeErrorOf(error));
}

std::string Failure::Line() const { return OneLine("displaytools: " + text_) + '\n'; }
