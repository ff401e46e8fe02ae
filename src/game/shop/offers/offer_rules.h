#pragma once

#include <QString>
#include <vector>

namespace zg {

/// Rules that the three kinds of gift offer share.
namespace offers {

/// Whether an ice-break or loop offer may come now: no offer is active, or only a holiday pack.
bool GateOpen();

/// The player's tag is one of the pieces of `tagIds` (joined by ",").
bool TagListed(const QString& tagIds);
/// The player's tag appears anywhere in `tagIds`. Loop packs match so.
bool TagContained(const QString& tagIds);

/// The numbers of a stored list, joined by ",".
std::vector<int> ReadShownList(const QString& key);
void AppendShown(const QString& key, std::vector<int>& shown, int value);

/// The last level id that is a main level; daily and endless levels lie above it.
inline constexpr int kLastMainLevelId = 100000;

}  // namespace offers
}  // namespace zg
