#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "Failure.h"

// A part of the expected text, named for the message: where the block of one picture
// begins, and the picture as given.
struct TextPart {
  std::size_t offset = 0;
  QString picture;
};

// --check: nothing when file holds exactly expected; else the failure that says where
// the first difference is, and in which part when there are several.
std::optional<Failure> CheckFile(const QString& file, const std::string& expected,
                                 const std::vector<TextPart>& parts);
