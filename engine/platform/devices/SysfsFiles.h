// Reading the device tree's small files: a binary attribute with a size limit, and one value of a
// uevent file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Reads a whole file of at most maxSize bytes; false when it cannot be read or is longer.
bool ReadSmallFile(const std::string& path, size_t maxSize, std::vector<uint8_t>* bytes);

// The value of KEY=value in a uevent file; false when the file or the key is missing.
bool ReadUeventValue(const std::string& path, const std::string& key, std::string* value);
