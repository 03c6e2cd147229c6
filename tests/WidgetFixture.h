#pragma once
// Builds widget trees in code for the layout and event tests.
#include "EngineFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ShownButtons.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetLayout.h"

namespace dm::test {

struct Rect2 {
    Vec2 min, max;
};

class WidgetTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(1280, 720);
    }
    void TearDown() override {
        Screen::SetSize(1280, 720);
        EngineTest::TearDown();
    }

    Canvas* MakeCanvas(const std::string& name = "Canvas") {
        return World::Get().CreateNode(name)->AddComponent<Canvas>();
    }
    // A widget with a rectangle; `image` adds an Image that catches the pointer.
    RectTransform* MakeRect(SceneNode* parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                            Vec2 position, Vec2 size, bool image = true) {
        SceneNode* n = World::Get().CreateNode(name, parent);
        auto* rt = n->AddComponent<RectTransform>();
        rt->SetAnchorMin(anchorMin);
        rt->SetAnchorMax(anchorMax);
        rt->SetPivot(pivot);
        rt->SetAnchoredPosition(position);
        rt->SetSizeDelta(size);
        if (image) n->AddComponent<Image>();
        return rt;
    }
    // A centred widget of this size at this offset from its parent's centre.
    RectTransform* MakeCentred(SceneNode* parent, const std::string& name, Vec2 position, Vec2 size, bool image = true) {
        return MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size, image);
    }

    // The world rectangle (screen pixels for screen canvases) the last layout gave a node.
    static Rect2 WorldRect(const SceneNode* node) {
        for (auto& c : WidgetLayout::Canvases())
            for (auto& b : c.boxes)
                if (b.node == node) {
                    Vec3 lo(b.toWorld * Vec4(b.rectMin, 0, 1));
                    Vec3 hi(b.toWorld * Vec4(b.rectMin + b.rectSize, 0, 1));
                    return {Vec2(std::min(lo.x, hi.x), std::min(lo.y, hi.y)), Vec2(std::max(lo.x, hi.x), std::max(lo.y, hi.y))};
                }
        ADD_FAILURE() << "node " << node->Name() << " was not laid out";
        return {};
    }
};

}  // namespace dm::test
