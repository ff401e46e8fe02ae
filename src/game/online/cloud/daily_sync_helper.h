#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "engine/base/json.h"

namespace zg {

/// "DailyData", which the manager drives beside the registered helpers.
class DailySyncHelper {
 public:
  static constexpr int VerCode = 1;
  static constexpr auto kModule = "DailyData";

  /// Given none when the tree lacks the module, which is then queued from the device.
  void SaveData(const std::optional<Json>& node);
  void InsertDB();
  void UseRemoteData();
  /// The level ids of the days that the record marks as solved; a day that does not read is left out.
  [[nodiscard]] std::vector<int> CompletedLevelIds() const;

  static void UpdateDailyData(const QString& path, const Json& value);
  /// `date` as "MM/dd/yyyy"; `text` the day's text form.
  static void UpdateDailyDayData(const QString& date, const QString& text);

 private:
  Json dailyData_ = Json::object();
};

}  // namespace zg
