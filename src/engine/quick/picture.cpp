/*
 * Paints a sprite into the image that RasterItem turns into a texture. The order matters: first
 * the sprite, clipped to the item, then the mask and the unfilled part are cut out, and last grey
 * and tint are applied to the finished pixels. DescribeLook feeds the key under which the texture
 * is cached, so a property that Paint reads must be written there too, or an old texture would be
 * shown after a change.
 */
#include "engine/quick/picture.h"

#include <QPainter>
#include <QPainterPath>

#include "engine/base/engine_log.h"
#include "engine/scene/register.h"

namespace zg {

ZG_REGISTER(Picture)

void Picture::SetSource(const QString& source) {
  const Sprite sprite = Sprite::Load(source);
  // An empty source clears the picture without a report.
  if (!sprite && !source.isEmpty()) EngineLog::Defect("There is no picture \"" + source + "\"");
  if (std::exchange(sprite_, sprite) == sprite) return;
  const Vec2 size = sprite.NativeSize();
  setImplicitSize(size.x, size.y);
  update();
  Q_EMIT sourceChanged();
}

void Picture::DescribeLook(QDataStream& out) const {
  out << sprite_.Source() << color_ << sizing_ << fillMethod_ << radius_ << fillAmount_ << grey_ << mirror_;
}

void Picture::Paint(QPainter& painter, QImage& image) const {
  if (!sprite_) return;
  // Indexed by `Sizing`, so the order must follow that enum. A 100x50 sprite in a 40x40 item
  // becomes 40x20, 80x40 or 40x40.
  const Qt::AspectRatioMode aspects[] = {Qt::KeepAspectRatio, Qt::KeepAspectRatioByExpanding, Qt::IgnoreAspectRatio};
  const Vec2 native = sprite_.NativeSize();
  QRectF area(QPointF(), QSizeF(native.x, native.y).scaled(size(), aspects[sizing_]));
  area.moveCenter(boundingRect().center());

  painter.save();
  painter.setClipRect(boundingRect());
  if (mirror_) painter.setTransform(QTransform(-1, 0, 0, 1, width(), 0), /*combine=*/true);
  PaintSprite(sprite_, painter, area);
  painter.restore();

  if (radius_ > 0 || fillAmount_ < 1) {
    // This mode erases what the path covers; of the black brush only its full alpha counts.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(HiddenArea(), Qt::black);
  }
  if (grey_ || color_ != Qt::white) Recolor(image);
}

QPainterPath Picture::HiddenArea() const {
  const QRectF whole = boundingRect();
  // Three times the item's size each way, so that the ellipse of the radial sector reaches past
  // the corners.
  const QRectF around = whole.adjusted(-width(), -height(), width(), height());
  const qreal radius = std::min({radius_, width() / 2, height() / 2});
  const qreal amount = std::clamp(fillAmount_, 0.0, 1.0);

  QPainterPath hidden;
  hidden.addRect(around);
  // Under the path's default odd-even rule this cuts a hole in the larger rectangle, leaving what
  // lies outside the rounded mask.
  hidden.addRoundedRect(whole, radius, radius);
  if (amount == 1) return hidden;

  QPainterPath unfilled;
  if (fillMethod_ == Horizontal) unfilled.addRect(whole.adjusted(width() * amount, 0, 0, 0));
  if (fillMethod_ == Vertical) unfilled.addRect(whole.adjusted(0, 0, 0, -height() * amount));
  if (fillMethod_ == Radial) {
    unfilled.moveTo(whole.center());
    // Positive angles run counter-clockwise from the top, so the filled part is left clockwise: an
    // amount of 0.25 hides 270 degrees and keeps the top right quarter.
    unfilled.arcTo(around, 90, 360 * (1 - amount));
  }
  return hidden.united(unfilled);
}

void Picture::Recolor(QImage& image) const {
  const int alpha = color_.alpha();
  // The tint's alpha scales the color channels too, as premultiplied pixels need. A channel of 200
  // with a tint of 128 at full alpha gives 200 * 128 / 255 = 100.
  const auto tinted = [alpha](int channel, int tint) { return channel * tint * alpha / (255 * 255); };
  const QRgb tint = color_.rgb();
  for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
    const QRgb plain = grey_ ? qRgb(qGray(pixel), qGray(pixel), qGray(pixel)) : pixel;
    pixel = qRgba(tinted(qRed(plain), qRed(tint)), tinted(qGreen(plain), qGreen(tint)),
                  tinted(qBlue(plain), qBlue(tint)), tinted(qAlpha(pixel), 255));
  }
}

}  // namespace zg
