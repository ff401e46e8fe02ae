#pragma once

#include "game/core/singleton.h"

namespace zg {

/// The exchange of props.
class ExchangeManager : public Singleton<ExchangeManager> {
 public:
  void Init();
  /// An exchange offer is open.
  [[nodiscard]] bool CanExchange() const;
  /// Whole seconds left of the offer, on the device clock.
  [[nodiscard]] int GetLeftSeconds() const;

  /// The first prop of a new tournament was used; the level page clears it when the gift has arrived.
  bool IsTrigerCoinExchange = false;
  /// A finished tournament left an exchange to offer on the home page.
  bool TrigerTourEndExchange = false;
};

}  // namespace zg
