#include "game/core/launch/launch_screen_style.h"

#include <gtest/gtest.h>

namespace zg::test {
namespace {

QDateTime At(const char* text) { return QDateTime::fromString(text, "yyyy-MM-dd HH:mm:ss"); }

TEST(LaunchScreenStyle, AWindowMayRunOverTheTurnOfTheYearAndATextThatDoesNotParseReadsAs1970) {
  struct Case {
    const char* start;
    const char* end;
    const char* now;
    bool applies;
  };
  for (const Case& c : {
           Case{"12/20 00:00:00", "01/05 23:59:59", "2026-12-31 12:00:00", true},
           Case{"12/20 00:00:00", "01/05 23:59:59", "2027-01-03 08:00:00", true},
           Case{"12/20 00:00:00", "01/05 23:59:59", "2027-01-05 23:59:59", true},
           Case{"12/20 00:00:00", "01/05 23:59:59", "2027-01-06 00:00:00", false},
           Case{"12/20 00:00:00", "01/05 23:59:59", "2026-12-19 23:59:59", false},
           Case{"03/01 00:00:00", "03/31 23:59:59", "2026-03-01 00:00:00", true},
           // A one-digit day does not parse: read as 1970, the window opens at New Year and ends at its end time.
           Case{"3/1 00:00:00", "03/31 23:59:59", "2026-02-10 00:00:00", true},
           Case{"3/1 00:00:00", "03/31 23:59:59", "2026-04-01 00:00:00", false},
           // An end in 1970 lies before every start, and a year later is still long past.
           Case{"03/01 00:00:00", "soon", "2026-03-10 00:00:00", false},
           Case{"03/01 00:00:00", "soon", "2026-02-10 00:00:00", false},
       }) {
    LaunchScreenStyle style;
    style.startTime = c.start;
    style.endTime = c.end;
    EXPECT_EQ(style.AppliesAt(At(c.now)), c.applies) << c.start << " - " << c.end << " at " << c.now;
  }
}

}  // namespace
}  // namespace zg::test
