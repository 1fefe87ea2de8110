// Sound buffers of the voice layer: a fixed memory block holding a small header and the PCM behind
// it, plus the same PCM converted once for the mixer (44 100 Hz, 16-bit native order).
#pragma once
#include <cstdint>

struct VoiceBuffer;

// A zero-filled block of blockSize bytes that stays where it is until disposed; null when memory is
// short.
VoiceBuffer* VoiceBuffer_New(uint32_t blockSize);

// Releases the block; a voice still playing or holding it in its queue lets it go first.
void VoiceBuffer_Dispose(VoiceBuffer* buffer);

// The start of the block.
uint8_t* VoiceBuffer_Block(VoiceBuffer* buffer);

// Writes a header for uncompressed PCM at the start of the block and gives its length: the PCM goes
// right behind it. 16-bit samples are signed big-endian, 8-bit ones unsigned; 1..8 channels,
// interleaved; any rate from 1000 to 384000 Hz. Returns kVoiceNoErr, kVoiceBadFormat or
// kVoiceNoMemory (also when the block cannot hold header and PCM).
int VoiceBuffer_SetupHeader(VoiceBuffer* buffer, int channels, uint32_t sampleRate, int bits,
                            uint32_t byteCount, uint32_t* headerLength);

// The PCM behind the header is final: converts it for the mixer now. Voice_Play does it too when
// the PCM was not committed since the header was made.
void VoiceBuffer_Commit(VoiceBuffer* buffer);
