// The set-up check of an open Ogg Vorbis file: each link is set up for decoding once, on a scratch
// state, as the first read would. The codebooks it builds stay with the link's information and
// are the ones the decoder then uses, so what a sound file decodes to does not change.
#include "sound/VorbisDecoder.h"

bool EveryLinkSetsUp(OggVorbis_File* file) {
    const long links = ov_streams(file);
    for (long link = 0; link < links; ++link) {
        vorbis_info* info = ov_info(file, static_cast<int>(link));
        if (info == nullptr) {
            return false;
        }
        // Zeroed: the library clears the state when it refuses, even before it has filled it in.
        vorbis_dsp_state scratch = {};
        if (vorbis_synthesis_init(&scratch, info) != 0) {
            return false;
        }
        vorbis_dsp_clear(&scratch);
    }
    return links > 0;
}
