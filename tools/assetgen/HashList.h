// Content hashes of every generated file, kept as a committed list to catch unintended changes.
#pragma once

#include <map>
#include <string>

// FNV-1a 64-bit hash of a file's bytes as 16 hex digits; empty if the file cannot be read.
std::string HashFile(const std::string& path);

// Hashes of every file under dataDir/gfx and dataDir/audio, by path relative to dataDir.
std::map<std::string, std::string> HashGeneratedFiles(const std::string& dataDir);

// Writes "hash  path" lines sorted by path; false on failure.
bool WriteHashList(const std::string& file, const std::map<std::string, std::string>& hashes);

// Reads a list written by WriteHashList; empty if the file is missing.
std::map<std::string, std::string> ReadHashList(const std::string& file);
