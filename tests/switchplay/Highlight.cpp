// Reading the switch's highlight in frames: a bright yellow band between two black edges.
#include "Highlight.h"

#include <algorithm>

namespace highlight {

using frames::Box;
using replay::Image;

bool IsHighlightYellow(uint32_t rgb) {
    return (rgb >> 16) >= 0xE0 && ((rgb >> 8) & 0xFF) >= 0xE0 && (rgb & 0xFF) <= 0x40;
}

// The band runs just outside the choice's edges; it is looked at a quarter along each side, left
// of and above the cursor, which points at the choice's centre.
bool FramedByHighlight(const Image& frame, const Box& choice) {
    const int x = choice.left + (choice.right - choice.left) / 4;
    const int y = choice.top + (choice.bottom - choice.top) / 4;
    return IsHighlightYellow(frame.Rgb(x, choice.top - 2)) &&
           IsHighlightYellow(frame.Rgb(x, choice.bottom + 1)) &&
           IsHighlightYellow(frame.Rgb(choice.left - 2, y)) &&
           IsHighlightYellow(frame.Rgb(choice.right + 1, y));
}

const MenuChoice kMenu[] = {
    {"slicegame", {300, 19, 450, 140}}, {"musical", {455, 6, 602, 153}},
    {"memory", {205, 142, 420, 300}},   {"blocgame", {430, 155, 630, 275}},
    {"taquin", {290, 300, 450, 440}},   {"morpion", {455, 280, 602, 430}},
    {"matching", {111, 297, 272, 432}}, {"door", {551, 420, 635, 475}},
};
const int kMenuChoices = 8;

int CentreX(const Box& b) { return (b.left + b.right) / 2; }
int CentreY(const Box& b) { return (b.top + b.bottom) / 2; }

int FramedMenuChoice(const Image& frame) {
    int framed = -1;
    for (int i = 0; i < kMenuChoices; ++i) {
        if (FramedByHighlight(frame, kMenu[i].box)) {
            framed = framed == -1 ? i : -2;
        }
    }
    return framed;
}

Box FindHighlight(const Image& withSwitch, const Image& without) {
    Box band = {640, 480, -1, -1};
    for (int y = 0; y < withSwitch.height; ++y) {
        for (int x = 0; x < withSwitch.width; ++x) {
            if (IsHighlightYellow(withSwitch.Rgb(x, y)) && !IsHighlightYellow(without.Rgb(x, y))) {
                band = {std::min(band.left, x), std::min(band.top, y), std::max(band.right, x),
                        std::max(band.bottom, y)};
            }
        }
    }
    if (band.right < 0) {
        return {0, 0, 0, 0};
    }
    // The band covers from 4 pixels outside the choice to 4 pixels outside its far edges.
    return {band.left + 4, band.top + 4, band.right - 3, band.bottom - 3};
}

} // namespace highlight
