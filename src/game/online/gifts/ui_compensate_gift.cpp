/*
 * Turns the server's text lists into props, themes and medals, shows them, and grants them on a
 * claim. `OnBeginOpen` parses the page's parameter into the members, and `OnClaimBtnClicked` works
 * from those members, so what was shown is what is granted. The claim hands each kind of reward to
 * its own manager, marks the gift as claimed, and opens the reward page for display. Lists that
 * belong together are matched by position and dropped as a whole when their lengths differ.
 */
#include "game/online/gifts/ui_compensate_gift.h"

#include <cmath>

#include "engine/scene/register.h"
#include "game/achievements/achiviment_manager.h"
#include "game/analytics/player_behaiver_data.h"
#include "game/analytics/player_tag.h"
#include "game/analytics/player_tag_on_line_data.h"
#include "game/analytics/segments/wait_for_af_state.h"
#include "game/analytics/user_type_manager.h"
#include "game/battlepass/head_frame_manager.h"
#include "game/core/common_method.h"
#include "game/core/game_manager.h"
#include "game/core/log.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/player/prop_ids.h"
#include "game/data/u_player_prefs.h"
#include "game/home/themes/theme_manager.h"
#include "game/online/gifts/compensate_manager.h"
#include "game/tournament/tournament_season_manager.h"
#include "game/ui/page_manager.h"
#include "game/ui/reward/game_reward_param.h"
#include "game/ui/reward/reward_list.h"
#include "game/ui/ui_name.h"

namespace zg {
namespace {

constexpr int kExtraLevelsItem = kLevelsGainedId;
constexpr int kCrownPointsItem = kVictoryPointsId;

/// The server writes every number as text; "2.5" is read as 2, the nearest even.
int Number(const QString& text) { return static_cast<int>(std::nearbyint(CommonMethod::TryParseDouble(text))); }

// "3&5" gives 3 and 5. Splitting an empty text still yields one part, and so one number, which is
// why callers test for empty text first.
std::vector<int> Numbers(const QString& text) {
  std::vector<int> numbers;
  for (const QString& part : text.split('&')) numbers.push_back(Number(part));
  return numbers;
}

}  // namespace

ZG_REGISTER(UICompensateGift)

std::vector<PropLocalData> UICompensateGift::CompensateParsePropString(const ServerCompensateData& data) {
  if (data.porpID.isEmpty() || data.count.isEmpty()) return {};
  const std::vector<int> ids = Numbers(data.porpID);
  const std::vector<int> counts = Numbers(data.count);
  // Ids and counts pair up by position: "2&4" with "1&3" means one of item 2 and three of item 4.
  // With unequal lengths the pairing can't be known, so nothing is given.
  if (ids.size() != counts.size()) {
    Log::Error("ParsePropString: Lenght not match!");
    return {};
  }
  std::vector<PropLocalData> props;
  props.reserve(ids.size());
  for (std::size_t i = 0; i < ids.size(); ++i) props.emplace_back(ids[i], counts[i]);
  return props;
}

std::vector<int> UICompensateGift::CompensateTryParseListInt(const QString& text) {
  return text.isEmpty() ? std::vector<int>() : Numbers(text);
}

std::vector<MedalOwned> UICompensateGift::ParseMedalOwnedString(const ServerCompensateData& data) {
  // A medal needs all three lists; if one is empty there are no medals, and nothing is logged.
  if (data.badgeID.isEmpty() || data.badgeNum.isEmpty() || data.badgeExtral.isEmpty()) return {};
  const std::vector<int> ids = Numbers(data.badgeID);
  const std::vector<int> counts = Numbers(data.badgeNum);
  const std::vector<int> extras = Numbers(data.badgeExtral);
  if (ids.size() != counts.size() || ids.size() != extras.size()) {
    Log::Error("ParseMedalOwnedString: Lenght not match!");
    return {};
  }
  // Read once, so all medals of one gift carry the same time.
  const QString now = GameManager::Instance().ServerTime().toString("MM/dd/yyyy HH:mm:ss");
  std::vector<MedalOwned> medals;
  medals.reserve(ids.size());
  for (std::size_t i = 0; i < ids.size(); ++i) {
    medals.push_back({.Id = ids[i], .Count = counts[i], .Extral = QString::number(extras[i]), .PickTime = now});
  }
  return medals;
}

void UICompensateGift::OnAwake() { OnClick(claimBtn, &UICompensateGift::OnClaimBtnClicked); }

void UICompensateGift::OnBeginOpen(bool /*isBack*/) {
  const auto* data = Param<ServerCompensateData>();
  // Opened without a parameter, the page falls back to an empty gift, which also replaces what an
  // earlier opening left in the members.
  mCompensateConfig = data ? *data : ServerCompensateData();
  mPropsData = CompensateParsePropString(mCompensateConfig);
  mThemeIds = CompensateTryParseListInt(mCompensateConfig.themeID);
  medalOwneds = ParseMedalOwnedString(mCompensateConfig);
  rewardList->Show(mPropsData, GameRewardParam::GetThemeInfos(mThemeIds), medalOwneds);
}

void UICompensateGift::OnClaimBtnClicked() {
  Close();
  PlayerData& player = DataManager::Player();
  for (const PropLocalData& prop : mPropsData) {
    player.AddProp(prop.Id, prop.Count, PropFrom::Compensate, /*reportReward=*/true, /*refreshGoldCount=*/false);
  }

  // Only a level that the player is actually advanced to is shown on the reward page.
  int level = 0;
  if (!mCompensateConfig.LeveNum.isEmpty()) {
    // With the latest level at 40, a target of 50 advances the player and is shown; a target of 40
    // or less leaves `level` at 0, and nothing is shown for it.
    if (const int target = Number(mCompensateConfig.LeveNum); CommonMethod::GetLatestLevelNumber() < target) {
      level = target;
      player.SkipLevel(level, /*skipByRemoteData=*/false, /*skipByCompensate=*/true);
    }
  }
  ThemeManager& themes = ThemeManager::Instance();
  for (const int theme : mThemeIds) {
    // An id that the theme manager doesn't know is passed over, and the remaining ones are still
    // unlocked.
    if (themes.IsThemeID(theme)) themes.UnlockTheme(theme, /*isJump=*/false);
  }
  RaiseSegment();
  AchivimentManager::Instance().CompensateMedal(medalOwneds);
  winPoint = mCompensateConfig.themeNum.isEmpty() ? 0 : Number(mCompensateConfig.themeNum);
  if (winPoint > 0) TournamentSeasonManager::Instance().DoRewardCrownPoint(winPoint, /*isCompensate=*/true);

  // Saved after the grants above, so a game that stops before this point still has the gift stored
  // as unclaimed. From here on `IsNeedGive` is false.
  CompensateManager::Instance().SaveCompensateArchiveCache(mCompensateConfig, /*claimed=*/true);

  std::vector<PropLocalData> shown;
  if (level > 0) shown.emplace_back(kExtraLevelsItem, level);
  if (winPoint > 0) shown.emplace_back(kCrownPointsItem, winPoint);
  // The frame is a single number, not a list. An id that is no head frame is neither granted, worn
  // nor shown.
  if (const int frame = Number(mCompensateConfig.frameID); CommonMethod::IsHeadFrame(frame)) {
    const int chips = Number(mCompensateConfig.frameNum);
    HeadFrameManager& frames = HeadFrameManager::Instance();
    frames.ChipTask(mCompensateConfig.frameID, chips, PropFrom::Compensate);
    frames.WearHeadFrame(frame);
    shown.emplace_back(frame, chips);
  }
  // Props come last, after the level, crown points and frame, which have no entry in `mPropsData`
  // of their own.
  shown.insert(shown.end(), mPropsData.begin(), mPropsData.end());

  GameRewardParam reward(shown, mThemeIds, medalOwneds, PropFrom::Compensate);
  // The props were added to the player above, so the reward page is told not to add them again.
  reward.needAddProp = false;
  PageManager::Instance().OpenUI(UiName::UI_GAME_REWARD_S, reward);
}

void UICompensateGift::RaiseSegment() const {
  if (mCompensateConfig.tagId.isEmpty()) return;
  const std::optional<PlayerTag> tag = ToPlayerTag(Number(mCompensateConfig.tagId));
  UserTypeManager& segments = UserTypeManager::Instance();
  // The segment can only go up: a number that is no `PlayerTag`, or a tag not above the current
  // one, changes nothing.
  if (!tag || *tag <= segments.GetUserTag()) return;

  if (*tag > PlayerTag::user_pay) {
    int price = 0;
    PlayerTagOnLineData::Current();
    for (const auto& [name, bounds] : PlayerTagOnLineData::userPayTags) {
      if (name == PlayerTagName(*tag)) {
        // Puts the price just above the tag's lower bound times 100: a bound of 5 gives 501. A tag
        // that the table doesn't list keeps a price of 0.
        price = 100 * bounds.first + 1;
        break;
      }
    }
    PlayerBehaiverData::Instance().UserBuy("COMPENSATE", price);
  }
  // The first tag is stored under the same name that `ChangeType` is about to apply.
  UPlayerPrefs::SetString(WaitForAFState::kFirstTagKey, PlayerTagName(*tag));
  segments.ChangeType(*tag);
}

}  // namespace zg
