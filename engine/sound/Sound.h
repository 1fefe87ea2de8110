// Sound: one effect decoded whole and played on 1..10 voices, or one music track streamed from
// memory through two small buffers.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

struct StreamDecoder;
struct Voice;
struct VoiceBuffer;
struct VoiceCommand;

// The body of a WAV "fmt " chunk, field for field (no padding, so it can sit anywhere in a file
// image).
#pragma pack(push, 1)
struct SoundFormat {
    uint16_t formatTag;
    uint16_t channelCount;
    uint32_t sampleRate;
    uint32_t bytesPerSecond;
    uint16_t blockAlign;
    uint16_t bitsPerSample;
    uint16_t extraSize;
};
#pragma pack(pop)

class Sound {
  public:
    // An empty sound: nothing loaded, volume 80.
    Sound();
    // Stops and releases everything.
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Loads a whole effect from an Ogg Vorbis (".ogg" in the path) or WAV file; the first failure
    // of a file in the run is one line on the standard error stream.
    bool LoadSample(const char* path, int32_t volume, bool loop, int16_t voices);
    // Plays a loaded effect on its next voice, cutting that voice if it still sounds.
    void Play();
    // Silences every voice of an effect.
    void Stop();
    // Stores the volume in percent (a negative value keeps it) and applies it if playing.
    void SetVolume(int32_t percent);
    // True while the sound is marked as playing.
    bool IsPlaying() const;

    // Reads a whole Ogg Vorbis track into memory and prepares its two buffers; the first failure
    // of a file in the run is one line on the standard error stream.
    bool OpenStream(const char* path);
    // Starts the track from its beginning, starting over at its end when loop is set.
    void PlayStream(bool loop);

  private:
    friend struct SoundTestAccess;

    static constexpr int kMaxVoices = 10;
    static constexpr uint32_t kStreamBufferBytes = 4096;

    bool LoadSampleFile(const char* path, int32_t volume, bool loop, int16_t voices);
    bool OpenStreamFile(const char* path);
    uint8_t* makeSoundHandle(int channels, uint32_t rate, int bits, uint32_t bytes, int slot);
    Voice* NewVoice(void (*routine)(Voice*, VoiceCommand*), int slot);
    void DisposeVoices();
    void DisposeSoundHandle(int slot);
    void StopVoice(int slot);
    void FreeData();
    int32_t ReadFileToMemory(const char* path);
    int32_t ParseWav(uint32_t fileSize);
    bool LoadOggSample(const char* path);
    void FillStreamBuffer(int index);
    void StopStream();

    static void SampleDone(Voice* voice, VoiceCommand* command);
    static void StreamBufferDone(Voice* voice, VoiceCommand* command);
    static size_t MemRead(void* destination, size_t size, size_t count, void* source);
    static int MemSeek(void* source, int64_t offset, int whence);
    static int MemClose(void* source);
    static long MemTell(void* source);
    bool OpenDecoder();

    int16_t voiceCount = 1;
    char lastError[260] = {};
    char fileName[260] = {};
    int32_t volume = 80;
    uint8_t kind = 2;
    SoundFormat* format = nullptr;
    uint8_t* data = nullptr;
    uint8_t* data2 = nullptr;
    uint32_t dataLength = 0;
    SoundFormat streamFormat = {};
    std::unique_ptr<StreamDecoder> decoder;
    bool decoderOpen = false;
    Voice* voices[kMaxVoices] = {};
    VoiceBuffer* soundHandles[2] = {};
    int32_t queuedBuffer = 1;
    bool endOfStream = false;
    bool playing = false;
    bool loop = false;
    uint32_t memPos = 0;
    uint32_t memSize = 0;
    uint8_t* memData = nullptr;
};
