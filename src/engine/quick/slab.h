#pragma once

#include <QColor>

#include "engine/quick/raster_item.h"

namespace zg {

/// A rounded rectangle: flat, or with a darker `lip` along its bottom and a `sheen` towards its top.
class Slab : public RasterItem {
  Q_OBJECT
  ZG_LOOK(QColor, color, Qt::white)
  ZG_LOOK(qreal, radius, 0)
  ZG_LOOK(qreal, lip, 0)
  ZG_LOOK(QColor, lipColor, QColor())  ///< Unless set, a shade of `color`.
  ZG_LOOK(qreal, sheen, 0)             ///< The share of white at the top.
  ZG_LOOK(QColor, topColor, QColor())  ///< In place of the sheen.
  ZG_LOOK(QColor, borderColor, Qt::white)
  ZG_LOOK(qreal, borderWidth, 0)

 private:
  void DescribeLook(QDataStream& out) const override;
  void Paint(QPainter& painter, QImage& image) const override;
};

}  // namespace zg
