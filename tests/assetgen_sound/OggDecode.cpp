// Decoding of Ogg Vorbis files with vorbisfile for the sound tests.
#include "OggDecode.h"

#include <vorbis/vorbisfile.h>

// Samples are appended as they are read, so after a failed read the result still holds the part
// decoded so far with ok false; check ok before using them.
Decoded DecodeOgg(const std::string& path) {
    Decoded d;
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) {
        return d;
    }
    const vorbis_info* info = ov_info(&vf, -1);
    d.channels = info->channels;
    d.rate = info->rate;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        const long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n < 0) {
            ov_clear(&vf);
            return d;
        }
        if (n == 0) {
            break;
        }
        // vorbisfile hands back one array per channel, and this interleaves them: in stereo, frame
        // 1 lands at samples 2 and 3.
        for (long i = 0; i < n; ++i) {
            for (int c = 0; c < d.channels; ++c) {
                d.samples.push_back(pcm[c][i]);
            }
        }
    }
    ov_clear(&vf);
    d.ok = true;
    return d;
}

// The channel must be below d.channels; an empty decode gives an empty vector.
std::vector<float> Channel(const Decoded& d, int channel) {
    std::vector<float> out(d.Frames());
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = d.samples[i * static_cast<size_t>(d.channels) + static_cast<size_t>(channel)];
    }
    return out;
}

std::string GeneratedDir() { return ASSETGEN_SOUND_OUT; }
