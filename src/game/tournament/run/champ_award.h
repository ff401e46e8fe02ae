#pragma once

#include <QString>
#include <map>
#include <vector>

#include "game/data/player/prop_local_data.h"

namespace zg {

/// Readers of the award texts. An award table holds room-quality blocks split by '*', ranks by '|', items by ','
/// and an item's prop id and count by '_'. Crown points by rank are split by '_'. Malformed pieces give nothing.
namespace champ_award {

std::vector<PropLocalData> Rank2PropRewards(const QString& award, int rank, int quality);
std::map<int, int> GetRewards(const QString& award, int rank, int quality);
int Rank2VictoryPointReward(const QString& winPoints, int rank);
/// The items of one rank entry, such as "10010_150,10011_1"; pieces of an item after the second are not read.
std::vector<PropLocalData> ParseItems(const QString& entry);
/// The items of an unclaimed award, in the same form; every piece of an item is read as a number, and a bad one
/// logs, though only the first two count.
std::vector<PropLocalData> ParseUnClaimedItems(const QString& award);
/// The count of the first coin item, or 0.
int CoinsOf(const std::vector<PropLocalData>& props);

}  // namespace champ_award

}  // namespace zg
