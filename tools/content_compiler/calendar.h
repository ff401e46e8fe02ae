#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace zg::content {

/// One repetition of a calendar rule. `end` is the next one's start.
struct Round {
  QDate start;
  QDate end;
};

/// The rounds of a rule such as "month", "14 days from 2026-01-05" or "easter". Throws ContentError.
std::vector<Round> ExpandCalendarRule(const QString& rule);

}  // namespace zg::content
