/*
 * Leads the player through the introduction to endless mode with one button, which moves to the
 * next step or, on the last, leaves the page. Leaving marks the introduction as no longer due, and
 * closing sets the endless theme.
 */
#include "game/board/endless/ui_endless_level_begin.h"

#include "engine/scene/register.h"
#include "game/board/endless/endless_level_manager.h"
#include "game/core/local_language.h"
#include "game/home/themes/theme_manager.h"
#include "game/ui/page_manager.h"

namespace zg {
namespace {

constexpr int kNextText = 103010;
constexpr int kLetsGoText = 103011;

}  // namespace

ZG_REGISTER(UIEndlessLevelBegin)

void UIEndlessLevelBegin::OnAwake() {
  OnClick(nextButton, [this] { IsLastStep() ? BackToHomePage() : ShowStep(step_ + 1); });
}

void UIEndlessLevelBegin::OnBeginOpen(bool /*isBack*/) { ShowStep(0); }

void UIEndlessLevelBegin::ShowStep(int index) {
  // Must be set before the label is chosen, since IsLastStep reads it.
  step_ = index;
  for (int i = 0; i < std::ssize(steps); ++i) steps[i].SetActive(i == index);
  nextButton.SetText(LocalLanguage::Item(IsLastStep() ? kLetsGoText : kNextText));
}

void UIEndlessLevelBegin::BackToHomePage() {
  EndlessLevelManager::Instance().SetNeedShowBeginPage(false);
  const PageBase* fullPage = PageManager::Instance().GetCurrentFullPage();
  // With the home page already the current full page, closing this one is enough.
  if (fullPage && fullPage->Name() == UiName::UI_HOME_PAGE_S) {
    Close();
  } else {
    PageManager::Instance().BackToHomeUI();
  }
}

void UIEndlessLevelBegin::OnClosed() { ThemeManager::Instance().SetEndlessTheme(); }

}  // namespace zg
