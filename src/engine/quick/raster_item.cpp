/*
 * Turns what a subclass paints into a texture and shows it with one image node. updatePaintNode
 * makes a key from the sizes, the border and the subclass's look, then tries the memory cache and,
 * for large pictures, the disk; only when both fail does it call Paint. Items with equal keys
 * share a cached texture. Each node also holds a reference of its own, so the cache may drop a
 * texture that is still on screen.
 */
#include "engine/quick/raster_item.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCache>
#include <QCryptographicHash>
#include <QDir>
#include <QPainter>
#include <QSGImageNode>
#include <QThreadPool>

#include "engine/base/atomic_file.h"
#include "engine/base/environment.h"
#include "engine/quick/canvas.h"

namespace zg {
namespace {

using Texture = std::shared_ptr<QSGTexture>;

// Counted in bytes of the images: a 512x512 picture takes 1 MiB, so about ten of them fit.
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

/// Large pictures kept on disk, in a folder of their own for each asset pack and engine build.
class DiskPictures {
 public:
  static constexpr int kMinPixels = 512 * 512;
  static constexpr int kMaxFiles = 8;  // Resizing a window makes a new size each time.

  // An empty `folder` turns the disk cache off. Otherwise the subfolder's name is a hash of the
  // path, size and modification time of the asset pack and the engine library, so a change to
  // either starts an empty one.
  void KeepIn(const QString& folder) {
    folder_.clear();
    if (folder.isEmpty()) return;
    QCryptographicHash build(QCryptographicHash::Sha1);
    for (const QString& file :
         {Environment::ShareDir() + "/assets.rcc", Environment::ModuleDir() + "/libzg_engine.so"}) {
      const QFileInfo info(file);
      build.addData(
          QString("%1 %2 %3;").arg(file).arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch()).toUtf8());
    }
    const QString name = build.result().toHex().left(16);
    QDir all(folder);
    for (const QString& other : all.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      // Removes every other subfolder, so `folder` must not be shared with anything else.
      if (other != name) QDir(all.filePath(other)).removeRecursively();
    }
    folder_ = all.filePath(name);
    QDir().mkpath(folder_);
  }

  [[nodiscard]] bool Keeps(QSize pixels) const {
    // Counts the area, not the sides: 600x400 is 240000 pixels and stays out, 600x450 is 270000
    // and is kept.
    return !folder_.isEmpty() && pixels.width() * pixels.height() >= kMinPixels;
  }

  /// Null unless a whole picture of `size` is kept for `key`. The picture is the file, mapped into memory in one go.
  [[nodiscard]] QImage Read(const QByteArray& key, QSize size, QImage::Format format) const {
    const int file = open(QFile::encodeName(FileOf(key)).constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return {};
    const qsizetype bytesPerLine = qsizetype{4} * size.width();  // Both formats have 32 bits a pixel.
    // Starts as failed, so an unreadable status, a wrong length and a failed mapping all end in
    // the same branch below.
    auto* mapping = new Mapping{MAP_FAILED, static_cast<std::size_t>(bytesPerLine * size.height())};
    struct stat status{};
    // The file has no header, so its length is the only check: a 600x450 picture must have exactly
    // 1080000 bytes.
    if (fstat(file, &status) == 0 && static_cast<std::size_t>(status.st_size) == mapping->bytes) {
      mapping->data = mmap(nullptr, mapping->bytes, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file, 0);
    }
    // The mapping stays valid after its descriptor is closed.
    close(file);
    if (mapping->data == MAP_FAILED) {
      delete mapping;
      return {};
    }
    // The image reads the mapping in place, and Unmap runs when the last copy of the image is
    // gone.
    return {
        static_cast<const uchar*>(mapping->data), size.width(), size.height(), bytesPerLine, format, &Unmap, mapping};
  }

  /// On a thread of its own; a failure only means that the next run paints the picture again.
  void Write(const QByteArray& key, const QImage& image) const {
    // The task captures copies and not `this`; the copied image shares its pixels and keeps them
    // alive until they are written.
    QThreadPool::globalInstance()->start([path = FileOf(key), image, folder = folder_] {
      const QByteArrayView bytes(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
      if (!AtomicFile::Write(path, bytes, AtomicFile::Report::Nothing).isEmpty()) return;
      QFileInfoList kept = QDir(folder).entryInfoList(QDir::Files, QDir::Time);
      // The list is sorted by modification time, newest first, so the entries from index 8 on are
      // the oldest.
      for (qsizetype extra = kMaxFiles; extra < kept.size(); ++extra) QFile::remove(kept[extra].filePath());
    });
  }

 private:
  struct Mapping {
    void* data;
    std::size_t bytes;
  };

  static void Unmap(void* info) {
    const auto* mapping = static_cast<Mapping*>(info);
    munmap(mapping->data, mapping->bytes);
    delete mapping;
  }

  [[nodiscard]] QString FileOf(const QByteArray& key) const {
    // The key is binary and of any length; its hash gives a short, valid file name.
    return folder_ + '/' + QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex() + ".raw";
  }

  QString folder_;
};

DiskPictures& Disk() {
  static DiskPictures disk;
  return disk;
}

}  // namespace

RasterItem::RasterItem() {
  setFlag(ItemHasContents);
  // The canvas's scale enters PixelSize, so a change of it may call for another texture.
  connect(Canvas::Get().Item(), &QQuickItem::scaleChanged, this, &QQuickItem::update);
}

// Empties only the memory cache: nodes keep the textures they show until their items update.
void RasterItem::ForgetTextures() { Textures().clear(); }

void RasterItem::KeepLargePicturesIn(const QString& folder) { Disk().KeepIn(folder); }

QSize RasterItem::PixelSize() const {
  // An item that is small at the moment may be about to grow, so only enlargements count, in coarse steps.
  QQuickItem* canvas = Canvas::Get().Item();
  // The root of the determinant is the mean scale of both axes: a stretch of 2 by 0.5 counts as 1.
  const qreal zoom = std::sqrt(std::abs(itemTransform(canvas, nullptr).determinant()));
  // A zoom of 1.3 counts as 1.25 and one of 0.4 as 1, so small changes of scale keep the same key.
  const qreal density = std::clamp(std::round(zoom * 4) / 4, 1.0, 4.0) * canvas->scale();
  return (size() * density * window()->effectiveDevicePixelRatio())
      .toSize()
      .expandedTo({1, 1})
      .boundedTo({kMaxPixels, kMaxPixels});
}

QSGNode* RasterItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
  // Owns the old node from here on, so returning null deletes it; `release` at the end hands it
  // back to the scene graph.
  std::unique_ptr<TextureHolder> holder(static_cast<TextureHolder*>(old));
  if (size().isEmpty() || !isVisible()) return nullptr;

  // A clear border lets the edges of a turned item blend.
  const int border = IsOpaque() ? 0 : 1;
  const QSize pixels = PixelSize();
  const QSizeF pixel(width() / pixels.width(), height() / pixels.height());
  QByteArray key;
  QDataStream look(&key, QIODevice::WriteOnly);
  // Both sizes are needed: an item 100 wide at density 2 and one 200 wide at density 1 have equal
  // pixels, but a radius in item units looks different. The border also tells opaque pictures from
  // others, which differ in pixel format.
  look << pixels << size().toSize() << border;
  DescribeLook(look);

  Texture texture = Textures().contains(key) ? *Textures()[key] : nullptr;
  if (!texture) {
    const QSize size = pixels + QSize(border, border) * 2;
    const QImage::Format format = IsOpaque() ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    const bool kept = Disk().Keeps(size);
    QImage image = kept ? Disk().Read(key, size, format) : QImage();
    if (image.isNull()) {
      image = QImage(size, format);
      image.fill(Qt::transparent);
      QPainter painter(&image);
      painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
      painter.translate(border, border);
      // Lets Paint draw in item units: an item 100 wide on 200 pixels has a `pixel` width of 0.5
      // and is scaled by 2.
      painter.scale(1 / pixel.width(), 1 / pixel.height());
      Paint(painter, image);
      painter.end();
      if (kept) Disk().Write(key, image);
    }
    texture.reset(window()->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
    // The cache owns this extra reference and deletes it at once if the image costs more than the
    // whole limit, as 2000x2000 pixels do; the local `texture` keeps the picture usable.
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
  // Grown by the border in item units, so the picture inside it covers the item exactly.
  node->setRect(boundingRect().adjusted(-margin.width(), -margin.height(), margin.width(), margin.height()));
  if (isNew) holder->appendChildNode(node);
  // Must follow `setTexture`: this may release the previous texture, which the node would
  // otherwise still point to.
  holder->texture = texture;
  return holder.release();
}

void RasterItem::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  // Moving an item leaves its picture as it is, so only a new size asks for an update.
  if (now.size() != before.size()) update();
}

void RasterItem::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  // updatePaintNode gives no node for a hidden item, so one that is shown again has to ask for it.
  if (change == ItemVisibleHasChanged) update();
}

}  // namespace zg
