#include "engine/render/NodePainters.h"

#include <cmath>

#include "engine/armature/Bone.h"
#include "engine/base/BlendFunc.h"
#include "engine/label/AtlasLabel.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/SystemFontLabel.h"
#include "engine/render/ExactFit.h"
#include "engine/render/TileLayerPainter.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/tmx/TMXLayer.h"

namespace engine {

namespace {

constexpr uint32_t GL_ZERO = 0;
constexpr uint32_t GL_DST_COLOR = 0x0306;
constexpr float TEXT_MARGIN_EMS = 4;
// Bones without a skin show as outlines of this colour, times the bone's displayed tint.
constexpr DrawColor BONE_OUTLINE{120, 255, 160, 255};

// Commands wholly outside the frame (or their clip) are dropped here: a map holds thousands of
// tiles of which a few hundred show. Texts get a margin because their measured size may exceed
// their box.
void addOnScreen(DrawList& list, DrawCommand drawn, float margin = 0) {
  const DrawBounds bounds = drawn.transform.boundsOfBox(drawn.width, drawn.height);
  const DrawClip& clip = drawn.clip;
  const float left = clip.active ? clip.x : 0;
  const float bottom = clip.active ? clip.y : 0;
  const float right = clip.active ? clip.x + clip.w : ExactFit::DESIGN_WIDTH;
  const float top = clip.active ? clip.y + clip.h : ExactFit::DESIGN_HEIGHT;
  if (bounds.maxX < left - margin || bounds.maxY < bottom - margin || bounds.minX > right + margin ||
      bounds.minY > top + margin) {
    return;
  }
  list.add(std::move(drawn));
}

DrawPixelRect pixelRect(const Rect& rect) {
  return {static_cast<int>(std::lround(rect.origin.x)), static_cast<int>(std::lround(rect.origin.y)),
          static_cast<int>(std::lround(rect.size.width)), static_cast<int>(std::lround(rect.size.height))};
}

// The picture by the path it was found at, so the backend loads exactly that file.
std::string pictureName(const Texture& texture) { return texture.getPath().empty() ? texture.getName() : texture.getPath(); }

// One cell of a glyph label: the source rectangle drawn at its origin in the label.
void addGlyph(const NodeDrawState& state, const std::string& picture, const Rect& source, const Vec2& origin,
              DrawList& list) {
  if (source.size.width <= 0 || source.size.height <= 0) return;
  NodeDrawState glyph = state;
  glyph.toDesign = DrawTransform::translation(origin.x, origin.y).then(state.toDesign);
  DrawCommand drawn = glyph.command(DrawCommand::Kind::Image, source.size.width, source.size.height);
  drawn.text = picture;
  drawn.source = pixelRect(source);
  addOnScreen(list, std::move(drawn));
}

void paintSprite(const Sprite& sprite, const NodeDrawState& state, DrawList& list) {
  const Texture* texture = sprite.getTexture();
  const Size size = sprite.getContentSize();
  if (!texture || size.width <= 0 || size.height <= 0) return;
  DrawCommand drawn = state.command(DrawCommand::Kind::Image, size.width, size.height);
  drawn.text = pictureName(*texture);
  drawn.source = pixelRect(sprite.getTextureRect());
  drawn.blend = NodePainters::blendOf(sprite.getBlendFunc());
  addOnScreen(list, std::move(drawn));
}

// A bone shows its skin (a sprite child, drawn by the walk). A bone that has no skins at all
// stands for art we do not have, so its current box is outlined; a bone whose skins are switched
// off (display -1, or an index past them) shows nothing, as a bare head shows no hat.
void paintBone(const Bone& bone, const NodeDrawState& state, DrawList& list) {
  const Size size = bone.getContentSize();
  if (bone.getSkinSprite() || bone.getDisplayCount() > 0 || size.width <= 0 || size.height <= 0) return;
  DrawCommand drawn = state.command(DrawCommand::Kind::Outline, size.width, size.height);
  drawn.color.r = static_cast<uint8_t>(BONE_OUTLINE.r * drawn.color.r / 255);
  drawn.color.g = static_cast<uint8_t>(BONE_OUTLINE.g * drawn.color.g / 255);
  drawn.color.b = static_cast<uint8_t>(BONE_OUTLINE.b * drawn.color.b / 255);
  drawn.text = bone.getName();
  addOnScreen(list, std::move(drawn));
}

void paintSystemFontLabel(const SystemFontLabel& label, const NodeDrawState& state, DrawList& list) {
  if (label.getString().empty()) return;
  const Size size = label.getContentSize();
  DrawCommand drawn = state.command(DrawCommand::Kind::Text, size.width, size.height);
  drawn.text = label.getString();
  drawn.style.fontName = label.getFontName();
  drawn.style.fontSize = label.getFontSize();
  drawn.style.alignH = label.getHorizontalAlignment();
  drawn.style.alignV = label.getVerticalAlignment();
  drawn.style.wrap = label.getDimensions().width > 0;
  addOnScreen(list, std::move(drawn), label.getFontSize() * TEXT_MARGIN_EMS);
}

}  // namespace

DrawBlend NodePainters::blendOf(const BlendFunc& blend) {
  // The frame is opaque, so destination alpha is 1 and SRC_ALPHA/DST_ALPHA adds like SRC_ALPHA/ONE.
  if (blend.dst == BlendFunc::ONE || blend.dst == BlendFunc::DST_ALPHA) return DrawBlend::Additive;
  if (blend.src == GL_DST_COLOR && blend.dst == GL_ZERO) return DrawBlend::Multiply;
  return DrawBlend::Alpha;
}

void NodePainters::paint(const Node& node, const NodeDrawState& state, DrawList& list) {
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
    paintSprite(*sprite, state, list);
  } else if (const auto* layer = dynamic_cast<const LayerColor*>(&node)) {
    const Size size = layer->getContentSize();
    addOnScreen(list, state.command(DrawCommand::Kind::Fill, size.width, size.height));
  } else if (const auto* bone = dynamic_cast<const Bone*>(&node)) {
    paintBone(*bone, state, list);
  } else if (const auto* text = dynamic_cast<const SystemFontLabel*>(&node)) {
    paintSystemFontLabel(*text, state, list);
  } else if (const auto* digits = dynamic_cast<const AtlasLabel*>(&node)) {
    if (!digits->getTexture()) return;
    const std::string picture = pictureName(*digits->getTexture());
    for (const AtlasLabel::Glyph& glyph : digits->getGlyphs()) addGlyph(state, picture, glyph.source, glyph.origin, list);
  } else if (const auto* bitmap = dynamic_cast<const BitmapFontLabel*>(&node)) {
    if (!bitmap->getTexture()) return;
    const std::string picture = pictureName(*bitmap->getTexture());
    for (const BitmapFontLabel::Glyph& glyph : bitmap->getGlyphs()) addGlyph(state, picture, glyph.source, glyph.origin, list);
  } else if (const auto* tiles = dynamic_cast<const TMXLayer*>(&node)) {
    TileLayerPainter::paint(*tiles, state, list);
  }
}

}  // namespace engine
