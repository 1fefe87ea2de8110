// Taquin's rules: the solved board and its shuffle, moving a piece into the hole, the slide of a
// moving piece and the solved test.
#include "games/Taquin.h"
#include "games/TaquinState.h"

#include "games/ScreenKit.h"
#include "graphics/Surface.h"
#include "platform/input/SwitchScan.h"
#include "platform/system/Clock.h"
#include "platform/system/Random.h"

#include <utility>

TaquinSlot JeuTaquin[9] = {};
int32_t taquinDifficulty = 0;
bool taquinInTransition = false;
float taquinFondAngle = 0;
int32_t taquinWinTimer = 0;
float taquinWinZoom = 1;
float taquinWinAlpha = 1;
float taquinWinAngle = 0;

namespace {

constexpr short kHole = 8;
constexpr int16_t kBoardLeft = 270;
constexpr int16_t kBoardTop = 90;
constexpr int kDifficultyStep = 4;
constexpr int kSlidePasses = 3;

// The slots next to each slot, in the order they are tried for the hole; -1 ends a list.
constexpr short kNeighbours[9][4] = {
    {1, 3, -1, -1}, {0, 2, 4, -1},  {1, 5, -1, -1}, {0, 4, 6, -1},  {1, 3, 5, 7},
    {2, 4, 8, -1},  {3, 7, -1, -1}, {4, 6, 8, -1},  {5, 7, -1, -1},
};

bool IsAnyPieceSliding() {
    for (const TaquinSlot& slot : JeuTaquin) {
        if (slot.dx != 0 || slot.dy != 0) {
            return true;
        }
    }
    return false;
}

// The direction from a to b along one axis: -1, +1, or 0 when they are level.
int16_t Toward(int16_t a, int16_t b) {
    if (a > b) {
        return -1;
    }
    return a < b ? 1 : 0;
}

// One pixel along one axis; the slide stops on the first pixel that is a whole number of pieces
// from the board's edge. Without a picture there is no piece size and the slide stops at once.
void Step(int16_t& position, int16_t& direction, int16_t edge, int pieceSize) {
    if (direction == 0) {
        return;
    }
    position = static_cast<int16_t>(position + direction);
    if (pieceSize <= 0 || (position - edge) % pieceSize == 0) {
        direction = 0;
    }
}

} // namespace

int Taquin_PieceWidth() { return surf_taquin ? static_cast<int>(surf_taquin->width / 3) : 0; }

int Taquin_PieceHeight() { return surf_taquin ? static_cast<int>(surf_taquin->height / 3) : 0; }

void Taquin_resetGame() {
    pikoro::srand(GetTicks());
    const int pw = Taquin_PieceWidth();
    const int ph = Taquin_PieceHeight();
    for (short s = 0; s < 9; ++s) {
        TaquinSlot& slot = JeuTaquin[s];
        slot.piece = s;
        slot.srcX = static_cast<int16_t>((s % 3) * pw);
        slot.srcY = static_cast<int16_t>((s / 3) * ph);
        slot.x = static_cast<int16_t>(slot.srcX + kBoardLeft);
        slot.y = static_cast<int16_t>(slot.srcY + kBoardTop);
        slot.dx = 0;
        slot.dy = 0;
    }
    taquinDifficulty += kDifficultyStep;
    taquinInTransition = true;
    // Picks that are the hole or not next to it do nothing, so this is at most difficulty - 1
    // slides.
    for (int k = 1; k < taquinDifficulty; ++k) {
        Taquin_BougePiece(static_cast<short>(pikoro::rand() % 9), false);
    }
    // The random slides undid themselves: a new game never starts solved.
    if (Taquin_isGameWon()) {
        Taquin_BougePiece(7, false);
    }
    taquinInTransition = false;
}

void Taquin_BougePiece(short slot, bool animate) {
    if (IsAnyPieceSliding() || slot < 0 || slot > 8 || JeuTaquin[slot].piece == kHole) {
        return;
    }
    for (short neighbour : kNeighbours[slot]) {
        if (neighbour < 0) {
            return;
        }
        if (JeuTaquin[neighbour].piece == kHole) {
            FlipTaquinPiece(slot, neighbour, animate);
            return;
        }
    }
}

void FlipTaquinPiece(short from, short to, bool animate) {
    if (!taquinInTransition) {
        PlayEffect(snd_clicktaquin);
    }
    TaquinSlot& source = JeuTaquin[from];
    TaquinSlot& target = JeuTaquin[to];
    std::swap(source.piece, target.piece);
    std::swap(source.srcX, target.srcX);
    std::swap(source.srcY, target.srcY);
    if (!animate) {
        return;
    }
    const int16_t dx = Toward(source.x, target.x);
    const int16_t dy = Toward(source.y, target.y);
    if (dx != 0) {
        target.dx = dx;
    }
    if (dy != 0) {
        target.dy = dy;
    }
    // The piece starts one step out of the slot it leaves.
    target.x = static_cast<int16_t>(source.x + target.dx);
    target.y = static_cast<int16_t>(source.y + target.dy);
}

void Taquin_SlidePieces() {
    const int pw = Taquin_PieceWidth();
    const int ph = Taquin_PieceHeight();
    for (int pass = 0; pass < kSlidePasses; ++pass) {
        for (TaquinSlot& slot : JeuTaquin) {
            Step(slot.x, slot.dx, kBoardLeft, pw);
            Step(slot.y, slot.dy, kBoardTop, ph);
        }
    }
}

bool Taquin_isGameWon() {
    for (short s = 0; s < 8; ++s) {
        const TaquinSlot& slot = JeuTaquin[s];
        if (slot.piece != s || slot.dx != 0 || slot.dy != 0) {
            return false;
        }
    }
    return true;
}

void Taquin_Choices(std::vector<ScanChoice>& choices) {
    const int pw = Taquin_PieceWidth();
    const int ph = Taquin_PieceHeight();
    if (pw == 0 || taquinWinTimer != 0) {
        return;
    }
    int hole = 0;
    while (hole < 8 && JeuTaquin[hole].piece != kHole) {
        ++hole;
    }
    for (int s = 0; s < 9; ++s) {
        const bool besideInRow =
            s / 3 == hole / 3 && (s % 3 - hole % 3 == 1 || hole % 3 - s % 3 == 1);
        const bool besideInColumn =
            s % 3 == hole % 3 && (s / 3 - hole / 3 == 1 || hole / 3 - s / 3 == 1);
        if (besideInRow || besideInColumn) {
            const TaquinSlot& slot = JeuTaquin[s];
            choices.push_back(ChoiceAround(slot.x, slot.y, slot.x + pw, slot.y + ph));
        }
    }
}
