// The event pump.
#include "platform/EventPump.h"

#include "platform/GrownUpKeys.h"
#include "platform/InputRecord.h"
#include "platform/InputSource.h"
#include "platform/Quit.h"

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
