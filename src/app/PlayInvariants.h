#pragma once
// What must hold after every frame, whatever the input: each card of the fight in exactly one
// pile, mana and life within what the rules allow, every loaded scene replaced whole (no node of
// the scene before left once another is in place), and no routine or delayed call left to a
// behaviour that is gone. The soak run and its short form in the suite check it every frame.
#include <string>
#include <vector>

#include "platform/object/Object.h"

namespace dm {

class PlayInvariants {
public:
    // The rules broken after this frame, one sentence each; empty when all hold.
    std::vector<std::string> Check();

private:
    void CheckCards(std::vector<std::string>& broken) const;
    void CheckStats(std::vector<std::string>& broken) const;
    void CheckScenes(std::vector<std::string>& broken);

    std::vector<ObjectId> lastRoots_;  // the root nodes of the last frame checked
};

}  // namespace dm
