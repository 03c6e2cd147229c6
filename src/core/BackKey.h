#pragma once
// The back key (Escape) steps back as a phone's back button does: it puts away the sheet shown
// last (the deck, a point's fight card, a pile's or the enemy's cards) before it opens or closes
// the settings.
#include <functional>

#include "platform/scene/NodeBehaviour.h"

namespace dm {

class BackKey {
public:
    // `sheet` has just shown: `showing` says whether it still does, `back` puts it away. The
    // entry goes with the sheet's behaviour.
    static void Shown(NodeBehaviour* sheet, std::function<bool()> showing, std::function<void()> back);
    // Puts away the sheet shown last that still shows; false when none does.
    static bool Back();
};

}  // namespace dm
