// The effects played on General MIDI instruments: chime, sparkle run, fanfare, the pig's jingle
// and the gentle "uh-oh". Scores run at 60 beats a minute, so beats are seconds.
#include "AnimalCalls.h"
#include "Dsp.h"
#include "Effects.h"
#include "FluidRender.h"
#include "Voice.h"

namespace {

// Each effect is written as a few short melodies on separate channels, rendered through
// RenderScore, mixed down to mono and trimmed to where it fades out. The length given to OneShot
// is only the nominal end: notes may ring past it into the tail. RenderOneShot takes the whole
// length as maxSeconds and derives the tail from it, so maxSeconds must not be below the score's
// length. The oink jingle goes one step further and mixes a synthesized voice over its finished
// band.
bool RenderOneShot(const Score& score, double maxSeconds, Pcm& out, std::string& error) {
    Pcm stereo;
    if (!RenderScore(score, maxSeconds - score.beats, stereo, error)) {
        return false;
    }
    out = DownmixToMono(stereo);
    // Cuts after the last sample above 1% of the peak, keeping up to 80 ms more for the fade.
    TrimTail(out, 0.01, 0.08);
    return true;
}

Score OneShot(double seconds) {
    Score s;
    s.bpm = 60.0;
    s.beats = seconds;
    return s;
}

} // namespace

namespace {

// The bells' attacks, near a millisecond in the soundfont, drawn out to about 2.5 ms.
constexpr double kSoftBellAttack = 2.5;

} // namespace

bool RenderChime(Pcm& out, std::string& error) {
    Score s = OneShot(0.4);
    Part celesta{0, 8, 110, 64, 30, {}};
    AddMelody(celesta, 0.0, 0.07, "c6 e6 g6 c7:4", 100, 1.0);
    Part glock{1, 9, 80, 64, 30, {}};
    // Starts at 0.21, three steps of 0.07, so the glockenspiel doubles the celesta's top c7.
    AddMelody(glock, 0.21, 0.2, "c7:2", 70, 1.0);
    celesta.attackStretch = glock.attackStretch = kSoftBellAttack;
    s.parts = {celesta, glock};
    return RenderOneShot(s, 1.1, out, error);
}

bool RenderSparkleRun(Pcm& out, std::string& error) {
    Score s = OneShot(0.5);
    Part glock{0, 9, 110, 64, 40, {}};
    AddMelody(glock, 0.0, 0.05, "c5 d5 e5 g5 a5 c6 d6 e6:4", 92, 1.0);
    Part harp{1, 46, 90, 64, 40, {}};
    // The harp climbs higher in shorter steps and reaches its last note at 0.30 s, just before the
    // glockenspiel's at 0.35 s.
    AddMelody(harp, 0.0, 0.03, "c5 d5 e5 g5 a5 c6 d6 e6 g6 a6 c7:4", 70, 1.0);
    glock.attackStretch = harp.attackStretch = kSoftBellAttack;
    s.parts = {glock, harp};
    return RenderOneShot(s, 1.2, out, error);
}

bool RenderFanfare(Pcm& out, std::string& error) {
    Score s = OneShot(1.3);
    Part lead{0, 56, 110, 64, 40, {}};
    AddMelody(lead, 0.0, 0.12, "g4 c5 e5 g5:3 e5 g5:6", 100, 0.9);
    Part second{1, 56, 95, 64, 40, {}};
    // The other voices enter at 0.36, with the lead's first long g5 after three notes of 0.12; all
    // meet again on the final chord at 0.84.
    AddMelody(second, 0.36, 0.12, "e5:3 c5 e5:6", 85, 0.9);
    Part horn{2, 60, 95, 64, 40, {}};
    AddMelody(horn, 0.36, 0.12, "c4:3 g4 c5:6", 85, 0.9);
    Part timpani{3, 47, 100, 64, 40, {}};
    AddMelody(timpani, 0.36, 0.12, "c3:4 c3:6", 100, 0.9);
    Part cymbal{9, 0, 70, 64, 40, {}};
    AddMelody(cymbal, 0.84, 0.12, "c#3:6", 60, 0.9); // c#3 is the crash cymbal's key
    s.parts = {lead, second, horn, timpani, cymbal};
    return RenderOneShot(s, 1.9, out, error);
}

bool RenderOinkJingle(Pcm& out, std::string& error) {
    Score s = OneShot(1.2);
    Part bassoon{0, 70, 105, 64, 30, {}};
    AddMelody(bassoon, 0.0, 0.15, "c3 r g3 r c3 r g3 r c4:2", 90, 0.6);
    Part pizz{1, 45, 90, 64, 30, {}};
    // Plucks at 0.15, 0.45 and 0.75 fall in the bassoon's rests.
    AddMelody(pizz, 0.15, 0.3, "e4 e4 e4", 70, 0.6);
    // AddMelody writes a single line, so a chord takes one call per note. It lands with the
    // bassoon's last c4, after eight units of 0.15.
    AddMelody(pizz, 1.2, 0.2, "c4", 80, 0.6);
    AddMelody(pizz, 1.2, 0.2, "e4", 80, 0.6);
    AddMelody(pizz, 1.2, 0.2, "g4", 80, 0.6);
    s.parts = {bassoon, pizz};
    Pcm band;
    if (!RenderOneShot(s, 2.0, band, error)) {
        return false;
    }
    // The tune itself is sung in oinks: C4 E4 G4, then a long one up to C5.
    std::vector<float> mono = band.samples;
    const double notes[4][3] = {{60, 0.0, 0.2}, {64, 0.3, 0.2}, {67, 0.6, 0.2}, {72, 0.9, 0.38}};
    std::vector<float> oinks;
    for (int i = 0; i < 4; ++i) {
        // A different fixed seed for each oink varies them yet keeps the result repeatable.
        MixInto(oinks, RenderOink(KeyToHz(notes[i][0]), notes[i][2], 60 + static_cast<uint64_t>(i)),
                notes[i][1], 1.0);
    }
    const double oinkPeak = PeakOf(MonoPcm(oinks));
    const double bandPeak = PeakOf(band);
    // Sets the oinks' peak to 1.4 times the band's: peaks of 0.7 and 0.2 give a gain of 0.4.
    // Silent oinks get zero gain instead of a division by zero.
    MixInto(mono, oinks, 0.0, oinkPeak > 0.0 ? 1.4 * bandPeak / oinkPeak : 0.0);
    out = MonoPcm(std::move(mono));
    return true;
}

bool RenderUhOh(Pcm& out, std::string& error) {
    Score s = OneShot(0.8);
    Part ocarina{0, 79, 100, 64, 40, {}};
    AddMelody(ocarina, 0.0, 0.22, "g4 r:0.4 e4:2.2", 80, 0.9);
    Part vibes{1, 11, 70, 64, 40, {}};
    AddMelody(vibes, 0.0, 0.22, "g4 r:0.4 e4:2.2", 50, 0.9);
    s.parts = {ocarina, vibes};
    return RenderOneShot(s, 1.2, out, error);
}
