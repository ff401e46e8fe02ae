#pragma once

#include <QString>
#include <functional>

#include "game/data/downloads.h"

namespace zg {

/// Downloads newer copies of the shipped files: asks whether it may, reads the current name from the cloud database
/// and, if that is new, fetches the file from the cloud storage.
class NetResources {
 public:
  using PathCallback = Downloads::PathCallback;
  using Callback = Downloads::Callback;

  static constexpr qint64 MAX_RESOURCE_BYTE_SIZE = 50 << 20;

  /// `folder` lies in the player's folder. `onSuccess` gets the full path of a copy with a new name; every other
  /// outcome, also that there is nothing new, ends in `onFaulted`. Either may be empty. The reload drops the download.
  static void DownloadResource(ResourceID id, const QString& folder, PathCallback onSuccess, Callback onFaulted = {});
};

}  // namespace zg
