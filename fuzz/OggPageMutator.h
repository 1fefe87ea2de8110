// Mutations of Ogg files page by page: pages duplicated, dropped, moved, given another stream's
// serial number, other flags, granule positions or sequence numbers, or cut short.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzz {

// The Ogg page checksum of page (its checksum field counts as zero).
uint32_t OggPageChecksum(const uint8_t* page, size_t size);

// Writes the right checksum into page (a whole page).
void StoreChecksum(std::vector<uint8_t>& page);

// Applies one to three page mutations to file, chosen by seed. A page whose checksum was right
// gets a right checksum again, so that only its header changes what the decoder sees; packet bytes
// are never touched here (the byte mutations of the fuzzer leave their page's checksum wrong).
void MutateOggPages(std::vector<uint8_t>& file, unsigned int seed);

} // namespace fuzz
