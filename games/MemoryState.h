// Memory's cards, jigsaw layout, status and pictures and sounds, shared by the game's own files
// and its tests.
#pragma once
#include <cstdint>

class Surface;
class Sound;
struct TurnInput;

// One card of the board.
struct MemoryCard {
    int32_t value; // the picture, 0..7; each value is on exactly two cards
    int8_t state;  // 1 face down, 0 face up, 2 matched
    float alpha;   // 1 until matched, then falls by 0.02 a frame, below 0 too
};

constexpr int kMemoryCardCount = 16;

// Cards numbered row by row, four to a row, from the top left.
extern MemoryCard card[kMemoryCardCount];

// The jigsaw shape of each card position.
extern const int8_t cardFrame[kMemoryCardCount];

// 0 play, 1 pause after a found pair, 2 final effect.
extern int16_t gMemoryStatus;

constexpr int16_t kMemoryPlay = 0;
constexpr int16_t kMemoryPairPause = 1;
constexpr int16_t kMemoryFinalEffect = 2;

constexpr int8_t kCardFaceUp = 0;
constexpr int8_t kCardFaceDown = 1;
constexpr int8_t kCardMatched = 2;

extern Surface* surf_fondMemory;
extern Surface* surf_cartes;
extern Surface* surf_logoMemory;
extern Surface* surf_blocsMemory;
extern Surface* surf_misterflower;
extern Sound* snd_mClick[2];
extern Sound* snd_mgagne[2];

// A screen point.
struct MemoryPoint {
    int16_t x, y;
};

// Where the jigsaw piece of card position i is drawn (its top-left corner, dy included).
MemoryPoint Memory_PieceAt(int i);

// The anchor of card position i, from which its face and back are centred on the piece.
MemoryPoint Memory_CardAnchor(int i);

// Where the back of card position i lies, for a back picture of that size: the left edge and the
// top of the rectangle that takes its click.
struct MemoryBack {
    int left, top;
};
MemoryBack Memory_BackAt(int i, float backWidth, float backHeight);

// True when (x, y) lies strictly inside the back of card position i.
bool Memory_IsOverBack(int i, int x, int y, float backWidth, float backHeight);

// The child's click: the first card not yet matched under a fresh press of the turn's button
// uses the press up, and is turned when it lies face down. Returns that card, or
// kMemoryCardCount when the press turned nothing.
short Memory_TakeClick(const TurnInput& turn, float backWidth, float backHeight);

// A matched card fades a little more every frame.
void Memory_FadeMatchedCards();

// Advances the status by one frame: compares the face-up cards in play, counts the pause down,
// runs the final effect and deals anew at its end.
void Memory_StepStatus();

// Plays one of the two turned-card clicks, chosen at random.
void Memory_PlayTurnClick();

// State kept from one visit of the game to the next (Memory_Init does not reset it).
namespace memory {
// Frames spent in the pause after a found pair.
extern int32_t pairPause;
// Progress of the final effect, 0 to 1.
extern float winProgress;
// Rotation of the background in degrees.
extern float fondAngle;
// Phase in radians of the pulse of the card under the mouse.
extern float pulsePhase;
// The mouse button at the end of the previous frame.
extern bool wasButtonDown;
} // namespace memory
