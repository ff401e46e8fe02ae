/*
 * Converts colors between the engine's float channels and QColor; a channel of 1.3 reaches Qt as
 * 1, one of -0.2 as 0.
 */
#pragma once

#include <QColor>
#include <algorithm>

#include "engine/base/geometry.h"

namespace zg {

inline Color FromQt(const QColor& color) { return {color.redF(), color.greenF(), color.blueF(), color.alphaF()}; }

inline QColor ToQt(Color color) {
  const auto limit = [](float channel) { return std::clamp(channel, 0.f, 1.f); };
  return QColor::fromRgbF(limit(color.r), limit(color.g), limit(color.b), limit(color.a));
}

}  // namespace zg
