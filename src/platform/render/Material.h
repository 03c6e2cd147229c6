#pragma once
// How a surface is drawn: colour properties (the main one is "_Color"), an optional texture, and
// a blend mode. Authored as data assets; a renderer that is changed at run time gets its own copy.
#include <map>
#include <memory>
#include <string>

#include "platform/assets/DataAsset.h"
#include "platform/base/Math.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class Texture;

class Material : public DataAsset {
public:
    enum class BlendMode { Opaque = 0, Transparent = 1, Additive = 2 };

    Rgba color{1, 1, 1, 1};  // "_Color"
    Rgba emission{0, 0, 0, 1};  // "_EmissionColor"
    Texture* texture = nullptr;
    BlendMode blend = BlendMode::Opaque;
    bool lit = true;  // false: drawn at full colour, unaffected by lights

    static void Describe(TypeBuilder<Material>& t);

    void SetColor(const std::string& property, const Rgba& c);
    Rgba GetColor(const std::string& property) const;
    bool HasProperty(const std::string& property) const;

    std::unique_ptr<Material> Clone() const;

private:
    std::map<std::string, Rgba> extra_;  // other colour properties a game sets
};

}  // namespace dm
