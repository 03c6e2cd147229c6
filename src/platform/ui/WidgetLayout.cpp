#include "platform/ui/WidgetLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/WidgetHandlers.h"
#include "platform/ui/WidgetPointerTarget.h"
#include "platform/scene/World.h"

namespace dm {
namespace {
std::vector<CanvasLayout> g_canvases;
std::vector<char> g_laidOut;  // by slot of g_canvases, this update (not bits: read and set often)
// Layouts of canvases that went, with their lists' memory: a new canvas (each fight's) reuses one.
std::vector<CanvasLayout> g_spares;
constexpr std::size_t kMostSpares = 32;
// The boxes a canvas had before it is laid out again, with their memory for the next one.
CanvasLayout g_previous;
std::uint64_t g_generation = 0;
long g_canvasesRedone = 0;

// What the whole layout was last made from, besides each canvas's own inputs (CanvasInputs): while
// it reads the same, no node has moved or changed shape, and no behaviour or node came, went or
// was switched.
struct WorldInputs {
    std::uint64_t stampClock = 0;
    long worldVersion = 0;
    Vec2 screen{0, 0};
    bool operator==(const WorldInputs&) const = default;
};
std::optional<WorldInputs> g_laidOutFrom;

CanvasLayout Spare() {
    if (g_spares.empty()) return {};
    CanvasLayout spare = std::move(g_spares.back());
    g_spares.pop_back();
    return spare;
}

void KeepSpare(CanvasLayout&& gone) {
    if (g_spares.size() >= kMostSpares) return;
    CanvasLayout spare;
    spare.boxes = std::move(gone.boxes);
    spare.pointerStateShown = std::move(gone.pointerStateShown);
    spare.inputs = std::move(gone.inputs);
    spare.boxes.clear();
    spare.pointerStateShown.clear();
    spare.inputs.clear();
    g_spares.push_back(std::move(spare));
}

void SetWorldPlacement(SceneNode& node, const Vec3& position, const Quat& rotation, float scale) {
    Vec3 s(scale);
    if (SceneNode* parent = node.Parent()) {
        Vec3 ps = parent->LossyScale();
        for (int i = 0; i < 3; ++i) s[i] = std::fabs(ps[i]) > 1e-12f ? s[i] / ps[i] : s[i];
        node.SetPosition(position);
        node.SetRotation(rotation);
    } else {
        node.SetLocalPosition(position);
        node.SetLocalRotation(rotation);
    }
    node.SetLocalScale(s);
}

// A box's transform to world: the canvas's, then the node's relative to it, in canvas units.
Mat4 BoxToWorld(const Mat4& canvasWorld, const Mat4& inCanvas, float unit) {
    return glm::scale(canvasWorld * inCanvas, Vec3(unit, unit, unit));
}

// Notes the node's behaviours that show the pointer's state, and whether one may catch it.
void NoteWidgetSides(const SceneNode& node, CanvasLayout& out, WidgetBox& box) {
    for (const auto& b : node.Components()) {
        const WidgetSides sides = WidgetSidesOf(*b);
        if (sides.pointerState) out.pointerStateShown.push_back({b.get(), dynamic_cast<WidgetPointerState*>(b.get())});
        box.mayCatch = box.mayCatch || sides.pointerTarget;
    }
}

constexpr std::size_t kNoBox = static_cast<std::size_t>(-1);

// The box of `child` among the children of box `parentBox` of a layout, or kNoBox.
std::size_t ChildBox(const CanvasLayout& layout, std::size_t parentBox, const SceneNode& child) {
    if (parentBox == kNoBox) return kNoBox;
    for (std::size_t k = parentBox + 1; k < layout.boxes.size() && layout.inputs[k - 1].parent == parentBox;
         k = layout.inputs[k - 1].end)
        if (layout.boxes[k].node == &child) return k;
    return kNoBox;
}

// Copies the boxes of the subtree at box `from` of `old` under box `parent` of `out`.
void CopySubtree(const CanvasLayout& old, std::size_t from, std::size_t parent, CanvasLayout& out) {
    const std::size_t end = old.inputs[from - 1].end;
    const std::size_t at = out.boxes.size();
    const std::size_t statesFrom = old.inputs[from - 1].pointerStateFrom;
    const std::size_t statesEnd = end < old.boxes.size() ? old.inputs[end - 1].pointerStateFrom : old.pointerStateShown.size();
    const std::size_t statesAt = out.pointerStateShown.size();
    for (std::size_t k = from; k < end; ++k) {
        WidgetInput in = old.inputs[k - 1];
        in.parent = k == from ? parent : in.parent - from + at;
        in.end = in.end - from + at;
        in.pointerStateFrom = in.pointerStateFrom - statesFrom + statesAt;
        out.inputs.push_back(in);
        out.boxes.push_back(old.boxes[k]);
    }
    out.pointerStateShown.insert(out.pointerStateShown.end(), old.pointerStateShown.begin() + statesFrom,
                                 old.pointerStateShown.begin() + statesEnd);
}

// Lays out the children of `node` (box `nodeBox`). With the canvas's last layout `old`, where
// the node had box `oldBox`, a child whose subtree kept its shape, under a box of the same rect
// and place, keeps its boxes (their transforms are brought up to date after).
void LayOutChildren(SceneNode& node, std::size_t nodeBox, const Mat4& canvasWorld, const Mat4& nodeInCanvas,
                    Vec2 min, Vec2 size, float unit, bool portrait, CanvasLayout& out, const CanvasLayout* old,
                    std::size_t oldBox) {
    const bool parentSame = old && oldBox != kNoBox && old->boxes[oldBox].rectMin == min &&
                            old->boxes[oldBox].rectSize == size &&
                            (oldBox == 0 || old->inputs[oldBox - 1].inCanvas == nodeInCanvas);
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        SceneNode& child = *node.Child(i);
        if (!child.ActiveSelf()) continue;
        const std::size_t oldChild = old ? ChildBox(*old, oldBox, child) : kNoBox;
        if (parentSame && oldChild != kNoBox && old->inputs[oldChild - 1].shapeStamp == child.ShapeStamp()) {
            CopySubtree(*old, oldChild, nodeBox, out);
            continue;
        }
        Vec2 childMin = min, childSize = size;
        WidgetInput input;
        input.parent = nodeBox;
        if (auto* rt = child.GetComponent<RectTransform>()) {
            const RectTransform::Placement p = rt->For(portrait);
            Vec2 anchorLow = min + size * p.anchorMin;
            Vec2 anchorHigh = min + size * p.anchorMax;
            childSize = anchorHigh - anchorLow + p.sizeDelta;
            Vec2 pivotAt = anchorLow + (anchorHigh - anchorLow) * p.pivot + p.anchoredPosition;
            childMin = -childSize * p.pivot;
            rt->ApplyLayout(pivotAt * unit, childMin, childSize);
        }
        input.position = child.LocalPosition();
        input.rotation = child.LocalRotation();
        input.scale = child.LocalScale();
        input.inCanvas = nodeInCanvas * child.LocalMatrix();
        input.shapeStamp = child.ShapeStamp();
        input.placeStamp = child.PlaceStamp();
        input.pointerStateFrom = out.pointerStateShown.size();
        out.inputs.push_back(input);
        const std::size_t childBox = out.boxes.size();
        out.boxes.push_back({&child, childMin, childSize, BoxToWorld(canvasWorld, input.inCanvas, unit)});
        NoteWidgetSides(child, out, out.boxes.back());
        LayOutChildren(child, childBox, canvasWorld, input.inCanvas, childMin, childSize, unit, portrait, out, old,
                       oldChild);
        out.inputs[childBox - 1].end = out.boxes.size();
    }
}

bool Moved(const WidgetInput& in, const SceneNode& node) {
    return node.LocalPosition() != in.position || node.LocalRotation() != in.rotation || node.LocalScale() != in.scale;
}

// Puts the boxes where their nodes now are, with the products a full layout makes; their rects
// stay. `canvasMoved`: the canvas's own place changed; `mayHaveMoved`: a node below it may have.
// Returns whether a node below the canvas had moved.
bool MoveBoxes(CanvasLayout& layout, const Mat4& canvasWorld, float unit, bool canvasMoved, bool mayHaveMoved) {
    bool anyMoved = false;
    for (std::size_t i = 0; i < layout.inputs.size(); ++i) {
        WidgetInput& in = layout.inputs[i];
        WidgetBox& box = layout.boxes[i + 1];
        const SceneNode& node = *box.node;
        const bool parentMoved = in.parent != 0 && layout.inputs[in.parent - 1].moved;
        if (!canvasMoved && !parentMoved && node.PlaceStamp() == in.placeStamp) {
            in.moved = false;
            i = in.end - 2;  // on to the box after its subtree (inputs[k] is box k + 1)
            continue;
        }
        in.placeStamp = node.PlaceStamp();
        in.moved = mayHaveMoved && (parentMoved || Moved(in, node));
        anyMoved = anyMoved || in.moved;
        if (in.moved) {
            in.position = node.LocalPosition();
            in.rotation = node.LocalRotation();
            in.scale = node.LocalScale();
            in.inCanvas = (in.parent == 0 ? Mat4(1.0f) : layout.inputs[in.parent - 1].inCanvas) * node.LocalMatrix();
        }
        if (in.moved || canvasMoved)
            box = {box.node, box.rectMin, box.rectSize, BoxToWorld(canvasWorld, in.inCanvas, unit), box.mayCatch};
    }
    return anyMoved;
}

CanvasInputs InputsOf(const Canvas& canvas, const Camera* cam, Vec2 screen) {
    CanvasInputs in;
    in.screen = screen;
    in.renderMode = static_cast<int>(canvas.renderMode);
    in.sortingOrder = canvas.sortingOrder;
    in.referenceResolution = canvas.referenceResolution;
    in.matchWidthOrHeight = canvas.matchWidthOrHeight;
    in.portraitReference = canvas.portraitReferenceResolution.has_value();
    in.portraitReferenceResolution = canvas.portraitReferenceResolution.value_or(Vec2(0, 0));
    in.portraitMatchWidthOrHeight = canvas.portraitMatchWidthOrHeight;
    in.worldSize = canvas.worldSize;
    in.pixelsPerUnit = canvas.pixelsPerUnit;
    in.planeDistance = canvas.planeDistance;
    if (cam) {
        in.camera = cam;
        in.cameraView = {cam->fieldOfView, cam->orthographicSize, cam->orthographic ? 1.0f : 0.0f};
        in.cameraRect = cam->rect;
    }
    return in;
}

Mat4 CameraWorld(const Camera* cam) { return cam ? cam->Node()->LocalToWorld() : Mat4(1.0f); }
std::uint64_t CameraStamp(const Camera* cam) { return cam ? cam->Node()->WorldStamp() : 0; }

// Whether the canvas node and the camera are where the layout last found them.
bool SamePlaces(CanvasLayout& layout, const SceneNode& node, const Camera* cam) {
    const std::uint64_t worldStamp = node.WorldStamp(), cameraStamp = CameraStamp(cam);
    if (worldStamp == layout.worldStamp && cameraStamp == layout.cameraStamp) return true;
    if (layout.world != node.LocalToWorld() || layout.cameraWorld != CameraWorld(cam)) return false;
    layout.worldStamp = worldStamp;
    layout.cameraStamp = cameraStamp;
    return true;
}

// Lays the canvas out again, or only moves its boxes where just transforms changed. Whether a
// box changed.
bool LayOutAgain(Canvas& canvas, CanvasLayout& layout, const CanvasInputs& from, Camera* cam, bool sameShape) {
    SceneNode& node = *canvas.Node();
    const bool sameCanvas = layout.canvas == &canvas && !layout.boxes.empty();
    const Vec2 screen = from.screen;
    const CanvasLayout::Layer lastLayer = layout.layer;
    const bool lastPortrait = layout.portrait;
    layout.canvas = &canvas;
    layout.layer = CanvasLayout::Layer::Front;
    layout.scaleFactor = 1;
    Vec2 size;
    float unit = 1.0f;
    if (canvas.renderMode == Canvas::RenderMode::WorldSpace) {
        layout.layer = CanvasLayout::Layer::World;
        size = canvas.worldSize;
        unit = canvas.pixelsPerUnit > 0 ? 1.0f / canvas.pixelsPerUnit : 1.0f;
    } else if (cam) {
        // Fills the camera's view on a plane in front of it: one screen pixel there is
        // `perPixel` scene units.
        layout.layer = CanvasLayout::Layer::World;
        Vec4 r = cam->PixelRect();
        float d = canvas.planeDistance;
        float worldHeight = cam->orthographic ? 2.0f * cam->orthographicSize : 2.0f * d * cam->HalfFieldTangent();
        float perPixel = r.w > 0 ? worldHeight / r.w : 1.0f;
        layout.scaleFactor = WidgetLayout::ScaleFactor(canvas, {r.z, r.w});
        size = Vec2(r.z, r.w) / layout.scaleFactor;
        SceneNode& camNode = *cam->Node();
        SetWorldPlacement(node, camNode.Position() + camNode.Forward() * d, camNode.Rotation(),
                          layout.scaleFactor * perPixel);
    } else {
        if (canvas.sortingOrder < 0) layout.layer = CanvasLayout::Layer::Backdrop;
        layout.scaleFactor = WidgetLayout::ScaleFactor(canvas, screen);
        size = screen / layout.scaleFactor;
        SetWorldPlacement(node, Vec3(screen * 0.5f, 0.0f), Quat(1, 0, 0, 0), layout.scaleFactor);
    }
    Vec2 min = -size * 0.5f;
    Mat4 world = node.LocalToWorld();
    layout.from = from;
    layout.world = world;
    layout.cameraWorld = CameraWorld(cam);
    layout.worldStamp = node.WorldStamp();
    layout.cameraStamp = CameraStamp(cam);
    Mat4 toWorld = BoxToWorld(world, Mat4(1.0f), unit);
    layout.portrait = canvas.renderMode != Canvas::RenderMode::WorldSpace && size.y > size.x;
    const bool sameFrame = sameCanvas && layout.layer == lastLayer && layout.portrait == lastPortrait &&
                           layout.unit == unit && layout.boxes.front().rectMin == min &&
                           layout.boxes.front().rectSize == size;
    const bool canvasMoved = sameCanvas && layout.boxes.front().toWorld != toWorld;
    if (sameShape && sameFrame) {
        // Transforms are read only when one below the canvas may have moved.
        const bool mayHaveMoved = layout.placeStamp != node.PlaceStamp();
        layout.placeStamp = node.PlaceStamp();
        if (!mayHaveMoved && !canvasMoved) return false;
        if (canvasMoved) layout.boxes.front() = {&node, min, size, toWorld, layout.boxes.front().mayCatch};
        return MoveBoxes(layout, world, unit, canvasMoved, mayHaveMoved) || canvasMoved;
    }
    // What changed shape is laid out again; in the same frame, the rest keeps its boxes.
    CanvasLayout& old = g_previous;
    old.boxes.swap(layout.boxes);
    old.inputs.swap(layout.inputs);
    old.pointerStateShown.swap(layout.pointerStateShown);
    layout.boxes.clear();
    layout.inputs.clear();
    layout.pointerStateShown.clear();
    layout.boxes.push_back({&node, min, size, toWorld});
    NoteWidgetSides(node, layout, layout.boxes.back());
    LayOutChildren(node, 0, world, Mat4(1.0f), min, size, unit, layout.portrait, layout, sameFrame ? &old : nullptr,
                   0);
    if (sameFrame) MoveBoxes(layout, world, unit, canvasMoved, true);
    layout.unit = unit;
    layout.shapeStamp = node.ShapeStamp();
    layout.placeStamp = node.PlaceStamp();
    return true;
}

// Fills `layout` anew, reusing its lists' memory, unless nothing it came from has changed.
// Whether the canvas's boxes were laid out anew (false: it kept last frame's).
bool LayOutCanvas(Canvas& canvas, CanvasLayout& layout, Vec2 screen, std::optional<Camera*>& mainCamera) {
    SceneNode& node = *canvas.Node();
    Camera* cam = nullptr;
    if (canvas.renderMode == Canvas::RenderMode::ScreenSpaceCamera) {
        if (!mainCamera) mainCamera = Camera::Main();
        cam = *mainCamera;
    }
    const bool sameShape = layout.canvas == &canvas && layout.shapeStamp == node.ShapeStamp() && !layout.boxes.empty();
    const CanvasInputs from = InputsOf(canvas, cam, screen);
    // Most frames: neither the canvas, its subtree, the window nor the camera changed.
    if (sameShape && layout.placeStamp == node.PlaceStamp() && layout.from == from && SamePlaces(layout, node, cam))
        return false;
    return LayOutAgain(canvas, layout, from, cam, sameShape);
}

WorldInputs WorldNow(Vec2 screen) { return {SceneNode::StampClock(), World::Get().Version(), screen}; }

// Whether nothing any canvas was laid out from has changed since the last Update: then every
// canvas keeps its layout, and the canvases their order.
bool NothingChanged(Vec2 screen) {
    if (g_laidOutFrom != WorldNow(screen)) return false;
    std::optional<Camera*> mainCamera;
    for (const CanvasLayout& layout : g_canvases) {
        Camera* cam = nullptr;
        if (layout.canvas->renderMode == Canvas::RenderMode::ScreenSpaceCamera) {
            if (!mainCamera) mainCamera = Camera::Main();
            cam = *mainCamera;
        }
        if (!(layout.from == InputsOf(*layout.canvas, cam, screen))) return false;
    }
    return true;
}

// Hierarchy order among equals: canvases are made in it.
bool DrawnBefore(const CanvasLayout& a, const CanvasLayout& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
    return a.canvas->CreationOrder() < b.canvas->CreationOrder();
}
}  // namespace

const Mat4& WidgetBox::ToLocal() const {
    if (!inverted_) {
        toLocal_ = glm::inverse(toWorld);
        inverted_ = true;
    }
    return toLocal_;
}

bool WidgetBox::Contains(Vec2 p) const {
    return p.x >= rectMin.x && p.y >= rectMin.y && p.x <= rectMin.x + rectSize.x && p.y <= rectMin.y + rectSize.y;
}

float WidgetLayout::ScaleFactor(const Canvas& canvas, Vec2 screen) {
    const bool portrait = screen.y > screen.x && canvas.portraitReferenceResolution;
    Vec2 ref = portrait ? *canvas.portraitReferenceResolution : canvas.referenceResolution;
    float match = portrait ? canvas.portraitMatchWidthOrHeight : canvas.matchWidthOrHeight;
    if (ref.x <= 0 || ref.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    float w = std::log2(screen.x / ref.x), h = std::log2(screen.y / ref.y);
    return std::exp2(Lerp(w, h, Clamp01(match)));
}

bool WidgetLayout::Update() {
    // Each canvas keeps its slot of last frame, in drawing order, so a steady frame neither
    // allocates nor moves a layout.
    const Vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    if (NothingChanged(screen)) return false;
    bool changed = false;
    g_laidOut.assign(g_canvases.size(), false);
    std::optional<Camera*> mainCamera;  // looked up for the first canvas that follows it
    for (Canvas* c : Canvas::Active()) {
        if (c->IsPendingDestroy()) continue;
        if (c->nestingClock_ != SceneNode::ShapeClock() || c->nestingClock_ == 0) {
            SceneNode* parent = c->Node()->Parent();
            c->nested_ = parent && parent->GetComponentInParent<Canvas>();
            c->nestingClock_ = SceneNode::ShapeClock();
        }
        if (c->nested_) continue;  // part of an outer canvas
        std::size_t slot = c->layoutSlot_;
        if (slot >= g_canvases.size() || g_canvases[slot].canvas != c) {
            slot = 0;
            while (slot < g_canvases.size() && g_canvases[slot].canvas != c) ++slot;
        }
        if (slot == g_canvases.size()) {
            g_canvases.push_back(Spare());
            g_laidOut.push_back(false);
        }
        g_laidOut[slot] = true;
        if (LayOutCanvas(*c, g_canvases[slot], screen, mainCamera)) {
            changed = true;
            ++g_canvasesRedone;
            g_canvases[slot].changedAt = g_generation + 1;
        }
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < g_canvases.size(); ++i)
        if (!g_laidOut[i]) {
            KeepSpare(std::move(g_canvases[i]));
        } else {
            if (kept != i) g_canvases[kept] = std::move(g_canvases[i]);
            ++kept;
        }
    changed = changed || kept != g_canvases.size();
    g_canvases.resize(kept);
    // A few canvases, nearly always in order already: an insertion sort.
    for (std::size_t i = 1; i < kept; ++i)
        for (std::size_t j = i; j > 0 && DrawnBefore(g_canvases[j], g_canvases[j - 1]); --j) {
            std::swap(g_canvases[j], g_canvases[j - 1]);
            changed = true;
        }
    for (std::size_t i = 0; i < kept; ++i) g_canvases[i].canvas->layoutSlot_ = i;
    if (changed) ++g_generation;
    g_laidOutFrom = WorldNow(screen);
    return changed;
}

std::uint64_t WidgetLayout::Generation() { return g_generation; }
long WidgetLayout::CanvasesRedone() { return g_canvasesRedone; }

const std::vector<CanvasLayout>& WidgetLayout::Canvases() { return g_canvases; }

void WidgetLayout::Reset() {
    for (CanvasLayout& layout : g_canvases) KeepSpare(std::move(layout));
    g_canvases.clear();
    g_laidOutFrom.reset();
    ++g_generation;
    g_canvasesRedone = 0;
}

}  // namespace dm
