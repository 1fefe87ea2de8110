// The game screens' shared kit: loading and releasing, the turning background, the music slot
// and the corner mascot.
#include "games/ScreenKit.h"

#include "games/Screen.h"
#include "graphics/Surface.h"
#include "platform/system/Message.h"
#include "platform/system/Paths.h"
#include "platform/system/Translation.h"
#include "platform/video/GLState.h"
#include "sound/Sound.h"

#include <cmath>

bool LoadPicture(Surface* surface, const char* resourcePath) {
    return surface->Load(GetResourcePath(resourcePath), true, false);
}

Surface* NewPicture(const char* resourcePath, bool repeat) {
    Surface* surface = new Surface();
    if (repeat) {
        surface->SetRepeat(true);
    }
    // The result is dropped, so the caller gets a Surface even when the load failed; LoadGameFile
    // calls LoadPicture itself because it needs the answer.
    LoadPicture(surface, resourcePath);
    return surface;
}

Sound* NewEffect(const char* resourcePath, int32_t volume, bool loop, int16_t voices) {
    Sound* sound = new Sound();
    sound->LoadSample(GetResourcePath(resourcePath), volume, loop, voices);
    return sound;
}

namespace {

// Loads one file of a table; false only when a required picture fails.
bool LoadGameFile(const GameFile& file) {
    switch (file.kind) {
    case GameFile::Kind::kPicture:
        // Emptying the slot first lets a table be loaded again without leaking the earlier
        // Surface.
        Release(*file.picture);
        *file.picture = new Surface();
        (*file.picture)->SetRepeat(file.repeat);
        // An optional picture that fails still counts as loaded, and its slot then holds a
        // Surface, not null.
        return LoadPicture(*file.picture, file.path) || !file.required;
    case GameFile::Kind::kEffect:
        Release(*file.sound);
        *file.sound = NewEffect(file.path, file.volume);
        // A negative playVolume leaves the volume given to LoadSample in force; 0 counts as a real
        // volume.
        if (file.playVolume >= 0) {
            (*file.sound)->SetVolume(file.playVolume);
        }
        return true;
    case GameFile::Kind::kMusic:
        // The track is only opened here, and the game has to play it; kSlotMusic starts at once.
        Release(*file.sound);
        *file.sound = NewMusic(file.path);
        return true;
    case GameFile::Kind::kSlotMusic:
        StartSlotMusic(file.path, file.volume);
        return true;
    }
    return true;
}

} // namespace

bool LoadGameFiles(const GameFileList& files) {
    for (const GameFile& file : files) {
        if (LoadGameFile(file)) {
            continue;
        }
        if (file.missingTitle) {
            ShowMessage(Translate(file.missingText), Translate(file.missingTitle));
        }
        // This walks the whole table, including entries not reached yet: Release skips null
        // pointers and frees what an earlier load left.
        ReleaseGameFiles(files);
        return false;
    }
    return true;
}

void ReleaseGameFiles(const GameFileList& files) {
    for (const GameFile& file : files) {
        if (file.picture) {
            Release(*file.picture);
        }
        if (file.sound) {
            Release(*file.sound);
        }
        if (file.kind == GameFile::Kind::kSlotMusic) {
            // The slot is shared, so whatever music it holds now is freed.
            Release(snd_Music);
        }
    }
}

void PlayEffect(Sound* sound) {
    if (sound) {
        sound->Play();
    }
}

bool IsSounding(const Sound* sound) { return sound && sound->IsPlaying(); }

Sound* NewMusic(const char* resourcePath) {
    Sound* music = new Sound();
    // The switch is read only here, so turning music on later opens no stream for this Sound.
    if (bMUSIC) {
        music->OpenStream(GetResourcePath(resourcePath));
    }
    return music;
}

void StartSlotMusic(const char* resourcePath, int32_t volume) {
    // A slot left filled would keep its music playing under the new one.
    Release(snd_Music);
    snd_Music = new Sound();
    if (bMUSIC) {
        if (snd_Music->OpenStream(GetResourcePath(resourcePath))) {
            snd_Music->PlayStream(true);
        }
        // Set after the start, and also when the track could not be opened.
        snd_Music->SetVolume(volume);
    }
}

void DrawTurningBackground(Surface* background, float angle, int16_t left, int16_t top) {
    // At any angle the square covers a circle of radius 512 about its centre. With the corner at
    // -256 the centre is (256, 256), and the farthest corner of a 640 x 480 view, (640, 0), is
    // about 462 away, so no gap shows.
    constexpr int16_t kSide = 1024;
    constexpr float kRepeats = 2;
    background->DrawTiledRotated(left, top, kSide, kSide, kRepeats, angle);
}

void DrawTurningBackgroundAround(Surface* background, float angle,
                                 const std::vector<ScreenRect>& hidden) {
    constexpr int16_t kCorner = -256;
    constexpr int16_t kSide = 1024;
    constexpr float kRepeats = 2;
    // Nothing is drawn under the hidden rectangles, so the caller must paint each of them fully.
    background->DrawTiledRotatedIn(kCorner, kCorner, kSide, kSide, kRepeats, angle,
                                   RectanglesAround(GetScreenWidth(), GetScreenHeight(), hidden));
}

void LeaveForMenu(void (*gameFree)()) {
    // Freeing comes first because a game's Free may empty the music slot that the menu shares.
    gameFree();
    GoToMenu();
}

void DrawCornerMascot(Surface* corner, Surface* mascot, float& phase) {
    constexpr float kPhaseStep = 0.04f;
    constexpr float kFullTurn = 6.28f;
    constexpr float kSwingDegrees = 16;
    constexpr float kMascotWidth = 90;
    phase += kPhaseStep;
    // 6.28 is almost a full turn, where the cosine is back near 1, so restarting at 0 makes no
    // visible jump.
    if (phase > kFullTurn) {
        phase = 0;
    }
    corner->Blit(0, 0, corner->width, corner->height, 0, 310);
    mascot->DrawSprite(0, 0, kMascotWidth, mascot->height, 45, 355, kSwingDegrees * std::cos(phase),
                       1, 1);
}
