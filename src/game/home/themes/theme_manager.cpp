/*
 * Loads the theme table, grants themes and keeps the id in use. Init fills the configs, the table
 * order and the ladder first, because each grant or switch reads them. A grant goes through
 * UnlockTheme, which extends the owned list, may switch the theme, then saves, announces and
 * uploads. A switch goes through SetCurrentUseTheme, which saves the id, shows the theme through
 * ThemeRegistry and reports the change. UpdateTheme alone shows a theme and leaves the saved id as
 * it was, which previews rely on.
 */
#include "game/home/themes/theme_manager.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "game/analytics/bq_analy_report.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/local_language.h"
#include "game/core/log.h"
#include "game/core/resources/resources_manager.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/online/cloud/firebase_sync_manager.h"
#include "game/online/cloud/sync_records.h"
#include "game/ui/reward/pending_rewards.h"
#include "game/ui/reward/theme_info.h"

namespace zg {
namespace {

constexpr auto kThemeBgPath = "UI/Theme/Bg/";
constexpr auto kThemeBgEffectPath = "UI/Theme/BgEffect/";
// Renaming this key would drop the player's saved choice and put the first theme back in use.
constexpr auto kCurrentUseThemeKey = "currentUseTheme";

bool IsOfType(const ThemeConfig& theme, ThemeType type) { return theme.ThemeType == static_cast<int>(type); }

std::vector<int> LoadOwnedThemes() { return UPlayerPrefs::GetObject(ThemeManager::PlayerHasTheme, std::vector<int>{}); }

}  // namespace

void ThemeManager::Init() {
  EventDispatcher::AddEventListener(EventKey::LevelSkipped, this, [this] { TryUnlockTheme(/*isJump=*/true); });
  // Asks for an existing manager, so a lookup without one gives null.
  CommonMethod::SetThemeLookup([](int id) {
    const ThemeManager* themes = Existing();
    return themes ? themes->GetThemeConfigByID(id) : nullptr;
  });
  PendingRewards::SetThemeGranter([](int themeId) { Instance().UnlockTheme(themeId, /*isJump=*/false); });
  std::vector<ThemeConfig> normalThemes;
  for (const ThemeConfig& theme : DataManager::Instance().SelectConfigArrayT<ThemeConfig>()) {
    // On a duplicate Id the first row stays in the map, and the id enters the table order once.
    if (configs_.emplace(theme.Id, theme).second) tableOrder_.push_back(theme.Id);
    if (IsOfType(theme, ThemeType::CommonLevel)) normalThemes.push_back(theme);
  }
  ladder_ = ThemeLadder(std::move(normalThemes));

  hasTheme_ = LoadOwnedThemes();
  // The tables must be filled by now, since this grant also shows and reports the theme.
  if (hasTheme_.empty()) UnlockTheme(kFirstThemeId, /*isJump=*/false);
  TryUnlockTheme(/*isJump=*/false);
  // Comes after the grants, which may have changed the saved id.
  ThemeRegistry::Instance().SetCurrent(ConfigOrFirst(CurrentUseThemeID()));
}

// Questions

int ThemeManager::CurrentUseThemeID() const { return UPlayerPrefs::GetInt(kCurrentUseThemeKey, kFirstThemeId); }

// The pointer leads into the map, whose nodes do not move when others are added.
const ThemeConfig* ThemeManager::GetThemeConfigByID(int themeId) const {
  const auto found = configs_.find(themeId);
  return found == configs_.end() ? nullptr : &found->second;
}

const ThemeConfig& ThemeManager::ConfigOrFirst(int themeId) const {
  // An unknown id falls back to the first theme. If that has no row either, the theme already on
  // the screen stands in.
  const ThemeConfig* theme = GetThemeConfigByID(IsThemeID(themeId) ? themeId : kFirstThemeId);
  return theme ? *theme : CurrentUseTheme();
}

bool ThemeManager::IsThemeOwned(int id) const { return std::ranges::find(hasTheme_, id) != hasTheme_.end(); }

bool ThemeManager::IsDailyThemeID(int id) const {
  // The id check comes first because at() throws for an id without a row.
  return IsThemeID(id) && IsOfType(configs_.at(id), ThemeType::DailyLevel);
}

std::vector<int> ThemeManager::IdsOf(ThemeType type) const {
  std::vector<int> ids;
  for (const int id : tableOrder_) {
    if (IsOfType(configs_.at(id), type)) ids.push_back(id);
  }
  return ids;
}

std::vector<int> ThemeManager::OwnedIdsOf(ThemeType type) const {
  std::vector<int> ids = IdsOf(type);
  std::erase_if(ids, [this](int id) { return !IsThemeOwned(id); });
  return ids;
}

const ThemeConfig* ThemeManager::GetThemeUnlock(int levelId) const {
  // Looks at themes of all types in ascending id, so of two with the same unlock level the lower
  // id wins.
  for (const auto& [id, theme] : configs_) {
    if (theme.UnlockLevel == levelId) return &theme;
  }
  return nullptr;
}

std::optional<ThemeProgress> ThemeManager::ThemeUnlockProgress(int levelId) const {
  const auto [theme, previous, next] = ladder_.At(levelId);
  if (next) {
    const bool collected = IsThemeOwned(next->Id);
    // With themes at 20 and 50, level 30 gives 10 of 30. If the theme at 50 is already owned, the
    // bar is full at 30 of 30.
    const int max = next->UnlockLevel - theme->UnlockLevel;
    return ThemeProgress{collected ? max : levelId - theme->UnlockLevel, max, collected};
  }
  // On the last theme nothing is left to count towards, so the final stretch is shown as complete.
  if (previous) {
    const int max = theme->UnlockLevel - previous->UnlockLevel;
    return ThemeProgress{max, max, true};
  }
  Log::Error(theme ? "tPreviousTheme and tNextTheme are both null!" : "tCurrentTheme is null!");
  return std::nullopt;
}

const ThemeConfig* ThemeManager::GetCurrentUnlockingTheme() const {
  const std::vector<ThemeConfig>& themes = ladder_.Themes();
  // The binary search needs the ladder's order by unlock level. A theme at 20 is still found while
  // the current level is 20, and no longer at 21.
  const auto found =
      std::ranges::lower_bound(themes, DataManager::Player().CurrentLevel, {}, &ThemeConfig::UnlockLevel);
  return found == themes.end() ? nullptr : &*found;
}

// Looks from the level before the current one. With themes at 20 and 50 and current level 21, it
// asks for 20 and gets the theme at 20, just won, where 21 would give the one at 50.
Sprite ThemeManager::GetNextThemeIcon() const { return GetNextThemeIcon(DataManager::Player().CurrentLevel - 1); }

Sprite ThemeManager::GetNextThemeIcon(int levelId) const {
  const ThemeLadder::Step step = ladder_.At(levelId);
  const ThemeConfig* shown = step.next ? step.next : step.theme;
  return shown ? GetThemeIcon(shown->MapIcon) : Sprite();
}

Sprite ThemeManager::GetThemeIcon(const QString& name) const { return ThemeInfo::MapIcon(name); }

Sprite ThemeManager::GetThemeIconByID(int themeId) const {
  const ThemeConfig* theme = GetThemeConfigByID(themeId);
  return theme ? GetThemeIcon(theme->MapIcon) : Sprite();
}

Node ThemeManager::GetThemeBG(int themeId, const Node& parent) const {
  return ResourcesManager::Instantiate(kThemeBgPath + ConfigOrFirst(themeId).BgName, parent);
}

Node ThemeManager::GetThemeBGEffect(int themeId, const Node& parent) const {
  const QString path = kThemeBgEffectPath + ConfigOrFirst(themeId).BgName;
  // The effect shares the background's name but is optional, so a missing template gives an empty
  // node.
  return Scene::HasTemplate(path) ? ResourcesManager::Instantiate(path, parent) : Node();
}

// Granting

void ThemeManager::UnlockTheme(int themeId, bool isJump) {
  // A repeated grant ends here, without a switch, an event or an upload.
  if (IsThemeOwned(themeId)) return;
  // Added before the switch, because the switch report counts the owned themes.
  hasTheme_.push_back(themeId);
  if (!isJump) SetCurrentUseTheme(themeId, /*switchByUser=*/false);
  UPlayerPrefs::SetObject(PlayerHasTheme, hasTheme_);
  EventDispatcher::TriggerEvent(EventKey::E_UnlockTheme, themeId);
  FirebaseSyncManager::Instance().UploadLocalUserBaseData(UserBase::KEY_THEME, hasTheme_);
}

void ThemeManager::TryUnlockTheme(bool isJump) {
  // The current level is normally still to be played, so 21 means 20 is finished. Once all common
  // levels are done, the current one counts too.
  const int lastFinished = DataManager::Player().CurrentLevel - (CommonMethod::AllCommonLevelFinish() ? 0 : 1);
  std::optional<int> lastNew;
  for (const ThemeConfig& theme : ladder_.Themes()) {
    if (theme.UnlockLevel > lastFinished || IsThemeOwned(theme.Id)) continue;
    lastNew = theme.Id;
    UnlockTheme(theme.Id, isJump);
  }
  // Without a jump, UnlockTheme has already switched at each grant, and the highest new theme was
  // the last.
  if (isJump && lastNew) SetCurrentUseTheme(*lastNew, /*switchByUser=*/false);
}

void ThemeManager::SetEndlessTheme() {
  const std::vector<int> endless = IdsOf(ThemeType::EndlessLevel);
  if (endless.empty()) return;
  UnlockTheme(endless.front(), /*isJump=*/false);
  // Needed for a theme that is already owned, where UnlockTheme returns without switching.
  SetCurrentUseTheme(endless.front(), /*switchByUser=*/false);
}

void ThemeManager::ResetTheme() {
  std::vector<int> owned = LoadOwnedThemes();
  if (owned.empty()) return UnlockTheme(kFirstThemeId, /*isJump=*/false);
  hasTheme_ = std::move(owned);
  // The list is in order of granting, so its back is the latest theme.
  SetCurrentUseTheme(hasTheme_.back(), /*switchByUser=*/false);
}

// Switching

void ThemeManager::SetCurrentUseTheme(int themeId, bool switchByUser) {
  // Read before the next line overwrites it, for the report.
  const int previousId = CurrentUseThemeID();
  UPlayerPrefs::SetInt(kCurrentUseThemeKey, themeId);
  // Follows the save, so a listener to the theme change that asks for the saved id gets the new
  // one.
  UpdateTheme(themeId);
  ReportSwitch(previousId, themeId, switchByUser);
}

void ThemeManager::SetLatelyUnlockedCommonLevelTheme(bool switchByUser) {
  // Null when there are no normal themes; the theme in use then stays.
  if (const ThemeConfig* theme = ladder_.At(DataManager::Player().CurrentLevel).theme) {
    SetCurrentUseTheme(theme->Id, switchByUser);
  }
}

void ThemeManager::UpdateTheme(int themeId) {
  ThemeRegistry::Instance().Show(ConfigOrFirst(themeId));
  // Carries the id as requested, even where the first theme was shown in its place.
  EventDispatcher::TriggerEvent(EventKey::E_ChangeTheme, themeId);
}

void ThemeManager::ReportSwitch(int fromId, int toId, bool switchByUser) const {
  const auto describe = [this](int themeId) {
    const ThemeConfig* theme = GetThemeConfigByID(themeId);
    return theme ? ToText(theme->ThemeName) + LocalLanguage::Item(theme->ThemeName) : QString();
  };
  const std::vector<int> dailyIds = GetOwnedDailyThemeIDs();
  QString dailyNames;
  // Each name is followed by an underscore, the last one too: A and B give "A_B_".
  for (const int id : dailyIds) dailyNames += LocalLanguage::Item(configs_.at(id).ThemeName) + '_';
  BQAnalyReport::PutThemeSwitch(switchByUser, describe(fromId), describe(toId),
                                static_cast<int>(GetOwnedNormalLevelThemeIDs().size()),
                                static_cast<int>(dailyIds.size()), dailyNames);
}

}  // namespace zg
