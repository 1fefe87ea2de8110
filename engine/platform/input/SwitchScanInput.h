// What the input record takes of switch play: the pointer moved onto the highlighted choice and
// the press (or the held press) that choosing makes.
#pragma once
#include <cstdint>

struct InputRecord;

// Steps the highlight once per turn and acts on the switches pressed in the record (Space and
// Return, and a pad's first and second buttons while gamepad play is on): the pointer goes to the
// highlighted choice's centre unless the mouse moved since the highlight did, and a choice presses
// there. May be called again within a turn; a press is acted on once.
void SwitchScan_Merge(uint32_t turn, InputRecord* record);
