// Reading the switch's highlight in a frame: its yellow band around a choice, the menu's choices
// in the order it visits them, and where it is when nothing else says.
#pragma once
#include "support/Replay.h"
#include "support/ReplayFrames.h"

#include <cstdint>

namespace highlight {

// The band's yellow, whatever rounding the frame went through.
bool IsHighlightYellow(uint32_t rgb);

// True when the yellow band frames the choice, seen on all four sides.
bool FramedByHighlight(const replay::Image& frame, const frames::Box& choice);

// One of the menu's choices: the game it starts ("door" for the quit door) and its picture.
struct MenuChoice {
    const char* game;
    frames::Box box;
};

// The menu's choices in the order the highlight visits them: the seven pictures, then the door.
extern const MenuChoice kMenu[];
extern const int kMenuChoices;

// The centre of a box, where a choice presses.
int CentreX(const frames::Box& b);
int CentreY(const frames::Box& b);

// The menu choice framed in the frame, -1 for none; -2 when more than one is.
int FramedMenuChoice(const replay::Image& frame);

// The highlighted choice in a frame of a switch run: the box the yellow band frames, found from
// the yellow pixels the same frame without switch play lacks; empty when there is none.
frames::Box FindHighlight(const replay::Image& withSwitch, const replay::Image& without);

} // namespace highlight
