// The end of a turn, and the pacing and the waiting in the background that belong to it.
#include "platform/loop/FrameLoop.h"

#include "platform/audio/VoiceLayer.h"
#include "platform/input/GamepadPlayInput.h"
#include "platform/input/InputRecord.h"
#include "platform/input/InputSource.h"
#include "platform/loop/EventPump.h"
#include "platform/loop/FrameCapture.h"
#include "platform/system/Clock.h"
#include "platform/system/Quit.h"
#include "platform/system/RunMode.h"
#include "platform/video/GameWindow.h"
#include "platform/video/Pacing.h"
#include "platform/video/TileProgram.h"
#include "platform/video/WindowState.h"

#include <SDL.h>

namespace {
constexpr int32_t kFramePeriodMs = 15;
const PacingServices kRealPacing{GetMilliseconds, SDL_Delay, PumpEvents};
PacingServices pacing = kRealPacing;
uint32_t lastFrameMs = 0;

// Holds back a frame that came too soon after the previous one; frameMs is when it was drawn.
void Pace(uint32_t frameMs) {
    if (FrameNeedsPacing(frameMs, lastFrameMs, kFramePeriodMs)) {
        WaitForFrameEnd(lastFrameMs, pacing);
    }
    lastFrameMs = pacing.now();
}

// Nobody sees the game: the picture waits, and the music and the effects wait with it, to go on
// from the same sample when the window has the focus again.
void WaitWhileInBackground() {
    if (IsWindowFrontmost() || IsQuitRequested()) {
        return;
    }
    VoiceLayer_SetPaused(true);
    while (!IsWindowFrontmost() && !IsQuitRequested()) {
        HonourBringToFront();
        PumpEvents();
        SDL_Delay(10);
    }
    VoiceLayer_SetPaused(false);
}

// The pads' state for the next turn moves the cursor from where the mouse is.
void MoveGamepadCursor() {
    int mouseX = 0, mouseY = 0;
    Input_MousePosition(&mouseX, &mouseY);
    GamepadPlay_EndOfTurn(mouseX, mouseY, Input_TakeArrowsRead());
}
} // namespace

void EndTurn(bool waitWhileInactive) {
    Input_EndOfTurn();
    // Deterministic runs are not paced at all.
    const bool paced = !IsDeterministic();
    if (MakeWindowCurrent(paced)) {
        const uint32_t frameMs = pacing.now();
        CaptureScriptedFrames(Input_Script());
        PresentToWindow();
        PrepareTileProgram();
        HonourBringToFront();
        PumpEvents();
        if (paced) {
            Pace(frameMs);
        }
        if (waitWhileInactive && Input_Script() == nullptr && !IsDeterministic()) {
            WaitWhileInBackground();
        }
        if (IsMainLoopRunning()) {
            VoiceLayer_EndOfTurn();
        }
        MoveGamepadCursor();
    }
    AdvanceTurn();
    FillInputRecord();
}

void GameWindow::PresentFrame(bool waitWhileInactive) { EndTurn(waitWhileInactive); }

void SetPacingServicesForTesting(const PacingServices* services) {
    pacing = services ? *services : kRealPacing;
}
