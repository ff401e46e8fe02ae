#include "game/level/guide/ui_guide_tour.h"

#include "engine/scene/register.h"
#include "game/core/common_method.h"
#include "game/data/data_manager.h"
#include "game/level/guide/guide_manager.h"
#include "game/online/account/game_auth_manager.h"
#include "game/online/account/user_profile.h"
#include "game/tournament/championship_manager.h"
#include "game/ui/page_manager.h"

namespace zg {
namespace {

/// Closes the tutorial, then opens the page that it leads to.
void CloseAndOpen(PageBase& guide, const QString& next) {
  guide.Close();
  PageManager::Instance().OpenUI(next);
}

}  // namespace

ZG_REGISTER(UIGuideTourStart)
ZG_REGISTER(UIGuideTourCup)
ZG_REGISTER(UIGuideTourChangeName)
ZG_REGISTER(UIGuideInfoChangeName)
ZG_REGISTER(UIGuideRankList)

void UIGuideTourStart::OnAwake() {
  OnClick(button, [this] { CloseAndOpen(*this, UiName::UI_TOUR_BEGIN); });
}

void UIGuideTourStart::OnOpened(bool /*isBack*/) {
  DataManager::Instance().SetBool(GuideManager::kTourStart, false);
  // Moves the whole page so that the shadow's cut-out lands on the entry; without a home page, on the centre.
  const Vec2 aim = node().ToLocal(PageManager::Instance().GetGuidePos(UiName::UI_GUIDE_TOUR_START));
  const Vec2 cutOut = node().ToLocal(offsetRoot.Position());
  node().SetLocalPosition(node().LocalPosition() + (aim - cutOut));
}

void UIGuideTourCup::OnAwake() { OnClick(btn, &UIGuideTourCup::Close); }

void UIGuideTourCup::OnOpened(bool /*isBack*/) { DataManager::Instance().SetBool(GuideManager::kTourCup, false); }

void UIGuideTourChangeName::OnAwake() {
  OnClick(btn, [this] { CloseAndOpen(*this, UiName::UI_TOUR_CHOOSE_NAME); });
}

void UIGuideTourChangeName::OnBeginOpen(bool /*isBack*/) {
  const ChampionshipManager& tournament = ChampionshipManager::Instance();
  rankTxt.SetText(QString::number(tournament.RankNo()));
  rankScore.SetText(QString::number(tournament.ServerScore()));
  rankName.SetText(GameAuthManager::Instance().GUserProfile().LocalName());
  rankHead.SetSprite(CommonMethod::GetSelfHeadIcon());
  rewardObj.SetActive(true);
  rankGoldGroup.SetActive(false);
}

void UIGuideTourChangeName::OnOpened(bool /*isBack*/) {
  DataManager::Instance().SetBool(GuideManager::kTourChangeName, false);
}

void UIGuideInfoChangeName::OnAwake() {
  OnClick(btn, [this] { CloseAndOpen(*this, UiName::UI_TOUR_CHOOSE_NAME); });
}

void UIGuideInfoChangeName::OnOpened(bool /*isBack*/) {
  DataManager::Instance().SetBool(GuideManager::kInfoChangeName, false);
}

}  // namespace zg
