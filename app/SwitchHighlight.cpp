// The choices of every screen, found by its per-frame function, and the highlight: a yellow band
// edged with black, so that it shows on the dark star fields and the bright pictures alike.
#include "app/SwitchHighlight.h"

#include "app/Menu.h"
#include "games/BlocGame.h"
#include "games/Matching.h"
#include "games/Memory.h"
#include "games/Morpion.h"
#include "games/Musical.h"
#include "games/Screen.h"
#include "games/SliceGame.h"
#include "games/Taquin.h"
#include "graphics/Surface.h"
#include "platform/input/SwitchScan.h"

#include <algorithm>
#include <cmath>

namespace {
struct ScreenChoices {
    void (*screen)();
    void (*choices)(std::vector<ScanChoice>&);
};

const ScreenChoices kScreens[] = {
    {Menu_GoGameChoice, Menu_Choices}, {SliceGame_MainLoop, SliceGame_Choices},
    {Musical_Go, Musical_Choices},     {Memory_Go, Memory_Choices},
    {BlocGame_Go, BlocGame_Choices},   {Taquin_Go, Taquin_Choices},
    {Morpion_Go, Morpion_Choices},     {Matching_Go, Matching_Choices},
};

// The frame stands this far outside the choice; its band is this wide, its corners this round.
constexpr float kOutset = 6;
constexpr float kEdge = 2;
constexpr float kBand = 6;
constexpr float kRadius = 14;

// How far in from the sides a rounded rectangle's edge lies on the pixel row starting at y.
float CornerInset(float y, float top, float bottom, float radius) {
    const float middle = y + 0.5f;
    float into = 0;
    if (middle < top + radius) {
        into = top + radius - middle;
    } else if (middle > bottom - radius) {
        into = middle - (bottom - radius);
    }
    return radius - std::sqrt(std::max(radius * radius - into * into, 0.0f));
}

// Fills, row by row, the ring between a rounded rectangle and the same one shrunk by width.
void FillRoundedRing(float left, float top, float right, float bottom, float radius, float width,
                     float red, float green, float blue) {
    const float innerRadius = std::max(radius - width, 0.0f);
    for (float y = top; y < bottom; ++y) {
        const float outer = CornerInset(y, top, bottom, radius);
        if (y < top + width || y >= bottom - width) {
            FillRect(left + outer, y, right - outer, y + 1, red, green, blue, 1);
            continue;
        }
        const float inner = CornerInset(y, top + width, bottom - width, innerRadius);
        FillRect(left + outer, y, left + width + inner, y + 1, red, green, blue, 1);
        FillRect(right - width - inner, y, right - outer, y + 1, red, green, blue, 1);
    }
}
} // namespace

void OfferScreenChoices() {
    if (CurrentSwitchMode() == SwitchMode::kOff) {
        return;
    }
    std::vector<ScanChoice> choices;
    for (const ScreenChoices& screen : kScreens) {
        if (gameIdleFunc == screen.screen) {
            screen.choices(choices);
        }
    }
    SwitchScan_OfferChoices(choices);
}

void DisplaySwitchHighlight() {
    ScanChoice choice;
    if (!SwitchScan_Highlighted(&choice)) {
        return;
    }
    const float left = choice.left - kOutset, top = choice.top - kOutset;
    const float right = choice.right + kOutset, bottom = choice.bottom + kOutset;
    FillRoundedRing(left, top, right, bottom, kRadius, kEdge + kBand + kEdge, 0, 0, 0);
    FillRoundedRing(left + kEdge, top + kEdge, right - kEdge, bottom - kEdge, kRadius - kEdge,
                    kBand, 1, 1, 0);
}
