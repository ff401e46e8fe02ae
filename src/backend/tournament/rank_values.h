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

  using Values = std::map<int, std::string>;

  explicit RankValues(Database& database);

  /// Checks every value before it stores any: a number key takes only a whole number, and no text is long. Throws a
  /// `Refusal`.
  void Update(const std::string& device, const Values& values) const;

  [[nodiscard]] Values Of(const std::string& device) const;
  /// Every device that has sent a value, with its values.
  [[nodiscard]] std::map<std::string, Values> All() const;
  /// The devices whose Facebook id is one of `ids`.
  [[nodiscard]] std::map<std::string, Values> WithFacebookIds(const std::vector<std::string>& ids) const;

  /// A value read as a number; 0 when it is absent.
  [[nodiscard]] static std::int64_t Number(const Values& values, UploadRankID key);
  [[nodiscard]] static std::string Text(const Values& values, UploadRankID key);

 private:
  Database& database_;
};

}  // namespace zg::backend
