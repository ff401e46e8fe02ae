/*
 * Maps a running total of extra words to a band id and an id to its band, extending the table past
 * its end with the last row's width and rewards.
 */
#include "game/level/extra/extra_word_bands.h"

#include <algorithm>
#include <cstdlib>

#include "game/data/config_data.h"

namespace zg {

ExtraWordConfig ExtraWordBand(const std::vector<ExtraWordConfig>& rows, int id) {
  const auto row = std::ranges::find(rows, id, &ExtraWordConfig::Id);
  if (row != rows.end()) return *row;
  ExtraWordConfig band;
  band.Id = id;
  band.ItemIDA = ConfigData::BEE_ID;
  band.ItemIDB = ConfigData::GOLD_ID;
  if (rows.empty()) {
    band.WordNum = kNeutralBandWidth;
    return band;
  }
  const ExtraWordConfig& last = rows.back();
  // With a last row of id 3, start 30 and width 20, id 5 starts at 30 + 20 * 2 = 70.
  band.MinWordNum = last.MinWordNum + last.WordNum * (id - last.Id);
  band.WordNum = last.WordNum;
  band.ItemNumA = last.ItemNumA;
  band.ItemNumB = last.ItemNumB;
  return band;
}

int BandIdForTotal(const std::vector<ExtraWordConfig>& rows, int total, int current) {
  if (rows.empty()) return current;
  // 0 stands for "no match", so no row may have the id 0.
  int matched = 0;
  for (const ExtraWordConfig& row : rows) {
    if (total >= row.MinWordNum && total < row.MinWordNum + row.WordNum) matched = row.Id;
  }
  if (matched != 0) return matched;
  const ExtraWordConfig& last = rows.back();
  if (last.WordNum <= 0) return current;
  const int d = total - last.MinWordNum;
  if (d >= 1) {
    // The same table with three rows and a total of 55: d = 25, k = 1, so id 4, which
    // `ExtraWordBand` starts at 50. The two agree only while the ids run from 1 without gaps.
    const int k = d / last.WordNum;
    return k >= 1 ? static_cast<int>(rows.size()) + k : current;
  }
  return current - std::abs(d) / last.WordNum;
}

}  // namespace zg
