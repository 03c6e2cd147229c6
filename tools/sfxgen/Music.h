#pragma once
#include "Mix.h"

namespace sfx {

// Seamless music loops at kRate / 2, already limited and normalised.
Buffer MakeMenuMusic();     // calm, D minor: pad, plucked arpeggio, bell melody
Buffer MakeMapMusic();      // light adventure, G major: flute over plucks, bass and shaker
Buffer MakeFightMusic();    // driving, A minor: drums, bass ostinato, brass stabs and lead
Buffer MakeWinMusic();      // triumphant, C major: brass fanfare, timpani, bells
Buffer MakeLoadingMusic();  // two soft pad chords

}  // namespace sfx
