// The manual page pikoro.6, written from the program's table of options and keys.
#pragma once
#include <string>

// The whole page in roff (man macros).
std::string ManPage();
