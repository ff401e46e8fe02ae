/*
 * Runs the three pages of the cloud sync dialogue: comparing both copies, confirming the picked
 * one, and offering a login. The first two change no progress themselves; they show numbers and
 * report the click through the callback given to Init, so the caller decides what follows. Their
 * values arrive as the page's open parameter and are written to the labels on each opening.
 */
#include <QDateTime>

#include "engine/base/clock.h"
#include "engine/scene/register.h"
#include "engine/widgets/widgets.h"
#include "game/achievements/achiviment_manager.h"
#include "game/core/local_language.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/home/themes/theme_manager.h"
#include "game/online/cloud/firebase_sync_manager.h"
#include "game/online/cloud/ui_sync_user_base_choose.h"
#include "game/online/cloud/ui_sync_user_base_confirm.h"
#include "game/online/cloud/ui_sync_user_base_connect_fb.h"
#include "game/online/facebook/fb_manager.h"

namespace zg {
namespace {

constexpr int kLevelOffset = ConfigData::NORAML_GAME_START_ID - 1;  // level 1 shows as 1
constexpr int kTipText = 70094;
constexpr int kCloudText = 70087;
constexpr int kLocalText = 70088;
constexpr int kConfirmText = 70095;
constexpr auto kRed = "#E5484D";
constexpr auto kInk = "#3B2F4A";

// The colour is written along with the text each time, so a label that was red on an earlier
// opening does not stay red.
void ShowValue(const Node& page, const QString& path, const QString& text, const char* colour) {
  const Label label = page.Require(path);
  label.SetText(text);
  label.Set("color", QString(colour));
}

}  // namespace

ZG_REGISTER(UISyncUserBaseChoose)
ZG_REGISTER(UISyncUserBaseConfirm)
ZG_REGISTER(UISyncUserBaseConnectFB)

void UISyncUserBaseChoose::OnAwake() {
  // The left side is the cloud and the right side the device, here and in every row filled below.
  // A click before Init has set a callback does nothing.
  OnClick(Button(node().Require("Panel/EventLeft/Button")), [this] {
    if (action_) action_(/*isLocal=*/false);
  });
  OnClick(Button(node().Require("Panel/EventRight/Button")), [this] {
    if (action_) action_(/*isLocal=*/true);
  });
}

void UISyncUserBaseChoose::OnBeginOpen(bool /*isBack*/) {
  const UserBase cloud = ParamOr<UserBase>({});
  const PlayerData& player = DataManager::Player();
  const AchivimentSyncHelper* achievements = FirebaseSyncManager::Instance().achivimentSyncHelper();
  // Only the daily count is taken from this record; the other device values come straight from the
  // features that own them.
  const UserBase local = UserBaseSyncHelper::GetLocalData();

  // The larger number turns red and a tie leaves both in ink: 12 against 9 marks only the 12,
  // while 9 against 9 marks neither.
  const auto compare = [this](const QString& row, int left, int right) {
    ShowValue(node(), "Panel/EventLeft/Text/" + row + "/Text", QString::number(left), left > right ? kRed : kInk);
    ShowValue(node(), "Panel/EventRight/Text/" + row + "/Text", QString::number(right), right > left ? kRed : kInk);
  };
  // Both sides lose the same offset, which changes the number shown but not which side is larger.
  compare("Level", cloud.Level - kLevelOffset, player.CurrentLevel - kLevelOffset);
  compare("Daily", cloud.Daily, local.Daily);
  compare("Coin", cloud.Coin, player.GetPropCount(ConfigData::GOLD_ID));
  compare("Themes", static_cast<int>(cloud.Theme.size()), static_cast<int>(ThemeManager::Instance().HasTheme().size()));
  // Dates are shown without being ranked. The cloud side prints its stored text as it is, and the
  // device side prints the current time, since its progress is live.
  ShowValue(node(), "Panel/EventLeft/Text/Date/Text", cloud.Date, kInk);
  ShowValue(node(), "Panel/EventRight/Text/Date/Text", DeviceClock::Now().toString("yyyy-MM-dd HH:mm:ss"), kInk);
  // The helper pointer may be null, in which case the cloud side shows 0 for logins and medals.
  compare("TotalLogins", achievements ? achievements->GetRemoteLoginDays() : 0,
          AchivimentManager::Instance().GetAchivimentLoginDays());
  compare("BadgeNumber", achievements ? achievements->GetRemoteMedalCount() : 0,
          static_cast<int>(AchivimentManager::Instance().GetOwnMedals().size()));
}

void UISyncUserBaseConfirm::OnAwake() {
  OnClick(Button(node().Require("Panel/ButtonLeft")), [this] {
    if (action_) action_(/*isConfirm=*/true);
  });
  OnClick(Button(node().Require("Panel/ButtonRight")), [this] {
    if (action_) action_(/*isConfirm=*/false);
  });
}

void UISyncUserBaseConfirm::OnBeginOpen(bool /*isBack*/) {
  std::vector<int> values = ParamOr<std::vector<int>>({});
  // Pads a short or absent list with zeros, so that the indexes 0 to 5 below are always valid.
  // Medals come before login days in this list, the reverse of the rows on the choosing page.
  values.resize(6);
  ShowValue(node(), "Panel/TextInfo/Level/Text", QString::number(values[0] - kLevelOffset), kRed);
  ShowValue(node(), "Panel/TextInfo/Daily/Text", QString::number(values[1]), kRed);
  ShowValue(node(), "Panel/TextInfo/Coin/Text", QString::number(values[2]), kRed);
  ShowValue(node(), "Panel/TextInfo/Themes/Text", QString::number(values[3]), kRed);
  ShowValue(node(), "Panel/TextInfo/BadgeNumber/Text", QString::number(values[4]), kRed);
  ShowValue(node(), "Panel/TextInfo/TotalLogins/Text", QString::number(values[5]), kRed);
  // The localized text holds a backslash followed by "n" as two characters, which become a real
  // line break here.
  Label(node().Require("Panel/TipText/Text")).SetText(LocalLanguage::Item(kConfirmText).replace("\\n", "\n"));
}

// Writes to a label at once, so the page's nodes must already exist when this is called.
void UISyncUserBaseConfirm::Init(std::function<void(bool)> action, bool isSlectedCloud) {
  action_ = std::move(action);
  const QString side = LocalLanguage::Item(isSlectedCloud ? kCloudText : kLocalText);
  Label(node().Require("Panel/TipText")).SetText(LocalLanguage::Item(kTipText, side));
}

void UISyncUserBaseConnectFB::OnAwake() {
  OnClick(Button(node().Require("Panel/Group/Connect")), [this] {
    FbManager::Instance().Login(WhileAlive(this, [this](const std::optional<QString>& token) {
      // A missing or empty token leaves the page open, so the player can try again.
      if (token && !token->isEmpty()) Close();
    }));
  });
}

void UISyncUserBaseConnectFB::OnBeginOpen(bool /*isBack*/) {
  node().Require("Panel/Group/ConnectIos").SetActive(false);
}

}  // namespace zg
