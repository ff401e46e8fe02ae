#pragma once

#include <QString>
#include <optional>

namespace zg {

/// The remaining time of an offer.
class TimeUtility {
 public:
  /// Days, hours and minutes, in the player's words.
  static QString GetLimitTimeDesc(qint64 seconds);
  /// The seconds from the UTC time in `text` to the server's clock: negative while it is still to come. None for a
  /// text that is no date.
  static std::optional<qint64> GetTime(const QString& text);
};

}  // namespace zg
