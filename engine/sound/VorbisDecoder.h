// The Ogg Vorbis decoder, kept inside the sound library's own sources so that the games including
// Sound.h see no decoder headers; the decoder state of a streamed track; and the check of a file's
// codebooks before it is played.
#pragma once
#ifndef OV_EXCLUDE_STATIC_CALLBACKS
#define OV_EXCLUDE_STATIC_CALLBACKS
#endif
#include <vorbis/vorbisfile.h>

// The decoder state of one streamed Sound.
struct StreamDecoder {
    OggVorbis_File file = {};
};

// True when the decoder can be set up for every link of an open file. Opening only reads the
// headers; the codebooks are built at the first read, and a book refused there is taken as built
// by the next read, which then decodes with it and divides by zero.
bool EveryLinkSetsUp(OggVorbis_File* file);
