#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "game/core/singleton.h"
#include "game/data/config/event_tables.h"

namespace zg {

enum class ChampionshipType;

/// The exchange of coins for props of the player's choice: a window at the first prop used in a tournament, and an
/// offer after a tournament that paid coins.
class ExchangeManager : public Singleton<ExchangeManager> {
 public:
  /// What the exchange asks of the tournaments; by default the running tournament's manager.
  struct Tournament {
    std::function<bool()> running;  ///< open to the player and in its running phase
    std::function<int()> id;
    std::function<ChampionshipType()> type;
    std::function<int(int rank)> coinReward;
  };

  void Init();
  void Load();
  void CheckUnLock();
  [[nodiscard]] bool TourFinish() const { return tourFinish; }
  void SetTourFinish(bool value);
  void RefreshPropList();
  /// Whole seconds left of the offer, on the device clock.
  [[nodiscard]] int GetLeftSeconds() const;
  [[nodiscard]] int GetNeedCoin() const { return Config ? Config->SpendNum : 0; }
  [[nodiscard]] int GetSelectNum() const;
  /// An exchange offer is open.
  [[nodiscard]] bool CanExchange() const;
  bool DoExchange(const std::vector<int>& chosen);
  [[nodiscard]] const std::vector<std::pair<int, int>>& PropDic() const { return propDic_; }
  [[nodiscard]] bool IsUnlocked() const { return isUnlocked; }
  [[nodiscard]] const ExchangeConfig* CurrentConfig() const { return Config ? &*Config : nullptr; }

  /// The first prop of a new tournament was used; the level page clears it when the gift has arrived.
  bool IsTrigerCoinExchange = false;
  /// An offer after a tournament waits for the home page.
  static inline bool TrigerTourEndExchange = false;
  Tournament tournament;

 private:
  void OnUseProp(int propId, int coins);
  void OnTourFinished(int score, int rank);
  void OnMaxMainLevelChange(bool byRemoteData, bool byCompensate);
  void Save() const;
  [[nodiscard]] static qint64 NowSeconds();

  int tournamentNoOfCurExchange = 0;
  int exchangeTimes = 0;
  qint64 activeTick = NowSeconds();
  std::vector<int> PropIdList;
  std::vector<int> PropCountList;
  std::vector<std::pair<int, int>> propDic_;
  std::optional<ExchangeConfig> Config;
  std::optional<ExchangeConfig> originConfig;
  bool isUnlocked = false;
  bool tourFinish = false;
};

}  // namespace zg
