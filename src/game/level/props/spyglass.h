#pragma once

#include <optional>
#include <vector>

#include "engine/base/task.h"
#include "engine/scene/component.h"
#include "game/data/map/word_answer.h"

namespace zg {

class Cell;
class UiGameMenu;

/// The spyglass's way through the board's target answer: each use marks its next tile, and the use that marks the
/// last one solves it. The marks outlive a restart in the mid-level save, and count again when the level comes back.
class Spyglass {
 public:
  explicit Spyglass(UiGameMenu& page) : page_(page) {}

  /// The button's action. False, and so free of charge, when the board has no target.
  bool Use();
  /// The free mark of the time-limited spyglass at the start of a fresh level, shown on `badge`.
  Task UseTimeLimited(Node badge);
  /// Takes the marks of a restored level as progress.
  void RestoreMarks();
  /// After every swipe, with the answer just found or the empty text: finding the target lifts its marks, any other
  /// swipe puts them back on.
  void OnSwipe(const QString& word);
  /// Lifts the marks and forgets the progress, as a shuffle does.
  void Clear();
  /// Forgets the target, for a new level.
  void Forget();

 private:
  void AlignTarget();
  Task Reveal(Node origin);

  UiGameMenu& page_;
  std::optional<WordAnswer> curAnswer_;
  int curAnswerIndex_ = 0;
  std::vector<Ref<Cell>> promptList_;
};

}  // namespace zg
