#pragma once

#include <QString>

namespace zg {

/// Applies a patch file to the game's code. The caller has checked its signature.
class HotPatchRuntime {
 public:
  virtual ~HotPatchRuntime() = default;

  /// Throws when the patch cannot be applied.
  virtual void Load(const QString& path) = 0;
};

}  // namespace zg
