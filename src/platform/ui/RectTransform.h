#pragma once
// A widget's rectangle inside its parent's: anchors (fractions of the parent), a pivot (fraction
// of itself), an offset of the pivot from the anchors, and a size added to the anchors' span.
// The widget layout places the node from these (see WidgetLayout.h) and keeps the rectangle it
// computed, in canvas units relative to the pivot.
//
// One layout adapts to the window's shape: on a canvas taller than wide (a phone held upright)
// the values given in `portrait` replace their landscape ones; the values it leaves out stay.
//
// The values change through their setters, which tell the layout: a canvas whose widgets
// changed neither their rectangles nor their places keeps last frame's layout without reading
// them all.
#include <optional>

#include "platform/base/Math.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class RectTransform final : public NodeBehaviour {
public:
    struct Portrait {
        std::optional<Vec2> anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        static void Describe(RecordBuilder<Portrait>& r);
    };

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v) { Set(anchorMin_, v); }
    void SetAnchorMax(Vec2 v) { Set(anchorMax_, v); }
    void SetPivot(Vec2 v) { Set(pivot_, v); }
    void SetAnchoredPosition(Vec2 v) { Set(anchoredPosition_, v); }
    void SetSizeDelta(Vec2 v) { Set(sizeDelta_, v); }

    // The placement the layout uses on a canvas of this orientation.
    struct Placement {
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    };
    Placement For(bool portraitCanvas) const;

    static void Describe(TypeBuilder<RectTransform>& t);

    // The rectangle of the last layout: lower-left corner relative to the pivot, and size.
    Vec2 RectMin() const { return rectMin_; }
    Vec2 RectSize() const { return rectSize_; }

    // Layout: moves the node so its pivot is at `target` (local units), keeping what scripts
    // added to its position since the last layout, and records the rectangle.
    void ApplyLayout(Vec2 target, Vec2 rectMin, Vec2 rectSize);

private:
    // A new value changes the node's shape stamp, which has its canvas laid out anew.
    void Set(Vec2& value, Vec2 v);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{0, 0};
    Vec2 sizeDelta_{100, 100};
    Portrait portrait_;
    Vec2 rectMin_{0, 0};
    Vec2 rectSize_{0, 0};
    // The node position the layout last gave; what a script adds on top of it is kept.
    Vec2 drivenPosition_{0, 0};
};

}  // namespace dm
