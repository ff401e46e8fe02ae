/*
 * Works out when a gift offer starts and ends, and whether it is over. The start is kept as text
 * holding ticks; other forms are converted on first reading and written back to the database. The
 * end adds the configured duration to that start, and expiry compares it with the server's time,
 * not the device's.
 */
#include "game/data/records/shop_gift_data.h"

#include <QTimeZone>

#include "game/core/common_method.h"
#include "game/core/game_manager.h"
#include "game/core/log.h"
#include "game/data/config/shop_tables.h"
#include "game/data/data_manager.h"

namespace zg {
namespace {

// Milliseconds from 0001-01-01 to 1970-01-01.
constexpr qint64 kEpochOffsetMs = 62135596800000;
// One tick is 100 nanoseconds. The Unix epoch is therefore 621355968000000000 ticks, which fits in
// a qint64.
constexpr qint64 kTicksPerMs = 10000;

std::optional<QDateTime> ParseDateText(const QString& text) {
  for (const char* format :
       {"yyyy/M/d H:mm:ss", "yyyy/M/d HH:mm:ss", "M/d/yyyy h:mm:ss AP", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss"}) {
    // The whole text must match a format. The slash form with the year last reads the month first:
    // "3/4/2021 1:00:00 PM" is 4 March.
    QDateTime date = QDateTime::fromString(text.trimmed(), format);
    if (date.isValid()) return date;
  }
  return std::nullopt;
}

}  // namespace

ShopGiftData::ShopGiftData(const QString& giftId, const QDateTime& start)
    : GiftId(giftId), StartTime(QString::number(ToTicks(start))) {}

qint64 ShopGiftData::ToTicks(const QDateTime& time) {
  return (time.toMSecsSinceEpoch() + kEpochOffsetMs) * kTicksPerMs;
}

QDateTime ShopGiftData::FromTicks(qint64 ticks) {
  // The integer division drops what is below a millisecond, so a round trip through QDateTime can
  // lose the last four digits.
  return QDateTime::fromMSecsSinceEpoch(ticks / kTicksPerMs - kEpochOffsetMs, QTimeZone::utc());
}

QDateTime ShopGiftData::GetStartTime() {
  if (const qint64 ticks = CommonMethod::TryParseLong(StartTime); ticks > 0) return FromTicks(ticks);
  // Text that no format matches starts the offer now. Saving that start matters: otherwise each
  // reading would move the end forward and the offer would not expire.
  const QDateTime start = ParseDateText(StartTime).value_or(GameManager::Instance().ServerTime());
  StartTime = QString::number(ToTicks(start));
  DataManager::Instance().LocalSQLite3Operate().UpdateOrInsert(*this);
  return start;
}

QDateTime ShopGiftData::GetEndTime() {
  QDateTime start = GetStartTime();
  const std::optional<ShopConfig> config = Config();
  // With no row the duration is zero, so the gift counts as over once the server's time has passed
  // its start.
  if (!config) return start;
  return start.addSecs(config->LimitTime_I);
}

// The end itself still belongs to the offer: a start at 12:00 with 3600 seconds is over just after
// 13:00.
bool ShopGiftData::IsOverTime() { return GetEndTime() < GameManager::Instance().ServerTime(); }

std::optional<ShopConfig> ShopGiftData::Config() const {
  std::optional<ShopConfig> config = DataManager::Instance().SelectConfigById<ShopConfig>(GiftId);
  // Only the first lookup can log, so repeated end-time checks do not fill the log with the same
  // id.
  if (!config && !lookedUp_) Log::Error("not find this productid :" + GiftId);
  lookedUp_ = true;
  return config;
}

}  // namespace zg
