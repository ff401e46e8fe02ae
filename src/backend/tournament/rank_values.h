#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "backend/state/database.h"

namespace zg::backend {

/// What each device has shown of itself to the rank lists, by the game's key numbers: 0 name, 1 built-in avatar,
/// 2 Facebook id, 3 guild, 4 highest level, 5 badge points, 6 crown cups, 7 region, 8 picture address, 9 endless
/// level.
class RankValues {
 public:
  enum Key { kName = 0, kIcon, kFacebookId, kGuild, kMaxLevel, kBadgePoints, kCups, kRegion, kPicture, kMasterLevel };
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
  [[nodiscard]] static std::int64_t Number(const Values& values, Key key);
  [[nodiscard]] static std::string Text(const Values& values, Key key);

 private:
  Database& database_;
};

}  // namespace zg::backend
