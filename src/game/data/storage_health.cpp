#include "game/data/storage_health.h"

#include <atomic>

#include "engine/base/atomic_file.h"
#include "platform/preferences/preference_store.h"
#include "platform/service.h"

namespace zg {
namespace {

std::atomic<bool> damaged{false};
std::atomic<int> failedWrites{0};
bool toldDamage = false;
bool toldFailedWrites = false;
int fileFailuresBefore = 0;  // files of this process that failed before this start of the game
// The preference store outlives a reload of the game, and its damage is told once.
const PreferenceStore* toldPreferences = nullptr;

}  // namespace

void StorageHealth::NoteDamagedFile() { damaged = true; }
void StorageHealth::NoteFailedWrite() { ++failedWrites; }

StorageHealth::News StorageHealth::TakeNews() {
  News news;
  const PreferenceStore* preferences = Service<PreferenceStore>::Find();
  if (damaged && !toldDamage) news.damagedDatabase = toldDamage = true;
  if (preferences && preferences->WasDamaged() && toldPreferences != preferences) {
    news.damagedPreferences = true;
    toldPreferences = preferences;
  }
  const bool failing = failedWrites > 0 || AtomicFile::Failures() > fileFailuresBefore ||
                       (preferences && preferences->IsFailingToSave());
  if (failing && !toldFailedWrites) news.failedWrites = toldFailedWrites = true;
  return news;
}

void StorageHealth::Reset() {
  damaged = false;
  failedWrites = 0;
  fileFailuresBefore = AtomicFile::Failures();
  toldDamage = false;
  toldFailedWrites = false;
}

}  // namespace zg
