#pragma once

namespace zg {

/// How the shared pages show the missions and their medals: the news of a mission in the top bar's toast, and a
/// medal in a reward cell.
namespace MissionLooks {

/// Lends the shared pages these looks; the missions' `Init` calls it.
void Register();

}  // namespace MissionLooks
}  // namespace zg
