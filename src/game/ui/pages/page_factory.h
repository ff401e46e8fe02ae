#pragma once

#include <QString>
#include <optional>

#include "engine/scene/node.h"
#include "game/data/config/general_tables.h"

namespace zg {

class PageBase;

/// Makes a page from its UISystemConfig row.
class PageFactory {
 public:
  /// A new page, not yet awake. Null, with a log line, when its row or its template is missing.
  static PageBase* CreatePage(const QString& pageName, const Node& parent);
  static std::optional<UISystemConfig> GetPageConfig(const QString& pageName);
};

}  // namespace zg
