// Offline rendering of scores with libfluidsynth and the distribution's General MIDI soundfont.
#pragma once

#include <string>

#include "Pcm.h"
#include "Score.h"

// Renders the score in stereo: its full length plus tailSeconds for releases and reverb to die
// away. False (with a message in error) when the soundfont or the synthesizer cannot be set up.
bool RenderScore(const Score& score, double tailSeconds, Pcm& out, std::string& error);

// Renders the score as a seamless loop of exactly score.beats: the ringing tail past the end is
// folded onto the start, where it belongs when the music repeats.
bool RenderLoop(const Score& score, Pcm& out, std::string& error);
