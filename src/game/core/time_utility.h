#pragma once

#include <QString>

namespace zg {

/// The remaining time of an offer.
class TimeUtility {
 public:
  /// Days, hours and minutes, in the player's words.
  static QString GetLimitTimeDesc(qint64 seconds);
};

}  // namespace zg
