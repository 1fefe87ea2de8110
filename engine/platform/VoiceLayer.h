// The voice layer: voices with command queues mixed into one SDL audio device (or into nothing
// when there is no device), standing in for the old sound channels.
#pragma once

// Opens the audio output (silent when no device can be had); wavOutPath, when not null, also
// receives everything that is mixed. False only when the WAV file cannot be written.
bool VoiceLayer_Open(const char* wavOutPath);

// End of one main-loop turn: in deterministic runs, mixes exactly 735 frames.
void VoiceLayer_EndOfTurn();

// Closes the output and finishes the WAV file.
void VoiceLayer_Close();
