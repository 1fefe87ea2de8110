// Small settings files: the user's configuration folder, whether a folder takes new files, and
// replacing a file whole so that a failed write never leaves it half written.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

// "$XDG_CONFIG_HOME/<program>" (an absolute XDG_CONFIG_HOME only), else "$HOME/.config/<program>";
// empty when neither variable gives a folder.
std::string UserConfigFolder(const char* program);

// "<folder>/<program>" for each absolute folder of $XDG_CONFIG_DIRS in its order ("/etc/xdg" when
// the variable is unset or names none): where a computer's administrator sets defaults for every
// account. The program only ever reads there.
std::vector<std::string> SystemConfigFolders(const char* program);

// The folder a path lies in ("." for a bare name, "/" for a name at the root).
std::string FolderOf(const std::string& path);

// True when ReplaceFileWhole of `size` bytes could succeed at `path` right now: the path is no
// folder, and such a file can be written in its folder, or, for a folder not made yet, in its
// nearest existing parent. Tried with a file that has no name, so nothing is ever left behind.
bool CanReplaceFileWhole(const std::string& path, size_t size);

// Creates the folder and any missing parents (mode 0700 for new ones); true when it exists after.
bool MakeFolders(const std::string& folder);

// True when a file (or anything) exists at the path.
bool PathExists(const std::string& path);

// True when the path leads to a regular file.
bool IsRegularFile(const std::string& path);

// What ReadFileStart answers for a path that is not a regular file.
constexpr long kNotARegularFile = -2;

// Reads at most `capacity` bytes from the start of the file, opened without ever waiting (a FIFO
// or a device is never read); the count read, -1 when the file cannot be opened, or
// kNotARegularFile.
long ReadFileStart(const std::string& path, unsigned char* buffer, size_t capacity);

// Writes the bytes to a new file beside `path`, flushes it to the disk and renames it over `path`;
// on any failure the new file is removed, `path` is untouched and the result is false. New files
// that an earlier replacement cut short by a kill left beside `path` are removed first.
bool ReplaceFileWhole(const std::string& path, const unsigned char* bytes, size_t size);
