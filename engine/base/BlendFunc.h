#pragma once
// How a drawn picture mixes with what is beneath it; armatures switch to additive blending.

#include <cstdint>

namespace engine {

// Source and destination blend factors for drawing (GL constant values).
struct BlendFunc {
  uint32_t src = 0x0302;  // SRC_ALPHA
  uint32_t dst = 0x0303;  // ONE_MINUS_SRC_ALPHA
  constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }

  static constexpr uint32_t ONE = 1;
  static constexpr uint32_t SRC_ALPHA = 0x0302;
  static constexpr uint32_t ONE_MINUS_SRC_ALPHA = 0x0303;
  static constexpr uint32_t DST_ALPHA = 0x0304;
  static constexpr BlendFunc alphaNonPremultiplied() { return {SRC_ALPHA, ONE_MINUS_SRC_ALPHA}; }
  static constexpr BlendFunc additive() { return {SRC_ALPHA, ONE}; }
};

}  // namespace engine
