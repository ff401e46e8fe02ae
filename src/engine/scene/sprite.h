#pragma once

#include <QByteArray>
#include <QString>

#include "engine/base/geometry.h"

namespace zg {

/// A picture that an image can show. A small value; the default one is none.
class Sprite {
 public:
  Sprite() = default;

  /// The asset `path`.svg, or the pictogram written in `path`.emoji, or one named directly ("emoji:🐝"). None when
  /// there is no such asset; nothing is logged.
  static Sprite Load(const QString& path);
  /// From PNG or JPEG data. None when it is neither, or absurdly large.
  static Sprite FromBytes(const QByteArray& bytes);

  explicit operator bool() const { return !source_.isEmpty(); }
  bool operator==(const Sprite&) const = default;

  /// What a Picture's `source` is set to.
  [[nodiscard]] const QString& Source() const { return source_; }
  [[nodiscard]] Vec2 NativeSize() const;
  [[nodiscard]] QByteArray ToPng() const;

 private:
  explicit Sprite(QString source) : source_(std::move(source)) {}
  QString source_;
};

}  // namespace zg
