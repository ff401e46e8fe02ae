/*
 * Expands a rule's text into consecutive rounds. The text first becomes a function from a round's
 * number to its first day. That function is then called from round 0 on, and each round ends where
 * the next begins.
 */
#include "calendar.h"

#include <QRegularExpression>
#include <functional>

#include "content_error.h"

namespace zg::content {
namespace {

constexpr int kFirstYear = 2026;
constexpr int kLastYear = 2036;

/// Gauss's rule, with the constants that hold from 1900 to 2099.
QDate EasterSunday(int year) {
  const int toFullMoon = (19 * (year % 19) + 24) % 30;
  const int toSunday = (2 * (year % 4) + 4 * (year % 7) + 6 * toFullMoon + 5) % 7;
  const bool weekEarlier = toSunday == 6 && toFullMoon >= 28;
  return QDate(year, 3, 22).addDays(toFullMoon + toSunday - (weekEarlier ? 7 : 0));
}

/// Gives the first day of each round.
std::function<QDate(int)> ParseRule(const QString& rule) {
  if (rule == u"easter") return [](int round) { return EasterSunday(kFirstYear + round); };

  // The count cannot be 0, which would keep every round on the same day and the expansion from
  // ending.
  static const QRegularExpression kRule(R"(^(?:([1-9]\d{0,3}) +)?(day|week|month|year)s?(?: +from +(\S+))?$)");
  const auto match = kRule.match(rule);
  const QDate first =
      match.hasCaptured(3) ? QDate::fromString(match.captured(3), Qt::ISODate) : QDate(kFirstYear, 1, 1);
  if (!match.hasMatch() || !first.isValid()) throw ContentError("not a calendar rule: " + rule);

  const int count = match.hasCaptured(1) ? match.captured(1).toInt() : 1;
  const QString unit = match.captured(2);
  if (unit == u"day" || unit == u"week") {
    return
        [first, days = qint64{unit == u"week" ? 7 * count : count}](int round) { return first.addDays(round * days); };
  }
  // Counted from the first day, not the previous round, so monthly rounds from 31 January give 28
  // February, then 31 March again.
  return [first, months = unit == u"year" ? 12 * count : count](int round) { return first.addMonths(round * months); };
}

}  // namespace

std::vector<Round> ExpandCalendarRule(const QString& rule) {
  const auto startOf = ParseRule(rule);
  std::vector<Round> rounds;
  for (int round = 0; startOf(round).year() <= kLastYear; ++round)
    rounds.push_back({startOf(round), startOf(round + 1)});
  return rounds;
}

}  // namespace zg::content
