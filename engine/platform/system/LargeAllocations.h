// Large blocks of memory (pictures on their way to the renderer, decoded sounds) given back to the
// system as soon as they are freed.
#pragma once

// Makes every allocation of 128 KiB or more a mapping of its own, released when freed. The C
// library otherwise raises that limit to the largest block freed so far, and later blocks of that
// size then stay in the heap after use, adding to the program's resident memory for good. A limit
// the user set through GLIBC_TUNABLES is kept.
void ReturnLargeBlocksToTheSystem();

// Keeps up to 4 MiB of freed memory at the top of the heap instead of giving it back at once: the
// renderer takes and frees its blocks for each frame (about 1.25 MiB for the menu, 2.8 MiB for
// Memory's board), and handing them back to the system every frame costs system calls and page
// faults. Called once the first frame is shown, so that the memory freed while starting is still
// given back. A limit set through GLIBC_TUNABLES is kept.
void KeepFreedHeapForTheNextFrame();

// Gives every whole page of freed memory in the heap back to the system, wherever it lies: the
// pictures of a screen just left leave holes below blocks that stay, which the heap's top limit
// never reaches. Called when the screen changes, not every frame.
void ReturnFreedHeapToTheSystem();
