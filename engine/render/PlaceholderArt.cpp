/*
 * Stands in for an image command with a translucent box and a labelled outline over the same area,
 * both faded by the image's own opacity.
 */
#include "engine/render/PlaceholderArt.h"

namespace engine {

namespace {
constexpr DrawColor FILL_COLOR{150, 40, 150, 140};
constexpr DrawColor EDGE_COLOR{255, 80, 255, 255};

DrawColor withOpacity(DrawColor color, uint8_t opacity) {
  // The product is computed as int, so it cannot overflow: alpha 140 at opacity 128 gives 70.
  color.a = static_cast<uint8_t>(color.a * opacity / 255);
  return color;
}
}  // namespace

std::vector<DrawCommand> PlaceholderArt::replace(const DrawCommand& image) {
  if (image.width <= 0 || image.height <= 0) return {};
  DrawCommand fill;
  fill.kind = DrawCommand::Kind::Fill;
  fill.transform = image.transform;
  fill.width = image.width;
  fill.height = image.height;
  fill.color = withOpacity(FILL_COLOR, image.color.a);
  DrawCommand edge = fill;
  edge.kind = DrawCommand::Kind::Outline;
  edge.color = withOpacity(EDGE_COLOR, image.color.a);
  edge.text = image.text;
  // The fill comes first so that the outline and name are painted over it.
  return {fill, edge};
}

}  // namespace engine
