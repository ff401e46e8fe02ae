#pragma once

#include <optional>

#include "game/core/singleton.h"
#include "game/online/gifts/server_compensate_data.h"

namespace zg {

/// The last gift that the server sent, as it is stored.
struct CompensateArchiveCache {
  ServerCompensateData compensateData;
  bool isRewardSuccess = false;  ///< It has been claimed.
};

/// Asks the server for a compensation gift at every start, and keeps it until the player has claimed it.
class CompensateManager : public Singleton<CompensateManager> {
 public:
  void Init();

  /// Then the home page queues "UICompensateGift", with the archive's `compensateData` as its parameter.
  [[nodiscard]] bool IsNeedGive() const { return archive_ && !archive_->isRewardSuccess; }
  [[nodiscard]] const std::optional<CompensateArchiveCache>& ArchiveCache() const { return archive_; }

  void SaveCompensateArchiveCache(const ServerCompensateData& data, bool claimed);

 private:
  static std::optional<CompensateArchiveCache> GetCompensateArchiveCache();

  std::optional<CompensateArchiveCache> archive_;
};

}  // namespace zg
