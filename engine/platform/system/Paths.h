// Where the program's files are: the base folder beside the executable (or, installed, the data
// folder in share/pikoro), asset paths resolved against it, and opening a document with the
// desktop's default application.
#pragma once
#include <string>

// The running executable's absolute path (/proc/self/exe); empty when it cannot be read.
std::string ExecutablePath();

// Finds the executable's folder the first time it is called; later calls do nothing.
void FindResourceBase();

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
