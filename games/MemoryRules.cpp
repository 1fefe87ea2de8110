// Memory's rules: dealing, turning a card, comparing the face-up pair, the pause and the final
// effect, and the walks that lay the jigsaw pieces and the cards out.
#include "games/Memory.h"
#include "games/MemoryState.h"

#include "games/PuzzlePieces.h"
#include "games/ScreenKit.h"
#include "games/TurnInput.h"
#include "graphics/Surface.h"
#include "platform/input/SwitchScan.h"
#include "platform/system/Clock.h"
#include "platform/system/Random.h"
#include "sound/Sound.h"

// Keeps the board of cards and carries it through play, pause and final effect. A fresh press goes
// through Memory_TakeClick to Memory_ShowCard; Memory_StepStatus has Memory_DetectPairs compare
// the face-up cards, and matched ones fade in Memory_FadeMatchedCards until the board is gone and
// a new one is dealt. The card array, gMemoryStatus and the memory counters hold this between
// frames. A zeroed card counts as face up, so Memory_InitCards must run before play. Drawing
// positions, clicks and choices share one Walk, so a change there moves them together.
MemoryCard card[kMemoryCardCount] = {};
// Indexes into puzzlePieces; each row of four holds the shapes 0 to 3 once. Changing an entry
// shifts the later positions of its row, and the rows below when it ends a row.
const int8_t cardFrame[kMemoryCardCount] = {2, 1, 0, 3, 1, 0, 3, 2, 0, 1, 2, 3, 3, 2, 1, 0};
int16_t gMemoryStatus = kMemoryPlay;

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
// Outlasts the fade: at 0.02 a step a matched card needs about 50 steps to reach 0, so the last
// pair has gone when play resumes and the end of the board is looked for.
constexpr int32_t kPairPauseFrames = 100;
constexpr float kWinStep = 0.005f;
constexpr float kFadeStep = 0.02f;

// One of the two sounds, chosen at random.
void PlayEither(Sound* const (&sounds)[2]) { PlayEffect(sounds[pikoro::rand() % 2]); }

// The walk from (20, 40) along the board, piece by piece. The pieces and the cards walk alike
// except for a few pixels of fitting that only the pieces get.
MemoryPoint Walk(int target, bool pieces) {
    // A position is the sum of the pieces before it, so target must lie in 0..15: the loop has no
    // other end.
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
        // Piece 9, for example, lands at 16 + advance - 1 + 2 = 17 + advance, but card 9 at 20 +
        // advance - 1 = 19 + advance, with the advance of position 8.
        if (pieces && (next == 3 || next == 6 || next == 9)) {
            x += 2;
        }
        if (pieces && next == 10) {
            x += 4;
        }
        // A new row restarts at a fixed x and drops the sum so far. Here piece is still the last
        // one of the finished row, so its dy or height sets the step down.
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

// Cards i and i + 8 both get value i, and swapping keeps exactly two of each. Values alone need to
// move, since state and alpha are equal on the whole board here. The status and its counters are
// left as they are.
void Memory_InitCards() {
    for (int i = 0; i < kMemoryCardCount / 2; ++i) {
        card[i] = {i, kCardFaceDown, 1};
        card[i + kMemoryCardCount / 2] = {i, kCardFaceDown, 1};
    }
    pikoro::srand(GetTicks());
    for (int pass = 0; pass < kShufflePasses; ++pass) {
        for (int j = 0; j < kMemoryCardCount; ++j) {
            for (int k = 0; k < kSwapsPerPosition; ++k) {
                const int other = pikoro::rand() % kMemoryCardCount;
                const int32_t value = card[j].value;
                card[j].value = card[other].value;
                card[other].value = value;
            }
        }
    }
}

// An unmatched pair stays visible until the next card is turned: with 3 and 7 up, showing 9 hides
// both and leaves 9 alone. So no more than two cards are face up at once. Card n is turned
// whatever its state, which leaves it to the caller to rule out matched cards.
void Memory_ShowCard(short n) {
    if (n < 0 || n >= kMemoryCardCount) {
        return;
    }
    int faceUp = 0;
    for (const MemoryCard& c : card) {
        faceUp += c.state == kCardFaceUp;
    }
    if (faceUp >= 2) {
        for (MemoryCard& c : card) {
            if (c.state == kCardFaceUp) {
                c.state = kCardFaceDown;
            }
        }
    }
    card[n].state = kCardFaceUp;
}

void Memory_DetectPairs() {
    int first = -1;
    for (int i = 0; i < kMemoryCardCount; ++i) {
        if (card[i].state != kCardFaceUp) {
            continue;
        }
        if (first < 0) {
            first = i;
            continue;
        }
        if (card[first].value == card[i].value) {
            card[first].state = kCardMatched;
            card[i].state = kCardMatched;
            gMemoryStatus = kMemoryPairPause;
            PlayEither(snd_mgagne);
        }
        break;
    }
    // A pair matched just above still has alpha 1, so this count cannot reach 16 and replace the
    // pause in the same call.
    int gone = 0;
    for (const MemoryCard& c : card) {
        gone += c.state == kCardMatched && c.alpha <= 0;
    }
    if (gone == kMemoryCardCount) {
        gMemoryStatus = kMemoryFinalEffect;
    }
}

void Memory_StepStatus() {
    switch (gMemoryStatus) {
    case kMemoryPlay:
        Memory_DetectPairs();
        break;
    case kMemoryPairPause:
        if (++memory::pairPause >= kPairPauseFrames) {
            memory::pairPause = 0;
            gMemoryStatus = kMemoryPlay;
        }
        break;
    case kMemoryFinalEffect:
        // Zero marks the first frame of the effect, so the sound starts once. Steps of 0.005 take
        // about 200 frames; the return to 0 prepares the next effect and lets Memory_Choices offer
        // cards again.
        if (memory::winProgress == 0) {
            PlayEffect(snd_mgagne[0]);
        }
        memory::winProgress += kWinStep;
        if (memory::winProgress >= 1) {
            memory::winProgress = 0;
            Memory_InitCards();
            gMemoryStatus = kMemoryPlay;
        }
        break;
    default:
        break;
    }
}

void Memory_PlayTurnClick() { PlayEither(snd_mClick); }

MemoryBack Memory_BackAt(int i, float backWidth, float backHeight) {
    const PuzzlePiece& piece = puzzlePieces[cardFrame[i]];
    const MemoryPoint anchor = Memory_CardAnchor(i);
    const int pw = PieceWidth(piece);
    const int ph = PieceHeight(piece);
    // A piece 160 wide with a back 100 wide gives anchor.x + 30. The anchor comes without dy,
    // which is added below.
    const int left = static_cast<int>(anchor.x + (pw - backWidth) * 0.5f);
    const int top = static_cast<int>(anchor.y + (ph - backHeight) * 0.5f);
    return {left, top + piece.dy};
}

bool Memory_IsOverBack(int i, int x, int y, float backWidth, float backHeight) {
    const MemoryBack back = Memory_BackAt(i, backWidth, backHeight);
    return x > back.left && x < back.left + backWidth && y > back.top && y < back.top + backHeight;
}

short Memory_TakeClick(const TurnInput& turn, float backWidth, float backHeight) {
    short clicked = kMemoryCardCount;
    // One click per press: the first card under a fresh press uses it up, turned or not.
    if (turn.button && !memory::wasButtonDown) {
        for (short i = 0; i < kMemoryCardCount; ++i) {
            if (card[i].state != kCardMatched &&
                Memory_IsOverBack(i, turn.pointerX, turn.pointerY, backWidth, backHeight)) {
                if (card[i].state == kCardFaceDown) {
                    Memory_PlayTurnClick();
                    Memory_ShowCard(i);
                }
                // Also set for a card that was already face up, so kMemoryCardCount means the
                // press hit no unmatched card.
                clicked = i;
                break;
            }
        }
    }
    // Stored whether or not a card was hit, so a press begun beside the cards and dragged onto one
    // turns nothing.
    memory::wasButtonDown = turn.button;
    return clicked;
}

void Memory_FadeMatchedCards() {
    for (MemoryCard& c : card) {
        // Not clamped: the alpha goes on falling below 0 while the piece stays hidden.
        if (c.state == kCardMatched) {
            c.alpha -= kFadeStep;
        }
    }
}

void Memory_Choices(std::vector<ScanChoice>& choices) {
    if (surf_misterflower == nullptr || memory::winProgress > 0) {
        return;
    }
    const float w = surf_misterflower->width;
    const float h = surf_misterflower->height;
    for (int i = 0; i < kMemoryCardCount; ++i) {
        if (card[i].state == kCardFaceDown) {
            // The same rectangle that Memory_IsOverBack tests, so a choice covers the area that
            // takes the click.
            const MemoryBack back = Memory_BackAt(i, w, h);
            choices.push_back(ChoiceAround(back.left, back.top, static_cast<int>(back.left + w),
                                           static_cast<int>(back.top + h)));
        }
    }
}
