/*
 * Keeps a level's progress as a string in the preferences, in one slot for the daily level and one
 * for all others, where the level being played picks the slot at each call.
 */
#include "game/board/level_data/archive_utility.h"

#include "game/core/common_method.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"

namespace zg {
namespace {

constexpr auto kNormalKey = "NormalArchiveProgress";
constexpr auto kDailyKey = "DailyArchiveProgress";

const char* CurrentKey() { return CommonMethod::IsPlayDailyLevel() ? kDailyKey : kNormalKey; }

}  // namespace

void ArchiveUtility::SaveArchiveMapData(const MapData& map, const LevelProgress& progress) {
  UPlayerPrefs::SetString(CurrentKey(), NormalArchiveCache::Of(map, progress).ToString());
}

std::optional<NormalArchiveCache> ArchiveUtility::GetArchiveMapData(const MapData& map) {
  auto save = NormalArchiveCache::Parse(UPlayerPrefs::GetString(CurrentKey()));
  // A save that is missing, unreadable or made for another map is replaced by an empty one, and
  // the extra words go with it, so looking up a save can also write.
  if (save && save->IsValidFor(map)) return save;
  SaveArchiveMapData(map, {});
  DataManager::Player().ClearExtraWord();
  return std::nullopt;
}

void ArchiveUtility::ClearNormalArchive() { UPlayerPrefs::DeleteKey(kNormalKey); }

void ArchiveUtility::ClearDailyArchive() { UPlayerPrefs::DeleteKey(kDailyKey); }

void ArchiveUtility::ClearCurrentArchive() {
  if (CommonMethod::IsPlayDailyLevel()) {
    ClearDailyArchive();
  } else {
    ClearNormalArchive();
  }
}

}  // namespace zg
