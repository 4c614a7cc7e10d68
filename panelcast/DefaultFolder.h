#pragma once

#include <QString>

// The folder of the window's initial picture and output paths:
// - the one chosen when the program was built, if one was;
// - for an installed program, "panelcast" in the user's documents folder, made on
//   first use and given a copy of the sample picture: the program's own folder is
//   not the user's to write in;
// - else, as in the build folder, the folder that holds the program file.
QString DefaultFolder();

// What DefaultFolder() decides from, apart so that tests can pass their own.
struct DefaultFolderPlaces {
  QString configured;       // chosen at build time; empty when none was
  QString programFolder;    // the folder that holds the program file
  QString installedSample;  // where an installed program's sample picture lies
  QString userFolder;       // the installed program's folder in the user's files
};

QString DefaultFolder(const DefaultFolderPlaces& places);
