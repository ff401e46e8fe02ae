#pragma once

#include <QDateTime>

#include "game/core/singleton.h"

namespace zg {

/// Counts what the player does from the start of one level to the start of the next, and reports entry and pass.
class LevelAnalyData : public Singleton<LevelAnalyData> {
 public:
  /// Hears the levels that the player's record books and the payments that it refuses.
  void Init();
  void EntryLevel();
  void FinishedLevel(bool result, bool isNewLevel);

  void OpenShop() { ++counts_.openShopTime; }
  /// The shop opening that goes with a shortage of coins counts as a shortage, and not as a click.
  void NoMoney();

  void UseHint1();
  void UseHint2();
  void UseShuffle();

  void SlideRightWord();
  void SlideRightExtraWord() { ++counts_.slideRightExtraWords; }
  void SlideWrongWord();

  [[nodiscard]] int UseHint1Count() const { return counts_.useHint1Count; }
  [[nodiscard]] int UseHint2Count() const { return counts_.useHint2Count; }
  [[nodiscard]] int UseShuffCount() const { return counts_.useShuffCount; }
  [[nodiscard]] int UseShuffleCount() const { return counts_.useShuffCount; }
  [[nodiscard]] int SlideRightWordsNum() const { return counts_.slideRightWords; }
  [[nodiscard]] int SlideRightExtraWordsNum() const { return counts_.slideRightExtraWords; }
  [[nodiscard]] int GetSlideWrongWords() const { return counts_.slideWrongWords; }
  /// Wrong swipes since the last answer.
  [[nodiscard]] int GetSlideWrongWordsInter() const { return counts_.slideWrongWordsInter; }
  [[nodiscard]] int ClickShopBtnTimes() const { return counts_.openShopTime; }
  [[nodiscard]] int GetNoMoneyTime() const { return counts_.noMoneyTime; }
  /// The coin prices of the props used, whether or not they were paid for.
  [[nodiscard]] float TotalSpendCoin() const { return counts_.totalSpendCoin; }

 private:
  struct Counts {
    QDateTime entryDateTime;  ///< The server's clock at the start.
    int extraWordCount = 0;   ///< The player's total at the start.
    int slideRightWords = 0;
    int slideRightExtraWords = 0;
    int slideWrongWords = 0;
    int slideWrongWordsInter = 0;
    int useHint1Count = 0;
    int useHint2Count = 0;
    int useShuffCount = 0;
    int openShopTime = 0;
    int noMoneyTime = 0;
    float totalSpendCoin = 0;
  };

  void CountProp(int& uses, int propId);

  Counts counts_;
};

}  // namespace zg
