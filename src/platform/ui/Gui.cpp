/*
 * Gathers texture draws in one static list, in call order, until BeginPass empties it; a null
 * texture adds nothing.
 */
#include "platform/ui/Gui.h"

namespace dm {
namespace {
std::vector<GuiDraw>& List() {
    static std::vector<GuiDraw> draws;
    return draws;
}
}  // namespace

void Gui::DrawTexture(const Vec4& rect, const Texture* texture, const Rgba& tint) {
    if (texture) List().push_back({rect, texture, tint});
}
const std::vector<GuiDraw>& Gui::Draws() { return List(); }
void Gui::BeginPass() { List().clear(); }

}  // namespace dm
