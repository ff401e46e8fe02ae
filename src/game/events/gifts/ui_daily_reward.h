#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/widgets/widgets.h"
#include "game/core/timer.h"
#include "game/data/config/daily_tables.h"
#include "game/ui/page_base.h"

namespace zg {

class AchivimentEndlessTask;
class AnimatedSlider;
struct GameRewardParam;

/// The parts of the login medal on the page "DailyReward", found by their paths.
struct UIDailyRewardViewHelper {
  explicit UIDailyRewardViewHelper(const Node& page);

  AnimatedSlider* ani_slider = nullptr;  ///< "Panel/Slider"
  Label tex_text;                        ///< "Panel/Slider/Text"
  Node trans_medal;                      ///< "Panel/Medal": the medal sits there, and flies from there.
  Node trans_flyTarget;                  ///< "Panel/FlyTarget": where the flying medal lands.
};

/// The page "DailyReward": three closed boxes, one of which the player opens for the day's gift. The gift is drawn by
/// weight from the rows of the player's day in a cycle of 30. Beside them the login medal shows the days logged in
/// towards its next copy, and the page claims the copies that the login days have earned as it opens.
class UIDailyReward : public PageBase {
  Q_OBJECT
  ZG_PARTS(Button, giftBtns)
  ZG_PART(Node, gifts)  ///< "Panel/Gifts", whose animator plays the boxes.

 public:
  static constexpr auto giftKey = "Gift";
  /// Preference keys: the days signed in, whether today's gift was taken, and the day of the last one.
  static constexpr auto kTotalRegister = "TotalRegister";
  static constexpr auto kGiftIsGet = "GiftIsGet";
  static constexpr auto kLastSignTime = "LastSignTime";

  /// The day of the cycle and whether it is a later cycle, for the number of the gift.
  static std::pair<int, bool> DayOfCycle(int totalSignCount);
  /// The row that `r`, drawn from 0 up to the sum of the weights, falls in: a row of weight 0 is never drawn,
  /// unless every row has weight 0, when the first is given.
  static std::optional<DailyGiftConfig> Draw(const std::vector<DailyGiftConfig>& rows, int r);

  static constexpr double delayDestroyEffectTime = 5;

  [[nodiscard]] bool Taken() const { return taken_; }
  /// The medal refresh runs.
  [[nodiscard]] bool IsRefreshing() const { return isRrefreshing; }
  /// The login task shown, or null.
  [[nodiscard]] AchivimentEndlessTask* LoginTask() const;

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void OnOpened(bool isBack) override;
  void GetDailyReward(int index);
  /// Opens the reward page for the gift drawn, and takes the page open now away with it.
  static void ShowGift(const GameRewardParam& reward);
  Task CloseAfterReward();

  // The login medal
  void ShowLoginMedal();
  void SetNumber() const;
  [[nodiscard]] bool IsNeedRefresh() const;
  Task RefreshTask();
  Task UpdateProgress();
  Task DoReward();
  Task ShowReward(int stage);
  Task FlyMedalAni(int stage);

  std::vector<DailyGiftConfig> sigininArray;
  int totalSignCount = 1;
  int rewardItemCount = 0;
  int rewardIndex = -1;
  bool taken_ = false;
  // From a tap until its reward page has gone, whichever opening of the page is open meanwhile. Both belong to the
  // game, not to an opening, and end with it.
  static inline TimerHandle rewardTimer_;
  static inline TaskHandle rewardShown_;
  std::optional<UIDailyRewardViewHelper> viewHelper;
  int task = 0;  ///< Id of the login task shown; 0 for none.
  Node chest;
  Node medal;
  bool isRrefreshing = false;
};

}  // namespace zg
