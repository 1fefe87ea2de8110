// The board games' music (ingame03): A B A' in swung D major at 104 beats a minute, 36 bars.
// A: 16 bars of clarinet tune over bassoon, pizzicato chords and wood blocks, the glockenspiel
// answering in its second half. B: 12 softer bars in G major, the band thinned out, turning back
// through A7. A': the tune's first half again, louder, on flute doubled by the glockenspiel, with
// a stop-time bar where the band hits the downbeat and leaves the tune alone.
#include "Songs.h"

namespace {

constexpr int kBars = 36;
constexpr int kBridgeBar = 16; // B starts here
constexpr int kReturnBar = 28; // A' starts here
constexpr int kStopBar = 33;   // the stop-time bar of A'

const std::vector<std::string> kTune = {
    "f#5 a5 f#5 d5 a4:2 d5:2", "f#5 e5 d5 c#5 b4:4",      "b4 d5 g5 b5 a5:2 g5:2",
    "e5:2 c#5:2 a4:2 e5:2",    "f#5 a5 f#5 d5 a4:2 d5:2", "d5 f#5 b5 a5 f#5:4",
    "g#5:2 e5:2 b4:2 d5:2",    "c#5:2 e5:2 g5:2 e5:2",    "d6:2 a5:2 f#5:2 d5:2",
    "b5:2 g5:2 d5:2 b4:2",     "a4 d5 f#5 a5 d6:3 r",     "b5 a5 f#5 d5 b4:4",
    "g4 b4 d5 g5 b5:2 a5 g5",  "a5:2 e5:2 c#5:2 e5:2",    "d5:2 f#5 e5 d5:4",
    "e5 f#5 g5 e5 c#5:2 a4:2",
};

const std::vector<std::string> kBridge = {
    "b4 d5 g5 d5 b4:2 g4:2",  "e5 g5 b5 g5 e5:4", "c5 e5 g5 e5 c5:2 e5:2", "d5:2 f#5:2 a5:4",
    "g5 f#5 e5 d5 b4:2 d5:2", "e5:2 b4:2 g4:4",   "a4 c5 e5 a5 g5:2 e5:2", "f#5:2 d5:2 c5:2 a4:2",
    "b4:2 d5 b4 g4:4",        "c5 e5 g5 e5 c5:4", "e5:2 g5:2 b5:2 g5:2",   "a5:2 g5:2 e5:2 c#5:2",
};

const char* const kTuneChords = "D Bm G A D Bm E7 A7 D G D Bm G A D A7";
const char* const kBridgeChords = "G Em C D G Em Am D7 G C Em7 A7";

// The chords of bars [first, first + count) of a progression, as a sub-list.
std::vector<Chord> Bars(const std::vector<Chord>& chords, size_t first, size_t count) {
    return std::vector<Chord>(chords.begin() + static_cast<long>(first),
                              chords.begin() + static_cast<long>(first + count));
}

// Writes a pattern over the return's bars but the stop-time bar, which gets `stop` instead.
void AddReturnPattern(Part& part, const std::vector<Chord>& chords, double bar,
                      const std::string& pattern, const std::string& stop, int baseKey,
                      int velocity, double gate) {
    const size_t before = kStopBar - kReturnBar;
    const size_t after = kBars - kStopBar - 1;
    AddChordPattern(part, Bars(chords, 0, before), kReturnBar, bar, pattern, baseKey, velocity,
                    gate);
    AddChordPattern(part, Bars(chords, before, 1), kStopBar, bar, stop, baseKey, velocity, gate);
    AddChordPattern(part, Bars(chords, before + 1, after), kStopBar + 1, bar, pattern, baseKey,
                    velocity, gate);
}

} // namespace

Score IngamePlayful() {
    Score s;
    s.bpm = 104.0;
    const double bar = 4.0;
    const double swing = 1.0 / 3.0;
    s.beats = kBars * bar;
    const std::vector<Chord> chords = ParseChords(kTuneChords);
    const std::vector<Chord> bridge = ParseChords(kBridgeChords);
    const std::vector<std::string> firstHalf(kTune.begin(), kTune.begin() + 8);

    Part clarinet{0, 71, 108, 74, 40, {}};
    AddMelodyBars(clarinet, 0, bar, 0.5, kTune, 92, 0.82, swing);
    AddMelodyBars(clarinet, kBridgeBar, bar, 0.5, kBridge, 80, 0.82, swing);

    Part glock{1, 9, 112, 96, 45, {}};
    const std::vector<std::string> answer(kTune.begin() + 8, kTune.begin() + 12);
    AddMelodyBars(glock, 8, bar, 0.5, answer, 78, 0.5, swing);
    AddMelodyBars(glock, kReturnBar, bar, 0.5, firstHalf, 84, 0.5, swing);
    for (Note& n : glock.notes) {
        n.key += 12;
    }

    Part flute{4, 73, 112, 54, 45, {}};
    AddMelodyBars(flute, kReturnBar, bar, 0.5, firstHalf, 104, 0.85, swing);

    Part pizz{2, 45, 90, 44, 40, {}};
    AddChordPattern(pizz, chords, 0, bar, ".c.c", 57, 72, 0.6);
    AddChordPattern(pizz, bridge, kBridgeBar, bar, ".c.c", 55, 62, 0.6);
    AddReturnPattern(pizz, chords, bar, ".c.c", "c...", 57, 82, 0.6);

    Part bassoon{3, 70, 98, 64, 30, {}};
    AddChordPattern(bassoon, chords, 0, bar, "1358", 38, 84, 0.7);
    AddChordPattern(bassoon, bridge, kBridgeBar, bar, "1.5.", 38, 76, 0.7);
    AddReturnPattern(bassoon, chords, bar, "1358", "1...", 38, 94, 0.7);

    Part drums{9, 0, 74, 64, 30, {}};
    const int returnBars = kBars - kReturnBar;
    AddDrums(drums, 0, kBridgeBar, bar, 36, "x.....x.....", 80);
    AddDrums(drums, 0, kBridgeBar, bar, 76, "...x.o...x.o", 60);
    AddDrums(drums, 0, kBridgeBar, bar, 42, "x.ox.ox.ox.o", 48);
    AddDrums(drums, kBridgeBar, kReturnBar - kBridgeBar, bar, 77, "...x.....x..", 44);
    AddDrums(drums, kBridgeBar, kReturnBar - kBridgeBar, bar, 42, "x..x..x..x..", 34);
    for (int b = kReturnBar; b < kReturnBar + returnBars; ++b) {
        if (b == kStopBar) {
            AddDrums(drums, b, 1, bar, 36, "X...........", 86);
            continue;
        }
        AddDrums(drums, b, 1, bar, 36, "x.....x.....", 88);
        AddDrums(drums, b, 1, bar, 76, "...x.o...x.o", 66);
        AddDrums(drums, b, 1, bar, 42, "x.ox.ox.ox.o", 54);
    }
    Humanize(drums, 9, 8);
    Humanize(pizz, 10, 6);

    s.parts = {clarinet, glock, flute, pizz, bassoon, drums};
    return s;
}
