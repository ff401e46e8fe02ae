#include "game/battlepass/head_frame_manager.h"

namespace zg {

// PENDING(battlepass)
void HeadFrameManager::Init() {}
std::span<const HeadFrameConfig> HeadFrameManager::HeadFrameTaskConfigs() { return {}; }

// PENDING(battlepass)
void HeadFrameManager::ChipTask(const QString& /*frameId*/, int /*chips*/, PropFrom /*from*/) {}
void HeadFrameManager::WearHeadFrame(int /*frameId*/) {}
int HeadFrameManager::GetTargetNumByFrameID(const QString& /*frameId*/) { return 0; }
int HeadFrameManager::GetLeftNumByFrameID(const QString& /*frameId*/) { return 0; }

// PENDING(battlepass)
bool HeadFrameManager::HasTobeUnlockFrame() const { return false; }

}  // namespace zg
