// libfluidsynth driven offline: one synthesizer per render, fixed settings, no audio driver, so
// the same score always gives the same samples.
#include "FluidRender.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

#include "Dsp.h"

namespace {

// Turns a score into stereo samples by setting up a synthesizer, sending each part's program and
// controllers, then replaying the notes as a time-sorted event list. Audio is rendered up to each
// event's frame before the event is sent, which is what places notes to the sample. RenderLoop
// builds on RenderScore: it picks a loop length with LoopFramesNear, adjusts the tempo to fit it
// and folds the tail back.
const char* const kSoundfonts[] = {"/usr/share/sounds/sf2/FluidR3_GM.sf2",
                                   "/usr/share/sounds/sf2/default-GM.sf2"};

constexpr size_t kStreamBufferFrames = 1024; // 4096 bytes of 16-bit stereo
// The loop is cut at its quietest frame among its last 2048 (46 ms): the file starts those few
// milliseconds before the music does.
constexpr size_t kSeamSearchFrames = 2048;

struct Event {
    size_t frame;
    bool on;
    int channel;
    int key;
    int velocity;
};

struct SynthDeleter {
    void operator()(fluid_synth_t* s) const { delete_fluid_synth(s); }
};
struct SettingsDeleter {
    void operator()(fluid_settings_t* s) const { delete_fluid_settings(s); }
};

// Each time is rounded from the start of the score, so rounding errors don't add up along it. Beat
// 2 at 120 bpm gives frame 44100.
size_t BeatToFrame(const Score& score, double beat) {
    return static_cast<size_t>(std::llround(beat * 60.0 / score.bpm * kSampleRate));
}

} // namespace

bool RenderScore(const Score& score, double tailSeconds, Pcm& out, std::string& error) {
    // The library fills its shared tables on the first new_fluid_synth without making later
    // callers wait for them; a synthesizer created meanwhile on another thread would copy empty
    // default modulators. Creating them one at a time keeps every render the same.
    static std::mutex creation;
    std::unique_lock<std::mutex> creating(creation);
    // Declared before the synthesizer so that it is destroyed after it; the synthesizer uses these
    // settings as long as it lives.
    std::unique_ptr<fluid_settings_t, SettingsDeleter> settings(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings.get(), "synth.cpu-cores", 1);
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings.get(), "synth.reverb.active", 1);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.45);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
    fluid_settings_setnum(settings.get(), "synth.reverb.width", 0.8);
    fluid_settings_setnum(settings.get(), "synth.reverb.level", 0.5);
    fluid_settings_setnum(settings.get(), "synth.gain", 0.3);
    fluid_settings_setint(settings.get(), "synth.polyphony", 256);
    std::unique_ptr<fluid_synth_t, SynthDeleter> synth(new_fluid_synth(settings.get()));
    if (!synth) {
        error = "fluidsynth: cannot create a synthesizer";
        return false;
    }
    // Only creation is serialized; loading the soundfont and rendering may overlap between
    // threads. On the early return above, the lock's destructor releases it.
    creating.unlock();
    int font = FLUID_FAILED;
    for (const char* path : kSoundfonts) {
        font = fluid_synth_sfload(synth.get(), path, 0);
        if (font != FLUID_FAILED) {
            break;
        }
    }
    if (font == FLUID_FAILED) {
        error = std::string("fluidsynth: cannot load the General MIDI soundfont ") +
                kSoundfonts[0] + " (package fluid-soundfont-gm)";
        return false;
    }

    std::vector<Event> events;
    for (const Part& part : score.parts) {
        const int ch = part.channel;
        // Channel 9 is General MIDI's percussion channel: it takes the drum kit from bank 128 and
        // ignores the part's program.
        fluid_synth_program_select(synth.get(), ch, font, ch == 9 ? 128 : 0,
                                   ch == 9 ? 0 : part.program);
        fluid_synth_cc(synth.get(), ch, 7, part.volume);
        fluid_synth_cc(synth.get(), ch, 10, part.pan);
        fluid_synth_cc(synth.get(), ch, 91, part.reverb);
        fluid_synth_cc(synth.get(), ch, 93, 0);
        // The stretch is a positive factor: 2.5 becomes an offset of about 1586 timecents, and 1.0
        // would be an offset of zero.
        if (part.attackStretch != 1.0) {
            // Generator offsets add to the instrument's own values; attack time is in timecents.
            fluid_synth_set_gen(synth.get(), ch, GEN_VOLENVATTACK,
                                static_cast<float>(1200.0 * std::log2(part.attackStretch)));
        }
        for (const Note& n : part.notes) {
            const size_t on = BeatToFrame(score, n.beat);
            // At least one frame separates on from off. With both on the same frame, the sort
            // below would put the off first and the note would never be released.
            const size_t off = std::max(on + 1, BeatToFrame(score, n.beat + n.length));
            events.push_back({on, true, ch, n.key, n.velocity});
            events.push_back({off, false, ch, n.key, 0});
        }
    }
    // Offs first at equal times, so that a repeated key restarts cleanly.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
    });

    const size_t total =
        BeatToFrame(score, score.beats) + static_cast<size_t>(tailSeconds * kSampleRate);
    std::vector<float> left(total, 0.0f), right(total, 0.0f);
    size_t pos = 0;
    auto renderTo = [&](size_t frame) {
        // Clamping keeps writes inside the two buffers; an event past the end renders only what is
        // left.
        frame = std::min(frame, total);
        while (pos < frame) {
            const size_t n = std::min<size_t>(frame - pos, 4096);
            fluid_synth_write_float(synth.get(), static_cast<int>(n), left.data(),
                                    static_cast<int>(pos), 1, right.data(), static_cast<int>(pos),
                                    1);
            pos += n;
        }
    };
    for (const Event& e : events) {
        renderTo(e.frame);
        if (e.on) {
            fluid_synth_noteon(synth.get(), e.channel, e.key, e.velocity);
        } else {
            fluid_synth_noteoff(synth.get(), e.channel, e.key);
        }
    }
    // Renders what follows the last event, where releases and reverb die away.
    renderTo(total);

    out.channels = 2;
    out.samples.resize(2 * total);
    for (size_t i = 0; i < total; ++i) {
        out.samples[2 * i] = left[i];
        out.samples[2 * i + 1] = right[i];
    }
    return true;
}

size_t LoopFramesNear(size_t frames) {
    // Rounds to the nearest whole buffer: 100000 frames give 98 buffers, so 100351 frames. The
    // minimum of one buffer keeps the subtraction below from wrapping round.
    const size_t buffers =
        std::max<size_t>(1, (frames + kStreamBufferFrames / 2) / kStreamBufferFrames);
    return buffers * kStreamBufferFrames - 1;
}

bool RenderLoop(const Score& score, Pcm& out, std::string& error) {
    // The cycle heard: the file and the silent frame the player adds at its end.
    const size_t cycleFrames = LoopFramesNear(BeatToFrame(score, score.beats)) + 1;
    Score fitted = score;
    fitted.bpm = score.beats * 60.0 * kSampleRate / static_cast<double>(cycleFrames);
    if (!RenderScore(fitted, 4.0, out, error)) {
        return false;
    }
    FoldLoop(out, cycleFrames);
    CutLoopAtQuietestFrame(out, kSeamSearchFrames);
    return true;
}
