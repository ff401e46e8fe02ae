#pragma once

#include <QString>

/// The speed goals of the game, each measured against a bare Qt Quick window in the same run.
namespace zg::bench {

/// Measures every goal, prints a table of them and returns whether all are met. Takes a minute or two.
bool MeasureGoals();

/// What a process that the bench starts runs, by the name on its command line; the return is its exit code.
/// `--probe player DIR [THEME]` makes a data folder for `zeilgrund-game-probe DIR`, with the player's theme by its
/// `BgName` if one is given.
int RunProbe(const QString& name, const QString& argument, const QString& extra = {});

}  // namespace zg::bench
