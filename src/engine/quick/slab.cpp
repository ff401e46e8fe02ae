/*
 * Paints a rounded rectangle in two layers: first the lip, a copy of the face moved down, then the
 * face over it with a vertical gradient and perhaps a border.
 */
#include "engine/quick/slab.h"

#include <QPainter>

#include "engine/quick/convert.h"
#include "engine/scene/register.h"

namespace zg {
namespace {

QColor Shade(const QColor& color) {
  // A grey has a negative hue and stays unsaturated, so its shade takes on no tint. White becomes
  // a grey of value 0.86.
  const float saturation = color.hsvHueF() < 0 ? 0 : std::min(color.hsvSaturationF() + 0.17f, 1.f);
  return QColor::fromHsvF(color.hsvHueF(), saturation, color.valueF() * (0.86f - 0.16f * saturation), color.alphaF());
}

}  // namespace

ZG_REGISTER(Slab)

void Slab::DescribeLook(QDataStream& out) const {
  out << color_ << lipColor_ << topColor_ << borderColor_ << radius_ << lip_ << sheen_ << borderWidth_;
}

void Slab::Paint(QPainter& painter, QImage& /*image*/) const {
  const QRectF face = boundingRect().adjusted(0, 0, 0, -lip_);
  const qreal radius = std::min({radius_, face.width() / 2, face.height() / 2});
  painter.setPen(Qt::NoPen);
  if (lip_ > 0) {
    painter.setBrush(lipColor_.isValid() ? lipColor_ : Shade(color_));
    painter.drawRoundedRect(face.translated(0, lip_), radius, radius);
  }

  const Color lit = Lerp(FromQt(color_), Color().WithAlpha(color_.alphaF()), static_cast<float>(sheen_));
  QLinearGradient fill(face.topLeft(), face.bottomLeft());
  fill.setStops({{0, topColor_.isValid() ? topColor_ : ToQt(lit)}, {1, color_}});
  painter.setBrush(fill);
  // A pen straddles its path. A border of 4 moves the path in by 2 and turns a radius of 10 into
  // 8, so the outer edge stays on the face.
  const qreal inset = borderWidth_ / 2;
  if (inset > 0) painter.setPen(QPen(borderColor_, borderWidth_));
  const qreal innerRadius = std::max(radius - inset, 0.0);
  painter.drawRoundedRect(face.adjusted(inset, inset, -inset, -inset), innerRadius, innerRadius);
}

}  // namespace zg
