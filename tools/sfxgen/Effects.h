#pragma once
#include "Mix.h"

namespace sfx {

// One-shot game sounds at kRate, already normalised.
Buffer MakeFight();     // drum roll into a brass hit, a boom and a crash
Buffer MakeSelect();    // a soft tick and a two-note chime
Buffer MakeWin();       // timpani roll, brass fanfare, bell sparkle
Buffer MakeNoMana();    // two dull falling buzzes over a thud
Buffer MakeCardSide(int variation);  // card swish, variations 0..2
Buffer MakeEndTurn();   // soft gong on a breath of air
Buffer MakeAttack();    // slash and punchy hit
Buffer MakeHeal();      // rising bell sparkle with shimmer
Buffer MakeTrap();      // dark falling cluster with a snap

}  // namespace sfx
