#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "backend/state/database.h"
#include "backend/tournament/rank_rows.h"

namespace zg::backend {

/// The values that a device shows of itself to the rank lists, by the numbers that the game sends them under.
enum class UploadRankID {
  UserName = 0,
  DefaultHeadIcon,
  FacebookID,
  LabourUnionName,
  MaxLevel,  ///< The highest main level.
  BadgePointCount,
  CUPCount,  ///< The lifetime crown cups.
  Region,
  HeadIconURL,
  MasterLevel,  ///< The endless level.
};

/// What each device has shown of itself to the rank lists, kept as sent. It keeps the lists' `RankRows` in step, which
/// show a highest main level or a badge-point count beyond what the game can reach as that bound; so a bound that the
/// operator raises later lets the true value show.
class RankValues {
 public:
  static constexpr int kKeys = 10;
  /// The main levels of the game's own level database. The operator's `set-max-level` may offer more, which a
  /// downloaded level database brings.
  static constexpr std::int64_t kShippedMainLevels = 1000;
  /// Every badge point that the game's medals can pay while its calendar runs (2026 through 2036): the timed
  /// missions' medals, 13,740 points, and the open-ended login medal, whose stages pay less than a medal a day, at most
  /// one a day for 4,018 days at 5 points.
  static constexpr std::int64_t kMaxBadgePoints = 13'740 + 4'018 * 5;

  using Values = std::map<int, std::string>;

  /// A state that an older version kept gets its `RankRows` here, from the values stored.
  explicit RankValues(Database& database);

  /// Checks every value before it stores any: a number key takes only a whole number, and no text is long. Throws a
  /// `Refusal`.
  void Update(const std::string& device, const Values& values) const;
  /// Orders the rank lists anew when a bound has changed: the highest main level that the operator offers, or the
  /// badge points of the game's content.
  void Bound() const;

  /// A device's values. A highest main level or a badge-point count beyond what the game can reach reads as that bound.
  [[nodiscard]] Values Of(const std::string& device) const;

  /// A value read as a number; 0 when it is absent.
  [[nodiscard]] static std::int64_t Number(const Values& values, UploadRankID key);
  [[nodiscard]] static std::string Text(const Values& values, UploadRankID key);

 private:
  [[nodiscard]] std::int64_t LevelBound() const;
  [[nodiscard]] Values Bounded(Values values) const;
  [[nodiscard]] static RankRows::Shown ShownBy(const Values& values);

  Database& database_;
};

}  // namespace zg::backend
