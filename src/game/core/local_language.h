#pragma once

#include <QString>

#include "engine/base/text.h"

namespace zg {

/// The German texts, by id.
class LocalLanguage {
 public:
  /// Empty when the id has no row.
  static QString Item(int id);

  /// The text with its placeholders filled.
  template <class First, class... Rest>
  static QString Item(int id, const First& first, const Rest&... rest) {
    return Format(Item(id), first, rest...);
  }

  /// The name of a theme or level pack; empty when the id has no row.
  static QString GetLevelName(int levelId);
};

}  // namespace zg
