// The number of drawing threads of Mesa's software renderer, chosen for the size of the frame
// unless the user has chosen one.
#pragma once

// Sets LP_NUM_THREADS, when the environment does not already set it, to the threads a frame of
// this kind needs: one for a window, two for full screen. Call before the GL driver is loaded;
// drivers other than Mesa's llvmpipe ignore it.
void LimitSoftwareRendererThreads(bool windowed);
