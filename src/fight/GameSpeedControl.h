#pragma once
// Cycles the game's speed through 1x, 2x and 3x by setting the engine's time scale: every timing
// of the fight runs faster in real time and stays the same in game time. The speed is the run's:
// it stays from scene to scene, and every control (the fight's button, the settings panel's)
// shows the one in force.
#include <vector>

#include "platform/scene/NodeBehaviour.h"
#include "platform/ui/Text.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class GameSpeedControl : public NodeBehaviour {
public:
    GameSpeedControl() { SetProcessing(Processing::kWithFrames); }
    std::vector<float> speeds{1, 2, 3};
    Handle<Text> label;

    void NextSpeed();
    float Speed() const;

    void OnStart() override;
    void OnLateUpdate() override;
    static void Describe(TypeBuilder<GameSpeedControl>& t);

private:
    void Apply();
    void ShowSpeed();
    std::size_t chosen = 0;
    float shown = 0;
};

}  // namespace dm
