// Ogg Vorbis encoding of generated sounds with stable output bytes.
#pragma once

#include <cstdint>
#include <string>

#include "Pcm.h"

// Encodes pcm at 44 100 Hz with the given VBR quality and stream serial number and writes it to
// path, creating missing folders; false on failure.
bool WriteOggVorbis(const std::string& path, const Pcm& pcm, uint32_t serial, float quality);
