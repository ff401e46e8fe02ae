#pragma once

#include "engine/base/lifetime.h"

namespace zg {

/// Reports what the wallet tells: each credit with the balances before it, and each use of bees with the board as it
/// stands. Listens while `owner` lives.
void ReportWallet(const Owner& owner);

}  // namespace zg
