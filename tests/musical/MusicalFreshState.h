// For the Musical tests: the state that outlasts a visit put back as a fresh program has it.
#pragma once
#include "games/MusicalState.h"

// The delay, the background's turn, the line, the spin, the scroll and the animals' bounce at
// their initial values.
inline void ResetToFreshState() {
    musical::noteDelay = 0;
    musical::fondAngle = 0;
    musical::linePhase = 0;
    musical::spinAngle = 0;
    musical::spinSpeed = 0;
    musical::scrollSpeed = 0;
    musical::animalsAlpha = 1;
    curPuzzleScroll = 0;
    for (AniNote& animal : aniNote) {
        animal.scale = 1;
        animal.phase = 0;
        animal.scaleSpeed = 0;
    }
}
