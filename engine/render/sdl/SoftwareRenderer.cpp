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

namespace engine {

namespace {

constexpr float NAME_MARGIN = 2;

SDL_BlendMode sdlBlend(DrawBlend blend) {
  switch (blend) {
    case DrawBlend::Alpha: return SDL_BLENDMODE_BLEND;
    case DrawBlend::Additive: return SDL_BLENDMODE_ADD;
    case DrawBlend::Multiply: return SDL_BLENDMODE_MOD;
  }
  return SDL_BLENDMODE_BLEND;
}

// Design space is y up; the picture's rows run top to bottom.
SDL_FPoint toPicture(const DrawTransform& transform, float x, float y) {
  float outX = 0;
  float outY = 0;
  transform.apply(x, y, outX, outY);
  return SDL_FPoint{outX, ExactFit::DESIGN_HEIGHT - outY};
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
      textures_(std::make_unique<TextureCache>(renderer_.get())),
      texts_(std::make_unique<TextCache>(renderer_.get(), std::move(fonts))) {}

SoftwareRenderer::~SoftwareRenderer() {
  // Textures belong to the renderer: free them before it goes.
  texts_.reset();
  textures_.reset();
}

void SoftwareRenderer::render(const DrawList& list) {
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_.get(), list.background.r, list.background.g, list.background.b, 255);
  SDL_RenderClear(renderer_.get());
  for (const DrawCommand& command : list.commands()) paint(command);
  SDL_RenderFlush(renderer_.get());
  texts_->endFrame();
}

void SoftwareRenderer::paint(const DrawCommand& command) {
  if (command.color.a == 0) return;
  switch (command.kind) {
    case DrawCommand::Kind::Image: paintImage(command); break;
    case DrawCommand::Kind::Fill: paintQuad(command, nullptr, {}, 0, 0, 0, 0, command.width, command.height); break;
    case DrawCommand::Kind::Outline: paintOutline(command); break;
    case DrawCommand::Kind::Text: paintText(command); break;
  }
}

void SoftwareRenderer::paintImage(const DrawCommand& command) {
  const CachedTexture& cached = textures_->get(command.text);
  if (!cached.texture) {
    for (const DrawCommand& stand : PlaceholderArt::replace(command)) paint(stand);
    return;
  }
  SDL_Rect source{0, 0, cached.width, cached.height};
  if (!command.source.empty()) {
    SDL_Rect wanted{command.source.x, command.source.y, command.source.w, command.source.h};
    if (!SDL_IntersectRect(&wanted, &source, &source)) return;
  }
  paintQuad(command, cached.texture, source, cached.width, cached.height, 0, 0, command.width, command.height);
}

void SoftwareRenderer::paintText(const DrawCommand& command) {
  const int wrapWidth = command.style.wrap ? static_cast<int>(std::lround(command.width)) : 0;
  const TextPicture& picture = texts_->get(command.text, command.style, wrapWidth);
  if (!picture.texture) return;
  const float w = static_cast<float>(picture.width);
  const float h = static_cast<float>(picture.height);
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
  paintQuad(command, picture.texture, SDL_Rect{0, 0, picture.width, picture.height}, picture.width, picture.height, x0,
            y0, w, h);
}

void SoftwareRenderer::paintOutline(const DrawCommand& command) {
  const float w = command.width;
  const float h = command.height;
  std::array<SDL_FPoint, 5> corners = {toPicture(command.transform, 0, 0), toPicture(command.transform, w, 0),
                                       toPicture(command.transform, w, h), toPicture(command.transform, 0, h),
                                       toPicture(command.transform, 0, 0)};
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
  const TextPicture& picture = texts_->get(command.text, nameStyle, 0);
  if (!picture.texture) return;
  // Written upright and unscaled inside the box's top-left corner as seen, even when the box is
  // mirrored or rotated, so the name stays readable.
  float left = corners[0].x;
  float top = corners[0].y;
  for (const SDL_FPoint& corner : corners) {
    left = std::min(left, corner.x);
    top = std::min(top, corner.y);
  }
  DrawCommand name = command;
  name.transform = DrawTransform::translation(left + NAME_MARGIN,
                                              ExactFit::DESIGN_HEIGHT - top - NAME_MARGIN - static_cast<float>(picture.height));
  paintQuad(name, picture.texture, SDL_Rect{0, 0, picture.width, picture.height}, picture.width, picture.height, 0, 0,
            static_cast<float>(picture.width), static_cast<float>(picture.height));
}

void SoftwareRenderer::paintQuad(const DrawCommand& command, SDL_Texture* texture, const SDL_Rect& source,
                                 int textureW, int textureH, float x0, float y0, float w, float h) {
  if (w == 0 || h == 0) return;
  const DrawColor color = command.color;
  const SDL_BlendMode blend = sdlBlend(command.blend);
  // The picture's top-left is the box's top-left (local y up).
  const SDL_FPoint topLeft = toPicture(command.transform, x0, y0 + h);
  const SDL_FPoint topRight = toPicture(command.transform, x0 + w, y0 + h);
  const SDL_FPoint bottomRight = toPicture(command.transform, x0 + w, y0);
  const SDL_FPoint bottomLeft = toPicture(command.transform, x0, y0);

  if (command.transform.isAxisAligned()) {
    const SDL_FRect destination{std::min(topLeft.x, bottomRight.x), std::min(topLeft.y, bottomRight.y),
                                std::fabs(bottomRight.x - topLeft.x), std::fabs(bottomRight.y - topLeft.y)};
    if (!texture) {
      SDL_SetRenderDrawBlendMode(renderer_.get(), blend);
      SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
      SDL_RenderFillRectF(renderer_.get(), &destination);
      return;
    }
    int flip = SDL_FLIP_NONE;
    if (topLeft.x > bottomRight.x) flip |= SDL_FLIP_HORIZONTAL;
    if (topLeft.y > bottomRight.y) flip |= SDL_FLIP_VERTICAL;
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    if (flip == SDL_FLIP_NONE) {
      SDL_RenderCopyF(renderer_.get(), texture, &source, &destination);
    } else {
      SDL_RenderCopyExF(renderer_.get(), texture, &source, &destination, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    return;
  }

  // Rotated or sheared: two textured triangles; the tint rides on the vertex colours.
  const SDL_Color vertexColor{color.r, color.g, color.b, color.a};
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  if (texture) {
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    u0 = static_cast<float>(source.x) / textureW;
    v0 = static_cast<float>(source.y) / textureH;
    u1 = static_cast<float>(source.x + source.w) / textureW;
    v1 = static_cast<float>(source.y + source.h) / textureH;
  } else {
    SDL_SetRenderDrawBlendMode(renderer_.get(), blend);
  }
  const std::array<SDL_Vertex, 4> vertices = {SDL_Vertex{topLeft, vertexColor, {u0, v0}},
                                              SDL_Vertex{topRight, vertexColor, {u1, v0}},
                                              SDL_Vertex{bottomRight, vertexColor, {u1, v1}},
                                              SDL_Vertex{bottomLeft, vertexColor, {u0, v1}}};
  static constexpr std::array<int, 6> INDICES = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_.get(), texture, vertices.data(), static_cast<int>(vertices.size()), INDICES.data(),
                     static_cast<int>(INDICES.size()));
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
