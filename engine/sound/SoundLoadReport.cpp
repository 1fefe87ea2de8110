// Loading an effect or a track, and telling on the standard error stream, once a run for each
// file, that a sound file is missing or damaged: the game plays on without that sound.
#include "platform/system/FileFailures.h"
#include "platform/system/Translation.h"
#include "sound/Sound.h"

#include <cstdio>

namespace {

// Writes the first failure of the sound file at path in this run; returns loaded.
bool Told(const char* path, bool loaded) {
    if (!loaded && path != nullptr && IsFirstFailureOfFile(path)) {
        const bool missing = FaultOfFile(path) == FileFault::Missing;
        TellOnStandardError(missing ? Translate("cannot load sound %s: the file is missing")
                                    : Translate("cannot load sound %s: the file is damaged"),
                            path);
    }
    return loaded;
}

} // namespace

bool Sound::LoadSample(const char* path, int32_t percent, bool loopSample, int16_t voiceWanted) {
    return Told(path, LoadSampleFile(path, percent, loopSample, voiceWanted));
}

bool Sound::OpenStream(const char* path) { return Told(path, OpenStreamFile(path)); }
