// The Musical test fixture: a generated WAV for every sound of the game, the state reset, the
// turn's input kept as a value.
#include "MusicalFixture.h"

#include "MusicalFreshState.h"

#include "games/Musical.h"
#include "games/ScreenKit.h"
#include "platform/audio/VoiceLayer.h"
#include "platform/system/RunMode.h"
#include "sound/Sound.h"

namespace {

// Gives the addresses of the game's own pointers, not the sounds, so SetUp can put a new sound
// behind each one and the rules then play it.
std::vector<Sound**> GameSounds() {
    std::vector<Sound**> sounds = {&snd_bon, &snd_mauvais, &snd_Whizz};
    for (AniNote& animal : aniNote) {
        sounds.push_back(&animal.sound);
    }
    return sounds;
}

} // namespace

void MusicalTest::SetUpTestSuite() { testtone::StartManualSound("musical"); }

TurnInput MusicalTest::turn;

void MusicalTest::TearDownTestSuite() { VoiceLayer_Close(); }

void MusicalTest::SetUp() {
    for (Sound** sound : GameSounds()) {
        *sound = testtone::NewTestSound();
    }
    Point(-1, false);
    // Must come before Musical_ResetDictee, which draws each animal's phase at random; the other
    // way round, every phase would end at 0.
    ResetToFreshState();
    Musical_ResetDictee();
}

void MusicalTest::TearDown() {
    for (Sound** sound : GameSounds()) {
        Release(*sound);
    }
}

void MusicalTest::Turn() {
    // The animals move before the rules run, so a call started in this turn first changes its
    // animal's scale in the next.
    for (short n = 0; n < kAnimalCount; ++n) {
        Musical_AnimateAnimal(n);
    }
    Musical_RunState(turn);
    VoiceLayer_MixFrames(kVoiceFramesPerTurn, nullptr);
    AdvanceTurn();
}

int MusicalTest::TurnsUntil(int8_t state, int limit) {
    int turns = 0;
    // The state is tested before each turn: 0 means it already held, and a result equal to the
    // limit may mean it was never reached.
    while (dicteeState != state && turns < limit) {
        Turn();
        ++turns;
    }
    return turns;
}

void MusicalTest::SetDictation(const std::vector<int8_t>& notes) {
    for (int i = 0; i < kDicteeLength; ++i) {
        // Notes past kDicteeLength are dropped; curnote and dicteeState stay as they were.
        dictee[i] = i < static_cast<int>(notes.size()) ? notes[i] : kNoNote;
    }
}

std::vector<int8_t> MusicalTest::Dictation() {
    std::vector<int8_t> notes;
    for (int i = 0; i < kDicteeLength && dictee[i] != kNoNote; ++i) {
        notes.push_back(dictee[i]);
    }
    return notes;
}

void MusicalTest::Point(int n, bool button) {
    // Animal 2 gives (324, 220), the middle of its hit box; y = 20 lies above every box.
    PointAt(n < 0 ? 600 : 126 * n + 72, n < 0 ? 20 : 220, button);
}

void MusicalTest::PointAt(int x, int y, bool button) {
    turn = TurnInput();
    turn.pointerX = static_cast<int16_t>(x);
    turn.pointerY = static_cast<int16_t>(y);
    turn.button = button;
}

bool MusicalTest::AnyCall() {
    for (const AniNote& animal : aniNote) {
        if (animal.sound->IsPlaying()) {
            return true;
        }
    }
    return false;
}

void MusicalTest::Silence() {
    for (Sound** sound : GameSounds()) {
        (*sound)->Stop();
    }
}
