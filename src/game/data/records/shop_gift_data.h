#pragma once

#include <QDateTime>
#include <optional>

#include "game/data/row.h"

namespace zg {

struct ShopConfig;

/// When a gift offer was first shown. `StartTime` holds date-time ticks: 100 ns since 0001-01-01, in decimal.
struct ShopGiftData {
  ZG_TABLE(ShopGiftData);
  ZG_COLUMN(QString, GiftId);
  ZG_COLUMN(QString, StartTime);

  ShopGiftData() = default;
  ShopGiftData(const QString& giftId, const QDateTime& start);

  /// The start. A stored date text of older versions, or a broken value, is rewritten as ticks.
  QDateTime GetStartTime();
  /// The start plus the offer's lifetime; the start itself without a catalogue row.
  QDateTime GetEndTime();
  bool IsOverTime();
  /// The catalogue row of `GiftId`, or none; a missing one is logged at the first look-up of this record.
  [[nodiscard]] std::optional<ShopConfig> Config() const;

  static qint64 ToTicks(const QDateTime& time);
  static QDateTime FromTicks(qint64 ticks);

 private:
  mutable bool lookedUp_ = false;
};

}  // namespace zg
