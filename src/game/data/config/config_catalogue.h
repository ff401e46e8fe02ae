#pragma once

#include <QString>
#include <vector>

#include "game/data/row.h"

namespace zg {

/// A read-only database: the name of its shipped file, and its tables.
struct ConfigDatabase {
  QString fileName;
  std::vector<const RowLayout*> tables;
};

/// Which table is in which database. The content compiler builds by it, and the game checks downloads against it.
class ConfigCatalogue {
 public:
  /// The file that lists the shipped databases' digests, in the format of md5sum.
  static constexpr auto kManifestName = "SQLite3Version";

  static ConfigDatabase Static();
  static ConfigDatabase Levels();
  static ConfigDatabase EndlessLevels();
  static ConfigDatabase Ads();
  static ConfigDatabase Words();
  /// The business configuration, which is not shipped and which nothing loads.
  static ConfigDatabase Business();
};

}  // namespace zg
