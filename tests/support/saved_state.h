#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace zg::test {

/// How far a player has come before a test begins. The driver makes the state in a first run of the game, with every
/// manager started, and then starts the game again.
///
///     GameDriver game(PlayerAtLevel(18).Without("tutorials").With([] { DataManager::Player().AddProp(...); }));
class SavedState {
 public:
  /// A fresh installation.
  SavedState() = default;

  /// Adds a change, made after the features' steps.
  [[nodiscard]] SavedState With(std::function<void()> change) const;
  /// Leaves out the `SettlingStep` of that name, so that its tutorial or pop-up is still to come.
  [[nodiscard]] SavedState Without(const QString& step) const;

  [[nodiscard]] bool IsFresh() const { return level_ == 0 && changes_.empty(); }
  void Apply() const;

 private:
  friend SavedState PlayerAtLevel(int number);

  int level_ = 0;
  QStringList leftOut_;
  std::vector<std::function<void()>> changes_;
};

/// A player whose newest level has that number, and whom no tutorial or pop-up awaits.
SavedState PlayerAtLevel(int number);

/// What one feature adds to `PlayerAtLevel`, in a file of its own in saved_states/:
///
///     const SettlingStep kTutorials("tutorials", [](int levelNumber) { ... mark them as seen ... });
struct SettlingStep {
  SettlingStep(const QString& name, std::function<void(int levelNumber)> settle);
};

}  // namespace zg::test
