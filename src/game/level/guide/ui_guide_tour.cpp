#include "game/level/guide/ui_guide_tour.h"

#include "engine/scene/register.h"
#include "engine/scene/scene.h"
#include "game/core/common_method.h"
#include "game/data/data_manager.h"
#include "game/home/ui_home_page.h"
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

/// Moves the whole page so that the shadow's cut-out lands on the home page's entry for that tutorial (without a home
/// page, on the centre), then shifts the tip sideways until it lies on the screen, since entries sit at the edges.
void AimCutOut(Node page, Node cutOut, Node tip, const QString& guidePage) {
  const Vec2 aim = page.ToLocal(UIHomePage::GuidePosOnOpenPage(guidePage));
  page.SetLocalPosition(page.LocalPosition() + (aim - page.ToLocal(cutOut.Position())));

  constexpr float kMargin = 30;
  const Node root = Scene::Root();
  const float half = tip.Size().x / 2;
  const float left = root.ToLocal(tip.ToWorld({-half, 0})).x;
  const float right = root.ToLocal(tip.ToWorld({half, 0})).x;
  const float edge = Scene::Size().x / 2 - kMargin;
  const float shift = left < -edge ? -edge - left : (right > edge ? edge - right : 0);
  tip.SetPosition(root.ToWorld(root.ToLocal(tip.Position()) + Vec2{shift, 0}));
}

}  // namespace

ZG_REGISTER(UIGuideSpot)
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
  AimCutOut(node(), offsetRoot, tip, UiName::UI_GUIDE_TOUR_START);
}

void UIGuideSpot::OnAwake() { OnClick(button, &UIGuideSpot::Close); }

void UIGuideSpot::OnOpened(bool /*isBack*/) { AimCutOut(node(), offsetRoot, tip, Name()); }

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
  rankHead.SetSprite(GameAuthManager::Instance().GetSelfHeadIcon());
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
