/*
 * Paints a draw list into a 32-bit frame in memory, in two passes. The first walks the commands
 * backwards and works out which rows of upright copies and fills still show; the second clears the
 * background where it shows and draws forwards, by plan where there is one and from scratch
 * otherwise. Direct blends, SDL surface blits and SDL's queued renderer all write the same pixels.
 * Queued work must therefore be flushed before either direct way writes, and the clip the renderer
 * leaves on the surface must be lifted before surface fills and blits.
 */
#include "engine/render/sdl/SoftwareRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <optional>

#include "engine/platform/Log.h"
#include "engine/render/ExactFit.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/sdl/AffineBlit.h"
#include "engine/render/sdl/BlendBlit.h"

namespace engine {

namespace {

// Gap in design points between an outline's top-left corner and the name written inside it.
constexpr float NAME_MARGIN = 2;
// The tint that leaves a picture's colours and alpha as they are; drawCopy compares against it to
// choose the run copy.
constexpr DrawColor OPAQUE_WHITE{255, 255, 255, 255};

SDL_BlendMode sdlBlend(DrawBlend blend) {
  switch (blend) {
    case DrawBlend::Alpha: return SDL_BLENDMODE_BLEND;
    case DrawBlend::Additive: return SDL_BLENDMODE_ADD;
    case DrawBlend::Multiply: return SDL_BLENDMODE_MOD;
  }
  return SDL_BLENDMODE_BLEND;
}

// An opaque picture drawn fully opaque over what is beneath replaces it: no blending needed.
SDL_BlendMode pictureBlend(const DrawCommand& command, const Picture& picture) {
  if (command.blend == DrawBlend::Alpha && command.color.a == 255 && picture.opaque()) return SDL_BLENDMODE_NONE;
  return sdlBlend(command.blend);
}

// Design space is y up; the picture's rows run top to bottom.
SDL_FPoint toPicture(const DrawTransform& transform, float x, float y) {
  // With a design height of 480, design y 480 maps to the top edge of row 0 and y 0 to 480, just
  // below the last row. Upright boxes therefore have their top-left at local (0, height).
  float outX = 0;
  float outY = 0;
  transform.apply(x, y, outX, outY);
  return SDL_FPoint{outX, ExactFit::DESIGN_HEIGHT - outY};
}

// One axis of an upright blit: the visible whole pixels of the destination span [d0, d1) inside
// [lowest, limit), and the source pixels [s0, s0 + sLength) they show (sampled at pixel centres).
// False when nothing of it is visible.
struct Span {
  int sourceStart, sourceLength;
  int destStart, destLength;
};
// Callers pass d0 and d1 in ascending order. For example, 10 source pixels over [10, 30) with
// limit 20 show in pixels 10 to 19; the centres 10.5 and 19.5 fall on source positions 0.25 and
// 4.75, so source pixels 0 to 4 are used.
bool clipSpan(float d0, float d1, int s0, int sLength, int lowest, int limit, Span& out) {
  const int p0 = std::max(static_cast<int>(std::lround(d0)), lowest);
  const int p1 = std::min(static_cast<int>(std::lround(d1)), limit);
  if (p1 <= p0 || sLength <= 0) return false;
  // The division cannot meet zero: p1 > p0 is only possible when d1 rounds higher than d0.
  const float perPixel = static_cast<float>(sLength) / (d1 - d0);
  // Source position under the centre of the first and last visible pixels.
  const float first = (static_cast<float>(p0) + 0.5f - d0) * perPixel;
  const float last = (static_cast<float>(p1) - 0.5f - d0) * perPixel;
  // Rounding can put a pixel centre exactly on the far edge. The span [0.5, 10.5) rounds to pixels
  // 1 to 10, and the centre of pixel 10 is 10.5, which gives source position sLength, one past the
  // end, without the clamp.
  int from = std::clamp(static_cast<int>(std::floor(first)), 0, sLength - 1);
  int to = std::clamp(static_cast<int>(std::floor(last)), 0, sLength - 1);
  out = Span{s0 + from, to - from + 1, p0, p1 - p0};
  return true;
}

// Colour layers cover much of the frame, often translucent: blended here two channels at a time,
// several times faster than the general per-pixel blender. The frame is XRGB8888.
void blendFill(SDL_Surface& frame, const SDL_Rect& area, DrawColor color) {
  // Red and blue sit 16 bits apart with a free byte above each. The weights add up to 256, so a
  // mixed channel is at most 255 * 256 = 0xFF00 and stays in its own 16 bits.
  const Uint32 rb = (static_cast<Uint32>(color.r) << 16) | color.b;
  const Uint32 g = static_cast<Uint32>(color.g) << 8;
  // Adding the top bit turns 255 into 256, so full alpha gives exactly the fill colour after the
  // shift by 8, and 0 stays 0. Alpha 128 gives weight 129 and keep 127: a channel of 200 over 100
  // becomes (25800 + 12700) >> 8 = 150.
  const Uint32 weight = color.a + (color.a >> 7);  // 0..256
  const Uint32 keep = 256 - weight;
  const Uint32 opaque = 0xFF000000u | (rb & 0xFF0000) | g | (rb & 0xFF);
  for (int y = area.y; y < area.y + area.h; ++y) {
    Uint32* pixel = reinterpret_cast<Uint32*>(static_cast<Uint8*>(frame.pixels) + y * frame.pitch) + area.x;
    if (weight == 256) {
      std::fill(pixel, pixel + area.w, opaque);
      continue;
    }
    for (int x = 0; x < area.w; ++x) {
      const Uint32 under = pixel[x];
      const Uint32 mixedRb = ((rb * weight + (under & 0xFF00FF) * keep) >> 8) & 0xFF00FF;
      const Uint32 mixedG = ((g * weight + (under & 0x00FF00) * keep) >> 8) & 0x00FF00;
      pixel[x] = 0xFF000000u | mixedRb | mixedG;
    }
  }
}

}  // namespace

std::unique_ptr<SoftwareRenderer> SoftwareRenderer::create(FontMapping fonts) {
  // This layout has 32 bits a pixel and no alpha. blendFill writes whole words in it and Picture
  // stores opaque pictures in it, so the three must change together.
  SurfaceHandle target(SDL_CreateRGBSurfaceWithFormat(0, ExactFit::DESIGN_WIDTH, ExactFit::DESIGN_HEIGHT, 32,
                                                      SDL_PIXELFORMAT_RGB888));
  if (!target) {
    logError("drawing is off: no frame picture (%s)", SDL_GetError());
    return nullptr;
  }
  // The renderer draws into the target's own pixels and keeps pointing at that surface, so the
  // surface must outlive it. The members are declared in that order, target_ first, so that the
  // renderer is destroyed first.
  RendererHandle renderer(SDL_CreateSoftwareRenderer(target.get()));
  if (!renderer) {
    logError("drawing is off: no software renderer (%s)", SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<SoftwareRenderer>(new SoftwareRenderer(std::move(target), std::move(renderer), std::move(fonts)));
}

SoftwareRenderer::SoftwareRenderer(SurfaceHandle target, RendererHandle renderer, FontMapping fonts)
    : target_(std::move(target)),
      renderer_(std::move(renderer)),
      pictures_(std::make_unique<TextureCache>()),
      texts_(std::make_unique<TextCache>(std::move(fonts))),
      clip_{0, 0, target_->w, target_->h} {}

SoftwareRenderer::~SoftwareRenderer() = default;

// SDL batches renderer calls, while direct blits take effect at once. Without this step an outline
// drawn earlier in the list could land on top of a picture drawn after it.
void SoftwareRenderer::flushRenderer() {
  if (!rendererPending_) return;
  SDL_RenderFlush(renderer_.get());
  rendererPending_ = false;
}

void SoftwareRenderer::render(const DrawList& list) {
  const std::vector<DrawCommand>& commands = list.commands();
  // Planning comes before the clear because it also decides which rows of the background show.
  planFrame(commands);
  const DrawColor background = list.background;
  const Uint32 clear = SDL_MapRGB(target_->format, background.r, background.g, background.b);
  SDL_SetClipRect(target_.get(), nullptr);  // the last frame may have left a renderer clip on it
  // Rows left out here still hold the last frame's pixels; the clear relies on a planned copy or
  // fill to overwrite them completely.
  for (const RowBand& band : bandsOf(backgroundPlan_)) {
    const SDL_Rect rows{0, band.begin, target_->w, band.end - band.begin};
    SDL_FillRect(target_.get(), &rows, clear);
  }
  for (size_t i = 0; i < commands.size(); ++i) {
    const Plan& plan = plans_[i];
    switch (plan.kind) {
      // Commands that planning skipped, such as fully transparent ones, also arrive here, and
      // paint drops them by the same tests.
      case Plan::Kind::Paint: paint(commands[i]); break;
      case Plan::Kind::Copy: drawCopy(commands[i], plan.copy, bandsOf(plan)); break;
      case Plan::Kind::Fill:
        flushRenderer();
        for (const RowBand& band : bandsOf(plan)) {
          blendFill(*target_, SDL_Rect{plan.area.x, band.begin, plan.area.w, band.end - band.begin}, commands[i].color);
        }
        break;
    }
  }
  applyClip(DrawClip{});
  // Runs what is still queued, so that frame, pixelAt and saveSnapshot read finished pixels.
  flushRenderer();
  texts_->endFrame();
}

// If the last command is an opaque picture over the whole frame, the copies and fills before it
// and the background end up with no bands at all. Outlines, texts and rotated drawings are outside
// the scheme: they hide nothing and are painted in full.
void SoftwareRenderer::planFrame(const std::vector<DrawCommand>& commands) {
  plans_.assign(commands.size(), Plan{});
  bands_.clear();
  cover_.reset(target_->h);
  // From the last command back: each keeps the rows that later ones leave showing, then covers
  // what it replaces for the ones before it.
  for (size_t i = commands.size(); i-- > 0;) {
    const DrawCommand& command = commands[i];
    Plan& plan = plans_[i];
    const std::optional<SDL_Rect> clip = clipRect(command.clip);
    // The plan keeps its default kind, Paint, and the command adds no cover.
    if (command.color.a == 0 || !clip) continue;
    // Additive and multiply results depend on what lies beneath, as does any alpha below 255, so
    // those commands must not hide earlier ones. A tint does not matter, because it changes the
    // colour and not which pixels are replaced.
    const bool replaces = command.blend == DrawBlend::Alpha && command.color.a == 255;
    if (command.kind == DrawCommand::Kind::Image) {
      switch (placeImage(command, *clip, plan.copy)) {
        case Placement::Elsewhere: continue;
        // Marked as a copy without picture or bands, so drawCopy returns at once and the placing
        // is not tried again in paint.
        case Placement::Nowhere: plan.kind = Plan::Kind::Copy; continue;
        case Placement::Placed: break;
      }
      plan.kind = Plan::Kind::Copy;
      // This must come before the cover is added, or the command would hide its own rows.
      keepVisibleRows(plan, plan.copy.to);
      if (!replaces) continue;
      if (plan.copy.picture->opaque()) {
        cover_.addRect(plan.copy.to);
      } else {
        cover_.addCopy(plan.copy.picture->runs(plan.copy.mirrorX, plan.copy.mirrorY), plan.copy.from, plan.copy.to);
      }
    } else if (command.kind == DrawCommand::Kind::Fill) {
      // Left to paintFill, which tells a fill that is out of sight from one that is rotated or
      // blended in another way.
      if (!fillArea(command, *clip, plan.area)) continue;
      plan.kind = Plan::Kind::Fill;
      keepVisibleRows(plan, plan.area);
      if (replaces) cover_.addRect(plan.area);
    }
  }
  // By now the cover holds what every command replaces, so what remains is where the background
  // shows.
  keepVisibleRows(backgroundPlan_, SDL_Rect{0, 0, target_->w, target_->h});
}

void SoftwareRenderer::keepVisibleRows(Plan& plan, const SDL_Rect& area) {
  // Plans share one growing vector and keep positions in it; pointers would dangle when a later
  // push moves the storage.
  plan.firstBand = bands_.size();
  cover_.visibleBands(area, bands_);
  plan.bandCount = bands_.size() - plan.firstBand;
}

std::span<const RowBand> SoftwareRenderer::bandsOf(const Plan& plan) const {
  // The span points into bands_, so it is valid only until the next plan adds bands. Drawing
  // starts after planning is complete.
  return {bands_.data() + plan.firstBand, plan.bandCount};
}

std::optional<SDL_Rect> SoftwareRenderer::clipRect(const DrawClip& clip) const {
  SDL_Rect wanted{0, 0, target_->w, target_->h};
  if (clip.active) {
    // The edges are rounded, not the size, so neighbouring clips meet without a gap: x 10.4 with
    // width 10.4 ends at column 21, where a clip starting at 20.8 begins. In y, a clip at 100 with
    // height 50 gives rows 330 to 379 of 480.
    const int left = static_cast<int>(std::lround(clip.x));
    const int right = static_cast<int>(std::lround(clip.x + clip.w));
    const int top = ExactFit::DESIGN_HEIGHT - static_cast<int>(std::lround(clip.y + clip.h));
    const int bottom = ExactFit::DESIGN_HEIGHT - static_cast<int>(std::lround(clip.y));
    const SDL_Rect inside{left, top, right - left, bottom - top};
    if (!SDL_IntersectRect(&inside, &wanted, &wanted)) return std::nullopt;
  }
  return wanted;
}

// clip_ repeats the clip last given to the renderer and is also what the direct drawing paths cut
// against, so the two must change together. On false both keep the earlier clip, and the caller
// must not draw.
bool SoftwareRenderer::applyClip(const DrawClip& clip) {
  const std::optional<SDL_Rect> wanted = clipRect(clip);
  if (!wanted) return false;
  if (!SDL_RectEquals(&*wanted, &clip_)) {
    clip_ = *wanted;
    SDL_RenderSetClipRect(renderer_.get(), &clip_);
  }
  return true;
}

void SoftwareRenderer::paint(const DrawCommand& command) {
  if (command.color.a == 0 || !applyClip(command.clip)) return;
  switch (command.kind) {
    case DrawCommand::Kind::Image: paintImage(command); break;
    case DrawCommand::Kind::Fill: paintFill(command); break;
    case DrawCommand::Kind::Outline: paintOutline(command); break;
    case DrawCommand::Kind::Text: paintText(command); break;
  }
}

void SoftwareRenderer::paintImage(const DrawCommand& command) {
  Picture* picture = pictures_->get(command.text);
  if (!picture) {
    for (const DrawCommand& stand : PlaceholderArt::replace(command)) paint(stand);
    return;
  }
  SDL_Rect source{};
  if (!sourceOf(command, *picture, source)) return;
  paintPicture(command, *picture, source, 0, 0, command.width, command.height);
}

bool SoftwareRenderer::sourceOf(const DrawCommand& command, const Picture& picture, SDL_Rect& source) {
  source = SDL_Rect{0, 0, picture.width(), picture.height()};
  if (command.source.empty()) return true;
  const SDL_Rect wanted{command.source.x, command.source.y, command.source.w, command.source.h};
  // A rectangle partly outside is cut, not rejected: in a picture 100 x 100, {90, 0, 20, 20}
  // becomes {90, 0, 10, 20}. The cut part is still stretched over the command's whole box.
  return SDL_IntersectRect(&wanted, &source, &source);
}

SoftwareRenderer::Placement SoftwareRenderer::placeImage(const DrawCommand& command, const SDL_Rect& clip,
                                                          UprightCopy& copy) {
  if (!command.transform.isAxisAligned()) return Placement::Elsewhere;
  // The plan keeps this pointer until the command is drawn, so the picture has to stay in the
  // cache for the whole frame.
  Picture* picture = pictures_->get(command.text);
  if (!picture) return Placement::Elsewhere;  // its placeholder art is painted instead
  SDL_Rect source{};
  if (!sourceOf(command, *picture, source) || command.width == 0 || command.height == 0) return Placement::Nowhere;
  return placeUpright(command, *picture, source, 0, 0, command.width, command.height, clip, copy) ? Placement::Placed
                                                                                                   : Placement::Nowhere;
}

void SoftwareRenderer::paintText(const DrawCommand& command) {
  const int wrapWidth = command.style.wrap ? static_cast<int>(std::lround(command.width)) : 0;
  Picture* picture = texts_->get(command.text, command.style, wrapWidth);
  if (!picture) return;
  const float w = static_cast<float>(picture->width());
  const float h = static_cast<float>(picture->height());
  // A box without a size is the text's own box.
  const float boxW = command.width > 0 ? command.width : w;
  const float boxH = command.height > 0 ? command.height : h;
  float x0 = 0;
  float y0 = 0;
  // Text larger than its box runs over it: centred, a text 80 wide in a box 50 wide starts at -15
  // and sticks out equally on both sides. Only the command's clip cuts it.
  switch (command.style.alignH) {
    case TextAlignH::Left: x0 = 0; break;
    case TextAlignH::Center: x0 = (boxW - w) / 2; break;
    case TextAlignH::Right: x0 = boxW - w; break;
  }
  // Local y points up, so the top alignment has the larger offset and the bottom one is 0.
  switch (command.style.alignV) {
    case TextAlignV::Top: y0 = boxH - h; break;
    case TextAlignV::Center: y0 = (boxH - h) / 2; break;
    case TextAlignV::Bottom: y0 = 0; break;
  }
  paintPicture(command, *picture, SDL_Rect{0, 0, picture->width(), picture->height()}, x0, y0, w, h);
}

// Draws fills that have no plan, including those of placeholder art. Upright alpha fills are
// blended directly; the rest go to SDL's renderer, as a rectangle when upright and as triangles
// when rotated or sheared.
void SoftwareRenderer::paintFill(const DrawCommand& command) {
  const DrawColor color = command.color;
  const float w = command.width;
  const float h = command.height;
  if (w == 0 || h == 0) return;
  const SDL_FPoint topLeft = toPicture(command.transform, 0, h);
  const SDL_FPoint topRight = toPicture(command.transform, w, h);
  const SDL_FPoint bottomRight = toPicture(command.transform, w, 0);
  const SDL_FPoint bottomLeft = toPicture(command.transform, 0, 0);
  SDL_Rect area{};
  if (fillArea(command, clip_, area)) {
    flushRenderer();
    blendFill(*target_, area, color);
    return;
  }
  if (command.transform.isAxisAligned() && command.blend == DrawBlend::Alpha) return;  // nothing of it shows
  // Set whenever something is queued, since flushRenderer does nothing without it.
  rendererPending_ = true;
  SDL_SetRenderDrawBlendMode(renderer_.get(), sdlBlend(command.blend));
  SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
  if (command.transform.isAxisAligned()) {
    // A mirroring transform swaps the corners, so the smaller coordinate and the absolute size are
    // taken to keep the rectangle's size positive.
    const SDL_FRect box{std::min(topLeft.x, bottomRight.x), std::min(topLeft.y, bottomRight.y),
                        std::fabs(bottomRight.x - topLeft.x), std::fabs(bottomRight.y - topLeft.y)};
    SDL_RenderFillRectF(renderer_.get(), &box);
    return;
  }
  const SDL_Color vertexColor{color.r, color.g, color.b, color.a};
  const std::array<SDL_Vertex, 4> vertices = {SDL_Vertex{topLeft, vertexColor, {}}, SDL_Vertex{topRight, vertexColor, {}},
                                              SDL_Vertex{bottomRight, vertexColor, {}},
                                              SDL_Vertex{bottomLeft, vertexColor, {}}};
  // Two triangles that share the diagonal from top left to bottom right; the vertices are listed
  // around the box.
  static constexpr std::array<int, 6> INDICES = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_.get(), nullptr, vertices.data(), 4, INDICES.data(), 6);
}

bool SoftwareRenderer::fillArea(const DrawCommand& command, const SDL_Rect& clip, SDL_Rect& area) {
  if (!command.transform.isAxisAligned() || command.blend != DrawBlend::Alpha) return false;
  const SDL_FPoint topLeft = toPicture(command.transform, 0, command.height);
  const SDL_FPoint bottomRight = toPicture(command.transform, command.width, 0);
  // Edges are rounded one by one so that touching fills share a border: [0.5, 10.5) and [10.5,
  // 20.5) become columns 1 to 10 and 11 to 20. An overlap would show as a seam in translucent
  // colours. A box of no width or height ends with equal edges and is refused below.
  const int left = std::max(static_cast<int>(std::lround(std::min(topLeft.x, bottomRight.x))), clip.x);
  const int right = std::min(static_cast<int>(std::lround(std::max(topLeft.x, bottomRight.x))), clip.x + clip.w);
  const int top = std::max(static_cast<int>(std::lround(std::min(topLeft.y, bottomRight.y))), clip.y);
  const int bottom = std::min(static_cast<int>(std::lround(std::max(topLeft.y, bottomRight.y))), clip.y + clip.h);
  if (left >= right || top >= bottom) return false;
  area = SDL_Rect{left, top, right - left, bottom - top};
  return true;
}

void SoftwareRenderer::paintOutline(const DrawCommand& command) {
  const float w = command.width;
  const float h = command.height;
  // The first corner is repeated at the end to close the line. Corners 0 and 2 are opposite each
  // other, which is enough to describe the upright box.
  std::array<SDL_FPoint, 5> corners = {toPicture(command.transform, 0, 0), toPicture(command.transform, w, 0),
                                       toPicture(command.transform, w, h), toPicture(command.transform, 0, h),
                                       toPicture(command.transform, 0, 0)};
  rendererPending_ = true;
  SDL_SetRenderDrawBlendMode(renderer_.get(), sdlBlend(command.blend));
  SDL_SetRenderDrawColor(renderer_.get(), command.color.r, command.color.g, command.color.b, command.color.a);
  if (command.transform.isAxisAligned()) {
    // Kept on the box's own pixels: lines through the far corners would fall just outside it.
    const SDL_FRect edges{std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y),
                          std::fabs(corners[2].x - corners[0].x), std::fabs(corners[2].y - corners[0].y)};
    SDL_RenderDrawRectF(renderer_.get(), &edges);
  } else {
    SDL_RenderDrawLinesF(renderer_.get(), corners.data(), static_cast<int>(corners.size()));
  }
  if (command.text.empty()) return;
  TextStyle nameStyle;
  nameStyle.fontSize = NAME_FONT_SIZE;
  nameStyle.alignH = TextAlignH::Left;
  Picture* picture = texts_->get(command.text, nameStyle, 0);
  if (!picture) return;
  // Written upright and unscaled inside the box's top-left corner as seen, even when the box is
  // mirrored or rotated, so the name stays readable.
  float left = corners[0].x;
  float top = corners[0].y;
  for (const SDL_FPoint& corner : corners) {
    left = std::min(left, corner.x);
    top = std::min(top, corner.y);
  }
  // The copy keeps the outline's colour and alpha, and clip_ is still the outline's, so the name
  // is cut along with its box.
  DrawCommand name = command;
  name.blend = DrawBlend::Alpha;
  // The translation places the name's bottom-left corner, y up. With the box top at row 100 and a
  // name 14 high, y is 480 - 100 - 2 - 14 = 364, and the name's top edge lands on row 102.
  name.transform = DrawTransform::translation(left + NAME_MARGIN,
                                              ExactFit::DESIGN_HEIGHT - top - NAME_MARGIN - static_cast<float>(picture->height()));
  paintPicture(name, *picture, SDL_Rect{0, 0, picture->width(), picture->height()}, 0, 0,
               static_cast<float>(picture->width()), static_cast<float>(picture->height()));
}

void SoftwareRenderer::paintPicture(const DrawCommand& command, Picture& picture, const SDL_Rect& source, float x0,
                                    float y0, float w, float h) {
  if (w == 0 || h == 0) return;
  if (command.transform.isAxisAligned()) {
    blitUpright(command, picture, source, x0, y0, w, h);
    return;
  }
  // Rotated or sheared. The picture's top-left is the box's top-left (local y up).
  flushRenderer();
  AffineBlitArgs args;
  // The picture is taken unmirrored even for a mirrored transform, because the three corners
  // already carry the mirroring. The fourth corner follows from them.
  args.source = picture.pixels(false, false);
  args.opaque = picture.opaque();
  args.sourceRect = source;
  args.topLeft = toPicture(command.transform, x0, y0 + h);
  args.topRight = toPicture(command.transform, x0 + w, y0 + h);
  args.bottomLeft = toPicture(command.transform, x0, y0);
  args.tint = command.color;
  args.blend = command.blend;
  args.clip = clip_;
  affineBlit(*target_, args);
}

void SoftwareRenderer::blitUpright(const DrawCommand& command, Picture& picture, const SDL_Rect& source, float x0,
                                   float y0, float w, float h) {
  UprightCopy copy;
  if (!placeUpright(command, picture, source, x0, y0, w, h, clip_, copy)) return;
  // Nothing was planned for this drawing, so its rows are passed as a single band and all of them
  // are drawn.
  const RowBand all{copy.to.y, copy.to.y + copy.to.h};
  drawCopy(command, copy, std::span<const RowBand>(&all, 1));
}

bool SoftwareRenderer::placeUpright(const DrawCommand& command, Picture& picture, SDL_Rect source, float x0, float y0,
                                    float w, float h, const SDL_Rect& clip, UprightCopy& copy) {
  const SDL_FPoint topLeft = toPicture(command.transform, x0, y0 + h);
  const SDL_FPoint bottomRight = toPicture(command.transform, x0 + w, y0);
  // In frame coordinates an unmirrored box has its top-left corner left of and above its
  // bottom-right one. The opposite order on an axis means the picture is mirrored there.
  const bool mirrorX = topLeft.x > bottomRight.x;
  const bool mirrorY = topLeft.y > bottomRight.y;
  SDL_Surface* pixels = picture.pixels(mirrorX, mirrorY);
  if (!pixels) return false;
  // A mirrored copy holds the source rectangle mirrored too.
  if (mirrorX) source.x = picture.width() - source.x - source.w;
  // In a picture 100 rows high, a source at y 10 with height 30 is found at y 60 of the mirrored
  // copy.
  if (mirrorY) source.y = picture.height() - source.y - source.h;
  Span across{};
  Span down{};
  if (!clipSpan(std::min(topLeft.x, bottomRight.x), std::max(topLeft.x, bottomRight.x), source.x, source.w, clip.x,
                clip.x + clip.w, across) ||
      !clipSpan(std::min(topLeft.y, bottomRight.y), std::max(topLeft.y, bottomRight.y), source.y, source.h, clip.y,
                clip.y + clip.h, down)) {
    return false;
  }
  // Filled in only when both axes show something. After a false return a fresh copy still has no
  // picture, which drawCopy takes as nothing to draw.
  copy.picture = &picture;
  copy.pixels = pixels;
  copy.mirrorX = mirrorX;
  copy.mirrorY = mirrorY;
  copy.from = SDL_Rect{across.sourceStart, down.sourceStart, across.sourceLength, down.sourceLength};
  copy.to = SDL_Rect{across.destStart, down.destStart, across.destLength, down.destLength};
  return true;
}

void SoftwareRenderer::drawCopy(const DrawCommand& command, const UprightCopy& copy, std::span<const RowBand> rows) {
  // Returning before the flush keeps a hidden copy from breaking up the renderer's batch.
  if (!copy.picture || rows.empty()) return;
  flushRenderer();
  Picture& picture = *copy.picture;
  SDL_Surface* pixels = copy.pixels;
  const DrawColor color = command.color;
  // The run copy takes no tint or alpha, so it serves only untinted, fully opaque draws of
  // translucent pictures.
  if (command.blend == DrawBlend::Alpha && color == OPAQUE_WHITE && !picture.opaque()) {
    for (const RowBand& band : rows) {
      blendBlit(*target_, *pixels, picture.runs(copy.mirrorX, copy.mirrorY), copy.from, copy.to, band.begin, band.end);
    }
    return;
  }
  // These settings stay on the surface, which every draw of this facing shares, so all three are
  // set each time; otherwise the tint of an earlier draw would remain.
  SDL_SetSurfaceColorMod(pixels, color.r, color.g, color.b);
  SDL_SetSurfaceAlphaMod(pixels, color.a);
  SDL_SetSurfaceBlendMode(pixels, pictureBlend(command, picture));
  // The copy lies inside its clip already. The frame may still hold the clip of an earlier
  // renderer drawing, which would cut it.
  SDL_SetClipRect(target_.get(), nullptr);
  if (copy.from.w != copy.to.w || copy.from.h != copy.to.h) {
    // Scaled by SDL, whose sampling depends on the whole rectangle: drawn whole.
    SDL_Rect from = copy.from;
    // SDL writes the clipped rectangle back through its destination pointer, so it is given a
    // local copy. Drawing the hidden rows as well does no harm, since later commands replace them.
    SDL_Rect to = copy.to;
    SDL_BlitScaled(pixels, &from, target_.get(), &to);
    return;
  }
  for (const RowBand& band : rows) {
    // Unscaled, each row is drawn alike whichever rows are drawn with it.
    SDL_Rect from{copy.from.x, copy.from.y + band.begin - copy.to.y, copy.from.w, band.end - band.begin};
    // With the copy starting at frame row 50 and source row 5, the band [60, 70) reads source rows
    // 15 to 24.
    SDL_Rect to{copy.to.x, band.begin, copy.to.w, band.end - band.begin};
    SDL_BlitSurface(pixels, &from, target_.get(), &to);
  }
}

DrawColor SoftwareRenderer::pixelAt(int x, int y) const {
  SDL_Surface* surface = target_.get();
  // Point y 0 is the bottom row, 479 in a frame 480 high, and y 479 is row 0. The bounds are
  // tested on the flipped row, so a y outside the frame is caught as well.
  const int row = surface->h - 1 - y;
  if (x < 0 || x >= surface->w || row < 0 || row >= surface->h) return DrawColor{0, 0, 0, 0};
  const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
  Uint32 value = 0;
  std::memcpy(&value, pixels + row * surface->pitch + x * 4, sizeof(value));
  DrawColor color;
  SDL_GetRGB(value, surface->format, &color.r, &color.g, &color.b);
  // The frame stores no alpha, so a point inside it is reported as opaque; alpha 0 marks a point
  // outside.
  color.a = 255;
  return color;
}

bool SoftwareRenderer::saveSnapshot(const std::string& pngPath) {
  std::error_code error;
  const std::filesystem::path parent = std::filesystem::path(pngPath).parent_path();
  // A bare file name has no parent and needs no directory. The error code keeps a failure from
  // throwing, and it is not examined because the save below then fails and logs the reason.
  if (!parent.empty()) std::filesystem::create_directories(parent, error);
  if (IMG_SavePNG(target_.get(), pngPath.c_str()) != 0) {
    logError("snapshot %s not written: %s", pngPath.c_str(), IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
