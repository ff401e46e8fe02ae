#pragma once

#include <QColor>

#include "engine/quick/raster_item.h"
#include "engine/scene/sprite.h"

namespace zg {

/// Shows a sprite. `source` is an asset path without its ending, or "emoji:🐝".
class Picture : public RasterItem {
  Q_OBJECT
  Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY sourceChanged)

 public:
  enum Sizing { Fit, Crop, Stretch };
  Q_ENUM(Sizing)
  /// From the left, from the bottom, or clockwise from the top.
  enum FillMethod { Horizontal, Vertical, Radial };
  Q_ENUM(FillMethod)

  [[nodiscard]] QString Source() const { return sprite_.Source(); }
  void SetSource(const QString& source);

 Q_SIGNALS:
  void sourceChanged();

 private:
  ZG_LOOK(QColor, color, Qt::white)  ///< Multiplied in.
  ZG_LOOK(bool, grey, false)
  ZG_LOOK(bool, mirror, false)
  ZG_LOOK(qreal, radius, 0)  ///< Of a rounded mask.
  ZG_LOOK(Sizing, sizing, Fit)
  ZG_LOOK(qreal, fillAmount, 1)
  ZG_LOOK(FillMethod, fillMethod, Horizontal)
  ZG_LOOK(bool, opaque, false)  ///< Set it on backgrounds.

  void DescribeLook(QDataStream& out) const override;
  void Paint(QPainter& painter, QImage& image) const override;
  [[nodiscard]] bool IsOpaque() const override { return opaque_ && sprite_ && color_.alpha() == 255; }

  [[nodiscard]] QPainterPath HiddenArea() const;
  void Recolor(QImage& image) const;

  Sprite sprite_;
};

/// Paints a sprite so that it fills `area`.
void PaintSprite(const Sprite& sprite, QPainter& painter, const QRectF& area);

}  // namespace zg
