// A player who has come past the unlock level has been shown the missions already.

#include "game/achievements/achiviment_manager.h"
#include "game/data/constant_data.h"
#include "game/data/u_player_prefs.h"
#include "game/level/guide/guide_manager.h"
#include "support/saved_state.h"

namespace zg::test {
namespace {

constexpr int kFirstLevel = 40000;

const SettlingStep kAchievements("achievements", [](int levelNumber) {
  const int unlock = ConstantData::Instance().GetFunctionUnlockLevel(E_FunctionConfig::E_MedalAchivement);
  if (kFirstLevel + levelNumber - 1 > unlock) UPlayerPrefs::SetInt(GuideManager::kMedalShowed, 2);
});

}  // namespace
}  // namespace zg::test
