/*
 * Lists the texts visible in the current frame and writes them as JSON lines. ShownTexts makes one
 * layout cache over the two shared faces and hands it first to the widget pass, then to the label
 * pass, both appending to the same vector. Each pass lays a text out in raster pixels, takes the
 * extent of its visible glyphs, scales that to window pixels and drops what falls wholly outside
 * the window. The canvases and the main camera are read as they stand, so the frame's widget
 * layout must come first.
 */
#include "app/LayoutReport.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/gl/Font.h"
#include "platform/gl/TextDrawer.h"
#include "platform/gl/TextLayoutCache.h"
#include "platform/gl/WidgetDrawer.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/TextLabel3D.h"
#include "platform/scene/SceneNode.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetLayout.h"

namespace dm {
namespace {

struct Fonts {
    std::unique_ptr<Font> regular, bold;
};

// The renderer's faces, read once: the report lays texts out as the renderer does.
const Fonts& GameFonts() {
    static const Fonts fonts = [] {
        std::string error;
        Fonts f;
        f.regular = Font::Load(Font::kRegular, error);
        f.bold = Font::Load(Font::kBold, error);
        return f;
    }();
    return fonts;
}

std::string PathOf(const SceneNode* n) {
    std::string path = n->Name();
    for (const SceneNode* p = n->Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

// The rectangle the laid-out glyphs cover, in the layout's pixels (y up), and their smallest size.
struct Ink {
    // Starts inside out, so the first glyph counted sets both corners, and Empty stays true when
    // none was.
    Vec2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
    float px = 1e9f;
    bool Empty() const { return min.x > max.x; }
};

Ink InkOf(const TextLayout& layout) {
    const Fonts& fonts = GameFonts();
    Ink ink;
    for (const LaidGlyph& g : layout.glyphs) {
        if (g.color.a <= 0.01f) continue;
        const Font& font = g.bold ? *fonts.bold : *fonts.regular;
        ink.min = glm::min(ink.min, Vec2{g.pen.x, g.pen.y + font.Descent(g.size)});
        ink.max = glm::max(ink.max, Vec2{g.pen.x + font.Advance(g.codepoint, g.size), g.pen.y + font.Ascent(g.size)});
        // A space widens the rectangle but has no say in the smallest size.
        if (g.codepoint != ' ') ink.px = std::min(ink.px, g.size);
    }
    return ink;
}

// Positions on a screen-pixel canvas already are window pixels; others go through the main camera,
// which the caller must have checked for null.
Vec2 OnScreen(const CanvasLayout& canvas, const Vec3& world) {
    if (canvas.InScreenPixels()) return Vec2(world);
    return Vec2(Camera::Main()->WorldToScreenPoint(world));
}

bool OnTheScreen(const ShownText& t) {
    return t.w > 0 && t.h > 0 && t.x < static_cast<float>(Screen::Width()) && t.y < static_cast<float>(Screen::Height()) &&
           t.x + t.w > 0 && t.y + t.h > 0;
}

void AddWidgetTexts(TextLayoutCache& layouts, std::vector<ShownText>& out) {
    const auto& canvases = WidgetLayout::Canvases();
    for (std::size_t c = 0; c < canvases.size(); ++c) {
        const CanvasLayout& canvas = canvases[c];
        if (!canvas.InScreenPixels() && !Camera::Main()) continue;
        for (const WidgetBox& box : canvas.boxes) {
            const Text* text = box.node->GetComponent<Text>();
            if (!text || !text->IsActiveAndEnabled() || text->text.empty() || text->color.a <= 0.01f) continue;
            // Window pixels per canvas unit where the box is, up its own vertical.
            const Vec2 origin = OnScreen(canvas, Vec3(box.toWorld * Vec4(box.rectMin, 0, 1)));
            const float pixels = glm::length(OnScreen(canvas, Vec3(box.toWorld * Vec4(box.rectMin + Vec2{0, 1}, 0, 1))) - origin);
            TextStyle style;
            float k = 0;
            if (!WidgetDrawer::StyleFor(*text, canvas, box, pixels, layouts, style, k)) continue;
            // k is raster pixels per canvas unit: the box is scaled up by it here, and the ink's
            // corners are divided by it below, because toWorld takes canvas units.
            Ink ink = InkOf(layouts.Get(text->text, style, box.rectMin * k, box.rectSize * k));
            if (ink.Empty()) continue;
            // With pixels 1.5 and k 2, a glyph laid out at 40 is reported as 30.
            ink.px *= pixels / k;  // the raster's pixels to the window's
            Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
            // All four corners are projected, since a turned or tilted box can put any of them
            // outermost; lo and hi become the upright rectangle around them.
            for (Vec2 corner : {ink.min, ink.max, Vec2{ink.min.x, ink.max.y}, Vec2{ink.max.x, ink.min.y}}) {
                Vec2 p = OnScreen(canvas, Vec3(box.toWorld * Vec4(corner / k, 0, 1)));
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
            ShownText t{PathOf(box.node), text->text, lo.x, lo.y, hi.x - lo.x, hi.y - lo.y, ink.px,
                        canvas.InScreenPixels(), static_cast<int>(c)};
            if (OnTheScreen(t)) out.push_back(std::move(t));
        }
    }
}

void AddLabels(TextLayoutCache& layouts, std::vector<ShownText>& out) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Fonts& fonts = GameFonts();
    const Vec3 up = camera->Node()->Up();
    for (TextLabel3D* label : World::Get().FindObjectsOfType<TextLabel3D>()) {
        if (label->text.empty() || label->fontSize <= 0 || label->color.a <= 0.01f) continue;
        const Vec3 at = label->Node()->Position();
        const Vec3 seen = camera->WorldToScreenPoint(at);
        if (seen.z <= 0) continue;  // behind the camera
        const float line = label->fontSize * TextLabel3D::kLineHeightPerFontSize * std::fabs(label->Node()->LossyScale().y);
        // The font size whose line is that high: a line of 0.5 in a face with 1.25 per unit of
        // size gives an em of 0.4.
        const float em = line / fonts.regular->LineHeight(1.0f);
        // The em is measured along the camera's up, not the label's, so a label's own tilt does
        // not shrink its text.
        const float authored = glm::length(Vec2(camera->WorldToScreenPoint(at + up * em)) - Vec2(seen));
        if (authored <= 1e-3f) continue;
        const float pixels = label->DrawnPixels(authored);
        TextStyle style;
        style.size = TextDrawer::QuantisedSize(pixels);
        style.color = label->color;
        style.alignment = label->alignment;
        style.sizeTagScale = style.size / label->fontSize;
        // Laid out around a zero origin, so the ink is an offset from the label's projected
        // position, which is added below.
        const Ink ink = InkOf(layouts.Get(label->text, style, {0, 0}, {0, 0}));
        if (ink.Empty()) continue;
        // With pixels 33 and a layout at 32 the scale is 1.03125, and ink 64 wide is reported as
        // 66.
        const float scale = pixels / style.size;  // the renderer draws the quantised layout at the true size
        ShownText t{PathOf(label->Node()), label->text, seen.x + ink.min.x * scale, seen.y + ink.min.y * scale,
                    (ink.max.x - ink.min.x) * scale, (ink.max.y - ink.min.y) * scale, ink.px * scale, false, -1};
        if (OnTheScreen(t)) out.push_back(std::move(t));
    }
}

}  // namespace

std::vector<ShownText> ShownTexts() {
    std::vector<ShownText> out;
    const Fonts& fonts = GameFonts();
    TextLayoutCache layouts(*fonts.regular, *fonts.bold);
    AddWidgetTexts(layouts, out);
    AddLabels(layouts, out);
    return out;
}

bool WriteLayoutReport(const std::string& path, std::string& error) {
    std::ofstream file(path, std::ios::trunc);
    if (!file) {
        error = "cannot write the layout report " + path;
        return false;
    }
    // Rounded in double, so 12.34 is written as 12.3 without the stray digits of a widened float.
    auto round = [](float v) { return std::round(static_cast<double>(v) * 10.0) / 10.0; };
    for (const ShownText& t : ShownTexts()) {
        nlohmann::ordered_json line = {{"node", t.node}, {"text", t.text}, {"x", round(t.x)}, {"y", round(t.y)},
                               {"w", round(t.w)}, {"h", round(t.h)}, {"px", round(t.px)}};
        // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
        file << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    }
    // Buffered lines may fail only when flushed, and a failure of an earlier write is still set on
    // the stream, so this one test covers them all.
    if (!file.flush()) {
        error = "cannot write the layout report " + path;
        return false;
    }
    return true;
}

}  // namespace dm
