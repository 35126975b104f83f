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

// Digit-strip and bitmap-font labels: one cell of their picture per glyph.
template <class Label>
void paintGlyphs(const Label& label, const NodeDrawState& state, DrawList& list) {
  if (!label.getTexture()) return;
  const std::string picture = pictureName(*label.getTexture());
  for (const auto& glyph : label.getGlyphs()) addGlyph(state, picture, glyph.source, glyph.origin, list);
}

// A picture the renderer cannot load, drawn as its box: the renderer shows the box as missing,
// with the name.
void paintMissing(const std::string& file, const Size& size, const NodeDrawState& state, DrawList& list) {
  if (size.width <= 0 || size.height <= 0) return;
  DrawCommand drawn = state.command(DrawCommand::Kind::Image, size.width, size.height);
  drawn.text = file;
  addOnScreen(list, std::move(drawn));
}

void paintSprite(const Sprite& sprite, const NodeDrawState& state, DrawList& list) {
  const Texture* texture = sprite.getTexture();
  const Size size = sprite.getContentSize();
  if (!texture && !sprite.getMissingFile().empty()) {
    paintMissing(sprite.getMissingFile(), size, state, list);
    return;
  }
  if (!texture || size.width <= 0 || size.height <= 0) return;
  DrawCommand drawn = state.command(DrawCommand::Kind::Image, size.width, size.height);
  drawn.text = pictureName(*texture);
  drawn.source = pixelRect(sprite.getTextureRect());
  drawn.blend = NodePainters::blendOf(sprite.getBlendFunc());
  addOnScreen(list, std::move(drawn));
}

// A bone shows its skin (a sprite child, drawn by the walk). Bones without skins are the hit and
// body boxes the game reads, not art, so they show nothing; neither does a bone whose skins are
// switched off (display -1, or an index past them), as a bare head shows no hat. A skin whose
// picture is missing is drawn as missing over the box.
void paintBone(const Bone& bone, const NodeDrawState& state, DrawList& list) {
  const Size size = bone.getContentSize();
  if (bone.getSkinSprite() || bone.getDisplayImage().empty() || size.width <= 0 || size.height <= 0) return;
  paintMissing(bone.getDisplayImage(), size, state, list);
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

// For node classes that do not say what they draw: every kind with content of its own says so
// except bones and tile layers, so a test or two, made once per node, settles it.
Node::DrawKind kindOf(const Node& node) {
  if (dynamic_cast<const Bone*>(&node)) return Node::DrawKind::Bone;
  if (dynamic_cast<const TMXLayer*>(&node)) return Node::DrawKind::TileLayer;
  return Node::DrawKind::Nothing;
}

}  // namespace

DrawBlend NodePainters::blendOf(const BlendFunc& blend) {
  // The frame is opaque, so destination alpha is 1 and SRC_ALPHA/DST_ALPHA adds like SRC_ALPHA/ONE.
  if (blend.dst == BlendFunc::ONE || blend.dst == BlendFunc::DST_ALPHA) return DrawBlend::Additive;
  if (blend.src == GL_DST_COLOR && blend.dst == GL_ZERO) return DrawBlend::Multiply;
  return DrawBlend::Alpha;
}

void NodePainters::paint(const Node& node, const NodeDrawState& state, DrawList& list) {
  using Kind = Node::DrawKind;
  Kind kind = node.getDrawKind();
  if (kind == Kind::Unknown) {
    kind = kindOf(node);
    node.rememberDrawKind(kind);
  }
  switch (kind) {
    case Kind::Sprite:
      paintSprite(static_cast<const Sprite&>(node), state, list);
      break;
    case Kind::ColorLayer: {
      const Size size = node.getContentSize();
      addOnScreen(list, state.command(DrawCommand::Kind::Fill, size.width, size.height));
      break;
    }
    case Kind::Bone:
      paintBone(static_cast<const Bone&>(node), state, list);
      break;
    case Kind::SystemFontLabel:
      paintSystemFontLabel(static_cast<const SystemFontLabel&>(node), state, list);
      break;
    case Kind::AtlasLabel:
      paintGlyphs(static_cast<const AtlasLabel&>(node), state, list);
      break;
    case Kind::BitmapFontLabel:
      paintGlyphs(static_cast<const BitmapFontLabel&>(node), state, list);
      break;
    case Kind::TileLayer:
      TileLayerPainter::paint(static_cast<const TMXLayer&>(node), state, list);
      break;
    case Kind::Unknown:
    case Kind::Nothing:
      break;
  }
}

}  // namespace engine
