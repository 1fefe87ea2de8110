// Sound: one effect decoded whole and played on 1..10 voices, or one music track streamed from
// memory through two small buffers.
#pragma once
#include <cstdint>

class Sound {
  public:
    // An empty sound: nothing loaded, volume 80.
    Sound();
    // Stops and releases everything.
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Loads a whole effect from an Ogg Vorbis (".ogg" in the path) or WAV file.
    bool LoadSample(const char* path, int32_t volume, bool loop, int16_t voices);
    // Plays a loaded effect on its next voice, cutting that voice if it still sounds.
    void Play();
    // Silences every voice of an effect.
    void Stop();
    // Stores the volume in percent (a negative value keeps it) and applies it if playing.
    void SetVolume(int32_t percent);
    // True while the sound is marked as playing.
    bool IsPlaying() const;

    // Reads a whole Ogg Vorbis track into memory and prepares its two buffers.
    bool OpenStream(const char* path);
    // Starts the track from its beginning, starting over at its end when loop is set.
    void PlayStream(bool loop);
};
