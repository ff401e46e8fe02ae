#pragma once

#include "engine/scene/component.h"

namespace zg {

/// A highlight frame that fits itself over a word of the board whenever it is switched on. The template names the
/// board slots of the word's first and last letter.
class UIGuideSwipeWord : public Component {
  Q_OBJECT

 public:
  ZG_SETTING(int, wordStartCellX, 0)
  ZG_SETTING(int, wordStartCellY, 0)
  ZG_SETTING(int, wordEndCellX, 0)
  ZG_SETTING(int, wordEndCellY, 0)

  /// Without a board it keeps its size and place.
  void Fit() const;

 protected:
  void OnEnable() override { Fit(); }
};

}  // namespace zg
