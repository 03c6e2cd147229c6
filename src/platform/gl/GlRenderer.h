#pragma once
// Draws the loaded scenes as behaviours left them, once a frame:
//   for each enabled camera, in increasing depth, in its viewport: clear (and draw the
//   backdrop canvases if it cleared the colour); opaque meshes; then,
//   far to near, transparent and additive meshes, lines, particles, 3D text labels and the
//   canvases placed in the world;
//   then the screen canvases over everything; then (RenderGui) the GUI pass's draws.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/WidgetLayout.h"
#include "platform/gl/GlTextureCache.h"
#include "platform/gl/MeshDrawer.h"
#include "platform/gl/QuadBatch.h"
#include "platform/gl/TextDrawer.h"
#include "platform/gl/WidgetDrawer.h"

namespace dm {

class Camera;

class GlRenderer {
public:
    // Needs a current GL context; false with a message when a shader does not build.
    bool Init(bool es, std::string& error);
    void Render(int width, int height);
    // The GUI pass's draws; then, when asked (KeptFrame), the frame's picture is kept.
    void RenderGui(int width, int height);
    // Draw calls of the last frame.
    int DrawCalls() const { return batch_.DrawCalls() + meshes_.DrawCalls(); }

private:
    // What a camera sees from, for the drawables it draws.
    struct View {
        View(const Camera& camera, float viewportHeight);
        View(const View&) = delete;  // pixelsPerUnit reads this one
        // Distance in front of the camera.
        float Depth(const Vec3& p) const;
        const Camera& camera;
        Vec3 eye, forward, right, up;
        Mat4 viewProjection;
        // Viewport pixels per scene unit at a point, for text crisp at the size it shows.
        std::function<float(const Vec3&)> pixelsPerUnit;
    };
    // A drawable that blends with what is behind it, drawn far to near.
    struct Blended {
        float depth;
        std::function<void()> draw;
        int order = 0;  // a world canvas's or a label's sortingOrder: raised above 0, drawn over the rest
    };

    void DrawCamera(Camera& camera, int width, int height);
    void DrawGui(int width, int height);
    void DrawScreenCanvases(CanvasLayout::Layer layer, int width, int height);
    // One function per kind of drawable: each draws it, or adds it to `later` when it blends.
    void DrawOpaqueMeshes(const View& view, std::vector<Blended>& later);
    void CollectLines(const View& view, std::vector<Blended>& later);
    void CollectParticles(const View& view, std::vector<Blended>& later);
    void CollectLabels(const View& view, std::vector<Blended>& later);
    void CollectWorldCanvases(const View& view, std::vector<Blended>& later);

    QuadBatch batch_;
    MeshDrawer meshes_;
    std::unique_ptr<GlTextureCache> textures_;
    std::unique_ptr<TextDrawer> text_;
    std::unique_ptr<WidgetDrawer> widgets_;
};

}  // namespace dm
