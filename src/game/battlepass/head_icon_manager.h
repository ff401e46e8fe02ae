#pragma once

#include <span>
#include <vector>

#include "game/core/singleton.h"
#include "game/data/config/battle_pass_tables.h"

namespace zg {

enum class HeadIconState {
  Locked,
  ToBeUnlock,  ///< All chips are in; waits to be taken.
  Unlocked,
  Equiped,  ///< Worn.
};

/// One avatar icon, and how far the player is with it.
struct HeadIconInfo {
  HeadIconInfo(int id, HeadIconState iconState) : iconID(id), state(iconState) {}
  explicit HeadIconInfo(const HeadIconConfig& row)
      : iconID(row.Id),
        chipID(row.ChipID),
        needChipCount(row.NeedChipCount),
        getWayDescription(row.GetWayDescription) {}

  /// All chips once the icon is no longer locked.
  [[nodiscard]] int CurrentChipCount() const {
    return state == HeadIconState::Locked ? mCurrentChipCount : needChipCount;
  }
  void SetCurrentChipCount(int count) { mCurrentChipCount = count; }

  int iconID = 0;
  int chipID = 0;
  int needChipCount = 0;
  int getWayDescription = 0;
  HeadIconState state = HeadIconState::Locked;
  int mCurrentChipCount = 0;
};

enum class PropFrom;

/// The player's collection of avatar icons. The first ten are built in and owned from the start.
class HeadIconManager : public Singleton<HeadIconManager> {
 public:
  static constexpr auto kStatesKey = "HeadIconStateInfos";
  static constexpr auto kChipsKey = "HeadIconChipInfos";

  void Init();
  void InitData();
  void SaveHeadIconInfos();
  void GetHeadIconChip(int iconId, int chips, PropFrom from);
  void WearHeadIcon(int iconId, PropFrom from);
  /// An avatar has all its chips and waits to be unlocked.
  [[nodiscard]] bool HaveIconTobeUnlocked() const;
  std::span<const HeadIconConfig> Configs() { return configs_; }
  HeadIconInfo* GetHeadIconInfo(int iconId);
  int GetLackChipCount(int iconId);
  int GetCurrentChipCount(int iconId);

  std::vector<HeadIconInfo> HeadIconInfos;
  /// The built-in icons, owned from the start.
  const std::vector<int> DEFAULT_HEAD_ICON_IDS{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

 private:
  void SetHeadIconStates();
  void SetChipsCount();
  void SetEquipedInfo();

  std::vector<HeadIconConfig> configs_;
};

}  // namespace zg
