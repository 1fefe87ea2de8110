// What the fuzz targets share: one scratch file per process for loaders that read a path, and a
// quiet message box.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Writes the input to this process's scratch file, whose name ends with suffix, and returns its
// path (the same path for every call with the same suffix).
const std::string& WriteScratch(const uint8_t* data, size_t size, const char* suffix);

// Sends the program's messages nowhere, so that a refused file does not fill the log.
void SilenceMessages();

} // namespace fuzz
