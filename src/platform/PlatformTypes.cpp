#include "platform/PlatformTypes.h"

#include "platform/AnimationCurve.h"
#include "platform/Assets.h"
#include "platform/AudioSource.h"
#include "platform/BoxCollider.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Light.h"
#include "platform/LineRenderer.h"
#include "platform/LogWriter.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleSystem.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/TextLabel3D.h"
#include "platform/Texture.h"
#include "platform/Camera.h"
#include "platform/CameraFit.h"
#include "platform/DataAsset.h"
#include "platform/NodeTemplate.h"
#include "platform/SceneNode.h"
#include "platform/TypeRegistry.h"
#include "platform/audio/AudioClip.h"

namespace dm {

void RegisterPlatformTypes() {
    TypeRegistry::Register<Object, void>("Object");
    TypeRegistry::Register<SceneNode, Object>("SceneNode");
    TypeInfo& node = TypeRegistry::Slot(typeid(SceneNode), "SceneNode");
    if (!node.FindOperation("SetActive")) {
        node.operations.push_back({"SetActive", ArgKind::Bool, [](Object& o, const OpArg& a) {
                                       static_cast<SceneNode&>(o).SetActive(std::get<bool>(a));
                                   }});
    }
    TypeRegistry::Register<NodeBehaviour, Object>("NodeBehaviour");
    TypeRegistry::Register<DataAsset, Object>("DataAsset");
    TypeRegistry::Register<NodeTemplate, DataAsset>("NodeTemplate");
    TypeRegistry::Register<Camera, NodeBehaviour>("Camera");
    TypeRegistry::Register<CameraFit, NodeBehaviour>("CameraFit");
    TypeRegistry::Register<BoxCollider, NodeBehaviour>("BoxCollider");

    TypeRegistry::Register<Texture, DataAsset>("Texture");
    Assets::RegisterLoader(
        ".png",
        [](const std::filesystem::path& file, LoadContext& ctx) {
            return std::unique_ptr<DataAsset>(Texture::LoadPng(file, ctx).release());
        },
        [] { return std::unique_ptr<DataAsset>(Texture::Placeholder().release()); });
    TypeRegistry::RegisterEnum<Material::BlendMode>({{"Opaque", 0}, {"Transparent", 1}, {"Additive", 2}});
    TypeRegistry::Register<Material, DataAsset>("Material");
    TypeRegistry::RegisterEnum<MeshRenderer::Mesh>(
        {{"Cube", 0}, {"Sphere", 1}, {"Cylinder", 2}, {"Plane", 3}, {"Quad", 4}, {"Prism", 5}});
    TypeRegistry::Register<MeshRenderer, NodeBehaviour>("MeshRenderer");
    TypeRegistry::RegisterEnum<Light::Kind>({{"Directional", 0}, {"Point", 1}});
    TypeRegistry::Register<Light, NodeBehaviour>("Light");
    TypeRegistry::RegisterRecord<Keyframe>();
    TypeRegistry::RegisterRecord<AnimationCurve>();
    TypeRegistry::Register<LineRenderer, NodeBehaviour>("LineRenderer");
    TypeRegistry::Register<ParticleSystem, NodeBehaviour>("ParticleSystem");

    TypeRegistry::RegisterEnum<TextAlignment>({{"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2},
                                               {"MiddleLeft", 3}, {"MiddleCenter", 4}, {"MiddleRight", 5},
                                               {"LowerLeft", 6}, {"LowerCenter", 7}, {"LowerRight", 8}});
    TypeRegistry::Register<TextLabel3D, NodeBehaviour>("TextLabel3D");
    TypeRegistry::RegisterEnum<Canvas::RenderMode>({{"ScreenSpace", 0}, {"WorldSpace", 1}, {"ScreenSpaceCamera", 2}});
    TypeRegistry::Register<Canvas, NodeBehaviour>("Canvas");
    TypeRegistry::Register<RectTransform, NodeBehaviour>("RectTransform");
    TypeRegistry::RegisterEnum<Image::Kind>({{"Simple", 0}, {"Sliced", 1}, {"Filled", 2}});
    TypeRegistry::RegisterEnum<Image::FillOrigin>({{"Left", 0}, {"Right", 1}});
    TypeRegistry::Register<Image, NodeBehaviour>("Image");
    TypeRegistry::Register<Text, NodeBehaviour>("Text");
    TypeRegistry::Register<Button, NodeBehaviour>("Button");
    TypeRegistry::Register<LogWriter, NodeBehaviour>("LogWriter");

    TypeRegistry::Register<AudioClip, DataAsset>("AudioClip");
    AudioClip::RegisterLoaders();
    TypeRegistry::Register<AudioSource, NodeBehaviour>("AudioSource");
}

}  // namespace dm
