// The Morpion test fixture: a generated WAV for every sound of the game and a board reset.
#include "MorpionFixture.h"

#include "games/Morpion.h"
#include "platform/RunMode.h"
#include "platform/VoiceLayer.h"
#include "sound/Sound.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string soundPath;

void PutLittle(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

// A mono 16-bit 44 100 Hz WAV of a square wave, frames long.
void WriteWav(const std::string& path, unsigned frames) {
    std::vector<uint8_t> file;
    const uint32_t dataBytes = frames * 2;
    file.insert(file.end(), {'R', 'I', 'F', 'F'});
    PutLittle(file, 36 + dataBytes, 4);
    file.insert(file.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLittle(file, 16, 4);
    PutLittle(file, 1, 2);
    PutLittle(file, 1, 2);
    PutLittle(file, 44100, 4);
    PutLittle(file, 88200, 4);
    PutLittle(file, 2, 2);
    PutLittle(file, 16, 2);
    file.insert(file.end(), {'d', 'a', 't', 'a'});
    PutLittle(file, dataBytes, 4);
    for (unsigned i = 0; i < frames; ++i) {
        PutLittle(file, (i / 50) % 2 ? 8000u : static_cast<uint16_t>(-8000), 2);
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    std::fwrite(file.data(), 1, file.size(), f);
    std::fclose(f);
}

Sound* NewTestSound() {
    Sound* sound = new Sound();
    EXPECT_TRUE(sound->LoadSample(soundPath.c_str(), 70, false, 1));
    return sound;
}

template <class T> void Release(T*& p) {
    delete p;
    p = nullptr;
}

} // namespace

void MorpionTest::SetUpTestSuite() {
    ASSERT_TRUE(VoiceLayer_OpenManual(nullptr));
    // One file per process: ctest runs the tests of this suite side by side.
    soundPath = ::testing::TempDir() + "morpion_test_sound_" + std::to_string(getpid()) + ".wav";
    WriteWav(soundPath, kTestSoundFrames);
    SetDeterministic(true);
    BeginMainLoop();
}

void MorpionTest::SetUp() {
    snd_clickmorpion = NewTestSound();
    snd_clickwrong = NewTestSound();
    morpionsnd_win[0] = NewTestSound();
    morpionsnd_win[1] = NewTestSound();
    SetBoard(".........");
    myTurn = true;
    morpion::pigDelay = 0;
    morpion::endCountdown = 0;
    morpion::matchOver = false;
}

void MorpionTest::TearDown() {
    Release(snd_clickmorpion);
    Release(snd_clickwrong);
    Release(morpionsnd_win[0]);
    Release(morpionsnd_win[1]);
}

void MorpionTest::SetBoard(const std::string& rows) {
    ASSERT_EQ(rows.size(), 9u);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const char mark = rows[3 * r + c];
            MorpionCell& cell = morpionGameField[3 * c + r];
            cell.owner = mark == 'D' ? 1 : mark == 'P' ? 2 : 0;
            cell.phase = 0;
            cell.scale = cell.owner ? 0.8f : 0;
            cell.alpha = cell.owner ? 1 : 0;
            cell.scaleSpeed = 0;
        }
    }
}

std::string MorpionTest::Board() {
    std::string rows;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            rows += ".DP"[morpionGameField[3 * c + r].owner];
        }
    }
    return rows;
}

void MorpionTest::Mix(unsigned frames) { VoiceLayer_MixFrames(frames, nullptr); }

void MorpionTest::PlayFrame() {
    for (short n = 0; n < 9; ++n) {
        Taquin_AnimateAnimal(n);
    }
    if (!myTurn) {
        Morpion_PlayForPig();
    }
}
