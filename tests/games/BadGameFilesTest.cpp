// Every file of every game, missing, empty, cut short or replaced by random bytes in a scratch
// copy of the data folder, the music on: the table below says what the game must do then. A
// refused start shows why and leaves nothing loaded, without the game's Free; any other broken
// file leaves its picture out or its sound silent, and the game plays on.
#include "games/BlocGame.h"
#include "games/BlocGameState.h"
#include "games/Matching.h"
#include "games/MatchingState.h"
#include "games/Memory.h"
#include "games/MemoryState.h"
#include "games/Morpion.h"
#include "games/MorpionState.h"
#include "games/Musical.h"
#include "games/MusicalState.h"
#include "games/Screen.h"
#include "games/SliceGame.h"
#include "games/SliceGameState.h"
#include "games/Taquin.h"
#include "games/TaquinState.h"
#include "graphics/Surface.h"
#include "memory/MemoryBoard.h"
#include "platform/input/Input.h"
#include "sound/Sound.h"
#include "sound/SoundState.h"
#include "support/ScratchData.h"
#include "support/ScreenHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// What a game does with one of its files broken.
enum class Outcome {
    kRefused,    // Init fails: no frame function, a message, nothing left loaded
    kPictureOut, // the game starts without that picture
    kSilent,     // the game starts, that sound never sounds (but see cutShortStillSounds)
};

// The outcome of a file broken any of the four ways; a track cut short still plays what is
// left of it.
struct Expected {
    const char* file;
    Outcome outcome;
    bool cutShortStillSounds = false;
    const char* message = nullptr; // the game's own message, "title: text", besides the loader's
};

constexpr Outcome R = Outcome::kRefused;
constexpr Outcome P = Outcome::kPictureOut;
constexpr Outcome S = Outcome::kSilent;
constexpr const char* kMissingAnimal = "Missing animals graphics: Missing file";

const std::vector<Expected> kMorpion = {
    {"data/gfx/backstars.tga", P},
    {"data/gfx/sliceg/slicemenu.tga", P},
    {"data/gfx/musicgame/animals.tga", P},
    {"data/gfx/taquin/cornerdog.tga", P},
    {"data/gfx/taquin/corner.tga", P},
    {"data/audio/ingame03.ogg", S, true},
    {"data/audio/click1.ogg", S},
    {"data/audio/gagnebloc.ogg", S},
    {"data/audio/win.ogg", S},
    {"data/audio/memorygagne.ogg", S, true},
};
const std::vector<Expected> kMemory = {
    {"data/gfx/memory/back.tga", R},   {"data/gfx/musicgame/puzzles.tga", R},
    {"data/gfx/memory/cartes.tga", P}, {"data/gfx/memory/logo.tga", P},
    {"data/gfx/mistery.tga", P},       {"data/audio/click1.ogg", S},
    {"data/audio/click2.ogg", S},      {"data/audio/bon.ogg", S},
    {"data/audio/bonslide.ogg", S},    {"data/audio/ingame03.ogg", S, true},
};
const std::vector<Expected> kMusical = {
    {"data/gfx/musicgame/bkzik.tga", P},
    {"data/gfx/musicgame/animals.tga", P},
    {"data/gfx/musicgame/puzzles.tga", P},
    {"data/gfx/musicgame/musicfleche.tga", P},
    {"data/gfx/musicgame/musiclogo.tga", P},
    {"data/gfx/mistery.tga", P},
    {"data/audio/dog.ogg", S},
    {"data/audio/pig.ogg", S},
    {"data/audio/frog.ogg", S},
    {"data/audio/cow.ogg", S},
    {"data/audio/sheep.ogg", S},
    {"data/audio/click1.ogg", S},
    {"data/audio/mauvais.ogg", S},
    {"data/audio/bon.ogg", S},
    {"data/audio/ingame01.ogg", S, true},
};
const std::vector<Expected> kSliceGame = {
    {"data/gfx/sliceg/slicemenu.tga", R},
    {"data/gfx/sliceg/arrow.tga", R},
    {"data/gfx/sliceg/abeille.tga", R, false, kMissingAnimal},
    {"data/gfx/sliceg/poule.tga", R, false, kMissingAnimal},
    {"data/gfx/sliceg/oisi.tga", R, false, kMissingAnimal},
    {"data/gfx/sliceg/hippo.tga", R, false, kMissingAnimal},
    {"data/gfx/sliceg/canard.tga", R, false, kMissingAnimal},
    {"data/gfx/sliceg/backslice.tga", P},
    {"data/gfx/musicgame/musicfleche.tga", P},
    {"data/audio/slide.ogg", S},
    {"data/audio/bonslide.ogg", S},
    {"data/audio/beepslide.ogg", S},
    {"data/audio/ingame01.ogg", S, true},
};
const std::vector<Expected> kTaquin = {
    {"data/gfx/sliceg/slicemenu.tga", P},    {"data/gfx/backstars.tga", P},
    {"data/gfx/taquin/taq1.tga", P},         {"data/gfx/taquin/taq1win.tga", P},
    {"data/audio/ingame03.ogg", S, true},    {"data/audio/slide.ogg", S},
    {"data/audio/memorygagne.ogg", S, true},
};
const std::vector<Expected> kBlocGame = {
    {"data/gfx/blocgame/bcks.tga", R},     {"data/gfx/blocgame/animals.tga", R},
    {"data/gfx/musicgame/puzzles.tga", P}, {"data/gfx/blocgame/select.tga", P},
    {"data/audio/click1.ogg", S},          {"data/audio/click2.ogg", S},
    {"data/audio/gagnebloc.ogg", S},       {"data/audio/ingame02.ogg", S, true},
};
const std::vector<Expected> kMatching = {
    {"data/gfx/musicgame/animals.tga", P},
    {"data/gfx/memory/logo.tga", P},
    {"data/gfx/musicgame/animalsmask.tga", P},
    {"data/gfx/memory/back.tga", R},
    {"data/audio/click2.ogg", S},
    {"data/audio/bon.ogg", S},
    {"data/audio/ingame03.ogg", S, true},
};

// Memory's board as one letter per card: 'd' face down, 'u' face up, 'm' matched.
std::string MemoryStates() {
    std::string states;
    for (const MemoryCard& c : card) {
        states += c.state == kCardFaceDown ? 'd' : c.state == kCardFaceUp ? 'u' : 'm';
    }
    return states;
}

// A click on the middle cell, then a few seconds of the match.
void PlayMorpion(const std::string& what, const std::string&) {
    screen::SetInput(kMorpionGridLeft + 150, kMorpionGridTop + 150, true);
    screen::RunFrames(1);
    screen::SetInput(0, 0, false);
    screen::RunFrames(60);
    const bool played = std::any_of(std::begin(morpionGameField), std::end(morpionGameField),
                                    [](const MorpionCell& c) { return c.owner != 0; });
    EXPECT_TRUE(played) << what << ": no one has played";
}

// Six presses on the backs; without the flower the backs have no size and none turns.
void PlayMemory(const std::string& what, const std::string& file) {
    for (int k = 0; k < 6; ++k) {
        screen::SetInput(memory_test::BackX(k), memory_test::BackY(k), k % 2 == 0);
        screen::RunFrames(1);
    }
    const bool noBacks = file == "data/gfx/mistery.tga";
    EXPECT_EQ(MemoryStates() == std::string(16, 'd'), noBacks) << what;
}

// The dictation plays to its end.
void PlayMusical(const std::string& what, const std::string&) {
    for (int k = 0; k < 300 && dicteeState != kDicteeAnswering; ++k) {
        screen::RunFrames(1);
    }
    EXPECT_EQ(dicteeState, kDicteeAnswering) << what << ": the dictation never ended";
}

// The down key and a press on a button for forty frames.
void PlaySliceGame(const std::string& what, const std::string&) {
    screen::SetInput(342, 438, true, {kKeyDown});
    screen::RunFrames(40);
    EXPECT_EQ(gameIdleFunc, &SliceGame_MainLoop) << what;
}

// The last move of a puzzle: the solved board in the picture's own piece size, piece 7 slid out
// of its slot silently.
void LayOutOneMoveFromSolved() {
    const int pw = Taquin_PieceWidth(), ph = Taquin_PieceHeight();
    for (short s = 0; s < 9; ++s) {
        JeuTaquin[s] = {s,
                        static_cast<int16_t>(s % 3 * pw),
                        static_cast<int16_t>(s / 3 * ph),
                        static_cast<int16_t>(270 + s % 3 * pw),
                        static_cast<int16_t>(90 + s / 3 * ph),
                        0,
                        0};
    }
    taquinInTransition = true;
    FlipTaquinPiece(7, 8, false);
    taquinInTransition = false;
}

void PrepareTaquin() {
    taquinDifficulty = 0;
    taquinWinTimer = 0;
}

// The last move, its win display and the next shuffle; without the puzzle picture the pieces
// have no size and nothing can be clicked.
void PlayTaquin(const std::string& what, const std::string& file) {
    const bool playable = file != "data/gfx/taquin/taq1.tga";
    EXPECT_EQ(Taquin_PieceWidth(), playable ? 100 : 0) << what;
    LayOutOneMoveFromSolved();
    const TaquinSlot& last = JeuTaquin[8];
    screen::SetInput(last.x + Taquin_PieceWidth() / 2, last.y + Taquin_PieceHeight() / 2, true);
    screen::RunFrames(1);
    screen::SetInput(0, 0, false);
    screen::RunFrames(playable ? 140 : 20);
    EXPECT_EQ(taquinDifficulty, playable ? 8 : 4) << what;
}

// Half a second of drift, then a click on the field.
void PlayBlocGame(const std::string& what, const std::string&) {
    screen::SetInput(14 + 40, 40, false);
    screen::RunFrames(30);
    screen::SetInput(14 + 40, 40, true);
    screen::RunFrames(2);
    EXPECT_EQ(gameIdleFunc, &BlocGame_Go) << what;
}

void PrepareMatching() {
    matching::draggedShape = -1;
    matching::_wonGame = 0;
}

// Every animal dragged onto the first free silhouette of its kind, then the fade into the next
// puzzle.
void PlayMatching(const std::string& what, const std::string&) {
    screen::RunFrames(20);
    for (MatchShape& animal : shapes) {
        int k = 0;
        while (k < 5 && (destshapes[k].done || destshapes[k].animal != animal.animal)) {
            ++k;
        }
        ASSERT_LT(k, 5) << what;
        screen::SetInput(static_cast<int>(animal.x) + 64, static_cast<int>(animal.y) + 64, true);
        screen::RunFrames(1);
        screen::SetInput(static_cast<int>(destshapes[k].x) + 75,
                         static_cast<int>(destshapes[k].y) + 90, true);
        screen::RunFrames(1);
        screen::SetInput(0, 0, false);
        screen::RunFrames(1);
    }
    EXPECT_GE(matching::_wonGame, 5) << what;
    screen::RunFrames(45);
    EXPECT_EQ(matching::_wonGame, 0) << what << ": a new puzzle";
}

bool StartMusical() {
    Musical_Init();
    return true;
}
bool StartMemory() { return Memory_Init() != 0; }
bool StartMorpion() { return Morpion_Init() != 0; }

struct Game {
    const char* name;
    const GameFileList& files;
    const std::vector<Expected>& expected;
    bool (*init)();
    void (*free)();
    void (*frame)();
    void (*prepare)();
    void (*play)(const std::string& what, const std::string& file);
};

const Game kGames[] = {
    {"Morpion", kMorpionFiles, kMorpion, StartMorpion, Morpion_Free, Morpion_Go, nullptr,
     PlayMorpion},
    {"Memory", kMemoryFiles, kMemory, StartMemory, Memory_Free, Memory_Go, nullptr, PlayMemory},
    {"Musical", kMusicalFiles, kMusical, StartMusical, Musical_Free, Musical_Go, nullptr,
     PlayMusical},
    {"SliceGame", kSliceGameFiles, kSliceGame, SliceGame_Init, SliceGame_FreeGame,
     SliceGame_MainLoop, nullptr, PlaySliceGame},
    {"Taquin", kTaquinFiles, kTaquin, Taquin_Init, Taquin_Free, Taquin_Go, PrepareTaquin,
     PlayTaquin},
    {"BlocGame", kBlocGameFiles, kBlocGame, BlocGame_Init, BlocGame_Free, BlocGame_Go, nullptr,
     PlayBlocGame},
    {"Matching", kMatchingFiles, kMatching, Matching_Init, Matching_Free, Matching_Go,
     PrepareMatching, PlayMatching},
};

// A resource path as the scratch folder names it: slashes for backslashes.
std::string WithSlashes(const char* resourcePath) {
    std::string path = resourcePath;
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// The sound a file of the table goes to (the shared slot for its music), or null.
Sound* SoundOf(const GameFile& file) {
    return file.kind == GameFile::Kind::kSlotMusic ? snd_Music : file.sound ? *file.sound : nullptr;
}

// True when the file's sound sounds: music already started by Init, an effect when played.
bool Sounds(const GameFile& file) {
    Sound* sound = SoundOf(file);
    if (file.kind == GameFile::Kind::kEffect) {
        sound->Play();
    }
    const bool sounding = sound->IsPlaying();
    if (file.kind == GameFile::Kind::kEffect) {
        sound->Stop();
    }
    return sounding;
}

// True when nothing of the game's table is loaded.
bool NothingLoaded(const GameFileList& files) {
    for (const GameFile& file : files) {
        if ((file.picture && *file.picture) || SoundOf(file)) {
            return false;
        }
    }
    return true;
}

// Names the game in test messages.
void PrintTo(const Game& game, std::ostream* out) { *out << game.name; }

class BadGameFiles : public ::testing::TestWithParam<Game> {
  protected:
    void SetUp() override {
        bMUSIC = true;
        screen::SetInput(0, 0, false);
    }
    void TearDown() override {
        GetParam().free();
        bMUSIC = false;
        screen::ClearInput();
        gameIdleFunc = nullptr;
    }
};

void OtherFrame() {}

// The test's list and the game's own table name the same files.
TEST_P(BadGameFiles, TheTableCoversEveryFileTheGameLoads) {
    const Game& game = GetParam();
    std::set<std::string> loaded, listed;
    for (const GameFile& file : game.files) {
        loaded.insert(WithSlashes(file.path));
    }
    for (const Expected& e : game.expected) {
        listed.insert(e.file);
    }
    EXPECT_EQ(listed, loaded);
    EXPECT_EQ(game.expected.size(), static_cast<size_t>(game.files.count)) << "a file twice";
}

// With every file as built, every picture is there and every sound sounds: what the broken
// runs below lose is theirs alone.
TEST_P(BadGameFiles, WithEveryFileAsBuiltEverythingLoadsAndSounds) {
    const Game& game = GetParam();
    if (game.prepare) {
        game.prepare();
    }
    ASSERT_TRUE(game.init());
    EXPECT_EQ(gameIdleFunc, game.frame);
    for (const GameFile& file : game.files) {
        if (file.picture) {
            ASSERT_NE(*file.picture, nullptr) << file.path;
            EXPECT_GT((*file.picture)->width, 0) << file.path;
        } else {
            ASSERT_NE(SoundOf(file), nullptr) << file.path;
            EXPECT_TRUE(Sounds(file)) << file.path;
        }
    }
}

TEST_P(BadGameFiles, EachBrokenFileStopsTheStartOrLeavesAPictureOrASoundOut) {
    const Game& game = GetParam();
    game.free();
    std::vector<std::string> files;
    for (const Expected& e : game.expected) {
        files.push_back(e.file);
    }
    const size_t runs = scratch::ForEachBrokenFile(
        std::string("bad-files-") + game.name, files,
        [&](const std::string& path, const std::string& what,
            const std::vector<std::string>& messages) {
            const Expected& expected =
                *std::find_if(game.expected.begin(), game.expected.end(),
                              [&](const Expected& e) { return e.file == path; });
            const GameFile* file =
                std::find_if(game.files.begin(), game.files.end(),
                             [&](const GameFile& f) { return WithSlashes(f.path) == path; });
            ASSERT_NE(file, game.files.end()) << what;
            const int32_t soundsBefore = soundCount;
            gameIdleFunc = OtherFrame;
            if (game.prepare) {
                game.prepare();
            }
            const bool started = game.init();
            if (expected.outcome == Outcome::kRefused) {
                EXPECT_FALSE(started) << what;
                EXPECT_EQ(gameIdleFunc, &OtherFrame) << what << ": a frame function installed";
                // Nothing half-built, before any Free.
                EXPECT_TRUE(NothingLoaded(game.files)) << what << ": something left loaded";
                EXPECT_EQ(snd_Music, nullptr) << what;
                EXPECT_EQ(soundCount, soundsBefore) << what << ": a sound left alive";
                EXPECT_FALSE(messages.empty()) << what << ": the loader says why";
                if (expected.message) {
                    EXPECT_EQ(std::count(messages.begin(), messages.end(), expected.message), 1)
                        << what;
                }
                game.free();
                return;
            }
            ASSERT_TRUE(started) << what;
            EXPECT_EQ(gameIdleFunc, game.frame) << what;
            if (expected.outcome == Outcome::kPictureOut) {
                ASSERT_NE(file->picture, nullptr) << what << ": not a picture";
                ASSERT_NE(*file->picture, nullptr) << what;
                EXPECT_EQ((*file->picture)->width, 0) << what << ": the picture is there";
            } else {
                ASSERT_EQ(file->picture, nullptr) << what << ": not a sound";
                ASSERT_NE(SoundOf(*file), nullptr) << what;
                const bool cutShort =
                    what == path + " " + scratch::Name(scratch::Damage::Truncated);
                EXPECT_EQ(Sounds(*file), cutShort && expected.cutShortStillSounds) << what;
            }
            game.play(what, path);
            game.free();
            EXPECT_TRUE(NothingLoaded(game.files)) << what;
            EXPECT_EQ(soundCount, soundsBefore) << what << ": a sound left alive";
        });
    EXPECT_EQ(runs, scratch::AllDamages().size() * files.size());
}

INSTANTIATE_TEST_SUITE_P(EveryGame, BadGameFiles, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<Game>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
