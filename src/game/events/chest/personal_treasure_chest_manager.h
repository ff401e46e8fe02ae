#pragma once

#include "game/core/singleton.h"

namespace zg {

/// The personal treasure chest.
class PersonalTreasureChestManager : public Singleton<PersonalTreasureChestManager> {
 public:
  enum class ChestState { Close, Open };

  void Init();
  [[nodiscard]] ChestState CurrentChestState() const;
  /// Its progress is full.
  [[nodiscard]] bool SliderCompleted() const;

  ChestState sliderState = ChestState::Close;  ///< As the last level finished.
  int sliderAmount = 0;                        ///< What that level added to the progress.
};

}  // namespace zg
