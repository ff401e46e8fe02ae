#pragma once

#include <QString>

namespace zg {

enum class PropFrom;

/// One reward, for `BQAnalyReport::PutGetreward_new`. Make it before crediting: it notes the balances of that moment.
struct BQGetRewardReportData {
  static constexpr const char* tableName = "getreward_new";

  explicit BQGetRewardReportData(PropFrom from);

  /// Sets the received count of the prop's kind; it does not add. Kinds without a column are ignored.
  void AddProp(int id, int count);

  QString source;

  int limitItem = 0;  ///< Seconds of the time-limited spyglass.
  int getCoin = 0;
  int getHint1 = 0;
  int getShuffle = 0;
  int getHInt2 = 0;
  int getBeehint = 0;

  int leftLimitItme = 0;
  int leftCoin = 0;
  int leftShuffle = 0;
  int leftHint1 = 0;
  int leftHint2 = 0;
  int leftBeehint = 0;

  // Only for a purchase. Texts are empty, not null, until set.
  QString buyItem{""};
  QString money{""};
  QString payType{""};

  QString frameId{""};
  QString chipId{""};
  int chipNum = 0;
  QString themeId{""};
};

}  // namespace zg
