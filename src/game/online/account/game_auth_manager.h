#pragma once

#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "game/core/init_waitting_interface.h"
#include "game/core/singleton.h"
#include "game/data/config/ad_tables.h"
#include "game/online/account/user_profile.h"
#include "game/online/consent/att_prompt_record.h"

namespace zg {

class Sprite;

/// The player's identity towards our servers: the game id, the login to the game server and the profile.
class GameAuthManager final : public Singleton<GameAuthManager>, public InitWaittingInterface {
 public:
  /// Makes the profile and asks for the game id.
  void Init();

  /// Throws before `Init`.
  UserProfile& GUserProfile() { return profile_.value(); }
  /// The player's own picture: the social account's when the player prefers it, else the chosen icon.
  Sprite GetSelfHeadIcon();
  /// Empty until the server has assigned one.
  static QString GameUserId();

  /// Asks for the game id.
  void StartLogin();
  /// Logs in to the game server, whose reply goes to the tournaments. `WattingInit` waits for the outcome.
  void StartLogin2();
  Task WattingInit() override;

  /// Android never asks for consent to tracking.
  static bool IsNeedAuth() { return false; }
  /// Nor does its home page offer the consent reward.
  static bool IsShowATTInHomePage() { return false; }

  // The prompts for consent to tracking. They follow `ATTConfig` once a platform opens the gates.

  static constexpr auto user_groupA = "A";
  static constexpr auto user_groupB = "B";

  void LoadConifg();
  void LoadPromptRecords();
  /// Queues the prompt over `pageName` when this moment's row asks for one.
  void CheckAuth(ATTCheckPos pos, const QString& pageName);
  /// The level-success sequence waits for it.
  Task CheckAuthOnFinishLevel();
  [[nodiscard]] const ATTConfig* GetConfig(ATTCheckPos pos) const;
  /// Whether the player has passed a threshold above the level of the last prompt at this moment.
  [[nodiscard]] bool IsNeedPropmt(const ATTConfig& config, int level) const;
  [[nodiscard]] static std::vector<int> GetPromptLevels(const ATTConfig& config);
  void SavePromptRecord(const std::optional<ATTPromptRecord>& record);

  bool IdfaAuthing = false;

 private:
  std::vector<ATTConfig> configs_;
  std::map<int, ATTPromptRecord> records_;

  std::optional<UserProfile> profile_;
  bool isWaittingLogin_ = false;
};

}  // namespace zg
