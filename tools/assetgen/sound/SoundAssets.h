// The sound half of the asset generator: every Ogg Vorbis file under data/audio.
#pragma once

#include <string>

// Writes every sound file under dataDir ("audio/..." paths relative to the data folder); false on
// failure.
bool GenerateSounds(const std::string& dataDir);
