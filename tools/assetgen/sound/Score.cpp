// Parsing of note names, chord symbols and step patterns into parts.
#include "Score.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "Dsp.h"

namespace {

// Turns short texts into timed notes: names such as "c#4" become MIDI keys, chord symbols become a
// root and intervals, and patterns place drum hits or chord tones on even steps of a bar. The Add
// functions only append to a part's notes, so calls can be layered in any order and on the same
// beats. Times are in beats; the tempo plays no role here. Humanize changes notes already in the
// part, so it belongs after them.
int PitchClass(char letter) {
    switch (std::tolower(static_cast<unsigned char>(letter))) {
    case 'c':
        return 0;
    case 'd':
        return 2;
    case 'e':
        return 4;
    case 'f':
        return 5;
    case 'g':
        return 7;
    case 'a':
        return 9;
    case 'b':
        return 11;
    default:
        return -1;
    }
}

// Key of chord tone `interval` above the lowest root at or above baseKey.
int ChordKey(const Chord& chord, int baseKey, int interval) {
    // Adding 12 before the second modulo keeps the distance from going negative. With baseKey 52
    // (an E) and a C chord, the distance is 8 and the root 60.
    const int root = baseKey + ((chord.root - baseKey % 12) + 12) % 12;
    return root + interval;
}

} // namespace

int ParseKey(const std::string& name) {
    if (name.size() < 2) {
        return -1;
    }
    int pc = PitchClass(name[0]);
    if (pc < 0) {
        return -1;
    }
    size_t i = 1;
    if (name[i] == '#') {
        ++pc;
        ++i;
    } else if (name[i] == 'b' && i + 1 < name.size()) {
        --pc;
        ++i;
    }
    if (i >= name.size() || !std::isdigit(static_cast<unsigned char>(name[i]))) {
        return -1;
    }
    const int octave = std::stoi(name.substr(i));
    // Octave 4 starts at key 60. An accidental may cross the octave: "cb4" gives 59, the same key
    // as "b3".
    return 12 * (octave + 1) + pc;
}

std::vector<Chord> ParseChords(const std::string& symbols) {
    std::vector<Chord> chords;
    std::istringstream in(symbols);
    std::string s;
    while (in >> s) {
        Chord c;
        c.root = PitchClass(s[0]);
        size_t i = 1;
        if (i < s.size() && (s[i] == '#' || s[i] == 'b')) {
            c.root += s[i] == '#' ? 1 : -1;
            ++i;
        }
        // Wraps roots pushed outside the octave: Cb goes from -1 to 11 and B# from 12 to 0.
        c.root = (c.root + 12) % 12;
        const std::string q = s.substr(i);
        if (q == "m") {
            c.intervals = {0, 3, 7};
        } else if (q == "7") {
            c.intervals = {0, 4, 7, 10};
        } else if (q == "m7") {
            c.intervals = {0, 3, 7, 10};
        } else if (q == "maj7") {
            c.intervals = {0, 4, 7, 11};
        } else if (q == "sus4") {
            c.intervals = {0, 5, 7};
        } else {
            // Any other suffix, the empty one included, means a major triad. Each branch gives at
            // least three intervals, which AddChordPattern relies on.
            c.intervals = {0, 4, 7};
        }
        chords.push_back(c);
    }
    return chords;
}

double AddMelody(Part& part, double startBeat, double unitBeats, const std::string& text,
                 int velocity, double gate, double swing) {
    std::istringstream in(text);
    std::string token;
    double units = 0.0;
    while (in >> token) {
        const size_t colon = token.find(':');
        const std::string name = token.substr(0, colon);
        const double len = colon == std::string::npos ? 1.0 : std::stod(token.substr(colon + 1));
        // A rest has no key, so it adds no note and only moves the time on.
        const int key = name == "r" ? -1 : ParseKey(name);
        if (key >= 0) {
            // Swing delays notes on odd units and stretches the note before to meet them. With
            // swing 0.3, unit 0.5 and gate 1, "c4 d4" puts c4 at 0 for 0.65 beats and d4 at 0.65
            // for 0.35, ending on beat 1 as without swing.
            const bool offbeat = static_cast<long>(units) % 2 == 1;
            const double shift = offbeat ? swing : 0.0;
            const double endShift = static_cast<long>(units + len) % 2 == 1 ? swing : 0.0;
            const double start = startBeat + (units + shift) * unitBeats;
            const double length = (len + endShift - shift) * unitBeats * gate;
            part.notes.push_back({start, length, key, velocity});
        }
        // Counts the written length without swing or gate, so neither shifts later notes.
        units += len;
    }
    // The beat where the text ends, rests included, so that another phrase can follow on.
    return startBeat + units * unitBeats;
}

void AddMelodyBars(Part& part, int firstBar, double beatsPerBar, double unitBeats,
                   const std::vector<std::string>& bars, int velocity, double gate, double swing) {
    for (size_t i = 0; i < bars.size(); ++i) {
        // Each bar's start comes from its index, so a bar written too short or too long doesn't
        // displace the next.
        AddMelody(part, (firstBar + static_cast<double>(i)) * beatsPerBar, unitBeats, bars[i],
                  velocity, gate, swing);
    }
}

void AddChordPattern(Part& part, const std::vector<Chord>& chords, int firstBar, double beatsPerBar,
                     const std::string& pattern, int baseKey, int velocity, double gate) {
    const double step = beatsPerBar / static_cast<double>(pattern.size());
    for (size_t b = 0; b < chords.size(); ++b) {
        const Chord& chord = chords[b];
        const double barStart = (firstBar + static_cast<double>(b)) * beatsPerBar;
        for (size_t s = 0; s < pattern.size(); ++s) {
            const char p = pattern[s];
            std::vector<int> keys;
            switch (p) {
            case '1':
                keys = {ChordKey(chord, baseKey, 0)};
                break;
            case '3':
                keys = {ChordKey(chord, baseKey, chord.intervals[1])};
                break;
            case '5':
                keys = {ChordKey(chord, baseKey, chord.intervals[2])};
                break;
            case '7':
                // A triad has no seventh and plays the octave instead.
                keys = {
                    ChordKey(chord, baseKey, chord.intervals.size() > 3 ? chord.intervals[3] : 12)};
                break;
            case '8':
                keys = {ChordKey(chord, baseKey, 12)};
                break;
            case 'c':
                for (int iv : chord.intervals) {
                    keys.push_back(ChordKey(chord, baseKey, iv));
                }
                break;
            default:
                // Other characters start nothing; a '-' is counted by the note it prolongs.
                continue;
            }
            // Each '-' adds a step: in "1--5" over 4 beats the root lasts 3 beats times gate. A
            // hold stops at the bar's end.
            size_t held = 1;
            while (s + held < pattern.size() && pattern[s + held] == '-') {
                ++held;
            }
            for (int k : keys) {
                part.notes.push_back({barStart + static_cast<double>(s) * step,
                                      static_cast<double>(held) * step * gate, k, velocity});
            }
        }
    }
}

void AddDrums(Part& part, int firstBar, int bars, double beatsPerBar, int key,
              const std::string& pattern, int velocity) {
    const double step = beatsPerBar / static_cast<double>(pattern.size());
    for (int b = firstBar; b < firstBar + bars; ++b) {
        for (size_t s = 0; s < pattern.size(); ++s) {
            const char p = pattern[s];
            const double scale = p == 'X' ? 1.25 : p == 'x' ? 1.0 : p == 'o' ? 0.6 : 0.0;
            if (scale > 0.0) {
                // An accent can pass the MIDI limit: 110 times 1.25 is 137, held to 127.
                const int vel = std::clamp(static_cast<int>(velocity * scale), 1, 127);
                part.notes.push_back(
                    {b * beatsPerBar + static_cast<double>(s) * step, step * 0.9, key, vel});
            }
        }
    }
}

void Humanize(Part& part, unsigned seed, int spread) {
    // The same seed and notes give the same velocities. Draws follow note order, so inserting a
    // note changes those after it.
    Rng rng(seed);
    for (Note& n : part.notes) {
        const int delta = static_cast<int>(rng.Bipolar() * spread);
        // The floor is 1 because MIDI treats a note-on with velocity 0 as a note-off.
        n.velocity = std::clamp(n.velocity + delta, 1, 127);
    }
}
