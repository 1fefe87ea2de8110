// BlocGame's music (ingame02): A A' B in G major, 24 bars at 132 beats a minute, staccato
// marimba over pizzicato off-beats and an oom-pah tuba.
#include "Songs.h"

namespace {

// A string has to fill one bar, which is eight units of half a beat: "g5 r d5 r g5 a5 b5:2" is six
// single units plus one double.
const std::vector<std::string> kHead = {
    "g5 r d5 r g5 a5 b5:2", "c6 r b5 a5 g5:2 e5:2", "d5 r g5 r b5 a5 g5:2",
    "a5:2 f#5:2 d5:2 r:2",  "g5 r d5 r g5 a5 b5:2", "c6 b5 c6 d6 e6:2 c6:2",
};
// Both endings hold two bars, so joined to the six of kHead they complete an eight-bar phrase.
const std::vector<std::string> kEndA = {"f#5 g5 a5 b5 a5:2 d5:2", "g5:4 r:4"};
const std::vector<std::string> kEndA2 = {"a5 b5 c6 a5 f#5:2 a5:2", "g5:2 d5:2 g5:2 r:2"};
const std::vector<std::string> kBridge = {
    "e5:2 g5:2 c6:2 g5:2",  "f#5:2 a5:2 d6:2 a5:2", "b5:2 a5 g5 f#5:2 d5:2", "e5:2 g5:2 b5:4",
    "c6:2 b5 a5 g5:2 e5:2", "d5:2 f#5:2 a5:2 d6:2", "b5:2 g5:2 e5:2 g5:2",   "f#5:2 a5:2 c6:2 a5:2",
};

std::vector<std::string> Join(const std::vector<std::string>& a,
                              const std::vector<std::string>& b) {
    std::vector<std::string> out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

} // namespace

Score IngameBouncy() {
    Score s;
    s.bpm = 132.0;
    const double bar = 4.0;
    s.beats = 24 * bar;
    const std::vector<Chord> a = ParseChords("G C G D G C D G");
    // One chord per bar for bars 16 to 23; the closing D7 pulls back to the G of bar 0 when the
    // track loops.
    const std::vector<Chord> b = ParseChords("C D Bm Em C D Em D7");

    Part marimba{0, 12, 112, 64, 40, {}};
    AddMelodyBars(marimba, 0, bar, 0.5, Join(kHead, kEndA), 100, 0.8);
    AddMelodyBars(marimba, 8, bar, 0.5, Join(kHead, kEndA2), 100, 0.8);
    AddMelodyBars(marimba, 16, bar, 0.5, kBridge, 96, 0.8);

    Part xylo{1, 13, 112, 90, 40, {}};
    AddMelodyBars(xylo, 8, bar, 0.5, Join(kHead, kEndA2), 90, 0.5);
    // Lifts the doubled melody an octave above the marimba (g5, key 79, becomes 91). Notes added
    // after this loop would stay at written pitch.
    for (Note& n : xylo.notes) {
        n.key += 12;
    }

    Part pizz{2, 45, 92, 40, 40, {}};
    // Eight steps over four beats put the chords at 0.5, 1.5, 2.5 and 3.5, between the tuba's
    // notes on 0, 1, 2 and 3.
    AddChordPattern(pizz, a, 0, bar, ".c.c.c.c", 55, 62, 0.8);
    AddChordPattern(pizz, a, 8, bar, ".c.c.c.c", 55, 62, 0.8);
    AddChordPattern(pizz, b, 16, bar, ".c.c.c.c", 55, 60, 0.8);

    Part tuba{3, 58, 92, 64, 25, {}};
    AddChordPattern(tuba, a, 0, bar, "1.5.1.5.", 36, 88, 0.8);
    AddChordPattern(tuba, a, 8, bar, "1.5.1.5.", 36, 88, 0.8);
    AddChordPattern(tuba, b, 16, bar, "1.5.3.5.", 36, 86, 0.8);

    Part drums{9, 0, 78, 64, 30, {}};
    AddDrums(drums, 0, 24, bar, 36, "x.......x.......", 88);
    for (int phrase = 0; phrase < 24; phrase += 8) {
        AddDrums(drums, phrase, 7, bar, 39, "....x.......x...", 62);
        // The eighth bar of the phrase takes a fill instead: sixteen steps make quarter beats, so
        // the hits fall on 1, 2.5, 3, 3.25, 3.5 and 3.75.
        AddDrums(drums, phrase + 7, 1, bar, 39, "....x.....x.xxxx", 62);
    }
    AddDrums(drums, 0, 24, bar, 42, "x.o.x.o.x.o.x.o.", 50);
    AddDrums(drums, 16, 8, bar, 54, "..x...x...x...x.", 45);
    Humanize(drums, 5, 8);
    Humanize(pizz, 6, 6);

    s.parts = {marimba, xylo, pizz, tuba, drums};
    return s;
}
