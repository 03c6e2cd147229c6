#pragma once
// The automatic player of --autoplay, the whole game through the pointer and keys as a person
// plays it: CONTINUE on the menu when a campaign is stored (and says so first), else PLAY, or a
// new campaign after a won one; NEXT through the fight tutorial, RESUME when the settings are up,
// the map's player on the campaign map and FIGHT on a point's card, the fight's player in a
// fight, a reward and CONTINUE after a won fight, RETRY after a lost one. It prints a line for
// each step a person would follow (a scene entered, a territory selected, a fight with its deck's
// size and its result, the rewards offered and taken, the campaign won). A run started in a fight
// is done two seconds after the fight ends; any other is done a second after the victory screen
// has come.
#include <deque>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "core/Loader.h"
#include "fight/FightAutoPlayer.h"
#include "map/MapAutoPlayer.h"
#include "core/ShownMoment.h"

namespace dm {

class AutoPlayer {
public:
    explicit AutoPlayer(std::ostream& steps);
    std::vector<ScriptedInput> Inputs(long frame);
    // Whether the run has played what it was started for.
    bool Done() const { return done_; }

private:
    // Notices what changed since the last frame, and says it.
    void Follow();
    // Taps a button of the scene when one waits for the player; false when none does.
    bool TapWaitingButton(long frame);
    // On a fight's end screen: a reward by its own rule, then CONTINUE; RETRY after a defeat.
    bool TapEndScreen(long frame);
    void Tap(Vec2 at, long frame, long pause);
    bool In(Loader::Scene scene) const;  // the scene being played is `scene`

    std::ostream& steps_;
    FightAutoPlayer fight_;
    MapAutoPlayer map_;
    std::deque<ScriptedInput> pending_;
    long idleUntil_ = 0;
    std::string scene_;
    std::optional<Loader::Scene> sceneKind_;  // scene_ among the game's scenes
    long framesInScene_ = 0;
    ShownMoment lookedAt_;  // when Follow last looked at the scene
    std::string selectedTerritory_;
    bool fightAlone_ = false;  // started in a fight: that fight is the whole run
    bool fightOver_ = false;
    long endFrame_ = 0;     // the scene's frame the fight ended on
    long cardSince_ = -1;  // the frame a point's fight card was first seen on
    long framesAfterEnd_ = 0;
    bool done_ = false;
};

}  // namespace dm
