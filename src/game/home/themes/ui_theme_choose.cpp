/*
 * Runs the theme page, its tiles and the full-screen preview. On opening, the page gathers ids
 * from ThemeManager, reuses or clones tiles, and gives each tile its theme before its unlock
 * progress. A tap on a tile saves the choice and closes the page. The preview shows a theme
 * without saving it, so the saved id is still there to return to on closing.
 */
#include "game/home/themes/ui_theme_choose.h"

#include "engine/scene/register.h"
#include "game/core/common_method.h"
#include "game/core/local_language.h"
#include "game/core/log.h"
#include "game/core/resources/resources_manager.h"
#include "game/core/widget_utility.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/home/themes/logo_theme.h"
#include "game/home/themes/theme_manager.h"
#include "game/home/themes/ui_theme_item.h"
#include "game/home/themes/ui_theme_preview.h"
#include "game/ui/page_manager.h"
#include "game/ui/widgets/animated_slider.h"

namespace zg {

ZG_REGISTER(UIThemeItem)
ZG_REGISTER(UIThemeChoose)
ZG_REGISTER(UIThemePreview)

// Tiles

void UIThemeItem::OnCreate() {
  button.OnClick(this, [this] { OnClick(); });
}

void UIThemeItem::SetItem(int themeId) {
  const ThemeManager& themes = ThemeManager::Instance();
  const ThemeConfig* config = themes.GetThemeConfigByID(themeId);
  // A tile without a row holds no config, so it reports id -1 and ignores taps.
  mConfig = config ? std::optional(*config) : std::nullopt;
  const bool owned = config && themes.IsThemeOwned(themeId);
  comingSoonRoot.SetActive(!config);
  unlockRoot.SetActive(owned);
  lockRoot.SetActive(config && !owned);
  if (!config) return;
  const QString name = LocalLanguage::Item(config->ThemeName);
  if (owned) {
    themeIcon.SetSprite(themes.GetThemeIcon(config->MapIcon));
    nameUnlock.SetText(name);
    selected.SetActive(themes.CurrentUseThemeID() == themeId);
  } else {
    nameLock.SetText(name);
    // The text holds a backslash and an n as two characters, turned into a real line break before
    // the number goes in.
    unlockLevel.SetText(Format(LocalLanguage::Item(kUnlockText).replace("\\n", "\n"),
                               CommonMethod::GetLevelNumberByID(config->UnlockLevel)));
  }
}

void UIThemeItem::SetUnlockProgress(const ThemeConfig* toUnlock) {
  // Compares with the config from SetItem, which must therefore run first. The bar appears on the
  // one tile that the player is working towards.
  const bool shown = toUnlock && mConfig && toUnlock->Id == mConfig->Id;
  if (slider) slider->node().SetActive(shown);
  if (!shown || !slider) return;
  // With fewer than two normal themes there is no progress, and 1 of 1 stands in, drawn as 0 of 1.
  const ThemeProgress progress =
      ThemeManager::Instance().ThemeUnlockProgress(DataManager::Player().CurrentLevel).value_or(ThemeProgress{1, 1});
  if (std::exchange(isFirstOpen, false)) {
    // The current level is not finished yet, hence one less: themes at 20 and 50 and current level
    // 30 give 10, shown as 9 for levels 21 to 29.
    slider->SetProgress(progress.current - 1, progress.max);
    return;
  }
  const Ref<AnimatedSlider> bar = slider;
  // The slider and value are parameters, not captures, because the lambda object is gone once this
  // statement ends while the task is still waiting. The reference is tested again after the wait,
  // as the slider may have gone by then.
  StartTask([](Ref<AnimatedSlider> bar, int value) -> Task {
    co_await Wait(0.3);
    if (bar) co_await bar->ChangeProgress(value);  // Without a sound.
  }(bar, progress.current - 1));
}

void UIThemeItem::OnClick() {
  if (!mConfig) return;
  ThemeManager::Instance().SetCurrentUseTheme(mConfig->Id, /*switchByUser=*/true);
  PageManager::Instance().CloseCurrentPage();
}

// The list

void UIThemeChoose::OnBeginOpen(bool /*isBack*/) {
  const ThemeManager& themes = ThemeManager::Instance();
  mThemeIDs = themes.GetOwnedDailyThemeIDs();
  for (const auto& more : {themes.GetOwnedEndlessThemeIDs(), themes.GetNormalLevelThemeIDs()}) {
    mThemeIDs.insert(mThemeIDs.end(), more.begin(), more.end());
  }
  // One more than the themes, for the coming-soon tile at the end.
  const size_t needed = mThemeIDs.size() + 1;
  while (mUIItems.size() < needed) {
    const Node tile = themeItemAsset.Clone(content);
    tile.SetActive(true);
    mUIItems.push_back(tile.GetInChildren<UIThemeItem>());
  }
  // Tiles from a longer earlier list are hidden, not destroyed, so the next opening can use them
  // again.
  for (size_t i = 0; i < mUIItems.size(); ++i) {
    if (mUIItems[i]) mUIItems[i]->node().SetActive(i < needed);
  }

  const ThemeConfig* toUnlock = themes.GetCurrentUnlockingTheme();
  scrollRect.SetNormalizedPosition(1);
  for (size_t i = 0; i < mThemeIDs.size(); ++i) {
    if (!mUIItems[i]) continue;
    mUIItems[i]->SetItem(mThemeIDs[i]);
    mUIItems[i]->SetUnlockProgress(toUnlock);
  }
  // This index exists because the loop above made at least one tile more than there are themes.
  if (mUIItems[mThemeIDs.size()]) {
    mUIItems[mThemeIDs.size()]->SetItem(-1);
    mUIItems[mThemeIDs.size()]->SetUnlockProgress(nullptr);
  }
}

// The preview

void UIThemePreview::OnAwake() {
  if (logoRoot) ResourcesManager::Instantiate(LogoTheme::LOGO_PATH_DE, logoRoot);
  OnClick(doneButton, &UIThemePreview::OnClickDoneButton);
}

void UIThemePreview::OnBeginOpen(bool /*isBack*/) {
  const UIThemePreviewParam* param = Param<UIThemePreviewParam>();
  mParam = param ? std::optional(*param) : std::nullopt;
  // Stays false for an unknown id, so that closing has nothing to restore.
  previewing_ = false;
  if (!mParam || !ThemeManager::Instance().IsThemeID(mParam->themeID)) {
    Log::Error("UIThemePreview: 传入的ID不是主题ID！");
    return;
  }
  previewing_ = true;
  ThemeManager& themes = ThemeManager::Instance();
  themes.UpdateTheme(mParam->themeID);
  if (bgRoot) {
    // The page object can open again, and an earlier preview's landscape would otherwise stay
    // underneath.
    bgRoot.DestroyChildren();
    (void)themes.GetThemeBG(mParam->themeID, bgRoot);
    (void)themes.GetThemeBGEffect(mParam->themeID, bgRoot);
  }
  tipsText.SetText(mParam->tips);
}

void UIThemePreview::OnClickDoneButton() { Close(); }

// Whichever way the page goes, by its button, the back key or a page that replaces it, the saved theme returns.
void UIThemePreview::OnBeginClose() {
  // Reads and clears the flag in one step, so one preview is undone once.
  if (!std::exchange(previewing_, false)) return;
  ThemeManager::Instance().UpdateTheme(ThemeManager::Instance().CurrentUseThemeID());
}

}  // namespace zg
