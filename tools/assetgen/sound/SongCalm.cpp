// Musical's and SliceGame's music (ingame01): a soft waltz in F, 16 bars of 3/4 at 80 beats a
// minute, quiet enough to sit under the animals' calls and low enough to leave them their band:
// the music box sings F3 to G4, the harp and strings stay below G4, the maracas are a whisper.
#include "Songs.h"

namespace {

// Sixteen bars of six half-beat units, matched one to one with the sixteen chords below. The last
// bar climbs g4, a4, bb4 towards the c5 that opens the loop.
const std::vector<std::string> kTune = {
    "c5:4 a4:2",       "e5:4 c5:2",     "d5:3 c5 bb4:2",  "a4:6",
    "bb4:4 d5:2",      "c5:3 bb4 g4:2", "a4:2 c5:2 f5:2", "e5:6",
    "f5:4 d5:2",       "e5:4 c5:2",     "d5:2 f5:2 d5:2", "c5:6",
    "bb4:2 d5:2 g5:2", "e5:3 d5 c5:2",  "f4:6",           "g4:2 a4:2 bb4:2",
};

} // namespace

Score IngameCalm() {
    Score s;
    s.bpm = 80.0;
    const double bar = 3.0;
    s.beats = 16 * bar;
    const std::vector<Chord> chords = ParseChords("F Am Bb F Gm C F C Dm Am Bb F Gm C7 F C7");

    Part box{0, 10, 120, 70, 60, {}};
    AddMelodyBars(box, 0, bar, 0.5, kTune, 96, 0.95);
    for (Note& n : box.notes) {
        n.key -= 12;
    }

    Part harp{1, 46, 88, 44, 60, {}};
    AddChordPattern(harp, chords, 0, bar, "153515", 41, 56, 2.5);

    Part strings{2, 49, 60, 84, 70, {}};
    AddChordPattern(strings, chords, 0, bar, "c-----", 48, 50, 1.0);

    Part bass{3, 32, 92, 64, 40, {}};
    AddChordPattern(bass, chords, 0, bar, "1---5-", 36, 70, 0.9);

    Part perc{9, 0, 100, 64, 50, {}};
    AddDrums(perc, 0, 16, bar, 70, "o.x.o.", 12);
    for (int b = 0; b < 16; b += 4) {
        AddDrums(perc, b, 1, bar, 81, "x.....", 20);
    }
    Humanize(harp, 3, 6);
    Humanize(perc, 4, 6);

    s.parts = {box, harp, strings, bass, perc};
    return s;
}
