/*
 * Checks that placeholder filling and JSON reading cope with odd input by falling back instead of
 * failing.
 */
#include "engine/base/text.h"

#include <gtest/gtest.h>

#include "engine/base/json.h"

namespace zg {
namespace {

TEST(Format, FillsPlaceholdersOnceAndKeepsUnknownOnes) {
  // The inserted text "{0}" is not filled a second time.
  EXPECT_EQ(Format("{1} × {0}, {0} {2}", 2.5f, "{0}"), "{0} × 2.5, 2.5 {2}");
}

TEST(Json, ReadsForeignTextTolerantly) {
  const Json json = ParseJson(R"({"n":"12","big":1e30,"text":7,"list":3})").value();
  EXPECT_EQ(JsonInt(json, "n"), 12);
  // 1e30 does not fit an int, so the default comes back.
  EXPECT_EQ(JsonInt(json, "big", -1), -1);
  EXPECT_EQ(JsonText(json, "text"), "7");
  EXPECT_TRUE(JsonArray(json, "list").empty());
  EXPECT_EQ(JsonInt(JsonMember(json, "absent"), "n", 5), 5);
  EXPECT_FALSE(ParseJson("{"));
  // Well-formed, but nested too deeply to be accepted.
  EXPECT_FALSE(ParseJson(QString(9999, '[') + QString(9999, ']')));
}

}  // namespace
}  // namespace zg
