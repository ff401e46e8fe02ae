#pragma once

#include <QMatrix4x4>
#include <QQuickItem>

namespace zg {

/// One more transform on an item, given as a matrix.
class MatrixTransform : public QQuickTransform {
 public:
  explicit MatrixTransform(QQuickItem* item) : QQuickTransform(item) { appendToItem(item); }

  void Set(const QTransform& transform) {
    if (std::exchange(transform_, transform) != transform) update();
  }
  void applyTo(QMatrix4x4* matrix) const override { *matrix *= QMatrix4x4(transform_); }

 private:
  QTransform transform_;
};

}  // namespace zg
