#pragma once
// Draws the widgets of one laid-out canvas, in its drawing order: images (simple, nine-slice,
// horizontally filled, aspect kept), then texts, of each node.
#include <functional>

#include "platform/ui/WidgetLayout.h"
#include "platform/gl/GlTextureCache.h"
#include "platform/gl/QuadBatch.h"
#include "platform/gl/TextDrawer.h"

namespace dm {

class Image;
class Text;

class WidgetDrawer {
public:
    WidgetDrawer(QuadBatch& batch, TextDrawer& text, GlTextureCache& textures)
        : batch_(batch), text_(text), textures_(textures) {}

    // `pixelsPerWorldUnit` says how many screen pixels a world unit covers at a point (1 for
    // overlays, whose world is the screen), so texts are rasterised at the size they show.
    void Draw(const CanvasLayout& canvas, const std::function<float(const Vec3&)>& pixelsPerWorldUnit);

    // How a text of a canvas is laid out where its box shows `pixelsPerUnit` window pixels per
    // canvas unit: its style in the pixels of the layout, and `layoutPerUnit`, those pixels per
    // canvas unit (the window's for overlays; for the rest a raster size of a few steps only,
    // drawn scaled to the true size). False when nothing is drawn. The layout report uses it too.
    // The player's text size grows a text as far as its rectangle holds it, never below its
    // own size; then the canvas's smallest size applies.
    // The layouts it tries are kept in `layouts`, so a steady text is fitted once.
    static bool StyleFor(const Text& text, const CanvasLayout& canvas, const WidgetBox& box, float pixelsPerUnit,
                         TextLayoutCache& layouts, TextStyle& style, float& layoutPerUnit);

private:
    void DrawImage(const Image& image, const WidgetBox& box);
    void DrawText(const Text& text, const CanvasLayout& canvas, const WidgetBox& box, float pixelsPerUnit);
    // A rectangle of canvas units showing the part uvMin..uvMax (of the picture, v = 0 at its top).
    void Rect(const GlTextureCache::Region& picture, const Mat4& m, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax,
              const Rgba& color);

    QuadBatch& batch_;
    TextDrawer& text_;
    GlTextureCache& textures_;
};

}  // namespace dm
