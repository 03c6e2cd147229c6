/*
 * Ties the rectangle's five layout members to the key names under which authored files can set
 * them.
 */
#include "platform/RectTransform.h"

namespace dm {

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace dm
