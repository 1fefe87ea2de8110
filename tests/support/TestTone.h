// One short generated tone for the rules tests that mix sound by hand: a test sees which effect
// was started and when it ends, without the built sounds.
#pragma once
#include <string>

class Sound;

// Length of the test tone in output frames: longer than one turn of 735, shorter than two.
constexpr unsigned kTestSoundFrames = 1000;

namespace testtone {

// Opens the voice layer for mixing by hand, writes this process's tone file (named after tag,
// so suites run side by side do not share one) and starts a deterministic main loop.
void StartManualSound(const std::string& tag);

// The tone file written by StartManualSound.
const std::string& Path();

// A new effect playing the tone at volume 70 with one voice; a failed load fails the calling test
// and leaves it silent.
Sound* NewTestSound();

} // namespace testtone
