#pragma once

#include <QString>

// The folder of the window's initial picture and output paths: the one chosen
// when the program was built, or else the folder that holds the program file.
QString DefaultFolder();
