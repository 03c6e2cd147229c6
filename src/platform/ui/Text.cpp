/*
 * Registers each public field of Text with its TypeBuilder, under the same name the member has in
 * code.
 */
#include "platform/ui/Text.h"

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

}  // namespace dm
