#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "engine/base/lifetime.h"

namespace zg {

/// The cloud's bucket of files.
class CloudStorage {
 public:
  using Callback = std::function<void(const std::optional<QByteArray>&)>;

  virtual ~CloudStorage() = default;

  /// `path` lies below the bucket's root. `done` runs in a later frame, with none when the download failed or the file
  /// is larger than `maxBytes`.
  virtual void GetBytes(Owner owner, const QString& path, qint64 maxBytes, Callback done) = 0;
};

}  // namespace zg
