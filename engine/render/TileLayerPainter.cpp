#include "engine/render/TileLayerPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/base/AffineTransform.h"
#include "engine/render/ExactFit.h"
#include "engine/tmx/TMXLayer.h"

namespace engine {

namespace {

AffineTransform toAffine(const DrawTransform& t) { return {t.a, t.b, t.c, t.d, t.tx, t.ty}; }

// Maps a tile's box (0, 0)-(w, h) onto its flipped self, which covers (0, 0)-(h, w) after a
// diagonal flip. Worked in the picture's own frame (y down), where the editor defines the flips.
DrawTransform flipped(uint8_t flips, float w, float h) {
  const bool diagonal = (flips & TMX_FLIP_DIAGONAL) != 0;
  const float shownW = diagonal ? h : w;
  const float shownH = diagonal ? w : h;
  DrawTransform toPicture{1, 0, 0, -1, 0, h};
  if (diagonal) toPicture = toPicture.then(DrawTransform{0, 1, 1, 0, 0, 0});
  if (flips & TMX_FLIP_HORIZONTAL) toPicture = toPicture.then(DrawTransform{-1, 0, 0, 1, shownW, 0});
  if (flips & TMX_FLIP_VERTICAL) toPicture = toPicture.then(DrawTransform{1, 0, 0, -1, 0, shownH});
  return toPicture.then(DrawTransform{1, 0, 0, -1, 0, shownH});
}

// The cells [first, last] along one axis whose tiles (reaching `reach` past their cell's start)
// can touch [low, high]; empty when first > last.
void cellRange(double low, double high, double cell, double reach, int count, int& first, int& last) {
  first = 0;
  last = -1;
  if (!std::isfinite(low) || !std::isfinite(high)) return;
  const double from = std::floor((low - reach) / cell);
  const double to = std::floor(high / cell);
  first = static_cast<int>(std::clamp(from, 0.0, static_cast<double>(count)));
  last = static_cast<int>(std::clamp(to, -1.0, static_cast<double>(count) - 1));
}

}  // namespace

void TileLayerPainter::paint(const TMXLayer& layer, const NodeDrawState& state, DrawList& list) {
  const TmxLayer& data = layer.getLayerData();
  const TmxMapData& map = layer.getMapData();
  if (layer.getDrawnTileCount() == 0) return;
  const AffineTransform toDesign = toAffine(state.toDesign);
  const float determinant = toDesign.a * toDesign.d - toDesign.b * toDesign.c;
  if (!std::isfinite(determinant) || determinant == 0) return;  // squashed flat: nothing shows

  // The parallax shift is in the map's space; the layer's own transform takes it to the layer's.
  const AffineTransform toParent = layer.getNodeToParentTransform();
  const Vec2 designCentre(static_cast<float>(ExactFit::DESIGN_WIDTH) / 2, static_cast<float>(ExactFit::DESIGN_HEIGHT) / 2);
  const Vec2 viewCentre = toParent.apply(toDesign.inverted().apply(designCentre));
  const Vec2 shift = layer.getParallaxShift(viewCentre);
  const AffineTransform parentToLocal = toParent.inverted();
  const Vec2 localShift = parentToLocal.apply(shift) - parentToLocal.apply(Vec2());
  const DrawTransform shown = DrawTransform::translation(localShift.x, localShift.y).then(state.toDesign);

  // What of the layer the frame (or the clip) can see, widened by the largest tile.
  const DrawClip& clip = state.clip;
  const Rect seen = clip.active ? Rect(clip.x, clip.y, clip.w, clip.h)
                                : Rect(0, 0, static_cast<float>(ExactFit::DESIGN_WIDTH),
                                       static_cast<float>(ExactFit::DESIGN_HEIGHT));
  const Rect visible = toAffine(shown).inverted().applyToRect(seen);
  const Size largest = layer.getLargestTile();
  const double reach = std::max(largest.width, largest.height);
  const double tileWidth = map.tileWidth;
  const double tileHeight = map.tileHeight;
  int firstColumn = 0, lastColumn = 0, firstUp = 0, lastUp = 0;  // rows counted from the bottom
  cellRange(visible.origin.x, visible.origin.x + visible.size.width, tileWidth, reach, data.width, firstColumn,
            lastColumn);
  cellRange(visible.origin.y, visible.origin.y + visible.size.height, tileHeight, reach, data.height, firstUp, lastUp);

  for (int up = lastUp; up >= firstUp; --up) {
    const int row = data.height - 1 - up;
    for (int column = firstColumn; column <= lastColumn; ++column) {
      const uint32_t gid = data.gidAt(column, row);
      const TMXLayer::TileLook* look = gid ? layer.getTileLook(gid) : nullptr;
      if (!look) continue;
      const float w = look->source.size.width;
      const float h = look->source.size.height;
      DrawCommand drawn = state.command(DrawCommand::Kind::Image, w, h);
      const DrawTransform cell = DrawTransform::translation(static_cast<float>(column * tileWidth),
                                                            static_cast<float>(up * tileHeight));
      drawn.transform = flipped(data.flipsAt(column, row), w, h).then(cell).then(shown);
      drawn.text = look->picture;
      drawn.source = {static_cast<int>(std::lround(look->source.origin.x)),
                      static_cast<int>(std::lround(look->source.origin.y)),
                      static_cast<int>(std::lround(look->source.size.width)),
                      static_cast<int>(std::lround(look->source.size.height))};
      list.add(std::move(drawn));
    }
  }
}

}  // namespace engine
