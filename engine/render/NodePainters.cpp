#include "engine/render/NodePainters.h"

#include "engine/base/BlendFunc.h"
#include "engine/scene/LayerColor.h"

namespace engine {

namespace {
constexpr uint32_t GL_ZERO = 0;
constexpr uint32_t GL_DST_COLOR = 0x0306;
}  // namespace

DrawBlend NodePainters::blendOf(const BlendFunc& blend) {
  // The frame is opaque, so destination alpha is 1 and SRC_ALPHA/DST_ALPHA adds like SRC_ALPHA/ONE.
  if (blend.dst == BlendFunc::ONE || blend.dst == BlendFunc::DST_ALPHA) return DrawBlend::Additive;
  if (blend.src == GL_DST_COLOR && blend.dst == GL_ZERO) return DrawBlend::Multiply;
  return DrawBlend::Alpha;
}

void NodePainters::paint(const Node& node, const NodeDrawState& state, DrawList& list) {
  if (const auto* layer = dynamic_cast<const LayerColor*>(&node)) {
    const Size size = layer->getContentSize();
    list.add(state.command(DrawCommand::Kind::Fill, size.width, size.height));
  }
}

}  // namespace engine
