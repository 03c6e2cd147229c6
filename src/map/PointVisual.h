#pragma once
// Shows a point's state: its light, two shadows and particle effects switched on or off and
// coloured with the state's colour (entry 0 discovered, entry 1 captured), the shadows faded in.
#include <vector>

#include "platform/base/Math.h"
#include "platform/object/TypeRegistry.h"
#include "platform/scene/NodeBehaviour.h"

namespace dm {

class Light;
class MeshRenderer;
class ParticleSystem;
class PointStateMachine;

class PointVisual : public NodeBehaviour {
public:
    struct visualParameters {
        Rgba colorObj{1, 1, 1, 1};
        visualParameters() = default;
        explicit visualParameters(const Rgba& newColor) : colorObj(newColor) {}
        const Rgba& ColorObj() const { return colorObj; }
        static void Describe(RecordBuilder<visualParameters>& r);
    };

    std::vector<visualParameters> visualInfo;
    Handle<MeshRenderer> cubeShadow;
    float timeFadeCubeShadow = 1.0f;
    Handle<Light> pointLight;
    Handle<ParticleSystem> colonneFX;
    Handle<ParticleSystem> arrowFX;
    Handle<MeshRenderer> cylindreShadow;
    Handle<SceneNode> fxCapture;

    void OnNewPointState(PointStateMachine* myPoint);
    void Select(bool newSelection);

    void CheckAuthored(LoadContext& ctx) const override;
    static void Describe(TypeBuilder<PointVisual>& t);

private:
    void EnableLight(bool enable);
    void EnableVFX(bool enable);
    void SetStateFeedBack(int index);
    TimedRoutine FadeMaterial(Rgba newColor, Handle<MeshRenderer> rend);
};

}  // namespace dm
