#pragma once

#include <QString>
#include <optional>
#include <span>
#include <vector>

#include "game/core/singleton.h"
#include "game/data/config/battle_pass_tables.h"

namespace zg {

enum class PropFrom;

/// Which counter a frame's progress shows.
enum class HeadFrameTaskType {
  E_CHIP,
  E_LEVELNUM,
  E_LOGINDAYS,
  E_DAILYCOMPLETEDAYS,
  E_MEDALNUM,
  E_TROPHYNUM,
  E_TOURSCORE
};

enum class HeadFrameTaskState {
  E_NotUnlocked,   ///< Locked.
  E_ToBeUnlocked,  ///< Done, waits to be taken.
  E_Unlocked,      ///< Owned.
  E_Selected,      ///< Owned and worn.
};

/// One frame and how far the player is with it.
struct TaskInfoCell {
  QString taskFrameId;
  QString taskChipId;
  HeadFrameTaskType taskType = HeadFrameTaskType::E_CHIP;
  HeadFrameTaskState taskState = HeadFrameTaskState::E_NotUnlocked;
  int taskChipNum = 0;
  int completeXnum = 0;
  int targetChipSynthetiseNum = 0;
  int targetLevelNum = -1;
  int targetLoginDays = -1;
  int targetDailyCompleteDays = -1;
  int targetMedalNum = -1;
  int targetTrophyNum = -1;
  int targetTourScore = -1;
  QString unlockDes;
  int targetXNum = 0;

  /// A locked task for the row; its kind is the row's last target.
  static TaskInfoCell FromRow(const HeadFrameConfig& row);
};

struct HeadFrameArchiveCache {
  std::vector<TaskInfoCell> taskList;
};

/// The player's collection of avatar frames. The worn one is also the key-value "HeadFrameIcon".
class HeadFrameManager : public Singleton<HeadFrameManager> {
 public:
  static constexpr auto kArchiveKey = "HeadFrameArchiveCache";
  static constexpr auto kCloudFormKey = "HeadFrameArchiveCacheFireBase";
  static constexpr auto kWornKey = "HeadFrameIcon";

  void Init();
  void InitData();
  /// Refreshes the counters and unlocks the counter tasks that are done.
  void CheckTask();
  void ChipTask(const QString& frameId, int chips, PropFrom from);
  /// Puts a frame that waits to be taken on the player's avatar.
  void WearHeadFrame(int frameId);
  void WearHeadFrame(const QString& frameId) { WearHeadFrame(frameId.toInt()); }
  /// A frame has all its chips and waits to be unlocked.
  [[nodiscard]] bool HasTobeUnlockFrame() const;
  std::span<const HeadFrameConfig> HeadFrameTaskConfigs() { return configs_; }
  int GetTargetNumByFrameID(const QString& frameId);
  int GetLeftNumByFrameID(const QString& frameId);
  int GetCompleteNumByFrameID(const QString& frameId);
  [[nodiscard]] TaskInfoCell* Task(const QString& frameId);

  /// Writes the task list and its cloud form, and queues the cloud write.
  HeadFrameArchiveCache& SaveHeadFrameArchiveCacheData();
  void UploadFireBase();
  [[nodiscard]] static std::optional<HeadFrameArchiveCache> GetHeadFrameArchiveCacheData();
  void FillFireBaseData();
  void OnFirebaseSyncSuccess();

  HeadFrameArchiveCache HeadFrameArchiveCacheData;

 private:
  std::vector<HeadFrameConfig> configs_;
};

}  // namespace zg
