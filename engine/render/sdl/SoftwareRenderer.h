#pragma once
// The SDL2 backend: paints draw lists in software into an 800 x 480 picture in memory, so it
// needs neither a display nor a GPU. The desktop window shows that picture stretched; snapshots
// save it as PNG.
//
// Upright pictures (mirrored or not) are copied clipped to the frame: translucent ones drawn
// without tint by run copies (BlendBlit), the others with SDL's surface blits; rotated ones are
// sampled pixel by pixel (AffineBlit); rotated fills and outlines go through SDL's software
// renderer on the same picture. Rows of upright pictures and fills that later solid pixels
// paint over are left out (FrameCover), so hidden scenery costs nothing.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/sdl/FrameCover.h"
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
  void blitUpright(const DrawCommand& command, Picture& picture, const SDL_Rect& source, float x0, float y0, float w,
                   float h);

  // An upright picture's copy onto the frame: which of its pixels go to which frame pixels.
  struct UprightCopy {
    Picture* picture = nullptr;
    SDL_Surface* pixels = nullptr;  // the picture as it faces
    bool mirrorX = false, mirrorY = false;
    SDL_Rect from{}, to{};          // source pixels; frame pixels, inside the clip
  };
  // How one command of the frame is drawn: as it comes (Paint), or as an upright copy or fill
  // worked out beforehand, of which only some row bands still show.
  struct Plan {
    enum class Kind { Paint, Copy, Fill } kind = Kind::Paint;
    UprightCopy copy;  // Copy; no picture when nothing of it shows
    SDL_Rect area{};   // Fill: the frame pixels filled
    size_t firstBand = 0, bandCount = 0;
  };
  enum class Placement { Elsewhere, Nowhere, Placed };  // not an upright picture; out of sight; placed

  // Works out the frame's upright copies and fills from the last command back, so that each
  // leaves out the rows that later ones paint over for good.
  void planFrame(const std::vector<DrawCommand>& commands);
  void keepVisibleRows(Plan& plan, const SDL_Rect& area);
  std::span<const RowBand> bandsOf(const Plan& plan) const;
  // The command's sub-rectangle of the picture; false when it lies outside.
  static bool sourceOf(const DrawCommand& command, const Picture& picture, SDL_Rect& source);
  Placement placeImage(const DrawCommand& command, const SDL_Rect& clip, UprightCopy& copy);
  // False when nothing of the box shows inside the clip.
  bool placeUpright(const DrawCommand& command, Picture& picture, SDL_Rect source, float x0, float y0, float w,
                    float h, const SDL_Rect& clip, UprightCopy& copy);
  void drawCopy(const DrawCommand& command, const UprightCopy& copy, std::span<const RowBand> rows);
  // An upright alpha-blended fill's frame pixels inside the clip; false when it is not such a
  // fill or nothing of it shows.
  static bool fillArea(const DrawCommand& command, const SDL_Rect& clip, SDL_Rect& area);
  // The frame pixels a clip leaves (the whole frame for none); nothing when it is off the frame.
  std::optional<SDL_Rect> clipRect(const DrawClip& clip) const;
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
  // The frame plan, rebuilt each frame (kept to reuse its memory).
  std::vector<Plan> plans_;
  Plan backgroundPlan_;  // the rows the background still shows in
  std::vector<RowBand> bands_;
  FrameCover cover_;
};

}  // namespace engine
