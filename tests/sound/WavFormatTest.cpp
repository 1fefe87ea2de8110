// WAV format tags: plain PCM and the extensible format with a PCM sub-format load; µ-law, A-law,
// ADPCM, float and other sub-formats are refused like any unreadable sound.
#include "SoundTestSupport.h"

using fixtures::Chunk;

namespace {

constexpr uint16_t kPcm = 1;
constexpr uint16_t kAdpcm = 2;
constexpr uint16_t kFloat = 3;
constexpr uint16_t kALaw = 6;
constexpr uint16_t kMuLaw = 7;
constexpr uint16_t kExtensible = 0xFFFE;

void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// A mono 44 100 Hz "fmt " chunk with the given tag and depth.
Chunk TaggedFormat(uint16_t tag, int bits) {
    Chunk chunk = fixtures::FormatChunk(1, 44100, bits);
    chunk.body[0] = static_cast<uint8_t>(tag);
    chunk.body[1] = static_cast<uint8_t>(tag >> 8);
    return chunk;
}

// The extensible format with the given sub-format tag, cut to bodyBytes of its 40 bytes.
Chunk ExtensibleFormat(uint16_t subFormat, int bits, size_t bodyBytes = 40) {
    Chunk chunk = TaggedFormat(kExtensible, bits);
    Put16(chunk.body, 22);                             // size of the extension
    Put16(chunk.body, static_cast<uint32_t>(bits));    // valid bits
    chunk.body.insert(chunk.body.end(), {4, 0, 0, 0}); // channel mask: front centre
    Put16(chunk.body, subFormat);
    chunk.body.insert(chunk.body.end(), {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA,
                                         0x00, 0x38, 0x9B, 0x71});
    chunk.body.resize(bodyBytes);
    return chunk;
}

struct FormatCase {
    const char* name;
    Chunk format;
    bool loads;
};

// Bytes that are loud in every encoding: 0x10 is far from silence in PCM, µ-law and A-law alike.
std::vector<uint8_t> LoudBytes(size_t n) { return std::vector<uint8_t>(n, 0x10); }

TEST_F(SoundTest, OnlyPcmWavFilesLoad) {
    const FormatCase cases[] = {
        {"PCM, 8 bits", TaggedFormat(kPcm, 8), true},
        {"PCM, 16 bits", TaggedFormat(kPcm, 16), true},
        {"extensible PCM, 16 bits", ExtensibleFormat(kPcm, 16), true},
        {"µ-law", TaggedFormat(kMuLaw, 8), false},
        {"A-law", TaggedFormat(kALaw, 8), false},
        {"ADPCM claiming 16 bits", TaggedFormat(kAdpcm, 16), false},
        {"float claiming 16 bits", TaggedFormat(kFloat, 16), false},
        {"no format tag", TaggedFormat(0, 16), false},
        {"extensible µ-law", ExtensibleFormat(kMuLaw, 8), false},
        {"extensible float", ExtensibleFormat(kFloat, 16), false},
        {"extensible, sub-format cut off by the end of the file", ExtensibleFormat(kPcm, 16, 30),
         false},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The data chunk comes first, so that a cut "fmt " body really ends the file.
        const std::vector<uint8_t> bytes =
            fixtures::RiffBytes({Chunk{"data", LoudBytes(64)}, c.format});
        Sound s;
        EXPECT_EQ(s.LoadSample(File("tagged.wav", bytes).c_str(), 100, false, 1), c.loads);
        s.Play();
        EXPECT_EQ(s.IsPlaying(), c.loads);
        const std::vector<int16_t> out = Mix(100);
        const bool heard = std::any_of(out.begin(), out.end(), [](int16_t v) { return v != 0; });
        EXPECT_EQ(heard, c.loads);
    }
}

} // namespace
