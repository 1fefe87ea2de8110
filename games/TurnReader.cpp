// The turn's input read from the platform once, for a game screen to hand to its rules.
#include "games/TurnReader.h"

#include "platform/input/Input.h"

TurnInput ReadTurnInput(bool withArrows) {
    TurnInput turn;
    turn.pointerX = GetMouseX();
    turn.pointerY = GetMouseY();
    turn.button = IsMouseButtonDown();
    turn.escape = IsKeyDown(kKeyEscape);
    turn.f4 = IsKeyDown(kKeyF4);
    if (withArrows) {
        turn.left = IsKeyDown(kKeyLeft);
        turn.up = IsKeyDown(kKeyUp);
        turn.down = IsKeyDown(kKeyDown);
        turn.right = IsKeyDown(kKeyRight);
    }
    return turn;
}
