#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "backend/state/database.h"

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

/// What each device has shown of itself to the rank lists.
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

  explicit RankValues(Database& database);

  /// Checks every value before it stores any: a number key takes only a whole number, and no text is long. Throws a
  /// `Refusal`.
  void Update(const std::string& device, const Values& values) const;

  /// A device's values. A highest main level or a badge-point count beyond what the game can reach reads as that bound.
  [[nodiscard]] Values Of(const std::string& device) const;
  /// Every device that has sent a value, with its values, bounded as by `Of`.
  [[nodiscard]] std::map<std::string, Values> All() const;
  /// The devices whose Facebook id is one of `ids`.
  [[nodiscard]] std::map<std::string, Values> WithFacebookIds(const std::vector<std::string>& ids) const;

  /// A value read as a number; 0 when it is absent.
  [[nodiscard]] static std::int64_t Number(const Values& values, UploadRankID key);
  [[nodiscard]] static std::string Text(const Values& values, UploadRankID key);

 private:
  [[nodiscard]] Values Bounded(Values values) const;

  Database& database_;
};

}  // namespace zg::backend
