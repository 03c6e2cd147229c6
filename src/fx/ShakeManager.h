#pragma once
// Plays any number of shakes on its own node at once. Each frame adds only the change of the
// shakes' summed offset since the offset it last applied, so shakes add up, what else moves the
// node meanwhile stays, and a frame after skipped ones takes their time in one step; when the
// last shake ends the node goes back to the local pose it had when the first of the burst was
// added. It processes only while it shakes: every frame while what it moves can meet the
// pointer, with the frames while it only shows.
#include <utility>
#include <vector>

#include "fx/Shake.h"
#include "platform/base/Math.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class ShakeManager : public NodeBehaviour {
public:
    // A running shake and the game clock at which it was added.
    using ShakeEntry = std::pair<Handle<Shake>, double>;

    ShakeEntry AddShake(Shake* p_newShake);
    const std::vector<ShakeEntry>& Shakes() const { return m_shakes; }

    // Strength of a shake t seconds after its start: rises over the blend-in, 1 while held,
    // falls over the blend-out.
    static float GetBlendPourcentage(const Shake& p_shake, float p_elapsedTime);

    ShakeManager() { SetProcessing(Processing::kOff); }
    void OnLateUpdate() override;

private:
    void RemoveShake(const ShakeEntry& entry);
    // Processing while shaking, as what it moves can meet the pointer or not (PointerReach.h).
    void ProcessWhileShaking();
    void UpdateShakes();
    static Vec3 GetOscilation(const Shake& p_shake, float p_elapsedTime);
    static Vec3 GetOscilationRot(const Shake& p_shake, float p_elapsedTime);
    // `v` turned as the space says; false for a space that applies nothing.
    bool Turn(Shake::spaceType p_space, Vec3& v) const;
    void ApplyOscillation(Shake::spaceType p_space, const Vec3& p_oscillation);
    void ApplyOscillationRot(Shake::spaceType p_space, const Vec3& p_oscillationRot);
    static bool IsShakeFinish(const ShakeEntry& entry);

    // The summed offsets of the running shakes, by space, as last applied to the node.
    struct Offsets {
        Vec3 position{0, 0, 0};
        Vec3 rotation{0, 0, 0};
    };
    static constexpr int kSpaces = 3;

    Vec3 m_originalPos{0, 0, 0};
    Quat m_originalRot{1, 0, 0, 0};
    std::vector<ShakeEntry> m_shakes;
    Offsets m_applied[kSpaces];
};

}  // namespace dm
