#pragma once

#include <QDateTime>
#include <QString>

/// Stored times of the advertising counters. A missing or broken text reads as 1970-01-01.
namespace zg::ad_time {

QDateTime Read(const QString& key);
void Write(const QString& key, const QDateTime& time);
/// Whether `recorded` lies on an earlier date of the device's clock than now.
bool IsNewDay(const QDateTime& recorded);
QDateTime Now();

}  // namespace zg::ad_time
