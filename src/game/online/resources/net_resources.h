#pragma once

#include <QString>
#include <functional>

namespace zg {

/// The files that the server can replace.
enum class ResourceID {
  StaticDB = 10,
  LevelMap = 11,
  LevelMapBritish = 12,
  LevelConfig = 13,
  LevelConfigBritish = 14,
  ADConfig = 15,
  IAPConfig = 16,
  CodeFix = 17,
  EndlessLevelConfig = 18,
};

/// Downloads newer copies of the shipped files: asks whether it may, reads the current name from the cloud database
/// and, if that is new, fetches the file from the cloud storage.
class NetResources {
 public:
  using PathCallback = std::function<void(const QString&)>;
  using Callback = std::function<void()>;

  static constexpr qint64 MAX_RESOURCE_BYTE_SIZE = 50 << 20;

  /// `folder` lies in the player's folder. `onSuccess` gets the full path of a copy with a new name; every other
  /// outcome, also that there is nothing new, ends in `onFaulted`. Either may be empty. The reload drops the download.
  static void DownloadResource(ResourceID id, const QString& folder, PathCallback onSuccess, Callback onFaulted = {});

  /// The file name of the last download by this version of the game; empty when there was none.
  static QString GetLocalResourceName(ResourceID id);
  static void SetLocalResourceName(ResourceID id, const QString& name);
};

}  // namespace zg
