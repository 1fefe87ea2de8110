// Whether the GL driver draws on the processor, found out once.
#pragma once

// True when the current context is drawn by the processor (Mesa's llvmpipe or softpipe, or
// another software rasterizer), where every full-frame copy costs processor time. The answer is
// read from the first context that names its renderer and kept.
bool IsSoftwareRenderer();
