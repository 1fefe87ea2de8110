// The Ogg Vorbis decoder, kept inside the sound library's own sources so that the games including
// Sound.h see no decoder headers; and the decoder state of a streamed track.
#pragma once
#ifndef OV_EXCLUDE_STATIC_CALLBACKS
#define OV_EXCLUDE_STATIC_CALLBACKS
#endif
#include <vorbis/vorbisfile.h>

// The decoder state of one streamed Sound.
struct StreamDecoder {
    OggVorbis_File file = {};
};
