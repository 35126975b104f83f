#pragma once
// The SDL2 backend: paints draw lists in software into an 800 x 480 picture in memory, so it
// needs neither a display nor a GPU. The desktop window shows that picture stretched; snapshots
// save it as PNG.
//
// Upright pictures (mirrored or not) are copied clipped to the frame: translucent ones drawn
// without tint by run copies (BlendBlit), the others with SDL's surface blits; rotated ones are
// sampled pixel by pixel (AffineBlit); rotated fills and outlines go through SDL's software
// renderer on the same picture.

#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/sdl/SdlHandles.h"
#include "engine/render/sdl/TextCache.h"
#include "engine/render/sdl/TextureCache.h"

namespace engine {

class SoftwareRenderer : public Renderer {
 public:
  static constexpr float NAME_FONT_SIZE = 12;  // the names written in outlines and placeholders

  // Null (and one log line) when SDL cannot make the picture or its renderer.
  static std::unique_ptr<SoftwareRenderer> create(FontMapping fonts = FontMapping());
  ~SoftwareRenderer() override;

  void render(const DrawList& list) override;
  bool saveSnapshot(const std::string& pngPath) override;

  // The painted frame, design size, top row first. Valid until the next render.
  SDL_Surface* frame() const { return target_.get(); }
  // The colour of one design point of the last frame (y up); transparent black outside.
  DrawColor pixelAt(int x, int y) const;

 private:
  SoftwareRenderer(SurfaceHandle target, RendererHandle renderer, FontMapping fonts);
  void paint(const DrawCommand& command);
  void paintImage(const DrawCommand& command);
  void paintText(const DrawCommand& command);
  void paintOutline(const DrawCommand& command);
  void paintFill(const DrawCommand& command);
  // The sub-box (x0, y0, w, h) of the command's local space covered with the picture's source
  // rectangle (pixels, top-left origin).
  void paintPicture(const DrawCommand& command, Picture& picture, const SDL_Rect& source, float x0, float y0, float w,
                    float h);
  void blitUpright(const DrawCommand& command, Picture& picture, SDL_Rect source, float x0, float y0, float w,
                   float h);
  // Renderer work is queued; it must be done before the next direct blit.
  void flushRenderer();
  // Keeps the next drawing inside the clip (and the frame); false when nothing of it is visible.
  bool applyClip(const DrawClip& clip);

  SurfaceHandle target_;
  RendererHandle renderer_;
  std::unique_ptr<TextureCache> pictures_;
  std::unique_ptr<TextCache> texts_;
  bool rendererPending_ = false;
  SDL_Rect clip_;  // picture pixels; the whole frame when nothing clips
};

}  // namespace engine
