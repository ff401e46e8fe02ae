// A player who has come this far has seen every tutorial.

#include "game/data/data_manager.h"
#include "game/data/u_player_prefs.h"
#include "game/level/guide/guide_manager.h"
#include "support/saved_state.h"

namespace zg::test {
namespace {

const SettlingStep kTutorials("tutorials", [](int /*levelNumber*/) {
  DataManager& store = DataManager::Instance();
  // These flags are true while a tutorial is still to come, so seeing it means clearing them.
  for (const char* pending :
       {GuideManager::kLevelsActive, GuideManager::kSwipeWord, GuideManager::kShuffle, GuideManager::kHint,
        GuideManager::kSpyglass, GuideManager::kExtra, GuideManager::kTourStart, GuideManager::kTourCup,
        GuideManager::kTourChangeName, GuideManager::kInfoChangeName, GuideManager::kRankList}) {
    store.SetBool(pending, false);
  }
  // These have the opposite sense and are set once the thing has been shown. Put into the loop
  // above, such a key would bring its tutorial back.
  for (const char* done : {GuideManager::kBee, GuideManager::kDailyFinished, GuideManager::kInterShowed}) {
    store.SetBool(done, true);
  }
});

}  // namespace
}  // namespace zg::test
