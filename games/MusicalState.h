// Musical's animals, dictation, answer and state, its pictures and sounds, and the layout of the
// answer line, shared by the game's own files and its tests.
#pragma once
#include <cstdint>

class Surface;
class Sound;
struct TurnInput;

// One of the five singing animals.
struct AniNote {
    int32_t index;         // column of its picture in "animals.tga"
    float scale;           // 1 at rest, up to 1.5 while bouncing
    float phase;           // rocking phase in radians
    float scaleSpeed;      // change of scale per frame
    const char* soundPath; // path of the call
    Sound* sound;          // null until Musical_Init
};

constexpr int kAnimalCount = 5;
constexpr int kDicteeLength = 300;
// A place of the dictation or the answer without a note.
constexpr int8_t kNoNote = 99;

// Dog, pig, frog, cow, sheep: the note is both the entry and the picture.
extern AniNote aniNote[kAnimalCount];

// The dictation: its notes from the start, then kNoNote in every remaining place.
extern int8_t dictee[kDicteeLength];
// The child's answer at each place, kNoNote where none.
extern int8_t dicteeFromUser[kDicteeLength];
// While the dictation plays: the place of the next note to play.
extern int16_t curnote;
// While the child answers: the place of the next note to answer (the notes answered right).
extern int16_t curnoteFromUser;
// The state of the game (see the states below).
extern int8_t dicteeState;
// Offset of the answer line, in units of 2 pixels.
extern int16_t curPuzzleScroll;

// The states: a new note is due, the dictation plays (also every unlisted value), the dictation
// is over, the child answers, success, wrong answer, the finale, the line moves on.
constexpr int8_t kDicteeNewNote = 0;
constexpr int8_t kDicteePlaying = 1;
constexpr int8_t kDicteeOver = 2;
constexpr int8_t kDicteeAnswering = 5;
constexpr int8_t kDicteeSuccess = 6;
constexpr int8_t kDicteeWrong = 7;
constexpr int8_t kDicteeFinale = 8;
constexpr int8_t kDicteeLineMoves = 9;

extern Surface* surf_musicalFond;
extern Surface* surf_animusic;
extern Surface* surf_puzzles;
extern Surface* surf_musicfleche;
extern Surface* surf_musiclogo;
extern Surface* surf_flower;
// Plays "click1.ogg": the child's turn begins.
extern Sound* snd_bon;
extern Sound* snd_mauvais;
// Plays "bon.ogg": a dictation completely answered, and the finale.
extern Sound* snd_Whizz;

// One step of the state machine, by dicteeState; an answer is taken from the turn's input.
void Musical_RunState(const TurnInput& turn);

// One piece of the answer line: its shape, the x at which it is drawn and its place.
struct LinePiece {
    int16_t shape;
    int16_t x;
    int16_t place;
};

// The pieces of the answer line for a scroll: the current place and those after it left to
// right, then the places already answered right to left.
struct AnswerLine {
    static constexpr int kMaxPieces = 16;
    LinePiece ahead[kMaxPieces];
    int aheadCount;
    LinePiece behind[kMaxPieces];
    int behindCount;
};

// Lays the answer line out for this scroll and the current curnoteFromUser.
void Musical_LayOutLine(short scroll, AnswerLine& line);

// State kept from one visit of the game to the next, private to the game.
namespace musical {
// Frames still to wait before the next note of the dictation.
extern int32_t noteDelay;
// Rotation of the spinning animals in degrees; 0 when they do not spin.
extern float spinAngle;
// Growth of spinAngle per frame.
extern float spinSpeed;
// Speed of the rolling back of the answer line.
extern float scrollSpeed;
// Opacity of the spinning animals.
extern float animalsAlpha;
// Rotation of the background in degrees.
extern float fondAngle;
// Phase in radians of the pulse of the flower on the current piece.
extern float linePhase;
} // namespace musical
