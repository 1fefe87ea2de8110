// The board games' music (ingame03): 16 bars of swung D major at 104 beats a minute, clarinet
// tune, bassoon bass, pizzicato chords and wood blocks.
#include "Songs.h"

namespace {

const std::vector<std::string> kTune = {
    "f#5 a5 f#5 d5 a4:2 d5:2", "f#5 e5 d5 c#5 b4:4",      "b4 d5 g5 b5 a5:2 g5:2",
    "e5:2 c#5:2 a4:2 e5:2",    "f#5 a5 f#5 d5 a4:2 d5:2", "d5 f#5 b5 a5 f#5:4",
    "g#5:2 e5:2 b4:2 d5:2",    "c#5:2 e5:2 g5:2 e5:2",    "d6:2 a5:2 f#5:2 d5:2",
    "b5:2 g5:2 d5:2 b4:2",     "a4 d5 f#5 a5 d6:3 r",     "b5 a5 f#5 d5 b4:4",
    "g4 b4 d5 g5 b5:2 a5 g5",  "a5:2 e5:2 c#5:2 e5:2",    "d5:2 f#5 e5 d5:4",
    "e5 f#5 g5 e5 c#5:2 a4:2",
};

} // namespace

Score IngamePlayful() {
    Score s;
    s.bpm = 104.0;
    const double bar = 4.0;
    // A third of a half-beat unit delays the second note of a pair from 0.5 to 0.667 beats, the
    // last triplet of the beat. The twelve-step drum patterns, three steps to a beat, land on the
    // same spot.
    const double swing = 1.0 / 3.0;
    s.beats = 16 * bar;
    const std::vector<Chord> chords = ParseChords("D Bm G A D Bm E7 A7 D G D Bm G A D A7");

    Part clarinet{0, 71, 108, 74, 40, {}};
    AddMelodyBars(clarinet, 0, bar, 0.5, kTune, 92, 0.82, swing);

    Part glock{1, 9, 112, 96, 45, {}};
    // Bars 8 to 11 of the tune, written back at bar 8, so the glockenspiel doubles the clarinet
    // there. It needs the same swing to stay together with it.
    const std::vector<std::string> answer(kTune.begin() + 8, kTune.begin() + 12);
    AddMelodyBars(glock, 8, bar, 0.5, answer, 78, 0.5, swing);
    for (Note& n : glock.notes) {
        n.key += 12;
    }

    Part pizz{2, 45, 90, 44, 40, {}};
    // Four steps make one beat each: chords on beats 1 and 3, while the bassoon walks through all
    // four.
    AddChordPattern(pizz, chords, 0, bar, ".c.c", 57, 72, 0.6);

    Part bassoon{3, 70, 98, 64, 30, {}};
    AddChordPattern(bassoon, chords, 0, bar, "1358", 38, 84, 0.7);

    Part drums{9, 0, 74, 64, 30, {}};
    AddDrums(drums, 0, 16, bar, 36, "x.....x.....", 80);
    AddDrums(drums, 0, 16, bar, 76, "...x.o...x.o", 60);
    AddDrums(drums, 0, 16, bar, 42, "x.ox.ox.ox.o", 48);
    // Runs after the last AddDrums, since notes added later would keep their exact velocities.
    Humanize(drums, 9, 8);
    Humanize(pizz, 10, 6);

    s.parts = {clarinet, glock, pizz, bassoon, drums};
    return s;
}
