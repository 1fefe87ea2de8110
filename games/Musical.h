// Musical: the music dictation sung by five animals. The screen's three functions for the menu,
// and the steps of one dictation.
#pragma once
#include "games/GameFiles.h"

#include <vector>

struct ScanChoice;
struct TurnInput;

// Loads the game's pictures and sounds, starts its music, empties the dictation and installs
// Musical_Go.
void Musical_Init();

// One frame of the game: the answer line, the animals, the arrow and one step of the dictation.
void Musical_Go();

// Back to an empty dictation, the animals rocking out of step.
void Musical_ResetDictee();

// Adds one random note at the end of the dictation and starts playing it from its first note.
void Musical_IncrementDictee();

// Plays the note at that place of the dictation; false when the place holds none.
bool Musical_Play(short place);

// Plays one animal's call and makes it bounce.
void Musical_PlaySingleNote(short note);

// Advances one animal's bounce by one frame.
void Musical_AnimateAnimal(short note);

// Takes the child's answer: the animal under the turn's held button, once every call is silent.
void Musical_DetectUserClick(const TurnInput& turn);

// Draws the answer line shifted by scroll units of 2 pixels.
void Musical_AffichePuzzleLine(short scroll);

// Releases everything Musical_Init created; safe to call twice or before any Init.
void Musical_Free();

// The pictures and sounds Musical loads, in load order.
extern const GameFileList kMusicalFiles;

// The five animals while the child answers, left to right.
void Musical_Choices(std::vector<ScanChoice>& choices);
