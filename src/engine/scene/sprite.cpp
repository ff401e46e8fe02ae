/*
 * Loads, measures and paints sprites, each of which is only a source string. Emoji and embedded
 * data become bitmaps through Bitmap, while everything else is treated as an SVG asset and drawn
 * as vectors. Bitmaps are made anew at each use; only SVG sizes are cached. PaintSprite is the
 * common drawing path, which ToPng also uses.
 */
#include "engine/scene/sprite.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include "engine/quick/asset_path.h"
#include "engine/quick/picture.h"

// A sprite's source is the path of an SVG asset, or one of these prefixes and the picture itself.

namespace zg {
namespace {

const QString kEmoji = "emoji:";
const QString kData = "data:";
constexpr int kEmojiSize = 128;  // The font's own bitmaps.

constexpr int kMaxSide = 4096;

QImage DecodeImage(QByteArray bytes) {
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer);
  // Format and size are asked for before read(), so a picture with a side above 4096 is turned
  // down without being decoded in full.
  const bool known = reader.format() == "png" || reader.format() == "jpeg";
  return known && reader.size().width() <= kMaxSide && reader.size().height() <= kMaxSide ? reader.read() : QImage();
}

QImage DrawEmoji(const QString& emoji) {
  // Leaves two pixels on each side of the glyph's nominal size. NativeSize still answers 128, not
  // 132.
  QImage image(kEmojiSize + 4, kEmojiSize + 4, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QFont font("Noto Color Emoji");
  font.setPixelSize(kEmojiSize);
  QPainter painter(&image);
  painter.setFont(font);
  painter.drawText(image.rect(), Qt::AlignCenter, emoji);
  return image;
}

/// The size that an SVG's root gives in plain numbers, which is all that its drawing would be parsed for here.
QSize SvgSize(const QString& path) {
  QFile file(path);
  if (file.open(QIODevice::ReadOnly)) {
    QXmlStreamReader reader(&file);
    while (!reader.atEnd() && !reader.isStartElement()) reader.readNext();
    bool wide = false;
    bool high = false;
    const double width = reader.attributes().value("width").toDouble(&wide);
    const double height = reader.attributes().value("height").toDouble(&high);
    if (reader.name() == QLatin1String("svg") && wide && high) return {qRound(width), qRound(height)};
  }
  return QSvgRenderer(path).defaultSize();  // sizes in units, or none
}

/// Null for an SVG.
QImage Bitmap(const QString& source) {
  if (source.startsWith(kEmoji)) return DrawEmoji(source.mid(kEmoji.size()));
  if (source.startsWith(kData)) return DecodeImage(QByteArray::fromBase64(source.mid(kData.size()).toLatin1()));
  return {};
}

}  // namespace

Sprite Sprite::Load(const QString& path) {
  if (path.isEmpty()) return {};
  // The prefixes are tested before the asset look-up, and an SVG wins over an .emoji file of the
  // same path.
  if (path.startsWith(kEmoji) || path.startsWith(kData) || !FindAsset(path, ".svg").isEmpty()) return Sprite(path);
  QFile alias(FindAsset(path, ".emoji"));
  if (alias.fileName().isEmpty() || !alias.open(QIODevice::ReadOnly)) return {};
  // Trimmed, so that a line break at the file's end does not become part of the drawn text.
  return Sprite(kEmoji + QString::fromUtf8(alias.readAll()).trimmed());
}

Sprite Sprite::FromBytes(const QByteArray& bytes) {
  // Decodes only to check the data; the sprite keeps the original bytes as base64, so equal bytes
  // make equal sprites.
  return DecodeImage(bytes).isNull() ? Sprite() : Sprite(kData + bytes.toBase64());
}

Vec2 Sprite::NativeSize() const {
  static QHash<QString, QSize> svgSizes;
  if (source_.isEmpty()) return {};
  if (source_.startsWith(kEmoji)) return {kEmojiSize, kEmojiSize};
  QSize size = source_.startsWith(kData) ? Bitmap(source_).size() : svgSizes.value(source_);
  // A source not yet in the cache gives an invalid QSize, which leads to reading the file and
  // storing its size. An invalid result is stored too, but looked up again next time.
  if (!size.isValid()) size = svgSizes[source_] = SvgSize(FindAsset(source_, ".svg"));
  return Vec2(size.width(), size.height());
}

QByteArray Sprite::ToPng() const {
  const Vec2 size = NativeSize();
  QImage image(qRound(size.x), qRound(size.y), QImage::Format_ARGB32_Premultiplied);
  // A sprite without a size, such as the default one, makes a null image and so gives no bytes.
  if (image.isNull()) return {};
  image.fill(Qt::transparent);
  QPainter painter(&image);
  PaintSprite(*this, painter, image.rect());
  painter.end();
  QBuffer buffer;
  image.save(&buffer, "PNG");
  return buffer.data();
}

void PaintSprite(const Sprite& sprite, QPainter& painter, const QRectF& area) {
  const QImage bitmap = Bitmap(sprite.Source());
  if (bitmap.isNull()) return QSvgRenderer(FindAsset(sprite.Source(), ".svg")).render(&painter, area);
  // The painter's own filter skips pixels when it shrinks by much.
  const QSize pixels = painter.transform().mapRect(area).size().toSize();
  painter.drawImage(area, bitmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

}  // namespace zg
