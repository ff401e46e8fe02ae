#include "engine/quick/raster_item.h"

#include <QCache>
#include <QPainter>
#include <QSGImageNode>

#include "engine/quick/canvas.h"

namespace zg {
namespace {

using Texture = std::shared_ptr<QSGTexture>;

constexpr qsizetype kCacheBytes = 10 << 20;
constexpr int kMaxPixels = 4096;

QCache<QByteArray, Texture>& Textures() {
  static QCache<QByteArray, Texture> textures(kCacheBytes);
  return textures;
}

/// Keeps the texture of its image node alive after the cache has let go of it.
struct TextureHolder : QSGNode {
  Texture texture;
};

}  // namespace

RasterItem::RasterItem() {
  setFlag(ItemHasContents);
  connect(Canvas::Get().Item(), &QQuickItem::scaleChanged, this, &QQuickItem::update);
}

void RasterItem::ForgetTextures() { Textures().clear(); }

QSize RasterItem::PixelSize() const {
  // An item that is small at the moment may be about to grow, so only enlargements count, in coarse steps.
  QQuickItem* canvas = Canvas::Get().Item();
  const qreal zoom = std::sqrt(std::abs(itemTransform(canvas, nullptr).determinant()));
  const qreal density = std::clamp(std::round(zoom * 4) / 4, 1.0, 4.0) * canvas->scale();
  return (size() * density * window()->effectiveDevicePixelRatio())
      .toSize()
      .expandedTo({1, 1})
      .boundedTo({kMaxPixels, kMaxPixels});
}

QSGNode* RasterItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
  std::unique_ptr<TextureHolder> holder(static_cast<TextureHolder*>(old));
  if (size().isEmpty() || !isVisible()) return nullptr;

  // A clear border lets the edges of a turned item blend.
  const int border = IsOpaque() ? 0 : 1;
  const QSize pixels = PixelSize();
  const QSizeF pixel(width() / pixels.width(), height() / pixels.height());
  QByteArray key;
  QDataStream look(&key, QIODevice::WriteOnly);
  look << pixels << size().toSize() << border;
  DescribeLook(look);

  Texture texture = Textures().contains(key) ? *Textures()[key] : nullptr;
  if (!texture) {
    QImage image(pixels + QSize(border, border) * 2,
                 IsOpaque() ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(border, border);
    painter.scale(1 / pixel.width(), 1 / pixel.height());
    Paint(painter, image);
    painter.end();
    texture.reset(window()->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
    Textures().insert(key, new Texture(texture), image.sizeInBytes());
  }

  if (!holder) holder = std::make_unique<TextureHolder>();
  auto* node = static_cast<QSGImageNode*>(holder->firstChild());
  const bool isNew = !node;
  if (isNew) node = window()->createImageNode();
  node->setTexture(texture.get());
  node->setSourceRect({QPointF(), texture->textureSize()});
  node->setFiltering(QSGTexture::Linear);
  const QSizeF margin = pixel * border;
  node->setRect(boundingRect().adjusted(-margin.width(), -margin.height(), margin.width(), margin.height()));
  if (isNew) holder->appendChildNode(node);
  holder->texture = texture;
  return holder.release();
}

void RasterItem::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) update();
}

void RasterItem::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemVisibleHasChanged) update();
}

}  // namespace zg
