// Note data for the generated music and jingles: parts of timed notes for General MIDI
// instruments, and helpers that write melodies, chord patterns and drum grooves into them.
#pragma once

#include <string>
#include <vector>

// One note: start and length in beats, MIDI key, velocity 1..127.
struct Note {
    double beat;
    double length;
    int key;
    int velocity;
};

// One instrument on one MIDI channel (channel 9 is the drum kit), written in the songs as
// Part{channel, program, volume, pan, reverb, {}} with General MIDI program numbers from 0.
struct Part {
    int channel = 0;
    int program = 0;
    int volume = 100; // controller 7
    int pan = 64;     // controller 10
    int reverb = 40;  // controller 91
    std::vector<Note> notes;
    double attackStretch = 1.0; // multiplies the instrument's attack time (bells without a tick)
};

// A piece: tempo, length in beats (the loop length for music) and its parts.
struct Score {
    double bpm = 120.0;
    double beats = 0.0;
    std::vector<Part> parts;
};

// A chord: root pitch class and intervals above it in semitones.
struct Chord {
    int root = 0;
    std::vector<int> intervals;
};

// MIDI key of a note name such as "c4", "f#5" or "bb3" (c4 is 60); -1 if it is not one.
int ParseKey(const std::string& name);

// Chords from symbols separated by spaces: "C", "Am", "G7", "Fmaj7", "Em7", "Dsus4".
std::vector<Chord> ParseChords(const std::string& symbols);

// Writes a melody starting at startBeat: tokens "e5:2" (key and length in units, 1 if left out)
// and "r:2" (rest). Each note sounds for gate times its length; swing delays every second unit
// by that fraction of a unit. Returns the beat after the last token.
double AddMelody(Part& part, double startBeat, double unitBeats, const std::string& text,
                 int velocity, double gate = 0.95, double swing = 0.0);

// Writes a melody one bar per string, bar i starting at beat (firstBar + i) * beatsPerBar.
void AddMelodyBars(Part& part, int firstBar, double beatsPerBar, double unitBeats,
                   const std::vector<std::string>& bars, int velocity, double gate = 0.95,
                   double swing = 0.0);

// Writes one bar of pattern per chord, starting at bar firstBar. Each pattern character is one
// step: '1' '3' '5' '7' chord tones (the 7th falls back to the octave), '8' the octave, 'c' the
// whole chord, '-' holds the previous step, '.' is silent. Notes are placed from baseKey up.
void AddChordPattern(Part& part, const std::vector<Chord>& chords, int firstBar, double beatsPerBar,
                     const std::string& pattern, int baseKey, int velocity, double gate = 0.9);

// Writes a drum line for bars [firstBar, firstBar + bars): one character per step, 'X' accent,
// 'x' normal, 'o' soft, '.' silent.
void AddDrums(Part& part, int firstBar, int bars, double beatsPerBar, int key,
              const std::string& pattern, int velocity);

// Varies velocities a little, deterministically, so repeated notes do not sound mechanical.
void Humanize(Part& part, unsigned seed, int spread);
