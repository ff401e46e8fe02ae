#pragma once

#include <QDataStream>
#include <QImage>
#include <QQuickItem>

namespace zg {

/// An item that is painted once at the size it has on the screen, and then only moved about. That looks the same,
/// and smooth, on both renderers. Items that look alike share one texture.
class RasterItem : public QQuickItem {
  Q_OBJECT

 public:
  RasterItem();

  static void ForgetTextures();
  /// Keeps the pictures of large items in `folder` between runs: a start then reads its launch screen's picture
  /// instead of painting it. The folder holds only the pictures of this asset pack and this engine. None keeps none.
  static void KeepLargePicturesIn(const QString& folder);

 protected:
  /// Writes everything that `Paint` depends on, apart from the size.
  virtual void DescribeLook(QDataStream& out) const = 0;
  /// Paints the item's rectangle; `painter` works in the item's coordinates on `image`.
  virtual void Paint(QPainter& painter, QImage& image) const = 0;
  /// An opaque item is much cheaper for the software renderer, which then skips all behind it.
  [[nodiscard]] virtual bool IsOpaque() const { return false; }

 private:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

  [[nodiscard]] QSize PixelSize() const;
};

}  // namespace zg

/// A property of a RasterItem that changes how it is painted.
#define ZG_LOOK(Type, name, initial)                                        \
  Q_PROPERTY(Type name MEMBER name##_ WRITE Set##name NOTIFY name##Changed) \
  Q_SIGNAL void name##Changed();                                            \
  void Set##name(const Type& value) {                                       \
    if (std::exchange(name##_, value) == value) return;                     \
    update();                                                               \
    Q_EMIT name##Changed();                                                 \
  }                                                                         \
  Type name##_ = initial;
