/*
 * Draws a canvas's images and texts as quads, box by box in list order. Images become one
 * rectangle, a partly filled one or nine slices, all sent through Rect. Texts first get a pixel
 * size from StyleFor, are laid out at that size through the shared layout cache, and are then
 * scaled back to canvas units by the transform.
 */
#include "platform/gl/WidgetDrawer.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/Text.h"
#include "platform/render/Texture.h"

namespace dm {
namespace {
// A transform that moves and scales by exactly one pixel per unit, without turning.
bool PixelAligned(const Mat4& m) {
    auto near = [](float a, float b) { return std::fabs(a - b) < 1e-4f; };
    return near(m[0][0], 1) && near(m[0][1], 0) && near(m[1][0], 0) && near(m[1][1], 1);
}
}  // namespace

// The uv arguments count from the picture's top, so uvMin.y goes with max.y and uvMax.y with
// min.y. The region's Uv then maps them into the part of the texture in use.
void WidgetDrawer::Rect(const GlTextureCache::Region& r, const Mat4& m, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax,
                        const Rgba& color) {
    Rgba c = color * r.tint;
    BatchVertex q[4] = {{Vec3(m * Vec4(min.x, min.y, 0, 1)), r.Uv({uvMin.x, uvMax.y}), c},
                        {Vec3(m * Vec4(max.x, min.y, 0, 1)), r.Uv({uvMax.x, uvMax.y}), c},
                        {Vec3(m * Vec4(max.x, max.y, 0, 1)), r.Uv({uvMax.x, uvMin.y}), c},
                        {Vec3(m * Vec4(min.x, max.y, 0, 1)), r.Uv({uvMin.x, uvMin.y}), c}};
    batch_.Quad(r.texture, BlendKind::Alpha, q);
}

void WidgetDrawer::DrawImage(const Image& image, const WidgetBox& box) {
    Rgba color = image.color * image.tint;
    if (color.a <= 0) return;
    const Texture* sprite = image.sprite;
    GlTextureCache::Region tex = textures_.Of(sprite);
    Vec2 min = box.rectMin, max = box.rectMin + box.rectSize;
    Vec2 uvMin(0, 0), uvMax(1, 1);
    if ((image.preserveAspect || image.cropToFill) && sprite && sprite->width > 0 && sprite->height > 0 &&
        box.rectSize.x > 0 && box.rectSize.y > 0) {
        float aspect = static_cast<float>(sprite->width) / static_cast<float>(sprite->height);
        float boxAspect = box.rectSize.x / box.rectSize.y;
        if (image.cropToFill) {
            // Keep the middle of the picture that has the rectangle's proportions.
            Vec2 keep = boxAspect > aspect ? Vec2(1, aspect / boxAspect) : Vec2(boxAspect / aspect, 1);
            uvMin = (Vec2(1) - keep) * 0.5f;
            uvMax = uvMin + keep;
        } else {
            // The rectangle shrinks instead and stays centred: a square picture in a 200 x 100 box
            // is drawn 100 wide, starting 50 in.
            Vec2 size = box.rectSize;
            if (boxAspect > aspect) size.x = size.y * aspect;
            else size.y = size.x / aspect;
            min = box.rectMin + (box.rectSize - size) * 0.5f;
            max = min + size;
        }
    }
    if (image.type == Image::Kind::Filled) {
        float f = Clamp01(image.fillAmount);
        if (f <= 0) return;
        // Rectangle and coordinates are cut by the same fraction, so the picture is revealed and
        // not squeezed: a fill of 0.25 on a width of 200 draws 50 units with u from 0 to 0.25.
        if (image.fillOrigin == Image::FillOrigin::Left) Rect(tex, box.toWorld, min, {Lerp(min.x, max.x, f), max.y}, {0, 0}, {f, 1}, color);
        else Rect(tex, box.toWorld, {Lerp(max.x, min.x, f), min.y}, max, {1 - f, 0}, {1, 1}, color);
        return;
    }
    // Border is left, bottom, right, top in x, y, z, w. It is non-zero only when there is a
    // sprite, which the slicing below relies on to read the sprite's size.
    Vec4 border = sprite && image.type == Image::Kind::Sliced ? sprite->border : Vec4(0);
    if (border == Vec4(0)) {
        Rect(tex, box.toWorld, min, max, uvMin, uvMax, color);
        return;
    }
    // Nine slices: corners keep their size (shrunk together when the rectangle is smaller).
    Vec2 size = max - min;
    // One factor for both axes keeps the corners in proportion: borders of 20 + 20 in a width of
    // 30 give 0.75. The small minimum avoids dividing by zero when an axis has no border.
    float shrink = std::min({1.0f, size.x / std::max(1e-3f, border.x + border.z), size.y / std::max(1e-3f, border.y + border.w)});
    float left = border.x * shrink, bottom = border.y * shrink, right = border.z * shrink, top = border.w * shrink;
    float w = static_cast<float>(sprite->width), h = static_cast<float>(sprite->height);
    const float xs[4] = {min.x, min.x + left, max.x - right, max.x};
    const float ys[4] = {min.y, min.y + bottom, max.y - top, max.y};
    // Texture cuts use the unshrunk border, so a shrunk corner still shows all of its picture.
    const float us[4] = {0, border.x / w, 1 - border.z / w, 1};
    const float vs[4] = {1, 1 - border.y / h, border.w / h, 0};  // v = 0 is the picture's top
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Slices without area are skipped, such as the middle column when the side borders
            // take up the whole width.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            // The v list falls as y rises, so the upper edge j + 1 supplies the smaller v.
            Rect(tex, box.toWorld, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j + 1]}, {us[i + 1], vs[j]}, color);
        }
}

namespace {
// Whether a text at `size` canvas units fits its box, at k layout pixels per unit.
bool Fits(const Text& text, const WidgetBox& box, float size, float k, TextLayoutCache& layouts) {
    TextStyle style;
    style.size = size * k;
    style.bold = text.bold;
    style.wrapWidth = box.rectSize.x * k;
    style.sizeTagScale = k * size / static_cast<float>(text.fontSize);
    // Only the extent matters here, so the box sits at the origin. Trial layouts go through the
    // cache, so repeating the same fit in later frames costs lookups only.
    const Vec2 extent = layouts.Get(text.text, style, {0, 0}, box.rectSize * k).extent;
    // Half a pixel of slack keeps rounding from rejecting a text that just fits.
    return extent.x <= box.rectSize.x * k + 0.5f && extent.y <= box.rectSize.y * k + 0.5f;
}

// The largest size from `own` to `wanted` at which the text fits its box (`own` if none does).
float GrownToFit(const Text& text, const WidgetBox& box, float own, float wanted, float k, TextLayoutCache& layouts) {
    if (wanted <= own || Fits(text, box, wanted, k, layouts)) return wanted;
    float lo = own, hi = wanted;
    // Five halvings narrow the gap to 1/32. From 20 to 52 with a true limit of 30, the trials 36,
    // 28, 32, 30 and 31 end at 30. Only sizes that fit raise lo, so the result never is a size
    // found too large.
    for (int step = 0; step < 5; ++step) {
        const float mid = 0.5f * (lo + hi);
        (Fits(text, box, mid, k, layouts) ? lo : hi) = mid;
    }
    return lo;
}
}  // namespace

// Takes k as screen pixels per canvas unit and returns layout pixels per unit in layoutPerUnit,
// which differs once the size is quantised. False means there is nothing to draw, and the outputs
// are then not to be used.
bool WidgetDrawer::StyleFor(const Text& text, const CanvasLayout& canvas, const WidgetBox& box, float k,
                            TextLayoutCache& layouts, TextStyle& style, float& layoutPerUnit) {
    const float own = static_cast<float>(text.fontSize);
    float size = text.ShownSize(canvas.canvas->renderMode != Canvas::RenderMode::WorldSpace);
    if (text.text.empty() || text.color.a <= 0 || k <= 0 || size <= 0) return false;
    size = GrownToFit(text, box, own, size, k, layouts);
    const float drawn = text.DrawnPixels(size * k, canvas.canvas->minTextPoints);
    if (drawn <= 0) return false;
    const float em = drawn / k;  // canvas units, grown to the smallest size
    // In the world a text's size on screen changes as it moves: rasterise at a few sizes only.
    if (!canvas.InScreenPixels()) k = TextDrawer::QuantisedSize(drawn) / em;
    // With em 0.5 and 27 drawn pixels, the quantised size 28 makes k 56, so the layout is 28
    // pixels high per em. The wrap width uses the same k, so lines break in proportion.
    style.size = em * k;
    style.bold = text.bold;
    style.color = text.color;
    style.alignment = text.alignment;
    style.wrapWidth = box.rectSize.x * k;
    style.sizeTagScale = k * em / own;
    layoutPerUnit = k;
    return true;
}

void WidgetDrawer::DrawText(const Text& text, const CanvasLayout& canvas, const WidgetBox& box, float k) {
    TextStyle style;
    // k goes in by value and comes back through the last argument as the layout scale; the box and
    // the matrix below must both use the new one.
    if (!StyleFor(text, canvas, box, k, text_.Layouts(), style, k)) return;
    const TextLayout& layout = text_.Layout(text.text, style, box.rectMin * k, box.rectSize * k);
    Mat4 m = glm::scale(box.toWorld, Vec3(1.0f / k, 1.0f / k, 1.0f / k));
    // Snapping needs the scale by 1 / k to cancel the box's own scale; a turned or stretched text
    // keeps its exact corners.
    bool snap = canvas.InScreenPixels() && PixelAligned(m);
    if (text.shadow) {
        Rgba shade{0, 0, 0, 0.55f * text.color.a};
        // The shadow goes down and half as far to the right, growing with the text: size 28 gives
        // d = 2, so 1 right and 2 down. It is drawn first so that the text covers it.
        float d = std::max(1.0f, std::round(0.06f * style.size));
        text_.Draw(layout, m, snap, {d * 0.5f, -d}, &shade);
    }
    text_.Draw(layout, m, snap);
}

void WidgetDrawer::Draw(const CanvasLayout& canvas, const std::function<float(const Vec3&)>& pixelsPerWorldUnit) {
    for (const WidgetBox& box : canvas.boxes) {
        for (auto& component : box.node->Components()) {
            if (!component->Enabled()) continue;
            if (auto* image = dynamic_cast<const Image*>(component.get())) DrawImage(*image, box);
            else if (auto* text = dynamic_cast<const Text*>(component.get())) {
                Vec3 at(box.toWorld[3]);
                // The length of the box's y axis is world units per canvas unit; times pixels per
                // world unit at the box's position, it gives screen pixels per canvas unit. An
                // axis of 0.01 at 100 pixels gives 1.
                float k = glm::length(Vec3(box.toWorld[1])) * pixelsPerWorldUnit(at);
                DrawText(*text, canvas, box, k);
            }
        }
    }
}

}  // namespace dm
