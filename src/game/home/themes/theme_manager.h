#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/sprite.h"
#include "game/core/singleton.h"
#include "game/data/config/theme_tables.h"
#include "game/home/themes/theme_ladder.h"
#include "game/ui/theme_registry.h"

namespace zg {

/// How a theme is won, as `ThemeConfig::ThemeType` stores it.
enum class ThemeType { CommonLevel, DailyLevel, EndlessLevel };

/// Knows the themes, which of them the player owns, and the one in use. Its rows last until the reload.
class ThemeManager : public Singleton<ThemeManager> {
 public:
  static constexpr auto PlayerHasTheme = "HasTheme";
  /// The theme that everyone starts with, and the stand-in for an id without a row.
  static constexpr int kFirstThemeId = 1;

  void Init();

  /// The theme on the screen, which is not the saved one during a preview.
  [[nodiscard]] const ThemeConfig& CurrentUseTheme() const { return ThemeRegistry::Instance().Current(); }
  /// The saved one.
  [[nodiscard]] int CurrentUseThemeID() const;
  /// The owned ids, in the order in which they were granted.
  [[nodiscard]] const std::vector<int>& HasTheme() const { return hasTheme_; }
  [[nodiscard]] int UnlockThemeCount() const { return static_cast<int>(hasTheme_.size()); }

  [[nodiscard]] const ThemeConfig* GetThemeConfigByID(int themeId) const;
  [[nodiscard]] bool IsThemeID(int id) const { return configs_.contains(id); }
  [[nodiscard]] bool IsThemeOwned(int id) const;
  [[nodiscard]] bool IsDailyThemeID(int id) const;

  // These lists ascend by id.
  [[nodiscard]] std::vector<int> GetNormalLevelThemeIDs() const { return IdsOf(ThemeType::CommonLevel); }
  [[nodiscard]] std::vector<int> GetOwnedNormalLevelThemeIDs() const { return OwnedIdsOf(ThemeType::CommonLevel); }
  [[nodiscard]] std::vector<int> GetOwnedDailyThemeIDs() const { return OwnedIdsOf(ThemeType::DailyLevel); }
  [[nodiscard]] std::vector<int> GetOwnedEndlessThemeIDs() const { return OwnedIdsOf(ThemeType::EndlessLevel); }

  /// The theme that exactly this level unlocks, or null.
  [[nodiscard]] const ThemeConfig* GetThemeUnlock(int levelId) const;
  [[nodiscard]] ThemeLadder::Step GetLatelyUnlockedCommonLevelTheme(int levelId) const { return ladder_.At(levelId); }
  /// None, with a log line, when there are fewer than two normal themes.
  [[nodiscard]] std::optional<ThemeProgress> ThemeUnlockProgress(int levelId) const;
  /// The next normal theme that the player has yet to reach, or null.
  [[nodiscard]] const ThemeConfig* GetCurrentUnlockingTheme() const;
  [[nodiscard]] Sprite GetNextThemeIcon() const;
  /// The icon of the theme that `ThemeUnlockProgress(levelId)` counts towards, else of the level's own theme.
  [[nodiscard]] Sprite GetNextThemeIcon(int levelId) const;

  [[nodiscard]] Sprite GetThemeIcon(const QString& name) const;
  /// The icon of the theme `themeId`; an empty sprite when there is no such theme.
  [[nodiscard]] Sprite GetThemeIconByID(int themeId) const;
  /// New instances. A theme need not have an effect.
  [[nodiscard]] Node GetThemeBG(int themeId, const Node& parent = {}) const;
  [[nodiscard]] Node GetThemeBGEffect(int themeId, const Node& parent = {}) const;

  /// Grants a theme that is not owned yet and, unless `isJump`, puts it in use.
  void UnlockTheme(int themeId, bool isJump);
  /// Grants the normal themes that the player's level has reached. With `isJump` only the last is put in use.
  void TryUnlockTheme(bool isJump);
  void SetCurrentUseTheme(int themeId, bool switchByUser);
  void SetLatelyUnlockedCommonLevelTheme(bool switchByUser);
  void SetEndlessTheme();
  /// Reads the owned list again, after the cloud copy has replaced it.
  void ResetTheme();
  /// Shows a theme without saving it.
  void UpdateTheme(int themeId);

 private:
  [[nodiscard]] const ThemeConfig& ConfigOrFirst(int themeId) const;
  [[nodiscard]] std::vector<int> IdsOf(ThemeType type) const;
  [[nodiscard]] std::vector<int> OwnedIdsOf(ThemeType type) const;
  void ReportSwitch(int fromId, int toId, bool switchByUser) const;

  std::vector<int> hasTheme_;
  std::map<int, ThemeConfig> configs_;
  /// The ids as the table lists them: the first endless theme is the first in this order.
  std::vector<int> tableOrder_;
  ThemeLadder ladder_;
};

}  // namespace zg
