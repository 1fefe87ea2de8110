// Small settings files: the user's configuration folder, whether a folder takes new files, and
// replacing a file whole so that a failed write never leaves it half written.
#pragma once
#include <cstddef>
#include <string>

// "$XDG_CONFIG_HOME/<program>" (an absolute XDG_CONFIG_HOME only), else "$HOME/.config/<program>";
// empty when neither variable gives a folder.
std::string UserConfigFolder(const char* program);

// True when a new file can be created in the folder right now (tried, then removed).
bool IsFolderWritable(const std::string& folder);

// Creates the folder and any missing parents (mode 0700 for new ones); true when it exists after.
bool MakeFolders(const std::string& folder);

// True when a file (or anything) exists at the path.
bool PathExists(const std::string& path);

// Reads at most `capacity` bytes from the start of the file; the count read, or -1 when the file
// cannot be opened.
long ReadFileStart(const std::string& path, unsigned char* buffer, size_t capacity);

// Writes the bytes to a new file beside `path`, flushes it to the disk and renames it over `path`;
// on any failure the new file is removed, `path` is untouched and the result is false.
bool ReplaceFileWhole(const std::string& path, const unsigned char* bytes, size_t size);
