#pragma once

#include "game/data/row.h"

namespace zg {

/// An amount of one item: an entry of the wallet, or of a reward list.
struct PropLocalData {
  ZG_TABLE(PropLocalData);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(int, Count);

  PropLocalData() = default;
  PropLocalData(int id, int count) : Id(id), Count(count) {}

  /// In memory only: a wallet entry reaches the database with the next store of the wallet.
  void SetCount(int count) { Count = count; }

  bool operator==(const PropLocalData&) const = default;
};

}  // namespace zg
