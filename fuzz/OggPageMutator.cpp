// The page checksum and the page mutations.
#include "OggPageMutator.h"

#include <cstring>
#include <random>

namespace fuzz {
namespace {

constexpr size_t kHeaderBytes = 27;

// A run of the file's bytes, the unit that edits copy, drop, move or cut. While page is true,
// bytes holds at least the full header, so the fixed offsets used by the edits stay in range.
struct Piece {
    std::vector<uint8_t> bytes;
    bool page = false;       // a whole page (else bytes between pages, or a cut page)
    bool checksumOk = false; // its checksum was right when it was read
};

// Divides one byte by the checksum polynomial, highest bit first. Index 1 starts as 0x01000000,
// reaches 0x80000000 after seven shifts, and the eighth pushes that bit out and leaves 0x04C11DB7.
uint32_t ChecksumTableEntry(uint32_t index) {
    uint32_t r = index << 24;
    for (int k = 0; k < 8; ++k) {
        r = (r & 0x80000000u) != 0 ? (r << 1) ^ 0x04C11DB7u : r << 1;
    }
    return r;
}

// Reads the field low byte first, whatever the host's byte order. The casts come before the shifts
// because a byte of 128 or more shifted by 24 would not fit a signed int.
uint32_t StoredChecksum(const uint8_t* page) {
    return static_cast<uint32_t>(page[22]) | static_cast<uint32_t>(page[23]) << 8 |
           static_cast<uint32_t>(page[24]) << 16 | static_cast<uint32_t>(page[25]) << 24;
}

// Length of the page that starts at data, or 0 when no whole page starts there.
size_t PageLength(const uint8_t* data, size_t size) {
    // The size is tested first so that the mark and byte 26 can be read; the next test does the
    // same for the segment table.
    if (size < kHeaderBytes || std::memcmp(data, "OggS", 4) != 0) {
        return 0;
    }
    const size_t segments = data[26];
    if (size < kHeaderBytes + segments) {
        return 0;
    }
    // Segments of 255 and 10 bytes give 27 + 2 + 265 = 294. A page whose body runs past the end of
    // the data counts as no page.
    size_t length = kHeaderBytes + segments;
    for (size_t k = 0; k < segments; ++k) {
        length += data[kHeaderBytes + k];
    }
    return length <= size ? length : 0;
}

// The pieces joined in order give back the file exactly, and an empty file gives none. Each round
// takes at least one byte, so the loop ends on any input.
std::vector<Piece> SplitPages(const std::vector<uint8_t>& file) {
    std::vector<Piece> pieces;
    size_t i = 0;
    while (i < file.size()) {
        const size_t length = PageLength(file.data() + i, file.size() - i);
        if (length > 0) {
            Piece p{{file.begin() + i, file.begin() + i + length}, true, false};
            p.checksumOk =
                StoredChecksum(p.bytes.data()) == OggPageChecksum(p.bytes.data(), length);
            pieces.push_back(std::move(p));
            i += length;
            continue;
        }
        // The search starts one byte on, because a mark at i itself may belong to a cut page and
        // would be found again forever.
        size_t next = i + 1;
        while (next + 4 <= file.size() && std::memcmp(file.data() + next, "OggS", 4) != 0) {
            ++next;
        }
        // Fewer than four bytes can't hold a mark, so the tail joins this piece. With 10 bytes and
        // no mark, next stops at 7 and is set to 10.
        if (next + 4 > file.size()) {
            next = file.size();
        }
        pieces.push_back(Piece{{file.begin() + i, file.begin() + next}, false, false});
        i = next;
    }
    return pieces;
}

void Put64(std::vector<uint8_t>& page, size_t at, uint64_t v) {
    for (int k = 0; k < 8; ++k) {
        page[at + k] = static_cast<uint8_t>(v >> (8 * k));
    }
}

} // namespace

// The old checksum need not be cleared first, since the sum skips its field. The page must have at
// least 26 bytes.
void StoreChecksum(std::vector<uint8_t>& page) {
    const uint32_t c = OggPageChecksum(page.data(), page.size());
    for (int k = 0; k < 4; ++k) {
        page[22 + k] = static_cast<uint8_t>(c >> (8 * k));
    }
}

uint32_t OggPageChecksum(const uint8_t* page, size_t size) {
    static const std::vector<uint32_t> table = [] {
        std::vector<uint32_t> t(256);
        for (uint32_t i = 0; i < 256; ++i) {
            t[i] = ChecksumTableEntry(i);
        }
        return t;
    }();
    // Starts at zero and is not inverted at the end, unlike the CRC-32 of zip files, so a common
    // CRC-32 routine can't replace it.
    uint32_t c = 0;
    for (size_t i = 0; i < size; ++i) {
        const uint8_t b = i >= 22 && i < 26 ? 0 : page[i];
        c = (c << 8) ^ table[((c >> 24) & 0xFF) ^ b];
    }
    return c;
}

// Splits the file, edits the pieces and joins them again. The generator is seeded from the
// argument alone, so a run can be repeated.
void MutateOggPages(std::vector<uint8_t>& file, unsigned int seed) {
    std::mt19937 rng(seed);
    std::vector<Piece> pieces = SplitPages(file);
    if (pieces.empty()) {
        return;
    }
    const int edits = 1 + static_cast<int>(rng() % 3);
    // An edit may drop the last piece, and the modulo below needs at least one. The file then
    // comes back empty, which the caller has to handle.
    for (int e = 0; e < edits && !pieces.empty(); ++e) {
        const size_t a = rng() % pieces.size();
        const size_t other = rng() % pieces.size();
        // Inserting or erasing invalidates this reference, so no case uses it after doing so.
        Piece& p = pieces[a];
        const bool header = p.page && p.bytes.size() >= kHeaderBytes;
        switch (rng() % 9) {
        case 0: // the same page once more, anywhere
            pieces.insert(pieces.begin() + static_cast<long>(rng() % (pieces.size() + 1)), p);
            break;
        case 1:
            pieces.erase(pieces.begin() + static_cast<long>(a));
            break;
        case 2: { // moved
            Piece moved = p;
            pieces.erase(pieces.begin() + static_cast<long>(a));
            // The size is taken after the erase. A lone piece leaves 0, so the position is rng() %
            // 1 = 0 and it goes back where it was.
            pieces.insert(pieces.begin() + static_cast<long>(rng() % (pieces.size() + 1)),
                          std::move(moved));
            break;
        }
        case 3: // another page's serial number, or one no stream began with
            if (header && pieces[other].page) {
                std::memcpy(&p.bytes[14], &pieces[other].bytes[14], 4);
                if (rng() % 3 == 0) {
                    const uint32_t serial = static_cast<uint32_t>(rng());
                    std::memcpy(&p.bytes[14], &serial, 4);
                }
            }
            break;
        case 4: // continued, beginning or end of stream flipped
            if (header) {
                // Flips bit 1, 2 or 4 and leaves the other flags alone.
                p.bytes[5] ^= static_cast<uint8_t>(1u << (rng() % 3));
            }
            break;
        case 5: { // granule position: none, zero, another page's, or any
            if (header) {
                const uint64_t choices[] = {UINT64_MAX, 0, static_cast<uint64_t>(rng() % 400000),
                                            static_cast<uint64_t>(rng()) << 20 | rng()};
                // Half the time, when the other piece is a page, its position replaces the one
                // just written.
                Put64(p.bytes, 6, choices[rng() % 4]);
                if (pieces[other].page && rng() % 2 == 0) {
                    std::memcpy(&p.bytes[6], &pieces[other].bytes[6], 8);
                }
            }
            break;
        }
        case 6: // sequence number
            if (header) {
                // A small range makes repeated and backward numbers likely.
                const uint32_t sequence = static_cast<uint32_t>(rng() % 8);
                std::memcpy(&p.bytes[18], &sequence, 4);
            }
            break;
        case 7: // cut short: what is left is no longer a page
            // The new length runs from 0 to the full size. With page cleared, later edits leave
            // its header alone and it gets no new checksum.
            p.bytes.resize(rng() % (p.bytes.size() + 1));
            p.page = false;
            break;
        default: // the file ends early
            // Keeps piece a as the last one; if it already was, nothing changes.
            pieces.resize(a + 1);
            break;
        }
    }
    file.clear();
    for (Piece& p : pieces) {
        // A page that arrived with a wrong checksum keeps it, so damage from earlier byte
        // mutations isn't hidden. Copies carry the flag of their source.
        if (p.page && p.checksumOk) {
            StoreChecksum(p.bytes);
        }
        file.insert(file.end(), p.bytes.begin(), p.bytes.end());
    }
}

} // namespace fuzz
