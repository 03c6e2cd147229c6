#include "platform/ui/Text.h"

#include <algorithm>

namespace dm {

void Text::Describe(TypeBuilder<Text>& t) {
    t.Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("bold", &Text::bold)
        .Field("alignment", &Text::alignment)
        .Field("color", &Text::color)
        .Field("raycastTarget", &Text::raycastTarget)
        .Field("shadow", &Text::shadow);
}

void Text::SetInterfaceScale(float scale) { interfaceScale_ = std::clamp(scale, 0.5f, 3.0f); }

}  // namespace dm
