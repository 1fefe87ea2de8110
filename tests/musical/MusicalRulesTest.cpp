// Musical's rules driven directly: the dictation, its timing, the child's answers, the spins and
// the rolling back of the line, the finale, and the layout of the answer line.
#include "MusicalFixture.h"

#include "games/Musical.h"
#include "games/PuzzlePieces.h"
#include "platform/audio/VoiceLayer.h"
#include "platform/system/Clock.h"
#include "platform/system/Random.h"
#include "platform/system/RunMode.h"
#include "sound/Sound.h"

#include <cmath>

namespace {

// Frames a spin lasts: the angle grows by 0.04, 0.08, ... until it exceeds 1080.
int SpinFrames() {
    float speed = 0, angle = 0;
    int frames = 0;
    while (angle <= 1080) {
        speed += 0.04f;
        angle += speed;
        ++frames;
    }
    return frames;
}

} // namespace

// An empty dictation, the animals at rest rocking out of step, drawn from the tick count.
TEST_F(MusicalTest, AResetEmptiesTheDictation) {
    dicteeState = kDicteeSuccess;
    curnote = 4;
    curnoteFromUser = 3;
    aniNote[2].scale = 1.3f;
    const uint32_t tick = GetTicks();
    Musical_ResetDictee();
    EXPECT_TRUE(Dictation().empty());
    EXPECT_EQ(dictee[kDicteeLength - 1], kNoNote);
    EXPECT_EQ(dicteeState, kDicteeNewNote);
    EXPECT_EQ(curnote, 0);
    EXPECT_EQ(curnoteFromUser, 0);
    pikoro::srand(tick);
    for (const AniNote& animal : aniNote) {
        EXPECT_EQ(animal.scale, 1);
        EXPECT_EQ(animal.phase, static_cast<float>(pikoro::rand() % 100) / 30);
    }
}

// The first dictation after a reset has one note, rand() mod 5 from the tick count; each next
// one keeps the notes before and adds one at the end.
TEST_F(MusicalTest, EachDictationIsThePreviousOnePlusOneRandomNote) {
    std::vector<int8_t> expected;
    for (int k = 0; k < 6; ++k) {
        pikoro::srand(GetTicks());
        expected.push_back(static_cast<int8_t>(pikoro::rand() % 5));
        dicteeFromUser[0] = 3;
        Musical_IncrementDictee();
        EXPECT_EQ(Dictation(), expected);
        EXPECT_EQ(dicteeState, kDicteePlaying);
        EXPECT_EQ(curnote, 0);
        EXPECT_EQ(curnoteFromUser, 0);
        EXPECT_EQ(dicteeFromUser[0], kNoNote);
        AdvanceTurn();
    }
}

// A full dictation gets nothing more.
TEST_F(MusicalTest, AFullDictationGetsNoMoreNotes) {
    SetDictation(std::vector<int8_t>(kDicteeLength, 2));
    Musical_IncrementDictee();
    EXPECT_EQ(Dictation().size(), static_cast<size_t>(kDicteeLength));
}

// A call swells its animal to 1.5 in 10 frames and lets it shrink back to 1 in 50.
TEST_F(MusicalTest, ACallMakesItsAnimalBounce) {
    Musical_PlaySingleNote(3);
    EXPECT_TRUE(aniNote[3].sound->IsPlaying());
    int up = 0;
    while (aniNote[3].scaleSpeed > 0) {
        Musical_AnimateAnimal(3);
        ++up;
    }
    const float peak = aniNote[3].scale;
    int down = 0;
    while (aniNote[3].scaleSpeed != 0) {
        Musical_AnimateAnimal(3);
        ++down;
    }
    // 1 + 10 x 0.05 lands a hair under 1.5 in float: the swell takes one frame more, to 1.55.
    EXPECT_EQ(up, 11);
    EXPECT_GE(peak, 1.5f);
    EXPECT_NEAR(down, (peak - 1) * 100, 1);
    EXPECT_EQ(aniNote[3].scale, 1);
    EXPECT_FALSE(Musical_Play(0)) << "an empty place plays nothing";
}

// The dictation plays its notes in order, each one 50 frames after the last call has ended; at
// its end the child's turn is announced.
TEST_F(MusicalTest, EachNoteStarts50FramesAfterTheLastCallEnded) {
    SetDictation({4, 1, 1});
    dicteeState = kDicteePlaying;
    std::vector<int> starts, ends;
    std::vector<int> order;
    bool sounding = false;
    int turn = 0;
    for (; turn < 400 && dicteeState == kDicteePlaying; ++turn) {
        const int before = curnote;
        Turn();
        if (curnote != before) {
            starts.push_back(turn);
            order.push_back(dictee[curnote - 1]);
        }
        if (sounding && !AnyCall()) {
            ends.push_back(turn);
        }
        sounding = AnyCall();
    }
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(order, (std::vector<int>{4, 1, 1}));
    EXPECT_EQ(starts[0], 0) << "a dictation that begins in silence starts at once";
    // A call started in turn t sounds through the mix of turn t + 1; turn t + 2 is silent.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ends[i], starts[i] + 1);
    }
    EXPECT_EQ(starts[1], ends[0] + 1 + 50);
    EXPECT_EQ(starts[2], ends[1] + 1 + 50);
    EXPECT_EQ(dicteeState, kDicteeOver);
    EXPECT_EQ(turn, ends[2] + 1 + 50 + 1) << "the end is seen 50 frames after the last call";
    Turn();
    EXPECT_EQ(dicteeState, kDicteeAnswering);
    EXPECT_TRUE(snd_bon->IsPlaying());
}

// A call that does not sound takes no time: the next note follows on the next frame.
TEST_F(MusicalTest, AMissingCallTakesNoTime) {
    for (AniNote& animal : aniNote) {
        delete animal.sound;
        animal.sound = new Sound();
    }
    SetDictation({0, 2, 3});
    dicteeState = kDicteePlaying;
    for (int k = 1; k <= 3; ++k) {
        Turn();
        EXPECT_EQ(curnote, k);
    }
    Turn();
    EXPECT_EQ(dicteeState, kDicteeOver);
}

// The child answers only in silence and with the button held; the hit boxes sit 8 pixels right
// of the pictures, strictly inside.
TEST_F(MusicalTest, AnswersAreTakenOnlyInSilenceWithTheButtonHeld) {
    SetDictation({2});
    dicteeState = kDicteeAnswering;
    dicteeFromUser[0] = kNoNote;
    for (Sound* sounding : {snd_bon, snd_mauvais, aniNote[0].sound, aniNote[4].sound}) {
        Silence();
        sounding->Play();
        Point(2, true);
        Musical_DetectUserClick(turn);
        EXPECT_EQ(dicteeState, kDicteeAnswering);
        EXPECT_EQ(dicteeFromUser[0], kNoNote);
    }
    Silence();
    Point(2, false);
    Musical_DetectUserClick(turn);
    EXPECT_EQ(dicteeState, kDicteeAnswering) << "the button is up";
    const struct {
        int x, y, hit;
    } cases[] = {{9, 220, 0},   {8, 220, -1},   {135, 220, 0}, {136, 220, 1}, {261, 220, 1},
                 {262, 220, 2}, {387, 220, 2},  {388, 220, 3}, {513, 220, 3}, {514, 220, 4},
                 {639, 220, 4}, {300, 155, -1}, {300, 156, 2}, {300, 282, 2}, {300, 283, -1}};
    // The boxes are 128 wide, 126 apart: where two overlap, the left animal is taken.
    for (const auto& c : cases) {
        SetDictation({2});
        dicteeState = kDicteeAnswering;
        curnoteFromUser = 0;
        dicteeFromUser[0] = kNoNote;
        Silence();
        PointAt(c.x, c.y, true);
        Musical_DetectUserClick(turn);
        EXPECT_EQ(dicteeFromUser[0], c.hit < 0 ? kNoNote : c.hit) << c.x << ", " << c.y;
        EXPECT_EQ(dicteeState, c.hit < 0    ? kDicteeAnswering
                               : c.hit == 2 ? kDicteeLineMoves
                                            : kDicteeWrong)
            << c.x << ", " << c.y;
    }
    Point(-1, false);
}

// A right answer sings the animal, moves on one place and sets the line's offset, 49 after an
// even place and 47 after an odd one; the line then slides back a unit a frame.
TEST_F(MusicalTest, ARightAnswerMovesTheLineOnePlace) {
    SetDictation({1, 3, 0});
    dicteeState = kDicteeAnswering;
    const int offsets[] = {49, 47};
    for (int place = 0; place < 2; ++place) {
        Silence();
        Point(dictee[place], true);
        Turn();
        EXPECT_EQ(curnoteFromUser, place + 1);
        EXPECT_EQ(curPuzzleScroll, offsets[place]);
        EXPECT_EQ(dicteeState, kDicteeLineMoves);
        EXPECT_EQ(dicteeFromUser[place], dictee[place]);
        EXPECT_EQ(aniNote[dictee[place]].scaleSpeed, 0.05f);
        Point(-1, false);
        const int turns = TurnsUntil(kDicteeAnswering);
        EXPECT_EQ(turns, offsets[place]);
        EXPECT_EQ(curPuzzleScroll, 0);
    }
}

// Holding the button over the right animal answers it again as soon as its call has ended and
// the line has moved on.
TEST_F(MusicalTest, AHeldButtonAnswersAgainOnceTheCallHasEnded) {
    SetDictation({4, 4});
    dicteeState = kDicteeAnswering;
    Silence();
    Point(4, true);
    Turn();
    ASSERT_EQ(curnoteFromUser, 1);
    int turns = 1;
    while (curnoteFromUser == 1 && turns < 200) {
        Turn();
        ++turns;
    }
    EXPECT_EQ(curnoteFromUser, 2);
    EXPECT_EQ(turns, 1 + 49 + 1) << "the line's 49 frames, then the answer";
}

// A wrong answer plays the wrong sound, silences every call, then plays the wrong sound again on
// the next frame, from its start.
TEST_F(MusicalTest, AWrongAnswerSoundsTwiceAndSilencesTheCalls) {
    SetDictation({1});
    dicteeState = kDicteeAnswering;
    Silence();
    Point(3, true);
    Musical_DetectUserClick(turn);
    EXPECT_EQ(dicteeState, kDicteeWrong);
    EXPECT_FALSE(AnyCall());
    EXPECT_TRUE(snd_mauvais->IsPlaying());
    EXPECT_EQ(aniNote[3].scaleSpeed, 0.05f) << "the animal still bounces";
    VoiceLayer_MixFrames(600, nullptr);
    Musical_RunState(turn);
    VoiceLayer_MixFrames(kTestSoundFrames - 300, nullptr);
    EXPECT_TRUE(snd_mauvais->IsPlaying()) << "started again one frame later";
    VoiceLayer_MixFrames(400, nullptr);
    EXPECT_FALSE(snd_mauvais->IsPlaying());
}

// A wrong answer at the first place rolls nothing back: the spin alone lasts its frames, then
// the same dictation plays again from its first note.
TEST_F(MusicalTest, AWrongAnswerPlaysTheSameDictationAgain) {
    SetDictation({1, 2});
    dicteeState = kDicteeAnswering;
    Silence();
    Point(0, true);
    Turn();
    Point(-1, false);
    ASSERT_EQ(dicteeState, kDicteeWrong);
    const int turns = TurnsUntil(kDicteePlaying);
    EXPECT_EQ(turns, SpinFrames());
    EXPECT_NEAR(turns, 232, 1);
    EXPECT_EQ(curnote, 0);
    EXPECT_EQ(Dictation(), (std::vector<int8_t>{1, 2}));
    EXPECT_EQ(musical::spinAngle, 0);
    EXPECT_EQ(musical::spinSpeed, 0);
}

// A wrong answer after right ones rolls the line back place by place, at a growing speed, until
// it is back at its start; only then is the spin allowed to end.
TEST_F(MusicalTest, TheLineRollsBackPlaceByPlace) {
    for (const int8_t wrongState : {kDicteeWrong, kDicteeSuccess}) {
        SetDictation(std::vector<int8_t>(41, 2));
        dicteeState = wrongState;
        curnoteFromUser = 40;
        musical::spinAngle = 0;
        musical::spinSpeed = 0;
        std::vector<int> backAt;
        int turns = 0;
        while (dicteeState == wrongState && turns < 2000) {
            const int before = curnoteFromUser;
            const int scroll = curPuzzleScroll;
            Turn();
            ++turns;
            if (curnoteFromUser != before) {
                EXPECT_EQ(curPuzzleScroll, 0);
                EXPECT_GE(scroll + musical::scrollSpeed, before % 2 ? 49 : 47);
                backAt.push_back(turns);
            } else if (curnoteFromUser > 0) {
                EXPECT_GE(curPuzzleScroll, scroll) << "the line only rolls back";
            }
        }
        ASSERT_EQ(backAt.size(), 40u);
        // Places alternate between 47 and 49 units: compare every other one.
        for (size_t i = 3; i < backAt.size(); ++i) {
            EXPECT_LE(backAt[i] - backAt[i - 1], backAt[i - 2] - backAt[i - 3]) << "faster";
        }
        EXPECT_EQ(musical::scrollSpeed, 8) << "at most 8 units a frame";
        EXPECT_EQ(curnoteFromUser, 0);
        EXPECT_EQ(dicteeState, kDicteePlaying);
        if (wrongState == kDicteeSuccess) {
            EXPECT_EQ(Dictation().size(), 42u) << "one note longer";
        } else {
            EXPECT_EQ(Dictation().size(), 41u);
        }
    }
}

// A complete answer: the whizz, the spin, then a dictation whose first notes are the same with
// one new note at its end.
TEST_F(MusicalTest, ACompleteAnswerLeadsToADictationOneNoteLonger) {
    SetDictation({3});
    dicteeState = kDicteeAnswering;
    Silence();
    Point(3, true);
    Turn();
    Point(-1, false);
    ASSERT_EQ(TurnsUntil(kDicteeSuccess), 49);
    Silence();
    Turn();
    EXPECT_TRUE(snd_Whizz->IsPlaying());
    EXPECT_EQ(TurnsUntil(kDicteePlaying), SpinFrames() - 1);
    ASSERT_EQ(Dictation().size(), 2u);
    EXPECT_EQ(Dictation()[0], 3);
}

// Every state not listed plays the dictation, as state 1 does.
TEST_F(MusicalTest, UnlistedStatesPlayTheDictation) {
    for (const int8_t state : {3, 4, 10, 42, -1, 127}) {
        SetDictation({2, 0});
        Silence();
        musical::noteDelay = 0;
        curnote = 0;
        dicteeState = state;
        Turn();
        EXPECT_EQ(curnote, 1) << "state " << int(state);
        EXPECT_EQ(dicteeState, state);
    }
}

// Reaching the 299th note starts the finale instead of playing it: a whizz, three turns while the
// animals fade out, then a new one-note dictation.
TEST_F(MusicalTest, TheFinaleFollowsTheLongestDictation) {
    SetDictation(std::vector<int8_t>(299, 1));
    dicteeState = kDicteePlaying;
    curnote = 298;
    Silence();
    Turn();
    EXPECT_EQ(dicteeState, kDicteeFinale);
    EXPECT_TRUE(Dictation().empty());
    EXPECT_FALSE(AnyCall()) << "the 299th note is not played";
    Turn();
    EXPECT_TRUE(snd_Whizz->IsPlaying());
    EXPECT_FLOAT_EQ(musical::animalsAlpha, 0.995f);
    const int turns = 1 + TurnsUntil(kDicteePlaying);
    EXPECT_EQ(turns, SpinFrames());
    EXPECT_EQ(musical::animalsAlpha, 1);
    EXPECT_EQ(Dictation().size(), 1u);
    EXPECT_EQ(curnote, 0);
}

// The answer line: the current place centred on x = 320 + 2s, the following places after it and
// the answered ones before it, each piece an advance from the last.
TEST_F(MusicalTest, TheAnswerLineIsLaidOutAboutTheCurrentPlace) {
    for (const int16_t n : {0, 1, 2, 3, 6, 13}) {
        for (const short s : {0, 1, 20, 47, 49}) {
            curnoteFromUser = n;
            AnswerLine line;
            Musical_LayOutLine(s, line);
            const auto width = [](int k) { return puzzlePieces[k].x2 - puzzlePieces[k].x1; };
            ASSERT_GE(line.aheadCount, 1);
            const LinePiece& first = line.ahead[0];
            EXPECT_EQ(first.shape, n % 4);
            EXPECT_EQ(first.place, n);
            EXPECT_EQ(first.x, 320 - width(n % 4) / 2 + 2 * s) << n << ", " << s;
            for (int i = 1; i < line.aheadCount; ++i) {
                const LinePiece& prev = line.ahead[i - 1];
                EXPECT_EQ(line.ahead[i].shape, (prev.shape + 1) % 4);
                EXPECT_EQ(line.ahead[i].x, prev.x + puzzlePieces[prev.shape].advance);
                EXPECT_LE(line.ahead[i].x - s, 640);
            }
            EXPECT_GT(line.ahead[line.aheadCount - 1].x - s +
                          puzzlePieces[line.ahead[line.aheadCount - 1].shape].advance,
                      640);
            int x = first.x;
            for (int i = 0; i < line.behindCount; ++i) {
                const LinePiece& piece = line.behind[i];
                EXPECT_EQ(piece.place, n - 1 - i);
                EXPECT_EQ(piece.shape, piece.place % 4);
                x -= puzzlePieces[piece.shape].advance;
                EXPECT_EQ(piece.x, x);
            }
            const bool allAnswered = line.behindCount == n;
            const bool offScreen =
                line.behindCount > 0 && line.behind[line.behindCount - 1].x - s < -136;
            EXPECT_TRUE(allAnswered || offScreen) << n << ", " << s;
        }
    }
}

// Places outside the dictation and notes outside the five animals play nothing.
TEST_F(MusicalTest, PlacesAndNotesOutOfRangePlayNothing) {
    SetDictation({1, 2});
    for (const short place : {-1, 300, 1000}) {
        EXPECT_FALSE(Musical_Play(place)) << place;
    }
    for (const short note : {-1, 5, 99}) {
        Musical_PlaySingleNote(note);
    }
    EXPECT_FALSE(AnyCall());
    for (const AniNote& animal : aniNote) {
        EXPECT_EQ(animal.scaleSpeed, 0);
    }
}
