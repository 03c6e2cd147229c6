/*
 * Gives colours access by property name. Two names lead to the public fields and the rest to a
 * map, so a field and its name cannot disagree.
 */
#include "platform/render/Material.h"

#include "platform/render/Texture.h"

namespace dm {

void Material::Describe(TypeBuilder<Material>& t) {
    t.Field("color", &Material::color)
        .Field("emission", &Material::emission)
        .Field("texture", &Material::texture)
        .Field("blend", &Material::blend)
        .Field("lit", &Material::lit);
}

void Material::SetColor(const std::string& property, const Rgba& c) {
    if (property == "_Color") color = c;
    else if (property == "_EmissionColor") emission = c;
    else extra_[property] = c;
}

Rgba Material::GetColor(const std::string& property) const {
    if (property == "_Color") return color;
    if (property == "_EmissionColor") return emission;
    auto it = extra_.find(property);
    // An unset name reads as transparent black; HasProperty tells it from a colour set to that
    // value.
    return it == extra_.end() ? Rgba{0, 0, 0, 0} : it->second;
}

bool Material::HasProperty(const std::string& property) const {
    return property == "_Color" || property == "_EmissionColor" || extra_.count(property) > 0;
}

std::unique_ptr<Material> Material::Clone() const {
    // Fields are copied one by one, so a new field must be added here too. The texture is shared:
    // only its pointer is copied.
    auto m = std::make_unique<Material>();
    m->SetName(Name() + " (Instance)");
    m->color = color;
    m->emission = emission;
    m->texture = texture;
    m->blend = blend;
    m->lit = lit;
    m->extra_ = extra_;
    return m;
}

}  // namespace dm
