// The hand-made Ogg Vorbis file: three header packets and three audio packets packed with the Ogg
// library's bit writer, least significant bit first as Vorbis packs them, then put on pages.
#include "HandMadeOgg.h"

#include <ogg/ogg.h>
#include <string>

namespace fixtures {

namespace {

constexpr uint32_t kRate = 8000;
constexpr int kBlockExponent = 8; // short and long blocks of 256 samples
constexpr int kHalfBlock = 128;   // samples each block after the first adds
constexpr int kAudioPackets = 3;
constexpr uint32_t kSerialNumber = 7; // fixed, so the bytes never change

// One packet's bits.
class Bits {
  public:
    Bits() { oggpack_writeinit(&buffer); }
    ~Bits() { oggpack_writeclear(&buffer); }
    Bits(const Bits&) = delete;
    Bits& operator=(const Bits&) = delete;

    Bits& Put(uint32_t value, int count) {
        oggpack_write(&buffer, value, count);
        return *this;
    }
    // A header's packet type and the word "vorbis".
    Bits& Header(uint8_t type) {
        Put(type, 8);
        for (char c : std::string("vorbis")) {
            Put(static_cast<uint8_t>(c), 8);
        }
        return *this;
    }
    std::vector<uint8_t> Bytes() {
        const uint8_t* data = oggpack_get_buffer(&buffer);
        return std::vector<uint8_t>(data, data + oggpack_bytes(&buffer));
    }

  private:
    oggpack_buffer buffer;
};

std::vector<uint8_t> Identification() {
    Bits bits;
    bits.Header(1).Put(0, 32).Put(1, 8).Put(kRate, 32);
    bits.Put(0, 32).Put(0, 32).Put(0, 32); // no bit rates
    bits.Put(kBlockExponent, 4).Put(kBlockExponent, 4).Put(1, 1);
    return bits.Bytes();
}

std::vector<uint8_t> Comments() {
    Bits bits;
    bits.Header(3).Put(0, 32).Put(0, 32).Put(1, 1); // no vendor, no comments
    return bits.Bytes();
}

std::vector<uint8_t> Setup(bool hollowCodebook) {
    Bits bits;
    bits.Header(5);
    // One codebook: the sync pattern, 1 dimension, 2 entries, unordered, every entry used, each
    // length written less one, no values.
    bits.Put(0, 8).Put(0x564342, 24).Put(1, 16).Put(2, 24).Put(0, 1).Put(0, 1);
    const uint32_t lengthLessOne = hollowCodebook ? 1 : 0;
    bits.Put(lengthLessOne, 5).Put(lengthLessOne, 5).Put(0, 4);
    bits.Put(0, 6).Put(0, 16); // one time slot, unused
    // One floor of type 1: no partitions, multiplier 1, posts at 0 and 128.
    bits.Put(0, 6).Put(1, 16).Put(0, 5).Put(0, 2).Put(7, 4);
    // One residue of type 1 over the whole half block, in one partition of one class whose
    // classes are read with codebook 0 and that has no further stages.
    bits.Put(0, 6).Put(1, 16).Put(0, 24).Put(kHalfBlock, 24).Put(kHalfBlock - 1, 24);
    bits.Put(0, 6).Put(0, 8).Put(0, 3).Put(0, 1);
    // One mapping: one submap, no coupling, floor 0 and residue 0.
    bits.Put(0, 6).Put(0, 16).Put(0, 1).Put(0, 1).Put(0, 2).Put(0, 8).Put(0, 8).Put(0, 8);
    // One mode: short blocks, window and transform 0, mapping 0; then the framing bit.
    bits.Put(0, 6).Put(0, 1).Put(0, 16).Put(0, 16).Put(0, 8).Put(1, 1);
    return bits.Bytes();
}

// An audio packet: the floor says the channel is used, at a level of 100 at both ends.
std::vector<uint8_t> Audio() {
    Bits bits;
    bits.Put(0, 1).Put(1, 1).Put(100, 8).Put(100, 8);
    return bits.Bytes();
}

void PacketIn(ogg_stream_state& os, std::vector<uint8_t> bytes, int64_t number, int64_t granule,
              bool last) {
    ogg_packet packet = {};
    packet.packet = bytes.data();
    packet.bytes = static_cast<long>(bytes.size());
    packet.b_o_s = number == 0 ? 1 : 0;
    packet.e_o_s = last ? 1 : 0;
    packet.granulepos = granule;
    packet.packetno = number;
    ogg_stream_packetin(&os, &packet);
}

void Flush(ogg_stream_state& os, std::vector<uint8_t>& out) {
    ogg_page page;
    while (ogg_stream_flush(&os, &page) != 0) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    }
}

} // namespace

std::vector<uint8_t> HandMadeOgg(bool hollowCodebook) {
    std::vector<uint8_t> out;
    ogg_stream_state os;
    ogg_stream_init(&os, kSerialNumber);
    PacketIn(os, Identification(), 0, 0, false);
    Flush(os, out); // the identification header has a page of its own
    PacketIn(os, Comments(), 1, 0, false);
    PacketIn(os, Setup(hollowCodebook), 2, 0, false);
    Flush(os, out);
    for (int i = 0; i < kAudioPackets; ++i) {
        PacketIn(os, Audio(), 3 + i, static_cast<int64_t>(i) * kHalfBlock, i + 1 == kAudioPackets);
    }
    Flush(os, out);
    ogg_stream_clear(&os);
    return out;
}

} // namespace fixtures
