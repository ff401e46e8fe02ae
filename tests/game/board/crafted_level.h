#pragma once

#include <QDir>
#include <QFile>

#include "engine/base/environment.h"
#include "engine/base/text.h"
#include "game/data/config/level_tables.h"
#include "game/data/data_manager.h"
#include "game/online/resources/net_resources.h"

namespace zg::test {

inline LevelConfig WithWords(LevelConfig row, const QStringList& words, int maxCols) {
  for (int i = 0; i < LevelConfig::kMaxWords; ++i) row.Word[i] = words.value(i);
  row.MaxCols = maxCols;
  return row;
}

/// ....T..   Each of its answers reads in another direction. RAND is an extra word.
/// ....U.A
/// ESORH.S
/// STRANDT
inline const QStringList kBeachWords{"STRAND", "ROSE", "AST", "HUT"};
inline constexpr auto kBeachRecipe = "0,0,1,0,0,0-1,1,1,0,0,0-2,0,0,2,0,6-3,1,0,2,1,4&";

inline void WritePack(int levelNumber, const QString& text) {
  QDir().mkpath(Environment::DataDir() + "/levelmap");
  QFile pack(Format("{0}/levelmap/{1}", Environment::DataDir(), levelNumber));
  if (pack.open(QIODevice::WriteOnly)) pack.write(text.toUtf8());
}

/// A shipped level with other words, whose recipe has come as a download.
inline LevelConfig CraftLevel(int id, const QStringList& words = kBeachWords, int maxCols = 7,
                              const QString& recipe = kBeachRecipe) {
  LevelConfig row =
      WithWords(DataManager::Instance().LevelCfgSQL().SelectTbyId<LevelConfig>(id).value(), words, maxCols);
  WritePack(row.LevelId, Format(R"({"{0}":"{1}"})", row.LevelId, recipe));
  Downloads::SetLocalName(ResourceID::LevelMap, "packs.zip");
  return row;
}

}  // namespace zg::test
