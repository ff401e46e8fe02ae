/*
 * Draws the player's avatar and season crown, once on creation and again whenever an event says
 * that the icon, the season system or the Facebook picture has changed. Each refresh reads the
 * managers afresh, so the component keeps no copy of their state.
 */
#include "game/battlepass/avatar/ui_head.h"

#include <QFile>

#include "engine/scene/register.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/online/account/game_auth_manager.h"
#include "game/online/account/user_profile.h"
#include "game/online/facebook/fb_manager.h"
#include "game/tournament/tournament_season_manager.h"

namespace zg {

ZG_REGISTER(UIHead)

void UIHead::OnCreate() {
  Refresh();
  EventDispatcher::AddEventListener(EventKey::E_RefreshInfoHeadIcon, this, [this] { Refresh(); });
  EventDispatcher::AddEventListener(EventKey::E_TournamentSeasonSystemStartUpSuccess, this, [this] { Refresh(); });
  // The Facebook picture arrives after the page has shown the avatar.
  EventDispatcher::AddEventListener(EventKey::E_FB_GET_FB_PIC, this, [this] { Refresh(); });
}

void UIHead::Refresh() const {
  LoadCrown();
  LoadHeadIcon();
}

void UIHead::LoadCrown() const {
  TournamentSeasonManager& seasons = TournamentSeasonManager::Instance();
  // Without a running season the crown is left just as it is, neither shown nor hidden; the season
  // start-up event brings another refresh.
  if (!crownRoot || seasons.CurSeasonId() <= 0) return;
  const int crownLevel = seasons.GetCurSeasonCrownLevel();
  crownRoot.SetActive(crownLevel > 0);
  if (crownLevel > 0) crownRoot.SetSprite(seasons.GetSmallCrownIcon(seasons.CurSeasonId(), crownLevel));
}

void UIHead::LoadHeadIcon() const {
  if (!icon) return;
  const UserProfile& profile = GameAuthManager::Instance().GUserProfile();
  if (profile.PreferHeadIconType() == PreferIcon::FBIcon) {
    QFile file(FbManager::FbPicSavePath());
    if (file.open(QIODevice::ReadOnly)) {
      // A file that is missing or does not decode falls through to the custom icon below, so the
      // avatar is never left without a picture to set.
      if (const Sprite picture = Sprite::FromBytes(file.readAll())) return icon.SetSprite(picture);
    }
  }
  icon.SetSprite(CommonMethod::LoadHeadIcon(profile.CustomHeadIconId()));
}

}  // namespace zg
