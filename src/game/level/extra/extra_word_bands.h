#pragma once

#include <vector>

#include "game/data/config/level_tables.h"

namespace zg {

/// Wide enough never to fill: the band of levels whose extra words pay nothing.
inline constexpr int kNeutralBandWidth = 99999;

/// The band of extra words with that id; past the table's end, the last row repeats.
ExtraWordConfig ExtraWordBand(const std::vector<ExtraWordConfig>& rows, int id);
/// The id of the band in which a total of extra words lies, or `current` when it lies in none of the table.
int BandIdForTotal(const std::vector<ExtraWordConfig>& rows, int total, int current);

}  // namespace zg
