// The number of drawing threads of Mesa's software renderer, chosen for the size of the frame
// shown unless the user has chosen one.
#pragma once

// The drawing threads for a window showing width x height pixels: none up to 640 x 480 (the
// program's own thread draws), one up to 1280 x 1024 (where one thread keeps the frame rate at
// less cost than more), one more for each further 1280 x 1024 pixels, four at most.
int SoftwareRendererThreadsFor(int width, int height);

// Sets LP_NUM_THREADS, when the environment does not already set it, to the threads for a window
// of width x height. Call before the GL driver is loaded; drivers other than Mesa's llvmpipe
// ignore it.
void LimitSoftwareRendererThreads(int width, int height);
