#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "engine/base/json.h"
#include "game/online/cloud/sync_records.h"

namespace zg {

struct MedalOwned;
struct TournamentSeasonData;

/// One module of the cloud copy: builds its record from the owning feature's data, keeps the cloud's record after a
/// download, and restores it into the feature when the player chooses the cloud copy.
class SyncHelperBase {
 public:
  SyncHelperBase(QString module, int version);
  virtual ~SyncHelperBase() = default;

  [[nodiscard]] const QString& moudle() const { return moudle_; }
  [[nodiscard]] int ver() const { return ver_; }

  /// Given none when the tree lacks the module, which is then queued from the device.
  virtual void OnRetrievalRemoteData(const std::optional<Json>& node);
  virtual void OnComfirmUseRemoteData() = 0;
  virtual void OnComfirmUseLocalData() { InsertLocalToDB(); }
  virtual void OnFirstUploadToRemote() { InsertLocalToDB(); }
  [[nodiscard]] virtual Json GetLocalSyncData() const = 0;

  /// The cloud's record after the last download; none before one.
  [[nodiscard]] const std::optional<Json>& RemoteJson() const { return remoteJson_; }

 protected:
  void InsertLocalToDB() const;

  std::optional<Json> remoteJson_;

 private:
  QString moudle_;
  int ver_;
};

/// "UserData": the player's record, wallet, themes, and the single values of the other features.
class UserBaseSyncHelper : public SyncHelperBase {
 public:
  UserBaseSyncHelper() : SyncHelperBase("UserData", UserBase::VerCode) {}

  void OnRetrievalRemoteData(const std::optional<Json>& node) override;
  void OnComfirmUseRemoteData() override;
  [[nodiscard]] Json GetLocalSyncData() const override { return GetLocalData().ToJson(); }

  [[nodiscard]] const UserBase& remoteData() const { return remoteData_; }

  static UserBase GetLocalData();
  /// Turns the tutorials on again for a player whom the cloud's copy puts before their end.
  static void RevertShowProgress();
  static UserTypeData GetUserTypeSyncData();
  static DailyRewardSyncData GetDailyRewardSyncData();

 private:
  UserBase remoteData_;
};

/// "AchivimentData": mission progress and owned medals.
class AchivimentSyncHelper : public SyncHelperBase {
 public:
  static constexpr auto kModule = "AchivimentData";

  AchivimentSyncHelper() : SyncHelperBase(kModule, 1) {}

  /// Queued whatever the mission's state; a whole-module upload leaves out those never completed.
  static void UpdateAchivimentProgressData(int id, const AchivimentProgressSyncData& progress);
  static void UpdateMedalOwnedData(const MedalOwned& medal);

  void OnComfirmUseRemoteData() override;
  [[nodiscard]] Json GetLocalSyncData() const override;

  [[nodiscard]] int GetRemoteLoginDays() const;
  [[nodiscard]] int GetRemoteMedalCount() const;
  /// In the cloud record's order.
  [[nodiscard]] std::vector<int> GetRemoteMedalIds() const;
};

/// "TournamentSeasonData": crown levels and points of the seasons.
class TourSeasonSyncHelper : public SyncHelperBase {
 public:
  static constexpr auto kModule = "TournamentSeasonData";

  TourSeasonSyncHelper() : SyncHelperBase(kModule, 1) {}

  static void UpdateTournameSeasonProgressData(const TournamentSeasonData& season);

  void OnComfirmUseRemoteData() override;
  [[nodiscard]] Json GetLocalSyncData() const override;
};

/// "PersonalTreasureChest": the chest and its progress.
class PersonalTreasureChestSyncHelper : public SyncHelperBase {
 public:
  static constexpr auto kModule = "PersonalTreasureChest";

  PersonalTreasureChestSyncHelper() : SyncHelperBase(kModule, 1) {}

  static void UpdatePersonalTreasureChestData(const PersonalTreasureChestSyncData& chest);

  void OnComfirmUseRemoteData() override;
  [[nodiscard]] Json GetLocalSyncData() const override;
};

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
