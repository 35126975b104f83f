#include "engine/render/sdl/SoftwareRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/platform/Log.h"
#include "engine/render/ExactFit.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/sdl/AffineBlit.h"
#include "engine/render/sdl/BlendBlit.h"

namespace engine {

namespace {

constexpr float NAME_MARGIN = 2;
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
bool clipSpan(float d0, float d1, int s0, int sLength, int lowest, int limit, Span& out) {
  const int p0 = std::max(static_cast<int>(std::lround(d0)), lowest);
  const int p1 = std::min(static_cast<int>(std::lround(d1)), limit);
  if (p1 <= p0 || sLength <= 0) return false;
  const float perPixel = static_cast<float>(sLength) / (d1 - d0);
  // Source position under the centre of the first and last visible pixels.
  const float first = (static_cast<float>(p0) + 0.5f - d0) * perPixel;
  const float last = (static_cast<float>(p1) - 0.5f - d0) * perPixel;
  int from = std::clamp(static_cast<int>(std::floor(first)), 0, sLength - 1);
  int to = std::clamp(static_cast<int>(std::floor(last)), 0, sLength - 1);
  out = Span{s0 + from, to - from + 1, p0, p1 - p0};
  return true;
}

// Colour layers cover much of the frame, often translucent: blended here two channels at a time,
// several times faster than the general per-pixel blender. The frame is XRGB8888.
void blendFill(SDL_Surface& frame, const SDL_Rect& area, DrawColor color) {
  const Uint32 rb = (static_cast<Uint32>(color.r) << 16) | color.b;
  const Uint32 g = static_cast<Uint32>(color.g) << 8;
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
  SurfaceHandle target(SDL_CreateRGBSurfaceWithFormat(0, ExactFit::DESIGN_WIDTH, ExactFit::DESIGN_HEIGHT, 32,
                                                      SDL_PIXELFORMAT_RGB888));
  if (!target) {
    logError("drawing is off: no frame picture (%s)", SDL_GetError());
    return nullptr;
  }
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

void SoftwareRenderer::flushRenderer() {
  if (!rendererPending_) return;
  SDL_RenderFlush(renderer_.get());
  rendererPending_ = false;
}

void SoftwareRenderer::render(const DrawList& list) {
  const DrawColor background = list.background;
  SDL_FillRect(target_.get(), nullptr, SDL_MapRGB(target_->format, background.r, background.g, background.b));
  for (const DrawCommand& command : list.commands()) paint(command);
  applyClip(DrawClip{});
  flushRenderer();
  texts_->endFrame();
}

bool SoftwareRenderer::applyClip(const DrawClip& clip) {
  SDL_Rect wanted{0, 0, target_->w, target_->h};
  if (clip.active) {
    const int left = static_cast<int>(std::lround(clip.x));
    const int right = static_cast<int>(std::lround(clip.x + clip.w));
    const int top = ExactFit::DESIGN_HEIGHT - static_cast<int>(std::lround(clip.y + clip.h));
    const int bottom = ExactFit::DESIGN_HEIGHT - static_cast<int>(std::lround(clip.y));
    const SDL_Rect inside{left, top, right - left, bottom - top};
    if (!SDL_IntersectRect(&inside, &wanted, &wanted)) return false;
  }
  if (!SDL_RectEquals(&wanted, &clip_)) {
    clip_ = wanted;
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
  SDL_Rect source{0, 0, picture->width(), picture->height()};
  if (!command.source.empty()) {
    SDL_Rect wanted{command.source.x, command.source.y, command.source.w, command.source.h};
    if (!SDL_IntersectRect(&wanted, &source, &source)) return;
  }
  paintPicture(command, *picture, source, 0, 0, command.width, command.height);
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
  switch (command.style.alignH) {
    case TextAlignH::Left: x0 = 0; break;
    case TextAlignH::Center: x0 = (boxW - w) / 2; break;
    case TextAlignH::Right: x0 = boxW - w; break;
  }
  switch (command.style.alignV) {
    case TextAlignV::Top: y0 = boxH - h; break;
    case TextAlignV::Center: y0 = (boxH - h) / 2; break;
    case TextAlignV::Bottom: y0 = 0; break;
  }
  paintPicture(command, *picture, SDL_Rect{0, 0, picture->width(), picture->height()}, x0, y0, w, h);
}

void SoftwareRenderer::paintFill(const DrawCommand& command) {
  const DrawColor color = command.color;
  const float w = command.width;
  const float h = command.height;
  if (w == 0 || h == 0) return;
  const SDL_FPoint topLeft = toPicture(command.transform, 0, h);
  const SDL_FPoint topRight = toPicture(command.transform, w, h);
  const SDL_FPoint bottomRight = toPicture(command.transform, w, 0);
  const SDL_FPoint bottomLeft = toPicture(command.transform, 0, 0);
  if (command.transform.isAxisAligned() && command.blend == DrawBlend::Alpha) {
    const int left = std::max(static_cast<int>(std::lround(std::min(topLeft.x, bottomRight.x))), clip_.x);
    const int right = std::min(static_cast<int>(std::lround(std::max(topLeft.x, bottomRight.x))), clip_.x + clip_.w);
    const int top = std::max(static_cast<int>(std::lround(std::min(topLeft.y, bottomRight.y))), clip_.y);
    const int bottom = std::min(static_cast<int>(std::lround(std::max(topLeft.y, bottomRight.y))), clip_.y + clip_.h);
    if (left >= right || top >= bottom) return;
    flushRenderer();
    blendFill(*target_, SDL_Rect{left, top, right - left, bottom - top}, color);
    return;
  }
  rendererPending_ = true;
  SDL_SetRenderDrawBlendMode(renderer_.get(), sdlBlend(command.blend));
  SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
  if (command.transform.isAxisAligned()) {
    const SDL_FRect box{std::min(topLeft.x, bottomRight.x), std::min(topLeft.y, bottomRight.y),
                        std::fabs(bottomRight.x - topLeft.x), std::fabs(bottomRight.y - topLeft.y)};
    SDL_RenderFillRectF(renderer_.get(), &box);
    return;
  }
  const SDL_Color vertexColor{color.r, color.g, color.b, color.a};
  const std::array<SDL_Vertex, 4> vertices = {SDL_Vertex{topLeft, vertexColor, {}}, SDL_Vertex{topRight, vertexColor, {}},
                                              SDL_Vertex{bottomRight, vertexColor, {}},
                                              SDL_Vertex{bottomLeft, vertexColor, {}}};
  static constexpr std::array<int, 6> INDICES = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_.get(), nullptr, vertices.data(), 4, INDICES.data(), 6);
}

void SoftwareRenderer::paintOutline(const DrawCommand& command) {
  const float w = command.width;
  const float h = command.height;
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
  DrawCommand name = command;
  name.blend = DrawBlend::Alpha;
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

void SoftwareRenderer::blitUpright(const DrawCommand& command, Picture& picture, SDL_Rect source, float x0, float y0,
                                   float w, float h) {
  const SDL_FPoint topLeft = toPicture(command.transform, x0, y0 + h);
  const SDL_FPoint bottomRight = toPicture(command.transform, x0 + w, y0);
  const bool mirrorX = topLeft.x > bottomRight.x;
  const bool mirrorY = topLeft.y > bottomRight.y;
  SDL_Surface* pixels = picture.pixels(mirrorX, mirrorY);
  if (!pixels) return;
  // A mirrored copy holds the source rectangle mirrored too.
  if (mirrorX) source.x = picture.width() - source.x - source.w;
  if (mirrorY) source.y = picture.height() - source.y - source.h;
  Span across{};
  Span down{};
  if (!clipSpan(std::min(topLeft.x, bottomRight.x), std::max(topLeft.x, bottomRight.x), source.x, source.w, clip_.x,
                clip_.x + clip_.w, across) ||
      !clipSpan(std::min(topLeft.y, bottomRight.y), std::max(topLeft.y, bottomRight.y), source.y, source.h, clip_.y,
                clip_.y + clip_.h, down)) {
    return;
  }
  SDL_Rect from{across.sourceStart, down.sourceStart, across.sourceLength, down.sourceLength};
  SDL_Rect to{across.destStart, down.destStart, across.destLength, down.destLength};
  flushRenderer();
  const DrawColor color = command.color;
  if (command.blend == DrawBlend::Alpha && color == OPAQUE_WHITE && !picture.opaque()) {
    blendBlit(*target_, *pixels, picture.runs(mirrorX, mirrorY), from, to);
    return;
  }
  SDL_SetSurfaceColorMod(pixels, color.r, color.g, color.b);
  SDL_SetSurfaceAlphaMod(pixels, color.a);
  SDL_SetSurfaceBlendMode(pixels, pictureBlend(command, picture));
  if (from.w == to.w && from.h == to.h) {
    SDL_BlitSurface(pixels, &from, target_.get(), &to);
  } else {
    SDL_BlitScaled(pixels, &from, target_.get(), &to);
  }
}

DrawColor SoftwareRenderer::pixelAt(int x, int y) const {
  SDL_Surface* surface = target_.get();
  const int row = surface->h - 1 - y;
  if (x < 0 || x >= surface->w || row < 0 || row >= surface->h) return DrawColor{0, 0, 0, 0};
  const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
  Uint32 value = 0;
  std::memcpy(&value, pixels + row * surface->pitch + x * 4, sizeof(value));
  DrawColor color;
  SDL_GetRGB(value, surface->format, &color.r, &color.g, &color.b);
  color.a = 255;
  return color;
}

bool SoftwareRenderer::saveSnapshot(const std::string& pngPath) {
  std::error_code error;
  const std::filesystem::path parent = std::filesystem::path(pngPath).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, error);
  if (IMG_SavePNG(target_.get(), pngPath.c_str()) != 0) {
    logError("snapshot %s not written: %s", pngPath.c_str(), IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
