#pragma once

#include "platform/hot_patch/hot_patch_runtime.h"

namespace zg {

/// Replaces no code: it notes each patch that it is handed in the journal, with its "file" name and "sha256".
class RecordingPatchRuntime : public HotPatchRuntime {
 public:
  static constexpr auto kChannel = "hot-patch";

  void Load(const QString& path) override;

  void SetFailing(bool failing) { failing_ = failing; }

 private:
  bool failing_ = false;
};

}  // namespace zg
