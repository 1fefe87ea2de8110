// Musical's rules: the dictation and the child's answer, the animals' bounce, the state machine
// with its spins and the rolling back of the line, and the layout of the answer line.
#include "games/Musical.h"
#include "games/MusicalState.h"

#include "games/PuzzlePieces.h"
#include "games/ScreenKit.h"
#include "games/TurnInput.h"
#include "platform/input/SwitchScan.h"
#include "platform/system/Clock.h"
#include "platform/system/Random.h"
#include "sound/Sound.h"

#include <cstring>

AniNote aniNote[kAnimalCount] = {
    {0, 1, 0, 0, "data\\audio\\dog.ogg", nullptr},   {1, 1, 0, 0, "data\\audio\\pig.ogg", nullptr},
    {2, 1, 0, 0, "data\\audio\\frog.ogg", nullptr},  {3, 1, 0, 0, "data\\audio\\cow.ogg", nullptr},
    {4, 1, 0, 0, "data\\audio\\sheep.ogg", nullptr},
};

int8_t dictee[kDicteeLength] = {};
int8_t dicteeFromUser[kDicteeLength] = {};
int16_t curnote = 0;
int16_t curnoteFromUser = 0;
int8_t dicteeState = kDicteeNewNote;
int16_t curPuzzleScroll = 0;

namespace musical {
int32_t noteDelay = 0;
float spinAngle = 0;
float spinSpeed = 0;
float scrollSpeed = 0;
float animalsAlpha = 1;
float fondAngle = 0;
float linePhase = 0;
} // namespace musical

namespace {

// Frames of silence between the end of a call and the next note.
constexpr int32_t kNoteGap = 50;
// The dictation that is never played to its end: at this many notes the finale comes instead.
constexpr int16_t kLongestDictation = 299;
constexpr float kBounceSpeed = 0.05f;
constexpr float kSpinStep = 0.04f;
constexpr float kSpinEnd = 1080; // three turns
constexpr int16_t kScrollEven = 49;
constexpr int16_t kScrollOdd = 47;

bool AnyCallSounding() {
    for (const AniNote& animal : aniNote) {
        if (IsSounding(animal.sound)) {
            return true;
        }
    }
    return false;
}

// The line's offset that keeps it still on screen when the place after `place` becomes current.
int16_t ScrollFor(int16_t place) { return place % 2 == 0 ? kScrollEven : kScrollOdd; }

// The dictation plays: each note 50 frames after the last call has ended.
void PlayDictation() {
    if (AnyCallSounding()) {
        musical::noteDelay = kNoteGap;
        return;
    }
    if (musical::noteDelay > 0) {
        --musical::noteDelay;
        return;
    }
    if (dictee[curnote] == kNoNote) {
        dicteeState = kDicteeOver;
        return;
    }
    ++curnote;
    if (curnote >= kLongestDictation) {
        Musical_ResetDictee();
        dicteeState = kDicteeFinale;
        return;
    }
    if (!Musical_Play(static_cast<short>(curnote - 1))) {
        --curnote;
    }
}

// The line moves on to the next place after a right answer, 2 pixels a frame.
void MoveLineOn() {
    --curPuzzleScroll;
    if (curPuzzleScroll <= 0) {
        curPuzzleScroll = 0;
        dicteeState = dictee[curnoteFromUser] == kNoNote ? kDicteeSuccess : kDicteeAnswering;
    }
}

// The spin and the rolling back of the line after a complete or a wrong answer; true once the
// spin is over and the line is back at its start.
bool SpinAndRollBack(Sound* firstSound) {
    if (musical::spinAngle == 0) {
        PlayEffect(firstSound);
        musical::scrollSpeed = 0.1f;
        curPuzzleScroll = 0;
    }
    musical::spinSpeed += kSpinStep;
    musical::spinAngle += musical::spinSpeed;
    const int16_t n = curnoteFromUser;
    if (n > 0) {
        musical::scrollSpeed += 0.02f;
        curPuzzleScroll = static_cast<int16_t>(curPuzzleScroll + musical::scrollSpeed);
        if (musical::scrollSpeed > 8) {
            musical::scrollSpeed = 8;
        }
    }
    if (curPuzzleScroll >= (n % 2 == 1 ? kScrollEven : kScrollOdd)) {
        curPuzzleScroll = 0;
        curnoteFromUser = static_cast<int16_t>(n > 0 ? n - 1 : 0);
    }
    return musical::spinAngle > kSpinEnd && curnoteFromUser <= 0 && curPuzzleScroll == 0;
}

void EndSpin() {
    musical::spinSpeed = 0;
    musical::spinAngle = 0;
}

// The finale after the longest dictation: a whizz, the animals spin and fade out.
void RunFinale() {
    if (musical::spinAngle == 0) {
        PlayEffect(snd_Whizz);
    }
    musical::animalsAlpha -= 0.005f;
    if (musical::animalsAlpha < 0) {
        musical::animalsAlpha = 0;
    }
    musical::spinSpeed += kSpinStep;
    musical::spinAngle += musical::spinSpeed;
    if (musical::spinAngle > kSpinEnd) {
        EndSpin();
        Musical_IncrementDictee();
        musical::animalsAlpha = 1;
        dicteeState = kDicteePlaying;
    }
}

} // namespace

void Musical_ResetDictee() {
    pikoro::srand(GetTicks());
    for (AniNote& animal : aniNote) {
        animal.scale = 1;
        animal.phase = static_cast<float>(pikoro::rand() % 100) / 30;
    }
    std::memset(dictee, kNoNote, sizeof dictee);
    dicteeState = kDicteeNewNote;
    curnote = 0;
    curnoteFromUser = 0;
}

void Musical_IncrementDictee() {
    pikoro::srand(GetTicks());
    for (int8_t& note : dictee) {
        if (note == kNoNote) {
            note = static_cast<int8_t>(pikoro::rand() % kAnimalCount);
            break;
        }
    }
    std::memset(dicteeFromUser, kNoNote, sizeof dicteeFromUser);
    curnote = 0;
    curnoteFromUser = 0;
    dicteeState = kDicteePlaying;
}

bool Musical_Play(short place) {
    if (place < 0 || place >= kDicteeLength || dictee[place] == kNoNote) {
        return false;
    }
    Musical_PlaySingleNote(dictee[place]);
    return true;
}

void Musical_PlaySingleNote(short note) {
    if (note < 0 || note >= kAnimalCount) {
        return;
    }
    PlayEffect(aniNote[note].sound);
    aniNote[note].scaleSpeed = kBounceSpeed;
}

void Musical_AnimateAnimal(short note) {
    AniNote& animal = aniNote[note];
    animal.scale += animal.scaleSpeed;
    if (animal.scale >= 1.5f) {
        animal.scaleSpeed = -0.01f;
    } else if (animal.scale <= 1) {
        animal.scale = 1;
        animal.scaleSpeed = 0;
    }
}

void Musical_DetectUserClick(const TurnInput& turn) {
    // The child answers only in silence, and a held button answers again.
    if (AnyCallSounding() || IsSounding(snd_bon) || IsSounding(snd_mauvais)) {
        return;
    }
    if (!turn.button) {
        return;
    }
    const int x = turn.pointerX;
    const int y = turn.pointerY;
    short hit = -1;
    for (short n = 0; n < kAnimalCount && hit < 0; ++n) {
        if (126 * n + 8 < x && x < 126 * n + 136 && 155 < y && y < 283) {
            hit = n;
        }
    }
    if (hit < 0) {
        return;
    }
    if (IsSounding(aniNote[hit].sound)) {
        aniNote[hit].sound->Stop();
    }
    Musical_PlaySingleNote(hit);
    dicteeFromUser[curnoteFromUser] = static_cast<int8_t>(hit);
    if (hit == dictee[curnoteFromUser]) {
        curPuzzleScroll = ScrollFor(curnoteFromUser);
        ++curnoteFromUser;
        dicteeState = kDicteeLineMoves;
        return;
    }
    PlayEffect(snd_mauvais);
    for (AniNote& animal : aniNote) {
        if (IsSounding(animal.sound)) {
            animal.sound->Stop();
        }
    }
    dicteeState = kDicteeWrong;
}

void Musical_RunState(const TurnInput& turn) {
    switch (dicteeState) {
    case kDicteeNewNote:
        Musical_IncrementDictee();
        break;
    case kDicteeOver:
        PlayEffect(snd_bon);
        dicteeState = kDicteeAnswering;
        break;
    case kDicteeAnswering:
        Musical_DetectUserClick(turn);
        break;
    case kDicteeLineMoves:
        MoveLineOn();
        break;
    case kDicteeSuccess:
        if (SpinAndRollBack(snd_Whizz)) {
            EndSpin();
            Musical_IncrementDictee();
            dicteeState = kDicteePlaying;
        }
        break;
    case kDicteeWrong:
        // The wrong-answer sound starts again on this first frame: it is heard twice in a row.
        if (SpinAndRollBack(snd_mauvais)) {
            EndSpin();
            curnote = 0;
            dicteeState = kDicteePlaying;
        }
        break;
    case kDicteeFinale:
        RunFinale();
        break;
    default:
        PlayDictation();
        break;
    }
}

void Musical_LayOutLine(short scroll, AnswerLine& line) {
    const int n = curnoteFromUser;
    const auto width = [](int shape) { return PieceWidth(puzzlePieces[shape]); };
    const int start = 320 - width(n % 4) / 2 + scroll;
    line.aheadCount = 0;
    int k = n % 4;
    int q = start;
    int place = n;
    do {
        line.ahead[line.aheadCount++] = {static_cast<int16_t>(k), static_cast<int16_t>(q + scroll),
                                         static_cast<int16_t>(place)};
        q += puzzlePieces[k].advance;
        k = (k + 1) % 4;
        ++place;
    } while (q <= 640 && line.aheadCount < AnswerLine::kMaxPieces);
    line.behindCount = 0;
    k = n % 4;
    q = start;
    for (int j = n - 1; j >= 0 && line.behindCount < AnswerLine::kMaxPieces; --j) {
        k = (k + 3) % 4;
        q -= puzzlePieces[k].advance;
        line.behind[line.behindCount++] = {
            static_cast<int16_t>(k), static_cast<int16_t>(q + scroll), static_cast<int16_t>(j)};
        if (q < -136) {
            break;
        }
    }
}

void Musical_Choices(std::vector<ScanChoice>& choices) {
    if (dicteeState != kDicteeAnswering) {
        return;
    }
    for (int n = 0; n < kAnimalCount; ++n) {
        choices.push_back(ChoiceAround(126 * n + 8, 155, 126 * n + 136, 283));
    }
}
