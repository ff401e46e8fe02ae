/*
 * Plays a button's pop-up animation after a delay, once per flag: DataManager keeps a bool under
 * the button's name, and a later call that finds it set returns at once.
 */
#include "game/ui/widgets/button_pop_up_animation.h"

#include "engine/scene/register.h"
#include "game/core/timer.h"
#include "game/data/data_manager.h"

namespace zg {
namespace {

QString FlagOf(ButtonPopUpAni button) {
  switch (button) {
    case ButtonPopUpAni::DailyButton:
      return "DailyButton";
    case ButtonPopUpAni::InfoButton:
      return "InfoButton";
    case ButtonPopUpAni::RankListButton:
      return "RankListButton";
    case ButtonPopUpAni::ThemeBtn:
      return "ThemeBtn";
  }
  return {};
}

}  // namespace

ZG_REGISTER(ButtonPopUpAnimation)

void ButtonPopUpAnimation::PlayAni(ButtonPopUpAni button, double delay) {
  DataManager& data = DataManager::Instance();
  const QString flag = FlagOf(button);
  if (data.GetBool(flag)) return;
  // Set before the delay, so that a second call during the wait starts no second timer.
  data.SetBool(flag, true);
  if (!animator) return;
  TimerTrigger::Run(delay, [target = animator] { target.SetTrigger("TanChu"); }, this);
}

}  // namespace zg
