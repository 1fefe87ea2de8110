// The event pump.
#include "platform/loop/EventPump.h"

#include "platform/input/InputRecord.h"
#include "platform/input/InputSource.h"
#include "platform/loop/GrownUpKeys.h"
#include "platform/system/Quit.h"

#include <SDL.h>

void PumpEvents() {
    Input_CheckQuitKeys();
    HandleGrownUpKeys();
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
        return;
    }
    SDL_Event event;
    // The window's close box and the session ending arrive as a quit request.
    if (SDL_PollEvent(&event) && (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING)) {
        RequestQuit();
    }
    FillInputRecord();
}
