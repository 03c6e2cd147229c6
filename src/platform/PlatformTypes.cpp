/*
 * Fills the type registry with the platform's own types, and the asset loaders with those for
 * textures and audio clips. Each base is registered before the types that derive from it, and each
 * enum or nested record before the type it belongs to. The strings are the names that the registry
 * knows the types and enum values by, so changing one affects whatever refers to it by name.
 */
#include "platform/PlatformTypes.h"

#include "platform/base/AnimationCurve.h"
#include "platform/assets/Assets.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/BoxCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/LogWriter.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetAnchor.h"
#include "platform/ui/Text.h"
#include "platform/render/TextLabel3D.h"
#include "platform/render/Texture.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraFit.h"
#include "platform/assets/DataAsset.h"
#include "platform/assets/NodeTemplate.h"
#include "platform/scene/SceneNode.h"
#include "platform/object/TypeRegistry.h"
#include "platform/audio/AudioClip.h"

namespace dm {

void RegisterPlatformTypes() {
    // The root of the hierarchy: `void` stands for having no base.
    TypeRegistry::Register<Object, void>("Object");
    TypeRegistry::Register<SceneNode, Object>("SceneNode");
    TypeRegistry::Register<NodeBehaviour, Object>("NodeBehaviour");
    // Assets and behaviours are separate branches under Object, so a new type must name the branch
    // its class really derives from.
    TypeRegistry::Register<DataAsset, Object>("DataAsset");
    TypeRegistry::Register<NodeTemplate, DataAsset>("NodeTemplate");
    TypeRegistry::Register<Camera, NodeBehaviour>("Camera");
    TypeRegistry::Register<CameraFit, NodeBehaviour>("CameraFit");
    TypeRegistry::Register<BoxCollider, NodeBehaviour>("BoxCollider");

    TypeRegistry::Register<Texture, DataAsset>("Texture");
    // Registers two functions for the extension: the first reads a texture from the given file,
    // the second makes a placeholder and takes no path.
    Assets::RegisterLoader(
        ".png",
        [](const std::filesystem::path& file, LoadContext& ctx) {
            // release() hands the texture over to a pointer of the base type; a null result stays
            // null.
            return std::unique_ptr<DataAsset>(Texture::LoadPng(file, ctx).release());
        },
        [] { return std::unique_ptr<DataAsset>(Texture::Placeholder().release()); });
    // The numbers are written out by hand, so reordering the enum or adding a value to it needs
    // the same change here.
    TypeRegistry::RegisterEnum<Material::BlendMode>({{"Opaque", 0}, {"Transparent", 1}, {"Additive", 2}});
    TypeRegistry::Register<Material, DataAsset>("Material");
    TypeRegistry::RegisterEnum<MeshRenderer::Mesh>(
        {{"Cube", 0}, {"Sphere", 1}, {"Cylinder", 2}, {"Plane", 3}, {"Quad", 4}, {"Prism", 5}});
    TypeRegistry::Register<MeshRenderer, NodeBehaviour>("MeshRenderer");
    // This enum is called Kind, while the field that Light::Describe exposes is called `type`.
    TypeRegistry::RegisterEnum<Light::Kind>({{"Directional", 0}, {"Point", 1}});
    TypeRegistry::Register<Light, NodeBehaviour>("Light");
    // Records are registered with neither a name nor a base, unlike the Object types around them.
    TypeRegistry::RegisterRecord<Keyframe>();
    TypeRegistry::RegisterRecord<AnimationCurve>();
    TypeRegistry::Register<LineRenderer, NodeBehaviour>("LineRenderer");
    TypeRegistry::Register<ParticleSystem, NodeBehaviour>("ParticleSystem");

    // Values run row by row, three to a row: row times 3 plus column, so MiddleRight in row 1,
    // column 2 is 5.
    TypeRegistry::RegisterEnum<TextAlignment>({{"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2},
                                               {"MiddleLeft", 3}, {"MiddleCenter", 4}, {"MiddleRight", 5},
                                               {"LowerLeft", 6}, {"LowerCenter", 7}, {"LowerRight", 8}});
    TypeRegistry::Register<TextLabel3D, NodeBehaviour>("TextLabel3D");
    TypeRegistry::RegisterEnum<Canvas::RenderMode>({{"ScreenSpace", 0}, {"WorldSpace", 1}, {"ScreenSpaceCamera", 2}});
    TypeRegistry::Register<Canvas, NodeBehaviour>("Canvas");
    TypeRegistry::RegisterRecord<RectTransform::Portrait>();
    TypeRegistry::Register<RectTransform, NodeBehaviour>("RectTransform");
    TypeRegistry::Register<WidgetAnchor, NodeBehaviour>("WidgetAnchor");
    // Image has two enums of its own, one for how the sprite is drawn and one for the side a fill
    // starts from.
    TypeRegistry::RegisterEnum<Image::Kind>({{"Simple", 0}, {"Sliced", 1}, {"Filled", 2}});
    TypeRegistry::RegisterEnum<Image::FillOrigin>({{"Left", 0}, {"Right", 1}});
    TypeRegistry::Register<Image, NodeBehaviour>("Image");
    TypeRegistry::Register<Text, NodeBehaviour>("Text");
    TypeRegistry::Register<Button, NodeBehaviour>("Button");
    TypeRegistry::Register<LogWriter, NodeBehaviour>("LogWriter");

    TypeRegistry::Register<AudioClip, DataAsset>("AudioClip");
    // AudioClip adds its loaders itself, while the texture loader is written out above; a new
    // audio format belongs in that class.
    AudioClip::RegisterLoaders();
    TypeRegistry::Register<AudioSource, NodeBehaviour>("AudioSource");
}

}  // namespace dm
