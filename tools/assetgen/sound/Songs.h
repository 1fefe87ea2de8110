// The four looping music tracks, composed as note data; the first part of each carries the tune.
#pragma once

#include "Score.h"

// The menu's theme: cheerful and inviting, C major, flute over guitar, bass and light drums.
Score MusicIntro();

// Musical's and SliceGame's music: a calm, soft waltz in F for music box, harp and strings.
Score IngameCalm();

// BlocGame's music: light and bouncy, G major, marimba over pizzicato and tuba.
Score IngameBouncy();

// The music of Morpion, Memory, Taquin and Matching: playful swing in D for clarinet and bassoon,
// a softer middle in G, and the tune's return on flute and glockenspiel.
Score IngamePlayful();
