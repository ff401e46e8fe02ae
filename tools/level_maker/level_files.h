#pragma once

#include <QDir>
#include <QStringList>
#include <vector>

#include "level.h"

namespace zg {

/// Writes levels as the tables that the content compiler reads and the recipe blocks that the game reads.
/// Throws when a file cannot be written.
class LevelFiles {
 public:
  explicit LevelFiles(const QString& folder) : folder_(folder) {}

  void WriteMainAndDaily(const std::vector<Level>& levels, const QStringList& titles) const;
  void WriteEndless(const std::vector<Level>& levels, const QStringList& titles) const;

 private:
  void Write(const QString& name, const QString& text) const;
  void WriteTable(const QString& table, const QStringList& lines) const;
  void WriteRecipes(const QString& subfolder, const std::vector<Level>& levels) const;

  QDir folder_;
};

}  // namespace zg
