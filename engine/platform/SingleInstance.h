// One copy of the program at a time: a lock file that the system releases when the process ends,
// however it ends, and a request to the running copy to come to the front.
#pragma once
#include <string>

// Where the lock lies: in $XDG_RUNTIME_DIR, else in the temporary folder under the user's id.
std::string SingleInstanceLockPath();

// True when this copy now holds the lock (kept until the process ends). False when another copy
// holds it; that copy is then asked to come to the front.
bool ClaimSingleInstance();

// True once after another copy asked this one to come to the front.
bool TakeBringToFrontRequest();

// A descriptor that turns readable when another copy asks this one to come to the front, for an
// event loop to wait on (-1 before ClaimSingleInstance); TakeBringToFrontRequest empties it.
int BringToFrontRequestDescriptor();
