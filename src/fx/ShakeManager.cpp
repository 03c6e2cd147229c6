/*
 * Sums the sine offsets of the running shakes for each space and moves the node by the difference
 * between this sum and the one held in m_applied. AddShake saves the resting pose and turns
 * processing on; OnLateUpdate then drives UpdateShakes, which drops ended shakes, applies the
 * differences, and puts the saved pose back once the list is empty. m_applied has to match what
 * the node already carries, so it is rewritten after each space and zeroed with the restore.
 */
#include "fx/ShakeManager.h"

#include "fx/Motion.h"

#include <cmath>

#include "platform/input/PointerReach.h"
#include "platform/scene/SceneNode.h"
#include "platform/base/Time.h"

namespace dm {
namespace {
// The frequency is in radians per second: a frequency of 2 repeats about every 3.14 seconds.
Vec3 Sines(const Shake::OscilationAxis& x, const Shake::OscilationAxis& y, const Shake::OscilationAxis& z,
           float t) {
    return {x.amplitude * std::sin(x.frequency * t), y.amplitude * std::sin(y.frequency * t),
            z.amplitude * std::sin(z.frequency * t)};
}
}  // namespace

ShakeManager::ShakeEntry ShakeManager::AddShake(Shake* p_newShake) {
    // Only the first shake saves the pose. A later one would find the node already displaced and
    // save that as its resting place.
    if (m_shakes.empty()) {
        m_originalPos = Node()->LocalPosition();
        m_originalRot = Node()->LocalRotation();
    }
    m_shakes.emplace_back(Handle<Shake>(p_newShake), Time::GameTime());
    ProcessWhileShaking();
    return m_shakes.back();
}

void ShakeManager::ProcessWhileShaking() {
    SetProcessing(PointerMayMeet(*Node()) ? Processing::kEveryFrame : Processing::kWithFrames);
}

// Stops at the first entry that matches in both shake and start time. The same shake added twice
// at one clock reading gives two equal entries; they end together, and UpdateShakes calls this
// once for each.
void ShakeManager::RemoveShake(const ShakeEntry& entry) {
    for (auto it = m_shakes.begin(); it != m_shakes.end(); ++it) {
        if (it->first == entry.first && it->second == entry.second) {
            m_shakes.erase(it);
            return;
        }
    }
}

void ShakeManager::OnLateUpdate() { UpdateShakes(); }

void ShakeManager::UpdateShakes() {
    if (m_shakes.empty()) return;
    // Collected first and erased after the loop, since erasing from m_shakes inside it would
    // invalidate its iterator.
    std::vector<ShakeEntry> finished;
    Offsets now[kSpaces];
    for (const auto& entry : m_shakes) {
        const Shake* shake = entry.first.Get();
        // The null test has to come first: IsShakeFinish uses the handle's target without testing
        // it.
        if (!shake || IsShakeFinish(entry)) {
            finished.push_back(entry);
            continue;
        }
        const float elapsed = static_cast<float>(Time::GameTime() - entry.second);
        if (Motion::Reduced()) continue;  // it runs its course, moving nothing
        Offsets& o = now[static_cast<int>(shake->space)];
        o.position += GetOscilation(*shake, elapsed);
        o.rotation += GetOscilationRot(*shake, elapsed);
    }
    for (const auto& entry : finished) RemoveShake(entry);
    if (m_shakes.empty()) {
        Node()->SetLocalPosition(m_originalPos);
        Node()->SetLocalRotation(m_originalRot);
        for (Offsets& o : m_applied) o = {};
        SetProcessing(Processing::kOff);
        return;
    }
    ProcessWhileShaking();  // something the pointer meets may have come under the node, or gone
    // A space no shake moves in is left alone: turning the node's rotation into angles and back
    // costs more than the rest of the frame's shaking.
    for (int space = 0; space < kSpaces; ++space) {
        // With 0.2 applied and a new sum of 0.5, the node moves by 0.3. Under reduced motion the
        // new sum is 0, so the step is -0.2.
        const Vec3 position = now[space].position - m_applied[space].position;
        const Vec3 rotation = now[space].rotation - m_applied[space].rotation;
        if (position != Vec3(0)) ApplyOscillation(Shake::spaceType(space), position);
        if (rotation != Vec3(0)) ApplyOscillationRot(Shake::spaceType(space), rotation);
        m_applied[space] = now[space];
    }
}


bool ShakeManager::IsShakeFinish(const ShakeEntry& entry) {
    const Shake* shake = entry.first.Get();
    if (shake->shakeDuration + shake->blendOutDuration == 0) return false;
    return Time::GameTime() - entry.second > shake->TotalTime();
}

// With a blend-in of 1, a hold of 2 and a blend-out of 4, t = 0.5 gives 0.5, t = 2 gives 1, and t
// = 5 gives 1 - (5 - 1 - 2) / 4 = 0.5. A blend-in of 0 never reaches the first division, as t is
// above 0 here.
float ShakeManager::GetBlendPourcentage(const Shake& s, float t) {
    if (t < s.blendInDuration) return Clamp01(t / s.blendInDuration);
    if (t > s.blendInDuration + s.shakeDuration) {
        if (s.blendOutDuration == 0) return 0;
        return Clamp01(1 - (t - s.blendInDuration - s.shakeDuration) / s.blendOutDuration);
    }
    return 1;
}

Vec3 ShakeManager::GetOscilation(const Shake& s, float t) {
    if (t <= 0) return {0, 0, 0};
    return GetBlendPourcentage(s, t) * Sines(s.OscilationX, s.OscilationY, s.OscilationZ, t);
}

Vec3 ShakeManager::GetOscilationRot(const Shake& s, float t) {
    if (t <= 0) return {0, 0, 0};
    return GetBlendPourcentage(s, t) * Sines(s.OscilationRotX, s.OscilationRotY, s.OscilationRotZ, t);
}

bool ShakeManager::Turn(Shake::spaceType p_space, Vec3& v) const {
    switch (p_space) {
        case Shake::spaceType::local: v = Node()->Rotation() * v; return true;
        case Shake::spaceType::global: return true;
        case Shake::spaceType::parent:
            // A node without a parent sits in world space.
            if (SceneNode* parent = Node()->Parent()) v = parent->Rotation() * v;
            return true;
    }
    return false;
}

void ShakeManager::ApplyOscillation(Shake::spaceType p_space, const Vec3& p_oscillation) {
    Vec3 d = p_oscillation;
    if (Turn(p_space, d)) Node()->SetLocalPosition(Node()->LocalPosition() + d);
}

void ShakeManager::ApplyOscillationRot(Shake::spaceType p_space, const Vec3& p_oscillationRot) {
    Vec3 r = p_oscillationRot;
    if (Turn(p_space, r)) Node()->SetEulerAngles(Node()->EulerAngles() + r);
}

}  // namespace dm
