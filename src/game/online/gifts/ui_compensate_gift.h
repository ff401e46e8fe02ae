#pragma once

#include <vector>

#include "game/data/player/prop_local_data.h"
#include "game/data/records/medal_owned.h"
#include "game/online/gifts/server_compensate_data.h"
#include "game/ui/page_base.h"

namespace zg {

class RewardList;

/// The page "UICompensateGift": shows a compensation from the server, and grants all of it when the player claims.
class UICompensateGift : public PageBase {
  Q_OBJECT
  ZG_PART(Ref<RewardList>, rewardList)
  ZG_PART(Button, claimBtn)  ///< "Panel/Button"

 public:
  /// An empty list, with a log line, when `porpID` and `count` differ in length.
  static std::vector<PropLocalData> CompensateParsePropString(const ServerCompensateData& data);
  static std::vector<int> CompensateTryParseListInt(const QString& text);
  /// The same for the three medal lists. The server clock is the time of each.
  static std::vector<MedalOwned> ParseMedalOwnedString(const ServerCompensateData& data);

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;

  void OnClaimBtnClicked();
  void RaiseSegment() const;

  std::vector<PropLocalData> mPropsData;
  ServerCompensateData mCompensateConfig;
  std::vector<int> mThemeIds;
  std::vector<MedalOwned> medalOwneds;
  int winPoint = 0;
};

}  // namespace zg
