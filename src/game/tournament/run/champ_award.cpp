/*
 * Reads award texts by cutting them at one separator after another. A table is narrowed to the
 * entry of one quality and rank, which is then split into props; the map form is built from those
 * props. Unclaimed awards skip the narrowing, as they are already a single entry.
 */
#include "game/tournament/run/champ_award.h"

#include "game/core/common_method.h"
#include "game/data/config_data.h"

namespace zg {

namespace champ_award {
namespace {

// Quality counts from 0 and rank from 1: for "1_5|2_6*3_7|4_8", quality 1 and rank 2 give "4_8".
// Either one out of range gives an empty text.
QString RankEntry(const QString& award, int rank, int quality) {
  if (rank <= 0 || quality < 0) return {};
  const QStringList blocks = CommonMethod::TryParseListString(award, '*');
  if (quality >= blocks.size()) return {};
  const QStringList entries = CommonMethod::TryParseListString(blocks[quality], '|');
  return rank <= entries.size() ? entries[rank - 1] : QString();
}

}  // namespace

std::vector<PropLocalData> ParseItems(const QString& entry) {
  std::vector<PropLocalData> props;
  for (const QString& item : CommonMethod::TryParseListString(entry, ',')) {
    const QStringList pieces = CommonMethod::TryParseListString(item, '_');
    // An item without a count is skipped and the rest are kept: "7,8_2" gives only prop 8.
    if (pieces.size() < 2) continue;
    props.emplace_back(CommonMethod::TryParseInt(pieces[0]), CommonMethod::TryParseInt(pieces[1]));
  }
  return props;
}

std::vector<PropLocalData> ParseUnClaimedItems(const QString& award) {
  std::vector<PropLocalData> props;
  for (const QString& item : CommonMethod::TryParseListString(award, ',')) {
    std::vector<int> pieces;
    for (const QString& piece : CommonMethod::TryParseListString(item, '_'))
      pieces.push_back(CommonMethod::TryParseInt(piece));
    if (pieces.size() < 2) continue;
    props.emplace_back(pieces[0], pieces[1]);
  }
  return props;
}

std::vector<PropLocalData> Rank2PropRewards(const QString& award, int rank, int quality) {
  return ParseItems(RankEntry(award, rank, quality));
}

std::map<int, int> GetRewards(const QString& award, int rank, int quality) {
  std::map<int, int> rewards;
  // A repeated id keeps its last count, not the sum: "5_1,5_3" gives 3.
  for (const PropLocalData& prop : Rank2PropRewards(award, rank, quality)) rewards[prop.Id] = prop.Count;
  return rewards;
}

int Rank2VictoryPointReward(const QString& winPoints, int rank) {
  if (rank <= 0) return 0;
  const QStringList pieces = CommonMethod::TryParseListString(winPoints, '_');
  // For "30_20_10", rank 2 earns 20 and rank 4 earns 0.
  return rank <= pieces.size() ? CommonMethod::TryParseInt(pieces[rank - 1]) : 0;
}

int CoinsOf(const std::vector<PropLocalData>& props) {
  for (const PropLocalData& prop : props)
    if (prop.Id == ConfigData::GOLD_ID) return prop.Count;
  return 0;
}

}  // namespace champ_award

}  // namespace zg
