#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace zg {

/// Small texts for the reports and for the remaining time of events.
class GameTools {
 public:
  /// Such as "version_android_1.2.3".
  static QString Version();

  /// "2d 5h" from a day up, and "05:04:03" below that.
  static QString FormatLeftTime(qint64 seconds);

  /// "normal" or "daily", for the level being played.
  static QString LevelType();

  /// The pairs, in their order, as a JSON object of texts.
  static QString dic2json(const std::vector<std::pair<QString, QString>>& pairs);

  /// The hardware address of the interface "en0", or else the first one that has an address; empty when none has.
  static QString GetMacAddress();
};

}  // namespace zg
