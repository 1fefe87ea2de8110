// A game's pictures and sounds as one table: each file, where it goes, how it is loaded and
// whether the game can start without it. The screen kit loads and releases a table as a whole.
#pragma once
#include <cstdint>

class Surface;
class Sound;

// One file of a game and where it goes.
struct GameFile {
    enum class Kind : uint8_t { kPicture, kEffect, kMusic, kSlotMusic };
    Kind kind;
    const char* path;         // resource path, backslashes, relative to the data folder
    Surface** picture;        // where a picture goes
    Sound** sound;            // where an effect or the game's own music goes
    bool repeat;              // a picture tiled past its edges
    bool required;            // a picture without which the game does not start
    int32_t volume;           // an effect's load volume, the shared music's volume
    int32_t playVolume;       // an effect's volume once loaded; negative keeps the load volume
    const char* missingTitle; // said, with missingText, when this required picture fails
    const char* missingText;
};

// A picture the game draws, or leaves out when it cannot be loaded.
constexpr GameFile Picture(Surface** picture, const char* path, bool repeat = false) {
    return {
        GameFile::Kind::kPicture, path, picture, nullptr, repeat, false, 0, -1, nullptr, nullptr};
}

// A picture without which the game does not start; the title and text, when given, are shown
// after the loader's own message.
constexpr GameFile RequiredPicture(Surface** picture, const char* path, bool repeat = false,
                                   const char* missingTitle = nullptr,
                                   const char* missingText = nullptr) {
    return {GameFile::Kind::kPicture,
            path,
            picture,
            nullptr,
            repeat,
            true,
            0,
            -1,
            missingTitle,
            missingText};
}

// An effect loaded at a volume and, when playVolume is given, set to it; silent when it cannot
// be loaded.
constexpr GameFile Effect(Sound** sound, const char* path, int32_t volume = 70,
                          int32_t playVolume = -1) {
    return {GameFile::Kind::kEffect,
            path,
            nullptr,
            sound,
            false,
            false,
            volume,
            playVolume,
            nullptr,
            nullptr};
}

// The game's own music: a stream opened when music is on, silent otherwise or when it cannot
// be opened. The game starts it.
constexpr GameFile Music(Sound** sound, const char* path) {
    return {GameFile::Kind::kMusic, path, nullptr, sound, false, false, 0, -1, nullptr, nullptr};
}

// The track of the shared music slot, started looping at a volume when music is on.
constexpr GameFile SlotMusic(const char* path, int32_t volume) {
    return {GameFile::Kind::kSlotMusic,
            path,
            nullptr,
            nullptr,
            false,
            false,
            volume,
            -1,
            nullptr,
            nullptr};
}

// A game's table: its files in load order.
struct GameFileList {
    const GameFile* files;
    int count;
    const GameFile* begin() const { return files; }
    const GameFile* end() const { return files + count; }
};

// The list of a whole table.
template <int N> constexpr GameFileList ListOf(const GameFile (&files)[N]) { return {files, N}; }
