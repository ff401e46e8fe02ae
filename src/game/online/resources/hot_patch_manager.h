#pragma once

#include <QString>

#include "game/core/init_waitting_interface.h"
#include "game/core/singleton.h"

namespace zg {

/// Hands the publisher's signed patches to the hot-patch runtime: those on the device, and then any newer ones.
class HotPatchManager final : public Singleton<HotPatchManager>, public InitWaittingInterface {
 public:
  void Init();
  /// Waits for the download, but no longer than five seconds. A later one is loaded when it arrives.
  Task WattingInit() override;

  [[nodiscard]] bool IsDownloadingHotPatch() const { return isDownloadingHotPatch_; }

 private:
  static void LoadFixPatch();
  void DownloadFixPatch();
  static void Install(const QString& archivePath);

  bool isDownloadingHotPatch_ = false;
};

}  // namespace zg
