// An Ogg Vorbis file written bit by bit, without the encoder, so that its setup header can hold
// what no encoder writes: a codebook whose code lengths leave part of the code tree empty.
#pragma once
#include <cstdint>
#include <vector>

namespace fixtures {

// A mono 8000 Hz file of three short blocks, silent, with one floor, one residue and one
// two-entry codebook (the residue's partition book). With a full code tree (lengths 1 and 1) it
// is an ordinary file; with a hollow one (lengths 2 and 2: half the codes unused) the decoder's
// header reader takes it, but its set-up for decoding refuses the book.
std::vector<uint8_t> HandMadeOgg(bool hollowCodebook);

} // namespace fixtures
