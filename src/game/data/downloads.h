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

/// The newer copies of shipped files: the names of the last downloads, and the way to ask for another. The resources
/// feature, which fetches them, registers that way in its first start-up step, before the data layer opens a file.
class Downloads {
 public:
  using PathCallback = std::function<void(const QString&)>;
  using Callback = std::function<void()>;
  /// `folder` lies in the player's folder. `onSuccess` gets the full path of a copy with a new name; every other
  /// outcome, also that there is nothing new, ends in `onFaulted`. Either may be empty.
  using Fetch = std::function<void(ResourceID id, const QString& folder, PathCallback onSuccess, Callback onFaulted)>;

  static void SetFetch(Fetch fetch);
  /// Asks for a newer copy. Without a way registered it logs that and ends in `onFaulted`.
  static void Request(ResourceID id, const QString& folder, PathCallback onSuccess, Callback onFaulted = {});

  /// Such as "StaticDB".
  static QString NameOf(ResourceID id);
  /// The file name of the last download by this version of the game; empty when there was none.
  static QString LocalName(ResourceID id);
  static void SetLocalName(ResourceID id, const QString& name);
};

}  // namespace zg
