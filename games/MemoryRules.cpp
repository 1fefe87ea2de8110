// Memory's rules: dealing, turning a card, comparing the face-up pair, the pause and the final
// effect, and the walks that lay the jigsaw pieces and the cards out.
#include "games/Memory.h"
#include "games/MemoryState.h"

#include "games/PuzzlePieces.h"
#include "games/ScreenKit.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "sound/Sound.h"

MemoryCard card[MEMORY_CARD_COUNT] = {};
const int8_t cardFrame[MEMORY_CARD_COUNT] = {2, 1, 0, 3, 1, 0, 3, 2, 0, 1, 2, 3, 3, 2, 1, 0};
int16_t gMemoryStatus = MEMORY_PLAY;

namespace memory {
int32_t pairPause = 0;
float winProgress = 0;
float fondAngle = 0;
float pulsePhase = 0;
bool wasButtonDown = false;
} // namespace memory

namespace {

constexpr int kShufflePasses = 10;
constexpr int kSwapsPerPosition = 16;
constexpr int32_t kPairPauseFrames = 100;
constexpr float kWinStep = 0.005f;

// One of the two sounds, chosen at random.
void PlayEither(Sound* const (&sounds)[2]) { PlayEffect(sounds[pikoro::rand() % 2]); }

// The walk from (20, 40) along the board, piece by piece. The pieces and the cards walk alike
// except for a few pixels of fitting that only the pieces get.
MemoryPoint Walk(int target, bool pieces) {
    int16_t x = 20;
    int16_t y = 40;
    for (int i = 0;; ++i) {
        const PuzzlePiece& piece = puzzlePieces[cardFrame[i]];
        if (i == target) {
            return {x, static_cast<int16_t>(pieces ? y + piece.dy : y)};
        }
        const int shape = cardFrame[i];
        x += piece.advance;
        x += shape == 1 ? -4 : shape == 0 ? -1 : shape == 3 ? 4 : 0;
        const int next = i + 1;
        if (pieces && (next == 3 || next == 6 || next == 9)) {
            x += 2;
        }
        if (pieces && next == 10) {
            x += 4;
        }
        if (next == 4 || next == 12) {
            x = 37;
            y += 2 * piece.dy + 136;
        } else if (next == 8) {
            x = pieces ? 16 : 20;
            y += PieceHeight(piece);
        }
    }
}

} // namespace

MemoryPoint Memory_PieceAt(int i) { return Walk(i, true); }

MemoryPoint Memory_CardAnchor(int i) { return Walk(i, false); }

void Memory_InitCards() {
    for (int i = 0; i < MEMORY_CARD_COUNT / 2; ++i) {
        card[i] = {i, CARD_FACE_DOWN, 1};
        card[i + MEMORY_CARD_COUNT / 2] = {i, CARD_FACE_DOWN, 1};
    }
    pikoro::srand(GetTicks());
    for (int pass = 0; pass < kShufflePasses; ++pass) {
        for (int j = 0; j < MEMORY_CARD_COUNT; ++j) {
            for (int k = 0; k < kSwapsPerPosition; ++k) {
                const int other = pikoro::rand() % MEMORY_CARD_COUNT;
                const int32_t value = card[j].value;
                card[j].value = card[other].value;
                card[other].value = value;
            }
        }
    }
}

void Memory_ShowCard(short n) {
    if (n < 0 || n >= MEMORY_CARD_COUNT) {
        return;
    }
    int faceUp = 0;
    for (const MemoryCard& c : card) {
        faceUp += c.state == CARD_FACE_UP;
    }
    if (faceUp >= 2) {
        for (MemoryCard& c : card) {
            if (c.state == CARD_FACE_UP) {
                c.state = CARD_FACE_DOWN;
            }
        }
    }
    card[n].state = CARD_FACE_UP;
}

void Memory_DetectPairs() {
    int first = -1;
    for (int i = 0; i < MEMORY_CARD_COUNT; ++i) {
        if (card[i].state != CARD_FACE_UP) {
            continue;
        }
        if (first < 0) {
            first = i;
            continue;
        }
        if (card[first].value == card[i].value) {
            card[first].state = CARD_MATCHED;
            card[i].state = CARD_MATCHED;
            gMemoryStatus = MEMORY_PAIR_PAUSE;
            PlayEither(snd_mgagne);
        }
        break;
    }
    int gone = 0;
    for (const MemoryCard& c : card) {
        gone += c.state == CARD_MATCHED && c.alpha <= 0;
    }
    if (gone == MEMORY_CARD_COUNT) {
        gMemoryStatus = MEMORY_FINAL_EFFECT;
    }
}

void Memory_StepStatus() {
    switch (gMemoryStatus) {
    case MEMORY_PLAY:
        Memory_DetectPairs();
        break;
    case MEMORY_PAIR_PAUSE:
        if (++memory::pairPause >= kPairPauseFrames) {
            memory::pairPause = 0;
            gMemoryStatus = MEMORY_PLAY;
        }
        break;
    case MEMORY_FINAL_EFFECT:
        if (memory::winProgress == 0) {
            PlayEffect(snd_mgagne[0]);
        }
        memory::winProgress += kWinStep;
        if (memory::winProgress >= 1) {
            memory::winProgress = 0;
            Memory_InitCards();
            gMemoryStatus = MEMORY_PLAY;
        }
        break;
    default:
        break;
    }
}

void Memory_PlayTurnClick() { PlayEither(snd_mClick); }
