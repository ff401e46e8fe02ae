/*
 * Cross-fades the landscape and its effect when the theme changes. ChangeTheme puts each id in a
 * queue, and Change works through it one at a time, starting the next run itself when it ends.
 * mRunning guards the whole run, while mIsChanging is true only during the wait for old parts to
 * fade out. The landscape hangs in the scene's backdrop and the effect under this component's
 * node.
 */
#include "game/home/themes/theme_change.h"

#include "engine/anim/tween.h"
#include "engine/scene/register.h"
#include "engine/scene/scene.h"
#include "game/core/event_dispatcher.h"
#include "game/core/log.h"
#include "game/core/widget_utility.h"
#include "game/home/themes/effect_alpha_utility.h"
#include "game/home/themes/theme_manager.h"

namespace zg {

ZG_REGISTER(ThemeChange)

void ThemeChange::OnStart() {
  node().DestroyChildren();
  ChangeTheme(ThemeManager::Instance().CurrentUseThemeID());
  EventDispatcher::AddEventListener(EventKey::E_ChangeTheme, this, [this](int themeId) { ChangeTheme(themeId); });
}

void ThemeChange::ChangeTheme(int themeId) {
  mThemeStack.push_back(themeId);
  // A run in progress takes the queued id up at its end; starting another here would let two fades
  // work on the same members.
  if (mRunning) return;
  const int next = mThemeStack.front();
  mThemeStack.pop_front();
  StartTask(Change(next));
}

Task ThemeChange::Change(int themeId) {
  mRunning = true;
  if (themeId != mCurrentThemeID) {
    mCurrentThemeID = themeId;
    const ThemeManager& themes = ThemeManager::Instance();
    // The old pair is held here until the fade is over, because the members are given the new pair
    // only at the end.
    const Node oldBG = mCurrentBG;
    const Node oldEffect = mCurrentBGEffect;

    // The landscape lies in the backdrop, which a wide window shows beside the pages too.
    const Node background = themes.IsThemeID(themeId) ? themes.GetThemeBG(themeId, Scene::Backdrop()) : Node();
    if (background) {
      background.SetAsFirstSibling();
      background.SetTakesTouches(false);
      background.SetAlpha(0);
      Tween::Fade(background, 1, FADE_TIME);
    } else {
      Log::Error("themeBG load fail : " + QString::number(themeId));
    }
    const Node effect = themes.IsThemeID(themeId) ? themes.GetThemeBGEffect(themeId, node()) : Node();
    if (effect) {
      effect.SetAsFirstSibling();
      effect.SetTakesTouches(false);
      auto* alpha = effect.Add<EffectAlphaUtility>();
      alpha->Alpha = 0;
      alpha->DOFade(1, FADE_TIME);
    }

    bool fading = false;
    if (oldBG) {
      Tween::Fade(oldBG, 0, FADE_TIME);
      fading = true;
    }
    if (auto* alpha = oldEffect ? oldEffect.Get<EffectAlphaUtility>() : nullptr) {
      alpha->DOFade(0, FADE_TIME);
      fading = true;
    }
    // The first theme has nothing to fade out, so it skips the wait and IsChanging stays false.
    if (fading) {
      mIsChanging = true;
      co_await Wait(FADE_TIME);
      mIsChanging = false;
    }
    // Destroyed only after the wait, or the old picture would vanish instead of fading.
    oldEffect.Destroy();
    oldBG.Destroy();
    mCurrentBG = background;
    mCurrentBGEffect = effect;
  }
  mRunning = false;
  if (!mThemeStack.empty()) {
    const int next = mThemeStack.front();
    mThemeStack.pop_front();
    StartTask(Change(next));
  }
}

// The backdrop holds nothing but the landscapes.
void ThemeChange::OnDestroy() {
  for (const Node& background : Scene::Backdrop().Children()) background.Destroy();
}

}  // namespace zg
