/*
 * Defines the launch as an ordered table of steps plus a set of callbacks for what surrounds them.
 * The table brings up resources, patches and data first, then the managers, the login, the first
 * screen and the shop. InitTasks exposes the table alone, and GameLaunchPlan passes the same table
 * on together with the notices, the failure screen and the work to do once the launch is over.
 * Nothing runs when the table is built; each entry is a function for the launch code to call.
 */
#include "game/start/init_tasks.h"

#include <array>

#include "engine/anim/tween.h"
#include "game/achievements/achiviment_manager.h"
#include "game/achievements/player_prop_task_manager.h"
#include "game/analytics/appsflyer_manager.h"
#include "game/analytics/bq_analy_report.h"
#include "game/analytics/player_behaiver_data.h"
#include "game/analytics/statistics_utils.h"
#include "game/analytics/user_type_manager.h"
#include "game/analytics/vld_sdk_manager.h"
#include "game/battlepass/battle_pass_manager.h"
#include "game/battlepass/head_frame_manager.h"
#include "game/battlepass/head_icon_manager.h"
#include "game/board/game_scene_controller.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/g_application.h"
#include "game/core/game_manager.h"
#include "game/core/host/native_bridge.h"
#include "game/core/init_waitting_interface.h"
#include "game/core/resources/object_group_manager.h"
#include "game/core/resources/resources_manager.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/events/chest/personal_treasure_chest_manager.h"
#include "game/events/daily/daily_manager.h"
#include "game/events/exchange/exchange_manager.h"
#include "game/events/gifts/return_reward_manager.h"
#include "game/events/tasks/task_manager.h"
#include "game/events/wheel/wheel_manager.h"
#include "game/home/themes/theme_manager.h"
#include "game/level/guide/guide_manager.h"
#include "game/online/account/game_auth_manager.h"
#include "game/online/cloud/firebase_sync_manager.h"
#include "game/online/facebook/fb_manager.h"
#include "game/online/gifts/compensate_manager.h"
#include "game/online/net/network_msg_helper.h"
#include "game/online/resources/hot_patch_manager.h"
#include "game/shop/ad_manager.h"
#include "game/shop/app_recommend_manager.h"
#include "game/shop/holiday_pack_manager.h"
#include "game/shop/ice_break_manager.h"
#include "game/shop/loop_pack_manager.h"
#include "game/shop/purchase_bq_report_manager.h"
#include "game/shop/shop_manager.h"
#include "game/start/launch_notices.h"
#include "game/tournament/championship_manager.h"
#include "game/tournament/rank/rank_list_manager.h"
#include "game/tournament/tournament_season_manager.h"
#include "game/tournament/tournament_solo_rewards_manager.h"
#include "game/ui/page_manager.h"
#include "game/ui/reward/pending_rewards.h"

namespace zg {
namespace {

// Wraps a singleton's member Init as a plain function without arguments, which is what a table
// entry can hold. A manager whose start takes arguments or has another name needs a lambda
// instead.
template <class Manager>
void Init() {
  Manager::Instance().Init();
}

// Gives the launch code the object to wait on, seen through its interface; a Manager that does not
// derive from InitWaittingInterface fails to compile. The singleton is looked up when this is
// called, so naming it in the table does not create it.
template <class Manager>
InitWaittingInterface& WaitFor() {
  return Manager::Instance();
}

// Fills the slot of a step that has no work left, so that the number of steps and the positions of
// the later ones stay the same.
void Nothing() {}

constexpr int kTweens = 500;
constexpr int kTweenSequences = 50;

/// Builds the roots of the screen: the pages' root, which the page system lives on, before the board's. A new player
/// lands in the first level, any other on the home page.
void StartGame() {
  ResourcesManager::Instantiate("UI/Root/UIRoot");
  PageManager::Instance().Init();
  ResourcesManager::Instantiate("UI/Root/Root");

  PlayerData& player = DataManager::Player();
  // Only the exact start id counts as a new player. Progress is read here, so the DataManager step
  // has to come earlier in the table.
  if (player.CurrentLevel == ConfigData::NORAML_GAME_START_ID) {
    // PlayLevel has to be set first, because the next line passes it to InitLevel.
    player.PlayLevel = player.CurrentLevel;
    GameSceneController::Instance().InitLevel(player.PlayLevel, true, false);
  } else {
    PageManager::Instance().OpenUI(UiName::UI_HOME_PAGE_S);
  }
}

// The position in the table is the order of the launch, so moving an entry can break a dependency
// that no compiler checks. ShopManager, for example, works with gifts that read the configuration
// tables and the server's time, and so must stay behind DataManager and GameManager. An entry with
// a second function also names something to wait for: here the hot patch and the login, the latter
// placed before StartGame builds the screen. The lambdas capture nothing, which lets them become
// function pointers in a constant table.
constexpr auto kSteps = std::to_array<InitTask>({
    {Init<ResourcesManager>},
    {Init<HotPatchManager>, WaitFor<HotPatchManager>},
    {Init<DataManager>},
    {Init<TaskManager>},
    {Init<GameAuthManager>},
    {[] { AppsflyerManager::Instance(); }},  // It starts the library on its first frame.
    {Init<FirebaseSyncManager>},
    {[] { FbManager::Instance().InitFb(); }},
    {[] { StatisticsUtils::Instance().Init(GApplication::Instance()); }},
    {Init<PlayerBehaiverData>},
    {[] {
      // These three calls share one entry and so count as a single step of the bar. Splitting them
      // would make 46 entries and trip the assertion below.
      BQAnalyReport::ReportLoggedExceptions();
      NativeBridge::Init();
      BQAnalyReport::LoadData();
    }},
    {Init<ThemeManager>},
    {Init<TournamentSeasonManager>},
    {[] { GameManager::Instance().Init(NetworkMsgHelper::AskServerTime); }},
    {Init<AudioManager>},
    {Init<HolidayPackManager>},
    {Init<IceBreakManager>},
    {Init<LoopPackManager>},
    {Init<UserTypeManager>},
    {[] { Tween::SetTweensCapacity(kTweens, kTweenSequences); }},
    {Init<DailyManager>},
    {Init<ObjectGroupManager>},
    {Init<ADManager>},
    {Init<ReturnRewardManager>},
    {Init<AchivimentManager>},
    {Init<ChampionshipManager>},
    {Init<TournamentSoloRewardsManager>},
    {[] { StatisticsUtils::Instance().StartTrack(); }},
    {Nothing},
    {Init<HeadIconManager>},
    {Init<AppRecommendManager>},
    {Init<PlayerPropTaskManager>},
    {Init<GuideManager>},
    {Init<ExchangeManager>},
    {Init<RankListManager>},
    {Init<HeadFrameManager>},
    {Init<WheelManager>},
    {Init<BattlePassManager>},
    {Init<PurchaseBQReportManager>},
    {Init<CompensateManager>},
    {Init<PersonalTreasureChestManager>},
    {[] { GameAuthManager::Instance().StartLogin2(); }, WaitFor<GameAuthManager>},
    {StartGame},
    {Init<ShopManager>},
    {[] { FirebaseSyncManager::Instance().StartUp(); }},
});
static_assert(kSteps.size() == 45, "The launch bar is divided into 45 steps; keep an emptied step in its place.");

}  // namespace

// The span does not own the steps; it views a constant array that lives as long as the program, so
// callers may keep it.
std::span<const InitTask> InitTasks() { return kSteps; }

// The initialisers must follow the order in which LaunchPlan declares its members, or this does
// not compile. The lambdas capture nothing, so the returned plan depends on no local object.
LaunchPlan GameLaunchPlan() {
  return {
      .created = [] { VLDSdkManager::Instance().Init(); },
      .getServerConfig = LaunchNotices::GetServerConfig,
      .waitForGetServerConfig = LaunchNotices::WaitForGetServerConfig,
      .showNotice = LaunchNotices::ShowNotice,
      .showAdTraceTips = LaunchNotices::ShowAdTraceTips,
      .showPrivacyNotice = LaunchNotices::ShowPrivacyNotice,
      .steps = kSteps,
      .cannotStart = LaunchNotices::ShowCannotStart,
      .started =
          [] {
            // What a run that ended before the claim left behind, now that every owner of an item is ready.
            PendingRewards::CreditLeftOver();
            BQAnalyReport::PutUserActiveNew();
          },
      // Coming to the front and leaving it count from the launch screen on, before analytics' own step.
      .focusChanged = [](bool focused) { StatisticsUtils::Instance().OnFocusChanged(focused); },
  };
}

}  // namespace zg
