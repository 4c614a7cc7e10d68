#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>
#include <string>
#include <variant>
#include <vector>

#include "Invocation.h"

// The format engine's options (formats::OptionsWithValue and OptionsWithoutValue) taken
// out of a command line in the order given, so that a preset sets its group where it
// stands and an option after it overrides it: Qt's parser keeps each option's values but
// not their order among different options.
struct SplitArguments {
  std::vector<std::string> engine;  // each "--name", followed by its value where it takes one
  QStringList rest;                 // everything else, in order, for Qt's parser
};

// "--name=value" is split in two; "--" ends the options, and what follows it is left in
// rest. An option that wants a value and stands last is a usage error.
std::variant<SplitArguments, UsageError> SplitEngineOptions(const QStringList& arguments);

// Whether name ("format", without the dashes) is one of the engine's options.
bool IsEngineOption(const QString& name);
bool EngineOptionTakesValue(const QString& name);

// The engine's options as Qt's parser shows them in --help: each the engine lists, with
// its words here.
QList<QCommandLineOption> EngineOptionsForHelp();

// --list-presets: each preset, its options and what it is for.
QString PresetList();
