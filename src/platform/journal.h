#pragma once

#include <QString>
#include <vector>

#include "engine/base/json.h"

namespace zg {

/// Where the stand-ins note what a phone would show or send away: one JSON line an entry, in the data folder.
/// A full journal replaces the one before it, so the two never take much more than twice `kMaxBytes`.
class Journal {
 public:
  static constexpr qint64 kMaxBytes = 1 << 20;

  static QString Path();

  /// `channel` names the kind of entry, such as "notification".
  static void Write(const QString& channel, const Json& entry);

  /// The entries of a channel that are still kept, oldest first.
  static std::vector<Json> Read(const QString& channel);
};

}  // namespace zg
