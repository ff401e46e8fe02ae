/*
 * Checks the store for report rows, which drops its oldest entries when a byte limit is reached,
 * and the segment rules, which accept only text of the right form. Both are used directly on a
 * temporary database, except that malformed rows are posted through the router as a client would
 * send them.
 */
#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "backend/endpoints/endpoints.h"
#include "backend/refusal.h"
#include "backend/state/report_rows.h"
#include "backend/state/segment_rules.h"

namespace zg::backend {
namespace {

struct AnalyticsBackend : testing::Test {
  QTemporaryDir folder;
  Database database{folder.path().toStdString()};
};

TEST_F(AnalyticsBackend, KeepsTheNewestRowsThatFitAndListsThemByTable) {
  const auto row = [](int number) { return Json{{"table", number % 2 == 0 ? "E" : "O"}, {"n", number}}; };
  // Numbers 10 to 39 all have two digits, so the rows are equally long and exactly ten fit. Of the
  // thirty added, 30 to 39 remain, five of them odd.
  const ReportRows rows(database, 10 * std::ssize(Dump(row(10))));
  for (int number = 10; number < 40; ++number) rows.Add(row(number), number);

  ASSERT_EQ(rows.List().size(), 10);
  EXPECT_EQ(rows.List().front().row, row(30));
  ASSERT_EQ(rows.List("O").size(), 5);
  EXPECT_EQ(rows.List("O").back().received, 39);

  // This row is longer than the others and older than all that are kept; refusing it must not push
  // any of them out.
  EXPECT_THROW(rows.Add(row(1000), 0), Refusal);
  EXPECT_EQ(rows.List().size(), 10);
}

TEST_F(AnalyticsBackend, RefusesWhatIsNoRow) {
  const Router router = MakeRouter(database);
  for (const char* text : {"", "{", "[]", "{}", R"({"table":""})", R"({"table":1})"}) {
    const Request request{.method = "POST", .path = "/errors", .fields = {{"row", text}}};
    EXPECT_THROW(std::ignore = router.Answer(request, database), Refusal) << text;
  }
  EXPECT_TRUE(ReportRows(database).List().empty());
}

TEST_F(AnalyticsBackend, ASegmentRuleMustHaveItsFormAndCanBeTakenBack) {
  const SegmentRules rules(database);
  const Json standard = rules.Get();
  // Writing each default back shows that the defaults pass the check themselves.
  for (const auto& [rule, text] : standard.items()) rules.Set(rule, text.get<std::string>());

  rules.Set("HighiapToCampaign", "level:5;installDays:1");
  EXPECT_THROW(rules.Set("HighiapToCampaign", "level:5"), Refusal);
  EXPECT_THROW(rules.Set("BusinessTags", "pay_low:0"), Refusal);
  EXPECT_THROW(rules.Set("Other", ""), Refusal);
  EXPECT_EQ(rules.Get()["HighiapToCampaign"], "level:5;installDays:1");

  rules.Set("HighiapToCampaign", "");
  EXPECT_EQ(rules.Get(), standard);
}

}  // namespace
}  // namespace zg::backend
