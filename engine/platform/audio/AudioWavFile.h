// A WAV file of 44 100 Hz stereo 16-bit PCM written as it comes; the sizes in its header are set
// when it is closed.
#pragma once
#include <cstdint>
#include <cstdio>

class AudioWavFile {
  public:
    // Creates the file with a provisional header; false when it cannot be written.
    bool Open(const char* path);
    // Appends frames (two native-order samples each), stored little-endian.
    void Write(const int16_t* frames, uint32_t frameCount);
    // Writes the final sizes into the header and closes the file.
    void Close();
    // True between a successful Open and Close.
    bool IsOpen() const { return file != nullptr; }

  private:
    std::FILE* file = nullptr;
    uint32_t dataBytes = 0;
};
