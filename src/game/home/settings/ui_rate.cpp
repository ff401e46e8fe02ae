/*
 * Lets the player pick a number of stars and acts on it when the rate button is pressed. OnOpened
 * lights every star, a tap on a star reaches OnClickRateStarNew, and both leave the choice in
 * mRate, which OnClickRateButton compares with the number of stars.
 */
#include "game/home/settings/ui_rate.h"

#include "engine/anim/animator.h"
#include "engine/scene/register.h"
#include "game/core/host/native_bridge.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/level/guide/guide_manager.h"

namespace zg {

ZG_REGISTER(UIRate)

void UIRate::OnAwake() {
  for (const Node& star : starsLight) star.SetActive(false);
  for (int i = 0; i < std::ssize(starButtons); ++i) OnClick(starButtons[i], [this, i] { OnClickRateStarNew(i); });
  OnClick(rateButton, &UIRate::OnClickRateButton);
}

// The prompt counts as given as soon as it shows.
void UIRate::OnBeginOpen(bool /*isBack*/) {
  // Starts at the full rating, so pressing the button without touching a star counts as the best
  // one.
  mRate = StarCount();
  DataManager::Instance().SetBool(GuideManager::kRateShow, false);
}

void UIRate::OnOpened(bool /*isBack*/) { OnEnterRate(StarCount() - 1); }

void UIRate::OnEnterRate(int index) {
  mRate = index + 1;
  for (int i = 0; i < StarCount(); ++i) {
    starsLight[i].SetActive(i <= index);
    Animator(starsLight[i]).SetBool("Show", true);
  }
}

void UIRate::OnClickRateStarNew(int index) {
  mRate = index + 1;
  for (int i = 0; i < StarCount(); ++i) {
    const Animator star(starsLight[i]);
    // Stars above the choice stay active too, so that their Animator can play the change to "Show"
    // off.
    starsLight[i].SetActive(true);
    if (i <= index) {
      star.SetBool("Show", true);
    } else if (star.GetBool("Show")) {
      star.SetBool("Show", false);
    }
  }
}

void UIRate::OnClickRateStar(int index) {
  mRate = index + 1;
  for (int i = 0; i < StarCount(); ++i) starsLight[i].SetActive(i <= index);
}

void UIRate::OnClickRateButton() {
  // With five stars, 4 and 5 pass and open the store; 3 or less only closes the page.
  if (mRate >= StarCount() - 1) {
    DataManager::Instance().SetBool(GuideManager::kRateGotoStore, true);
    NativeBridge::OpenURL(ConfigData::GoogleStoreURL());
  }
  Close();
}

}  // namespace zg
