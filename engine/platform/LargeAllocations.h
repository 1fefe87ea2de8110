// Large blocks of memory (pictures on their way to the renderer, decoded sounds) given back to the
// system as soon as they are freed.
#pragma once

// Makes every allocation of 128 KiB or more a mapping of its own, released when freed. The C
// library otherwise raises that limit to the largest block freed so far, and later blocks of that
// size then stay in the heap after use, adding to the program's resident memory for good. A limit
// the user set through GLIBC_TUNABLES is kept.
void ReturnLargeBlocksToTheSystem();
