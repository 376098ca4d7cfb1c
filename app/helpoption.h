#pragma once

// `quillomat --help` and `quillomat --version`, each the whole command line, print their answer
// and end the program before any window exists; true when one of them was given.
bool AnswerHelpOrVersion(int argc, char* argv[]);
