// The short sound effects: clicks, beeps, slides, chimes, sparkles and jingles.
#pragma once

#include <string>

#include "Pcm.h"

// A soft pop, under 0.1 s (click1).
bool RenderClickPop(Pcm& out, std::string& error);
// A short wooden tock (click2).
bool RenderClickWood(Pcm& out, std::string& error);
// A tiny beep (beepslide).
bool RenderBeep(Pcm& out, std::string& error);
// A soft whoosh of about 0.3 s (slide).
bool RenderWhoosh(Pcm& out, std::string& error);
// A bright rising whizz ending in sparkles (bon).
bool RenderWhizz(Pcm& out, std::string& error);
// A short happy chime on the celesta (gagnebloc).
bool RenderChime(Pcm& out, std::string& error);
// A quick glockenspiel run with a harp glissando (bonslide).
bool RenderSparkleRun(Pcm& out, std::string& error);
// A trumpet fanfare of about 1.7 s (memorygagne).
bool RenderFanfare(Pcm& out, std::string& error);
// The pig's victory: a jingle sung in oinks over bassoon and pizzicato (win).
bool RenderOinkJingle(Pcm& out, std::string& error);
// A gentle falling "uh-oh" on the ocarina (mauvais).
bool RenderUhOh(Pcm& out, std::string& error);
