#pragma once

#include <QQuickItem>

namespace zg {

class MatrixTransform;

/// Holds the place of an item that has a sorting override. The item itself hangs under a double of its parent on
/// the canvas, which copies that parent's place, size and visibility.
class Lift : public QQuickItem {
  Q_OBJECT

 public:
  explicit Lift(QQuickItem* item);

  [[nodiscard]] QQuickItem* Lifted() const { return item_; }
  void SetOrder(int order) { double_->setZ(order); }
  /// Puts the item back, and deletes this.
  void Lower();

  static void FollowAll();

 private:
  void Follow();

  QQuickItem* item_;
  QQuickItem* double_;
  MatrixTransform* transform_;
};

}  // namespace zg
