// Offline rendering of scores with libfluidsynth and the distribution's General MIDI soundfont.
#pragma once

#include <string>

#include "Pcm.h"
#include "Score.h"

// Renders the score in stereo: its full length plus tailSeconds for releases and reverb to die
// away. False (with a message in error) when the soundfont or the synthesizer cannot be set up.
bool RenderScore(const Score& score, double tailSeconds, Pcm& out, std::string& error);

// Renders the score as a seamless loop of score.beats: the ringing tail past the end is folded
// onto the start, where it belongs when the music repeats. The tempo is eased by a hair so that
// the loop and the player's silent frame last a whole number of buffers, and the loop is cut at
// its quietest frame near the end, which that silent frame stands in for: the file is
// LoopFramesNear frames long and the wrap has no tick.
bool RenderLoop(const Score& score, Pcm& out, std::string& error);

// The loop length nearest `frames` that the streaming player joins without a gap. It plays a
// track through buffers of 1024 frames and notices the end only when a fill comes up short,
// leaving the rest of that buffer silent (a whole buffer when the track ends exactly on one), so
// a track one frame short of a whole number of buffers loops with a single silent frame.
size_t LoopFramesNear(size_t frames);
