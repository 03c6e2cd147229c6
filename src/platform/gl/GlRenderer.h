#pragma once
// Draws the loaded scenes as behaviours left them, once a frame:
//   for each enabled camera, in increasing depth, in its viewport: clear (and draw the
//   backdrop canvases if it cleared the colour); opaque meshes; then,
//   far to near, transparent and additive meshes, lines, particles, 3D text labels and the
//   canvases placed in the world;
//   then the screen canvases over everything; then (RenderGui) the GUI pass's draws.
#include <memory>
#include <string>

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
    void RenderGui(int width, int height);
    // Draw calls of the last frame.
    int DrawCalls() const { return batch_.DrawCalls() + meshes_.DrawCalls(); }

private:
    void DrawCamera(Camera& camera, int width, int height);
    void DrawScreenCanvases(CanvasLayout::Layer layer, int width, int height);

    QuadBatch batch_;
    MeshDrawer meshes_;
    std::unique_ptr<GlTextureCache> textures_;
    std::unique_ptr<TextDrawer> text_;
    std::unique_ptr<WidgetDrawer> widgets_;
};

}  // namespace dm
