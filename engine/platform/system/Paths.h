// Where the program's files are: the base folder beside the executable (or, installed, the data
// folder in share/pikoro), asset paths resolved against it, and opening a document with the
// desktop's default application.
#pragma once
#include <string>

// The running executable's absolute path: /proc/self/exe, or when that cannot be read the
// program the command name named, or the program where this build installs it; empty with none.
std::string ExecutablePath();

// Remembers the program argv[0] names (see ProgramFromCommandName), before the current folder
// or PATH can change.
void RememberCommandName(const char* commandName);

// The absolute path, links resolved, of the executable file a command name names: a name with a
// slash as it is (a relative one against the current folder), a bare name through the folders of
// searchPath; empty when it names no executable file.
std::string ProgramFromCommandName(const char* commandName, const char* searchPath);

// The first of: the system's link to the executable, the program found from the command name,
// the installed program when it is an executable file; empty when there is none.
std::string ChooseExecutablePath(const std::string& systemLink, const std::string& fromCommand,
                                 const char* installedProgram);

// Finds the executable's folder the first time it is called; later calls do nothing. False (and
// no base folder) when the executable's path cannot be found.
bool FindResourceBase();

// Takes the folder of this executable path as the base; when no "data" folder lies beside it but
// "../share/pikoro" does, names under "data" are found in that folder instead.
void FindResourceBaseFrom(const char* executable);

// Turns a relative asset path ("data\gfx\arrow.tga") into an absolute one, in one shared buffer
// that the next call overwrites.
const char* GetResourcePath(const char* relativePath);

// Replaces the base folder (tests use it to point the program at a folder of their own).
void SetResourceBase(const char* folder);

// What OpenDocument returns when no program to open documents (xdg-open) could be started.
constexpr int kNoDocumentOpener = -43;

// Opens the file with the desktop's default application without waiting for it; 0 on success,
// kNoDocumentOpener when xdg-open cannot be started.
int OpenDocument(const char* absolutePath);
