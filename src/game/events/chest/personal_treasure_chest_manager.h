#pragma once

#include <QDateTime>
#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/lifetime.h"
#include "game/core/singleton.h"
#include "game/data/config/event_tables.h"

namespace zg {

struct PersonalTreasureChestSyncData;

enum class PersonalTreasureChestState { Open = 0, Close = 1 };
enum class PersonalTreasureChestOpenType { Level = 0, TimeAndLevel = 1 };

/// One stage of a chest: the amount it needs, its picture and its rewards in the order of the text.
struct MissionAmountToRewardsData {
  MissionAmountToRewardsData(int amount, const QString& rewardText, QString icon);

  int missionAmount = 0;
  QString chestIcon;
  std::vector<std::pair<int, int>> rewardIdToCounts;
};

/// The personal treasure chest: a bar filled by playing, stage by stage, each stage paid as soon as a level end
/// completes it. One staged task a chest counts the play.
class PersonalTreasureChestManager : public Singleton<PersonalTreasureChestManager> {
 public:
  using ChestState = PersonalTreasureChestState;

  /// Preference keys.
  static constexpr auto kCurrentId = "ChestCurrentId";
  static constexpr auto kProgress = "ChestCurrentProgress";
  static constexpr auto kProgressLength = "ChestCurrentProgressLength";

  void Init();

  [[nodiscard]] PersonalTreasureChestState CurrentChestState() const { return mCurrentChestState; }
  [[nodiscard]] PersonalTreasureChestOpenType CurrentOpenType() const { return mCurrentOpenType; }
  [[nodiscard]] int TaskId() const { return taskId; }
  [[nodiscard]] static int CurrentId();
  [[nodiscard]] static int CurrentProgress();
  [[nodiscard]] static int CurrentProgressLength();
  [[nodiscard]] bool IsNeedWindow() const { return isNeedWindow; }
  [[nodiscard]] const PersonalTreasureChestConfig* CurrentConfig() const {
    return currentConfig ? &*currentConfig : nullptr;
  }

  /// The zero date while closed.
  [[nodiscard]] QDateTime FinishTime() const;
  /// True when a new chest started.
  bool RefreshState();
  [[nodiscard]] bool HasCompleted() const;
  /// The last level end began on a complete chest.
  [[nodiscard]] bool SliderCompleted() const;
  [[nodiscard]] const std::vector<MissionAmountToRewardsData>& GetTotalMissonAmountTorewardsData() const {
    return progressToMissionData;
  }
  /// -1: the stage being filled.
  [[nodiscard]] const MissionAmountToRewardsData* GetCurrentMissionAmountAndPropRewards(int progressId = -1) const;
  [[nodiscard]] QString GetCurrentChestBodyName(int progressId = -1) const;
  [[nodiscard]] int GetCurrentProgressTotalMissionAmount(int progressId = -1) const;
  [[nodiscard]] std::vector<std::pair<int, int>> GetCurrentProgressRewards(int progressId = -1) const;
  [[nodiscard]] static int GetCurrentProgressDoneMissionAmount() { return CurrentProgressLength(); }
  [[nodiscard]] QString GetCurrentChestDescription() const;
  void ClosePersonalChest() { mCurrentChestState = PersonalTreasureChestState::Close; }
  /// The cloud copy's chest replaces the device's.
  void LoadChestSyncData(const PersonalTreasureChestSyncData& data);
  void RefreshProgressData(int stage, int inStageAmount);
  /// The end report of a timed chest, once a chest.
  void PutFinishBQ();
  void PutFinishBQOnce();

  // The last level end, for the animations.
  int sliderProgress = -1;
  int sliderRemainProgressLength = -1;
  int sliderProgressLength = -1;
  int sliderAmount = 0;
  PersonalTreasureChestState sliderState = PersonalTreasureChestState::Close;

  static std::vector<MissionAmountToRewardsData> StagesOf(const PersonalTreasureChestConfig& row);
  static QString RunningSums(const std::vector<MissionAmountToRewardsData>& stages);
  /// False for a row without stages, with an amount below 1 or with a reward that is no bracketed pair.
  static bool HasValidStages(const PersonalTreasureChestConfig& row);

 private:
  void OnServerTime();
  void ListenToLevelEnds();
  void OnLevelSuccess();
  /// Starts the chest's task at that score, all of it counted as shown, and gives its id.
  int StartChestTask(const PersonalTreasureChestConfig& row, const QString& stages, int score);
  const PersonalTreasureChestConfig* ChooseCurrentRow();
  void PayStage(const MissionAmountToRewardsData& stage);
  void AddMedal(int medalId, int count);

  int mCurrentId = 0;
  std::vector<PersonalTreasureChestConfig> tConfigs;
  std::optional<PersonalTreasureChestConfig> currentConfig;
  PersonalTreasureChestState mCurrentChestState = PersonalTreasureChestState::Close;
  bool inited = false;
  PersonalTreasureChestOpenType mCurrentOpenType = PersonalTreasureChestOpenType::TimeAndLevel;
  std::vector<MissionAmountToRewardsData> progressToMissionData;
  bool isNeedWindow = false;
  int taskId = -1;
  std::vector<int> OpenLevelIdsByLevel;
  ScopeGuard levelEnds_;
};

}  // namespace zg
