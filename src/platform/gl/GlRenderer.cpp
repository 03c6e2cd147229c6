/*
 * Draws a frame by gathering the world's drawables for each camera and sending them through one
 * quad batch and one mesh drawer that share a texture cache. Init has to succeed first, because it
 * creates the cache, text drawer and widget drawer the other methods use. DrawCamera builds a
 * View, draws opaque meshes at once and collects the rest as closures in one list, which it sorts
 * and runs. Those closures refer to the View and to the current canvas layouts, so they must run
 * before DrawCamera returns. RenderGui then draws over what Render left in the frame.
 */
#include "platform/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Gui.h"
#include "platform/render/KeptFrame.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/base/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextLabel3D.h"
#include "platform/ui/WidgetLayout.h"
#include "platform/scene/World.h"
#include "platform/gl/LineBand.h"

namespace dm {
namespace {
Mat4 PixelProjection(int w, int h) {
    // The origin is the bottom-left corner with y up, one unit per pixel.
    return glm::ortho(0.0f, static_cast<float>(w), 0.0f, static_cast<float>(h), -10000.0f, 10000.0f);
}

BlendKind BlendOf(const Material* m) {
    return m && m->blend == Material::BlendMode::Additive ? BlendKind::Additive : BlendKind::Alpha;
}

Rgba ColorOf(const Material* m) { return m ? m->color : Rgba{1, 1, 1, 1}; }

std::vector<Light*> Lights() {
    std::vector<Light*> lights = World::Get().FindObjectsOfType<Light>();
    // Directional lights first: they light everything; point lights only their surroundings.
    std::stable_sort(lights.begin(), lights.end(), [](Light* a, Light* b) {
        return a->type == Light::Kind::Directional && b->type != Light::Kind::Directional;
    });
    // Cut only after the sort, so that point lights are dropped before directional ones. Which
    // point lights go depends on the order they were found in, not on distance.
    if (lights.size() > MeshDrawer::kMaxLights) lights.resize(MeshDrawer::kMaxLights);
    return lights;
}
}  // namespace

bool GlRenderer::Init(bool es, std::string& error) {
    // On failure the cache and both drawers stay null, so Render must not be called.
    if (!batch_.Init(es, error) || !meshes_.Init(es, error)) return false;
    textures_ = std::make_unique<GlTextureCache>();
    batch_.SetCoverageTexture(textures_->Atlas().Texture());
    std::vector<std::string> fontErrors;
    text_ = std::make_unique<TextDrawer>(batch_, textures_->Atlas(), fontErrors);
    // Font errors are logged but do not make Init fail.
    for (auto& e : fontErrors) Log::Error(e);
    widgets_ = std::make_unique<WidgetDrawer>(batch_, *text_, *textures_);
    return true;
}

void GlRenderer::Render(int width, int height) {
    batch_.ResetCounters();
    meshes_.ResetCounters();
    textures_->ForgetDestroyed();
    text_->BeginFrame();
    // Later passes read Canvases(), and world canvas closures keep pointers into it, so layouts
    // are updated before any camera draws.
    WidgetLayout::Update();
    // glClear obeys the scissor and the depth mask; either one left over from earlier drawing
    // could leave part of the frame uncleared.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    std::vector<Camera*> cameras = World::Get().FindObjectsOfType<Camera>();
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    // Backdrops are otherwise drawn by a camera that clears its colour, so without cameras they
    // have to be drawn here.
    if (cameras.empty()) DrawScreenCanvases(CanvasLayout::Layer::Backdrop, width, height);
    for (Camera* c : cameras) DrawCamera(*c, width, height);
    // DrawCamera leaves its scissor on, which would cut the front canvases to the last camera's
    // rectangle.
    glDisable(GL_SCISSOR_TEST);
    DrawScreenCanvases(CanvasLayout::Layer::Front, width, height);
}

void GlRenderer::DrawScreenCanvases(CanvasLayout::Layer layer, int width, int height) {
    // Covers the whole target even when a camera asks for the backdrop; that camera's scissor
    // still trims the result to its rectangle.
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    batch_.Begin(PixelProjection(width, height));
    for (const CanvasLayout& c : WidgetLayout::Canvases())
        if (c.layer == layer) widgets_->Draw(c, [](const Vec3&) { return 1.0f; });
    batch_.Flush();
}

// The frame is kept even when there are no GUI draws, since the early return in DrawGui ends only
// that method.
void GlRenderer::RenderGui(int width, int height) {
    DrawGui(width, height);
    // Copied on the GPU: reading a phone's frame back would stall the last frame for tens of ms.
    if (KeptFrame::Requested())
        if (Texture* kept = KeptFrame::Store(width, height); kept && !textures_->CopyFrame(*kept)) KeptFrame::Drop();
}

void GlRenderer::DrawGui(int width, int height) {
    const auto& draws = Gui::Draws();
    if (draws.empty()) return;
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    batch_.Begin(PixelProjection(width, height));
    // Used to flip y: with a height of 600, a rectangle at y 10 and 20 high spans 570 to 590 from
    // the bottom.
    float h = static_cast<float>(height);
    for (const GuiDraw& d : draws) {
        // GUI rectangles count rows from the top.
        float x0 = d.rect.x, x1 = d.rect.x + d.rect.z, y1 = h - d.rect.y, y0 = h - d.rect.y - d.rect.w;
        GlTextureCache::Region r = textures_->Of(d.texture);
        Rgba c = d.tint * r.tint;
        BatchVertex q[4] = {{{x0, y0, 0}, r.Uv({0, 1}), c},
                            {{x1, y0, 0}, r.Uv({1, 1}), c},
                            {{x1, y1, 0}, r.Uv({1, 0}), c},
                            {{x0, y1, 0}, r.Uv({0, 0}), c}};
        batch_.Quad(r.texture, BlendKind::Alpha, q);
    }
    batch_.Flush();
}

void GlRenderer::DrawCamera(Camera& cam, int width, int height) {
    Vec4 r = cam.PixelRect();
    if (r.z <= 0 || r.w <= 0) return;
    auto rx = static_cast<GLint>(std::lround(r.x)), ry = static_cast<GLint>(std::lround(r.y));
    auto rw = static_cast<GLsizei>(std::lround(r.z)), rh = static_cast<GLsizei>(std::lround(r.w));
    glViewport(rx, ry, rw, rh);
    // glClear ignores the viewport, so the scissor is what confines this camera's clear to its own
    // rectangle.
    glScissor(rx, ry, rw, rh);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (cam.clearColor) {
        const Rgba& bg = cam.backgroundColor;
        glClearColor(bg.r, bg.g, bg.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        DrawScreenCanvases(CanvasLayout::Layer::Backdrop, width, height);
        // Drawing the backdrop set the viewport to the whole target.
        glViewport(rx, ry, rw, rh);
    } else {
        // Colour stays so that earlier cameras show through, while their depth goes so that it
        // cannot hide this camera's drawables.
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    const View view(cam, r.w);
    // The view mirrors the world's left-handed axes, which turns front faces clockwise.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    meshes_.Begin(view.viewProjection, view.eye, Lights());

    std::vector<Blended> later;
    DrawOpaqueMeshes(view, later);
    CollectLines(view, later);
    CollectParticles(view, later);
    CollectLabels(view, later);
    CollectWorldCanvases(view, later);

    // Order outranks depth: a label of order 1 at depth 50 is drawn after a mesh of order 0 at
    // depth 2. Full ties keep the order of the collecting calls above.
    std::stable_sort(later.begin(), later.end(), [](const Blended& a, const Blended& b) {
        return a.order != b.order ? a.order < b.order : a.depth > b.depth;
    });
    // Blended drawables are tested against opaque depth but do not write their own, so one does
    // not cut holes in another.
    glDepthMask(GL_FALSE);
    batch_.Begin(view.viewProjection);
    for (auto& item : later) item.draw();
    batch_.Flush();
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
}

GlRenderer::View::View(const Camera& cam, float viewportHeight) : camera(cam) {
    const SceneNode& node = *cam.Node();
    eye = node.Position();
    forward = node.Forward();
    right = node.Right();
    up = node.Up();
    viewProjection = cam.ProjectionMatrix() * cam.ViewMatrix();
    pixelsPerUnit = [this, viewportHeight](const Vec3& p) {
        const float halfView = camera.orthographic ? camera.orthographicSize : camera.HalfFieldTangent();
        // Perspective example: 600 pixels high, tangent 0.5 and depth 10 give 600 / (2 * 0.5 * 10)
        // = 60 pixels per unit. Clamping to the near plane keeps the divisor from reaching zero or
        // below for points beside or behind the eye.
        float d = camera.orthographic ? 1.0f : std::max(Depth(p), camera.nearClipPlane);
        return viewportHeight / (2.0f * halfView * d);
    };
}

// Measured along the view direction, not straight to the eye; negative behind the camera.
float GlRenderer::View::Depth(const Vec3& p) const { return glm::dot(p - eye, forward); }

// Opaque meshes are drawn at once; the others wait for their turn far to near.
void GlRenderer::DrawOpaqueMeshes(const View& view, std::vector<Blended>& later) {
    std::vector<const MeshRenderer*> opaque;
    for (MeshRenderer* m : World::Get().FindObjectsOfType<MeshRenderer>()) {
        const Material* mat = m->ActiveMaterial();
        // A mesh without a material counts as opaque.
        if (!mat || mat->blend == Material::BlendMode::Opaque) opaque.push_back(m);
        else later.push_back({view.Depth(m->Node()->Position()), [this, m] {
                                  // Quads still in the batch come earlier in the order, so they
                                  // must be drawn before this mesh, which bypasses the batch.
                                  batch_.Flush();
                                  meshes_.Draw({m}, *textures_);
                              }});
    }
    meshes_.Draw(opaque, *textures_);
}

void GlRenderer::CollectLines(const View& view, std::vector<Blended>& later) {
    for (LineRenderer* line : World::Get().FindObjectsOfType<LineRenderer>()) {
        if (line->positions.size() < 2) continue;
        // The whole line is sorted by its first point, whatever its length.
        Vec3 mid = line->useWorldSpace ? line->positions[0] : line->Node()->TransformPoint(line->positions[0]);
        later.push_back({view.Depth(mid), [this, &view, line] {
                             const bool ortho = view.camera.orthographic;
                             GlTextureCache::Region r = textures_->Of(line->material ? line->material->texture : nullptr);
                             std::vector<BatchVertex> band = LineBand::Build(*line, ortho ? view.forward : view.eye, ortho,
                                                                             ColorOf(line->material) * r.tint);
                             // Each four vertices make one quad, so eight give quads at 0 and 4; a
                             // remainder below four is skipped.
                             for (std::size_t i = 0; i + 3 < band.size(); i += 4) {
                                 BatchVertex q[4] = {band[i], band[i + 1], band[i + 2], band[i + 3]};
                                 for (auto& v : q) v.uv = r.Uv(v.uv);
                                 batch_.Quad(r.texture, BlendOf(line->material), q);
                             }
                         }});
    }
}

void GlRenderer::CollectParticles(const View& view, std::vector<Blended>& later) {
    for (ParticleSystem* ps : World::Get().FindObjectsOfType<ParticleSystem>()) {
        if (ps->Particles().empty()) continue;
        // The system is sorted as a whole by its node's position; its particles are drawn in
        // stored order.
        later.push_back({view.Depth(ps->Node()->Position()), [this, &view, ps] {
                             GlTextureCache::Region r = ps->texture ? textures_->Of(ps->texture) : textures_->Dot();
                             BlendKind blend = ps->additive ? BlendKind::Additive : BlendKind::Alpha;
                             for (const auto& p : ps->Particles()) {
                                 // Half extents along the camera's own axes make each quad face
                                 // it.
                                 Vec3 x = view.right * (p.size * 0.5f), y = view.up * (p.size * 0.5f);
                                 Rgba c = p.color * r.tint;
                                 BatchVertex q[4] = {{p.position - x - y, r.Uv({0, 1}), c},
                                                     {p.position + x - y, r.Uv({1, 1}), c},
                                                     {p.position + x + y, r.Uv({1, 0}), c},
                                                     {p.position - x + y, r.Uv({0, 0}), c}};
                                 batch_.Quad(r.texture, blend, q);
                             }
                         }});
    }
}

void GlRenderer::CollectLabels(const View& view, std::vector<Blended>& later) {
    for (TextLabel3D* label : World::Get().FindObjectsOfType<TextLabel3D>()) {
        if (label->text.empty() || label->fontSize <= 0) continue;
        Vec3 at = label->Node()->Position();
        later.push_back({view.Depth(at), [this, &view, label, at] {
                             // The absolute scale keeps a mirrored node's line height from turning
                             // negative.
                             float line = label->fontSize * TextLabel3D::kLineHeightPerFontSize *
                                          std::fabs(label->Node()->LossyScale().y);
                             float em = line / text_->LineHeightPerEm();
                             if (em <= 0) return;
                             const float authored = em * view.pixelsPerUnit(at);
                             if (authored <= 0) return;
                             // Resizes the em by the ratio of drawn to authored pixels: 15 drawn
                             // for 10 authored makes it 1.5 times as large.
                             em *= label->DrawnPixels(authored) / authored;
                             float pixels = TextDrawer::QuantisedSize(em * view.pixelsPerUnit(at));
                             TextStyle style;
                             style.size = pixels;
                             style.color = label->color;
                             style.alignment = label->alignment;
                             // Turns font size units into pixels: 32 pixels for a fontSize of 4
                             // gives 8.
                             style.sizeTagScale = pixels / label->fontSize;
                             const TextLayout& layout = text_->Layout(label->text, style, {0, 0}, {0, 0});
                             // Built from the camera's axes, so the label faces it and its node's
                             // rotation has no effect.
                             Mat4 m(Vec4(view.right, 0), Vec4(view.up, 0), Vec4(view.forward, 0), Vec4(at, 1));
                             // Maps layout pixels back to scene units, so quantising changes the
                             // glyph resolution but not the size shown: an em of 0.5 at 20 pixels
                             // scales by 0.025.
                             m = glm::scale(m, Vec3(em / pixels));
                             if (label->outline) {
                                 Rgba dark{0.02f, 0.03f, 0.08f, 0.85f * label->color.a};
                                 // The outline shifts by a sixteenth of the size, at least one
                                 // pixel: 32 pixels gives 2. The eight shifted copies go first, so
                                 // the text lies on top.
                                 float d = std::max(1.0f, pixels / 16.0f);
                                 const Vec2 around[8] = {{-d, 0}, {d, 0}, {0, -d}, {0, d}, {-d, -d}, {d, d}, {-d, d}, {d, -d}};
                                 for (Vec2 o : around) text_->Draw(layout, m, false, o, &dark);
                             }
                             text_->Draw(layout, m, false);
                         }, label->sortingOrder});
    }
}

void GlRenderer::CollectWorldCanvases(const View& view, std::vector<Blended>& later) {
    for (const CanvasLayout& c : WidgetLayout::Canvases()) {
        // Screen canvases are left to DrawScreenCanvases.
        if (c.InScreenPixels()) continue;
        // Column 3 of the matrix is its translation, so the canvas is sorted by the origin of its
        // first box.
        later.push_back({view.Depth(Vec3(c.boxes[0].toWorld[3])),
                         [this, &view, layout = &c] { widgets_->Draw(*layout, view.pixelsPerUnit); }, c.canvas->sortingOrder});
    }
}

}  // namespace dm
