#pragma once

#include <QString>
#include <map>
#include <memory>
#include <vector>

#include "game/core/singleton.h"
#include "game/data/config_data.h"
#include "game/data/player_database.h"

namespace zg {

struct FindWordParam;

/// Decides when each tutorial shows, and keeps the flags that show each of them once per player.
///
/// Its tutorials are cover pages without a parameter. Those of the level screen wait until nothing else covers it;
/// the tournament start waits for the home page. Listeners that a flag arms at set-up are armed only then, so a
/// tutorial that became due later waits for the next start-up.
class GuideManager : public Singleton<GuideManager> {
 public:
  void Init();

  /// The rating prompt is to come before the next level.
  [[nodiscard]] bool NeedShowRate() const;
  /// Ends the level tutorials once the player is past their last level.
  void CheckLevelGuidActive() const;
  /// Nothing calls it yet: the shop tutorial is due after the first interstitial.
  void TryShowShopGuide();

  // The flags of the key-value store, and the preference of the medal tutorial.
  static constexpr auto kLevelsActive = PlayerDatabase::kGuideLevelsActiveKey;
  static constexpr auto kSwipeWord = "GuideSwipeWord";
  static constexpr auto kShuffle = "GuideShuffle";
  static constexpr auto kHint = "GuideHint";
  static constexpr auto kSpyglass = "GuideSpyglass";
  static constexpr auto kBee = "GuideBee";  ///< True once shown, unlike the others.
  static constexpr auto kExtra = "GuideExtra";
  static constexpr auto kDailyStep = "GuideDailyLevelGuideStep";
  static constexpr auto kDailyFinished = "GuideDailyLevelGuideFinished";
  static constexpr auto kInterShowed = "GuideInterShowed";
  static constexpr auto kShopCanShow = "GuideShopCanShow";
  static constexpr auto kRateShow = "GuideRateShow";
  static constexpr auto kRateGotoStore = "GuideRateGotoStore";
  static constexpr auto kTourStart = "GuideTourStart";
  static constexpr auto kTourCup = "GuideTourCup";
  static constexpr auto kTourChangeName = "GuideTourChangeName";
  static constexpr auto kInfoChangeName = "GuideInfoChangeName";
  static constexpr auto kRankList = "GuideRankList";
  static constexpr auto kMedalShowed = "GuideMedalShowed";
  static constexpr int kFirstDailyLevel = ConfigData::DAILY_GAME_START_ID;

 private:
  void InitInterGuide();
  void InitRateGuide();
  void InitExtraWordGuide();
  void InitTourStartGuide();
  void InitTourCupGuide();
  void InitTourChangeNameGuide();
  void InitInfoChangeNameGuide();

  void OnExtraWordFound(const FindWordParam& found);
  void OnTourStartGuide();
  void OnTourCupGuide();
  void OnTourChangeNameGuide();
  void OnInfoChangeNameGuide();

  void OnLevelStartAnimFinish();
  void OnLevelSuccess();
  void OnPageOpened(const QString& pageName);
  void RefreshRateNeedShowState() const;
  void CheckAchivevementGuide() const;

  void TryShowSwipeGuide();
  void TryShowShuffleGuide();
  void TryShowHintGuide();
  void TryShowSpyglassGuide();
  void TryShowDailyLevelGuide();
  void TryShowBeeGuide();
  void TryTourStartGuide();

  /// Queues the page on the level screen, at once or after the page close that leaves the level screen on top.
  void OpenGuideUI(const QString& pageName);
  /// Queues the tournament start on the home page, at once or when the home page next opens.
  void OpenGuideUITourStar(const QString& pageName);

  /// Ends one listener; `Mortal`s so that each can stop on its own.
  static void Stop(std::unique_ptr<Mortal>& listener) { listener.reset(); }

  bool mRateUnlocked = false;
  std::vector<int> mRateShowLevels;

  std::unique_ptr<Mortal> interListener_;
  std::unique_ptr<Mortal> extraWordListener_;
  std::unique_ptr<Mortal> tourStartListener_;
  std::unique_ptr<Mortal> tourCupListener_;
  std::unique_ptr<Mortal> tourChangeNameListener_;
  std::unique_ptr<Mortal> infoChangeNameListener_;
  std::map<QString, std::unique_ptr<Mortal>> deferred_;  ///< page name: the page-close or home listener waiting
};

}  // namespace zg
