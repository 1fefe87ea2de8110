// In sanitizer builds, SDL's own allocations go through named functions of ours, so that the leak
// checker's suppressions can name exactly them instead of the whole SDL library.
#pragma once

// Routes SDL's allocations through SdlOwnMalloc and its siblings (sanitizer builds only; once,
// before SDL allocates anything; does nothing in other builds).
void TagSdlAllocations();
