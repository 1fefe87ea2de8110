// A contact sheet: every generated picture on a checkerboard, labelled with its name and size.
#pragma once

#include <string>

// Reads every TGA under dataDir/gfx and writes the sheet as a PNG; false on failure.
bool WriteContactSheet(const std::string& dataDir, const std::string& pngPath);
