#pragma once

#include <QString>
#include <QStringList>

#include "Invocation.h"

// Reads the program's arguments with Qt's parser: the command ("masks", "rgb565" or
// "show") with its files and options, or --help and --version, before or after
// a command. Options may stand anywhere; "--" ends them.
class CommandLine {
 public:
  static Invocation Read(const QStringList& arguments);
  // The few lines that follow a usage error on standard error.
  static QString ShortUsage();
};
