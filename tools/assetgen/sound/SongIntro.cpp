// The menu's theme (musicintro): A B A' in C major, 24 bars at 120 beats a minute.
#include "Songs.h"

namespace {

// Eight bars of eight half-beat units. The final g4 is a pickup into whatever follows, so bar 7
// still leads on into the B section.
const std::vector<std::string> kThemeA = {
    "e5:2 g5:2 e5 d5 c5:2", "d5:2 g4:2 b4:2 d5:2", "c5:2 e5:2 a5:3 g5",    "f5:2 e5 d5 c5:4",
    "e5:2 g5:2 c6:3 b5",    "a5:2 f5:2 a5:2 c6:2", "b5:2 a5 g5 f5:2 d5:2", "c5:4 r:2 g4:2",
};
const std::vector<std::string> kThemeB = {
    "a5:3 g5 f5:2 a5:2",   "g5:3 f5 e5:2 d5:2",   "e5:3 d5 b4:2 e5:2", "c5:4 a4:4",
    "d5:2 f5:2 a5:2 f5:2", "g5:2 b5:2 d6:2 b5:2", "c6:3 g5 e5:2 c5:2", "d5:2 f5:2 g5:2 b4:2",
};
// Replaces the last two bars of kThemeA in the reprise; its own g4 pickup leads over the loop
// point back to the opening e5.
const std::vector<std::string> kThemeEnd = {"b5:2 a5 g5 d5:2 e5 d5", "c5:6 g4:2"};

} // namespace

Score MusicIntro() {
    Score s;
    s.bpm = 120.0;
    const double bar = 4.0;
    s.beats = 24 * bar;
    const std::vector<Chord> a = ParseChords("C G Am F C F G C");
    const std::vector<Chord> b = ParseChords("F G Em Am Dm G C G7");

    Part flute{0, 73, 105, 70, 45, {}};
    AddMelodyBars(flute, 0, bar, 0.5, kThemeA, 92, 0.92);
    AddMelodyBars(flute, 8, bar, 0.5, kThemeB, 88, 0.92);
    // Six bars of the theme plus the two of kThemeEnd give eight, filling bars 16 to 23 exactly. A
    // longer reprise would run past s.beats.
    std::vector<std::string> reprise(kThemeA.begin(), kThemeA.begin() + 6);
    reprise.insert(reprise.end(), kThemeEnd.begin(), kThemeEnd.end());
    AddMelodyBars(flute, 16, bar, 0.5, reprise, 95, 0.92);

    Part glock{1, 9, 115, 84, 50, {}};
    AddMelodyBars(glock, 16, bar, 0.5, reprise, 74, 0.5);
    // Moves the glockenspiel an octave above the flute it doubles; this must follow the writing of
    // its notes.
    for (Note& n : glock.notes) {
        n.key += 12;
    }

    Part guitar{2, 24, 90, 40, 40, {}};
    // A gate of 1.6 stretches a half-beat step to 0.8 beats, so neighbouring arpeggio notes
    // overlap.
    AddChordPattern(guitar, a, 0, bar, "15853585", 48, 72, 1.6);
    AddChordPattern(guitar, b, 8, bar, "15853585", 48, 68, 1.6);
    AddChordPattern(guitar, a, 16, bar, "15853585", 48, 72, 1.6);

    Part strings{3, 48, 62, 90, 60, {}};
    AddChordPattern(strings, b, 8, bar, "c-------", 55, 55, 1.0);

    Part bass{4, 32, 105, 64, 20, {}};
    // The root sounds on beat 0 and again at 1.5, the fifth on 2 and the octave on 3. The B
    // section ends on the fifth instead of the octave.
    AddChordPattern(bass, a, 0, bar, "1-.15-8.", 36, 90, 0.85);
    AddChordPattern(bass, b, 8, bar, "1-.15-5.", 36, 88, 0.85);
    AddChordPattern(bass, a, 16, bar, "1-.15-8.", 36, 90, 0.85);

    Part drums{9, 0, 80, 64, 30, {}};
    AddDrums(drums, 0, 24, bar, 36, "x.......x..x....", 90);
    for (int phrase = 0; phrase < 24; phrase += 8) {
        AddDrums(drums, phrase, 7, bar, 37, "....x.......x...", 70);
        // Bars 7, 15 and 23 get a fill leading into the next phrase or the loop.
        AddDrums(drums, phrase + 7, 1, bar, 37, "....x.....x.x.xx", 70);
    }
    AddDrums(drums, 0, 24, bar, 42, "o.x.o.x.o.x.o.x.", 55);
    AddDrums(drums, 8, 8, bar, 54, "....x.......x...", 50);
    Humanize(drums, 7, 8);
    Humanize(guitar, 8, 6);

    s.parts = {flute, glock, guitar, strings, bass, drums};
    return s;
}
