#pragma once

#include <QString>

#include "game/data/row.h"

namespace zg {

/// A discount counter. The player's database has the table, but no feature fills it.
struct DiscountLocalData {
  ZG_TABLE(DiscountLocalData);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(int, Count);
  ZG_COLUMN(QString, BeginTime);

  DiscountLocalData() = default;
  DiscountLocalData(int id, int count) : Id(id), Count(count) {}

  /// These change the row in memory only.
  void AddCount(int amount) { Count += amount; }
  void TimeUp() {
    Count = 0;
    BeginTime.clear();
  }

  [[nodiscard]] QString ToString() const;
};

}  // namespace zg
