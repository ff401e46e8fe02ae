#include <gmock/gmock.h>

#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <map>
#include <random>

#include "game/battlepass/battle_pass_manager.h"
#include "game/core/host/native_bridge.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/events/gifts/ui_daily_reward.h"
#include "game/home/themes/theme_manager.h"
#include "game/ui/page_manager.h"
#include "game/ui/reward/ui_game_reward.h"
#include "support/board_player.h"
#include "support/game_driver.h"

// A kill at a random moment between the decision of a reward and the end of its claim, on every kind of reward page.
// The kill is played by an image of the data folder, taken while the game runs: exactly what a SIGKILL leaves, since
// every change is written through before the frame ends. The game that was not killed claims the reward; the game
// started on the image must hold the same, neither less nor the reward twice.
//
// ZG_REWARD_KILLS sets the number of random moments for each kind (scripts/long-run uses many), ZG_REWARD_KILL_SEED
// the seed of their draw.

namespace zg::test {
namespace {

namespace fs = std::filesystem;

constexpr auto kReward = "GameReward";

/// The data folder, less the backend's state, as it is at this moment. The lock is left out: that of a killed game
/// names a process that has gone, and this one has not.
class KillImage {
 public:
  explicit KillImage(const QString& folder) : folder_(folder.toStdString()) {
    Copy(folder_, image_.path().toStdString());
  }

  /// Ends the game and starts it again on the image, as the next start after the kill would find the folder.
  void StartOn(GameDriver& game) const {
    game.Quit();
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
      if (entry.path().filename() != "backend") fs::remove_all(entry.path());
    }
    Copy(image_.path().toStdString(), folder_);
    game.Start();
    game.FinishLaunch();
  }

 private:
  static void Copy(const fs::path& from, const fs::path& to) {
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
      if (entry.path().filename() == "backend" || entry.path().filename() == "zeilgrund.lock") continue;
      fs::copy(entry.path(), to / entry.path().filename(),
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
  }

  fs::path folder_;
  QTemporaryDir image_;
};

/// One way to a reward page: the state to start from, and the play up to the moment when the reward is decided.
struct RewardFlow {
  const char* name;
  std::function<SavedState()> state;
  std::function<void(GameDriver&)> decide;
};

void LetTheLoginMedalPlay(GameDriver& game) {
  const auto* page = GameDriver::Find("DailyReward").Get<UIDailyReward>();
  for (int i = 0; i < 300 && page && page->IsRefreshing(); ++i) {
    if (GameDriver::IsOpen("UIBadgeShow") && GameDriver::CanTap(GameDriver::Find("UIBadgeShow", "Panel/Panel/Button")))
      game.Tap("UIBadgeShow", "Panel/Panel/Button");
    game.Advance(0.1);
  }
}

const RewardFlow kFlows[] = {
    {"a spin of the wheel for coins", [] { return PlayerAtLevel(25); },
     [](GameDriver& game) {
       game.OpenPage("UIWheel");
       game.Tap("UIWheel", "Coins");
     }},
    {"the daily gift", [] { return PlayerAtLevel(10); },
     [](GameDriver& game) {
       game.OpenPage("DailyReward");
       LetTheLoginMedalPlay(game);
       game.Tap("DailyReward", "Panel/Gifts/Gift0");
     }},
    {"the chapter's theme and gift", [] { return PlayerAtLevel(10); },
     [](GameDriver& game) {
       const int level = DataManager::Player().CurrentLevel;
       BoardPlayer player(game);
       player.StartLevel();
       player.SolveLevel();
       game.WaitUntil([&] { return DataManager::Player().CurrentLevel != level; }, "the level's booking");
     }},
    {"a tier of the pass", [] { return PlayerAtLevel(40); },
     [](GameDriver& game) {
       Json record = ParseJson(UPlayerPrefs::GetString(BattlePassManager::kArchiveKey)).value_or(Json::object());
       record["completeNewLevelNumAfterEnterBattlepass"] = "4";
       UPlayerPrefs::SetString(BattlePassManager::kArchiveKey, DumpJson(record));
       BattlePassManager::Instance().InitData();
       BattlePassManager::Instance().CheckLevelPass();
       game.OpenPage("UIBattlePass");
       game.Advance(0.5);
       game.Tap(GameDriver::Find("UIBattlePass", "Tier1").FindDescendant("FreeClaim"));
     }},
    {"a compensation gift", [] { return PlayerAtLevel(3); },
     [](GameDriver& game) {
       game.Operator().PostGift(NativeBridge::GetUserId().toStdString(), {.props = {{10010, 100}, {10003, 2}}});
       game.Restart();
       game.Tap("UICompensateGift", "Panel/Button");
     }},
};

int KillsPerFlow() {
  const int kills = qEnvironmentVariableIntValue("ZG_REWARD_KILLS");
  return kills > 0 ? kills : 2;
}

const UiGameReward* RewardPage() {
  return dynamic_cast<const UiGameReward*>(PageManager::Instance().GetActivePage(kReward));
}

/// What the player holds of the items and themes that the reward pages showed.
struct Holding {
  std::map<int, int> items;
  std::map<int, bool> themes;

  static Holding Of(const Holding& shown) {
    Holding now = shown;
    for (auto& [id, count] : now.items) count = DataManager::Player().GetPropCount(id);
    for (auto& [id, owned] : now.themes) owned = ThemeManager::Instance().IsThemeOwned(id);
    return now;
  }
  bool operator==(const Holding&) const = default;
};

void PrintTo(const Holding& holding, std::ostream* out) {
  for (const auto& [id, count] : holding.items) *out << id << ": " << count << ", ";
  for (const auto& [id, owned] : holding.themes) *out << "theme " << id << (owned ? " owned, " : " not owned, ");
}

/// Claims every reward page that comes, each after `wait` seconds; the kill image is taken when `killAt` seconds of
/// play have passed since the decision, also in the middle of a claim. Gives the items and themes that were shown.
Holding ClaimAll(GameDriver& game, double killAt, std::optional<KillImage>& image) {
  Holding shown;
  double played = 0;
  const auto play = [&](double seconds) {
    for (double left = seconds; left > 0; left -= 0.05) {
      if (!image && played >= killAt) image.emplace(game.DataDir());
      game.Advance(std::min(0.05, left));
      played += 0.05;
    }
  };
  for (int idle = 0; idle < 200; ++idle) {  // The next page comes within ten seconds, or none does.
    const UiGameReward* page = RewardPage();
    const GameRewardParam* reward = page ? page->Unclaimed() : nullptr;
    if (!reward || !GameDriver::IsOpen(kReward)) {
      play(0.05);
      continue;
    }
    idle = 0;
    for (const PropLocalData& prop : *reward->rewards) shown.items[prop.Id] = 0;
    for (const ThemeInfo& theme : reward->themeRewards) shown.themes[theme.themeID] = false;
    const QString button = reward->canDouble ? "ClaimTextButton" : "ClaimButton";
    while (!GameDriver::CanTap(GameDriver::Find(kReward, button))) play(0.05);
    play(0.3);
    if (!image && played >= killAt) image.emplace(game.DataDir());
    game.Tap(kReward, button);
    play(0.7);  // the claim's 0.6 seconds
  }
  if (!image) image.emplace(game.DataDir());
  return shown;
}

TEST(RewardKills, AKillAtAnyMomentAfterTheDecisionNeitherLosesNorRepeatsAReward) {
  std::mt19937 random(
      qEnvironmentVariableIsSet("ZG_REWARD_KILL_SEED") ? qEnvironmentVariableIntValue("ZG_REWARD_KILL_SEED") : 5);
  for (const RewardFlow& flow : kFlows) {
    for (int kill = 0; kill < KillsPerFlow(); ++kill) {
      // The first kill of each kind comes soon after the decision, the others anywhere up to the end of the claims.
      const double killAt = std::uniform_real_distribution<>(0, kill == 0 ? 2.0 : 10.0)(random);
      SCOPED_TRACE(Format("{0}, killed after {1} s", flow.name, killAt).toStdString());
      GameDriver game(flow.state());
      flow.decide(game);
      std::optional<KillImage> image;
      const Holding shown = ClaimAll(game, killAt, image);
      ASSERT_FALSE(shown.items.empty() && shown.themes.empty()) << "no reward page came";
      const Holding claimed = Holding::Of(shown);

      image->StartOn(game);
      EXPECT_EQ(Holding::Of(shown), claimed);
    }
  }
}

}  // namespace
}  // namespace zg::test
