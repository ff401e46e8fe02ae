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

/// Downloads newer copies of the shipped files.
class NetResources {
 public:
  /// `folder` lies in the player's folder. `onSuccess` gets the full path of a copy with a new name.
  static void DownloadResource(ResourceID id, const QString& folder, std::function<void(const QString&)> onSuccess,
                               std::function<void()> onFaulted = {});

  /// The file name of the last download; empty when there was none.
  static QString GetLocalResourceName(ResourceID id);
  static void SetLocalResourceName(ResourceID id, const QString& name);
};

}  // namespace zg
