#pragma once

#include "engine/base/json.h"
#include "game/core/singleton.h"

/// The values and columns that recur in the report rows.
namespace zg::bq {

/// What is read once per start. Each is null until then.
struct DeviceFacts : Singleton<DeviceFacts> {
  /// Where the native bridge keeps the screen's size; it names the other keys itself.
  static constexpr auto kScreenSizeKey = "ScreenSize";

  Json country;
  Json screenSize;
  Json brand;
  Json model;
  Json language;
  Json userid;
  Json madid;
  Json userIDGroup;
};

QString UserTypeText();
int PropCount(int propId);
/// A text argument of a row: a null text is written as null, an empty one as "".
Json Text(const QString& text);

// One column each, keyed like the function but for the case.
void UserId(Json& row);
void UserIdGroup(Json& row);
void Version(Json& row);
void UserType(Json& row);
void FbLand(Json& row);
void SceneName(Json& row);
void LevelNum(Json& row);
void NormalLevel(Json& row);
void LevelVersion(Json& row);
void MasterId(Json& row);
void InstallDays(Json& row);
void OnlineDays(Json& row);
void ReportTime(Json& row);
void LeftCoin(Json& row);
void LeftShuffle(Json& row);
void LeftHint1(Json& row);
void LeftSpyglass(Json& row);  ///< The same count as `LeftHint1`.
void LeftHint2(Json& row);
void LeftBeehint(Json& row);
void LeftLimitItem(Json& row);

/// Several in a row.
template <auto... columns>
void Group(Json& row) {
  (columns(row), ...);
}

inline constexpr auto Identity = Group<UserId, UserIdGroup, Version>;
inline constexpr auto IdentityGroupFirst = Group<UserIdGroup, UserId, Version>;
inline constexpr auto Place = Group<SceneName, LevelNum>;
inline constexpr auto PlaceLevelFirst = Group<LevelNum, SceneName>;
inline constexpr auto LevelBuild = Group<LevelVersion, MasterId>;
inline constexpr auto Wallet = Group<LeftCoin, LeftShuffle, LeftHint1, LeftHint2>;
inline constexpr auto WalletHintFirst = Group<LeftCoin, LeftHint1, LeftShuffle, LeftHint2>;

}  // namespace zg::bq
