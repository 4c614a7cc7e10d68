// displaytools: the conversions of maskcraft and panelcast, and those of any display,
// from the command line, for firmware builds. Standard C++ and the picture libraries
// only: it needs no display and starts at once.
#include "Program.h"
#include "ProgramArguments.h"

int main(int argc, char* argv[]) { return Program(ProgramArguments(argc, argv)).Run(); }
