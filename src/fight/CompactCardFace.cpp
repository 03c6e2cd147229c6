/*
 * Switches a card face between its authored layout and a compact one by measuring how large its
 * description comes out on screen. Enabling the card opens a countdown of 3 frames in which
 * OnLateUpdate asks WantsCompact, and a changed window size opens it again. WantsCompact looks for
 * the text's box among the laid-out canvases and gives no answer until it is there. Apply then
 * rearranges the nodes, recording their authored values just before the first compact layout
 * overwrites them.
 */
#include "fight/CompactCardFace.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetLayout.h"

namespace dm {

void CompactFaceLayout::Place::Describe(RecordBuilder<Place>& r) {
    r.Field("node", &Place::node)
        .Field("anchoredPosition", &Place::anchoredPosition)
        .Field("sizeDelta", &Place::sizeDelta)
        .Field("fontSize", &Place::fontSize)
        .Field("hidden", &Place::hidden);
}

void CompactFaceLayout::Describe(TypeBuilder<CompactFaceLayout>& t) { t.Field("places", &CompactFaceLayout::places); }

void CompactCardFace::Describe(TypeBuilder<CompactCardFace>& t) {
    t.Field("description", &CompactCardFace::description)
        .Field("layout", &CompactCardFace::layout)
        .Field("belowPoints", &CompactCardFace::belowPoints, 0.0f, 200.0f);
}

namespace {
Vec2 WindowShape() { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }
}  // namespace

void CompactCardFace::OnEnable() {
    _framesToDecide = kFramesToWait;
    _waitsForLayout = true;
    _shapeSeen = WindowShape();
    // The countdown needs consecutive frames; OnLateUpdate lowers the rate once the first decision
    // is made.
    SetProcessing(Processing::kEveryFrame);
}

void CompactCardFace::OnLateUpdate() {
    if (const Vec2 shape = WindowShape(); shape != _shapeSeen) {
        _shapeSeen = shape;
        _framesToDecide = kFramesToWait;
    }
    if (_framesToDecide == 0) return;
    --_framesToDecide;
    const std::optional<bool> compact = WantsCompact();
    if (_waitsForLayout) {
        // A card drawn by this frame's routines is laid out on the next frame; once it is, the
        // first answer holds.
        if (!compact && _framesToDecide > 0) return;
        // Reached with an answer, or on the last of the 3 frames without one, in which case the
        // authored face is used.
        Apply(compact.value_or(false));
        _framesToDecide = 0;
        _waitsForLayout = false;
        SetProcessing(Processing::kWithFrames);
    } else if (compact) {
        // Unlike the first decision, this does not end the countdown: a later frame's answer
        // replaces an earlier one, and no answer leaves the face as it is.
        Apply(*compact);
    }
}

std::optional<bool> CompactCardFace::WantsCompact() const {
    const Text* text = description.Get();
    const Camera* camera = Camera::Main();
    if (!text || !camera || !layout) return std::nullopt;
    for (const CanvasLayout& canvas : WidgetLayout::Canvases())
        for (const WidgetBox& box : canvas.boxes) {
            if (box.node != text->Node()) continue;
            // Window pixels per canvas unit where the text is, up its own vertical.
            auto onScreen = [&](Vec2 p) {
                const Vec3 world(box.toWorld * Vec4(p, 0, 1));
                return canvas.InScreenPixels() ? Vec2(world) : Vec2(camera->WorldToScreenPoint(world));
            };
            // Projects two points one canvas unit apart and measures between them, so the text's
            // scale, tilt and distance from the camera all count. If a unit spans 1.5 pixels, a
            // shown size of 12 gives 18 pixels.
            const float perUnit = glm::length(onScreen(box.rectMin + Vec2{0, 1}) - onScreen(box.rectMin));
            const bool interface = canvas.canvas->renderMode != Canvas::RenderMode::WorldSpace;
            const float pixels = text->ShownSize(interface) * perUnit;
            if (belowPoints > 0 && pixels < Text::AtLeastPoints(0, belowPoints)) return true;
            // A drawn size of 0 or less means the text would be left out, which asks for the
            // compact face.
            return text->DrawnPixels(pixels, canvas.canvas->minTextPoints) <= 0;
        }
    return std::nullopt;
}

void CompactCardFace::Apply(bool compact) {
    if (!layout || compact == _compact) return;
    const auto& places = layout->places;
    // Recorded once and kept, so each later return to the authored face restores the same values.
    if (compact && _authored.empty())
        for (const auto& place : places) {
            Authored a{{0, 0}, {0, 0}, 0, true};
            if (SceneNode* n = Node()->Find(place.node)) {
                a.active = n->ActiveSelf();
                // This assignment replaces the whole record, so the active flag is passed through
                // and the font size is read only afterwards.
                if (auto* r = n->GetComponent<RectTransform>()) a = {r->AnchoredPosition(), r->SizeDelta(), 0, a.active};
                if (auto* t = n->GetComponent<Text>()) a.fontSize = t->fontSize;
            }
            // Pushed even when the node was not found, so that _authored[i] keeps matching
            // places[i] in the loop below.
            _authored.push_back(a);
        }
    for (std::size_t i = 0; i < places.size() && i < _authored.size(); ++i) {
        SceneNode* n = Node()->Find(places[i].node);
        if (!n) continue;
        const Authored& a = _authored[i];
        const auto& p = places[i];
        // The compact face can hide a node but not reveal one: a node recorded as inactive stays
        // so even where its place is not hidden.
        n->SetActive(compact ? !p.hidden && a.active : a.active);
        if (auto* r = n->GetComponent<RectTransform>()) {
            r->SetAnchoredPosition(compact ? p.anchoredPosition : a.anchoredPosition);
            r->SetSizeDelta(compact ? p.sizeDelta : a.sizeDelta);
        }
        if (auto* t = n->GetComponent<Text>(); t && p.fontSize > 0) t->fontSize = compact ? p.fontSize : a.fontSize;
    }
    _compact = compact;
}

}  // namespace dm
