/*
 * Fills the text once, on creation, with the first position that the login task can reward now;
 * without a login task the text stays as it is.
 */
#include "game/achievements/ui_login_medal.h"

#include "engine/scene/register.h"
#include "game/achievements/achiviment_manager.h"
#include "game/achievements/model/achiviment_tasks.h"

namespace zg {

ZG_REGISTER(UILoginMedal)

void UILoginMedal::OnCreate() {
  if (const AchivimentEndlessTask* login = AchivimentManager::Instance().GetAchivimentLoginTask()) {
    SetText(QString::number(login->GetFirstCanRewardPosAtNow()));
  }
}

}  // namespace zg
