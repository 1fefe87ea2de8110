// One copy of the program at a time: a lock file that the system releases when the process ends,
// however it ends, and a request to the running copy to come to the front.
#pragma once
#include <string>

// Where the lock lies, always in a folder of the user's own that no one else may write in:
// $XDG_RUNTIME_DIR when it is such a folder, else the user's "pikoro-UID" folder in the temporary
// folder (made, mode 0700); empty when neither is private.
std::string SingleInstanceLockPath();

// True when this copy now holds the lock (kept until the process ends), or when no lock of the
// user's own can be had (a lock file that is a link, not a regular file or another user's is
// never written). False when another copy holds it; that copy is then asked to come to the
// front.
bool ClaimSingleInstance();

// True once after another copy asked this one to come to the front.
bool TakeBringToFrontRequest();

// A descriptor that turns readable when another copy asks this one to come to the front, for an
// event loop to wait on (-1 before ClaimSingleInstance); TakeBringToFrontRequest empties it.
int BringToFrontRequestDescriptor();
