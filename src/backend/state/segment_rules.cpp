/*
 * Holds a fixed set of named rules, each with a default text and a pattern, and stores only the
 * texts that were set. `Set` checks a text against its rule's pattern before storing it, and `Get`
 * falls back to the default, so a new rule needs only an entry in `kRules`.
 */
#include "backend/state/segment_rules.h"

#include <algorithm>
#include <array>
#include <regex>

#include "backend/refusal.h"

namespace zg::backend {
namespace {

// `standard` serves both as the default and as the example in the refusal, so it should itself
// match `form`.
struct Rule {
  const char* name;
  const char* standard;
  const char* form;
};

constexpr auto kStayForm = R"(level:\d{1,9};installDays:\d{1,9})";
// One to 20 bands, each closed by a semicolon or the end of the text: "pay_low:0,15;pay_mid:15,40"
// is two. Only the form is checked, not whether bounds ascend or bands meet.
constexpr auto kBandsForm = R"((\w{1,40}:\d{1,7},\d{1,7}(;|$)){1,20})";

constexpr std::array<Rule, 3> kRules{{
    {"HighiapToCampaign", "level:70;installDays:3", kStayForm},
    {"CampaignToFreeCondition", "level:120;installDays:7", kStayForm},
    {"BusinessTags",
     "pay_low:0,15;pay_mid:15,40;pay_high:40,100;pay_superhigh:100,200;pay_huge:200,300;pay_superhuge:300,99999",
     kBandsForm},
}};

}  // namespace

SegmentRules::SegmentRules(Database& database) : database_(database) {
  database.Run("CREATE TABLE IF NOT EXISTS segment_rules (rule TEXT PRIMARY KEY, text TEXT NOT NULL)");
}

Json SegmentRules::Get() const {
  Json rules;
  for (const Rule& rule : kRules) {
    // A stored empty text counts as not set, which is how `Set` brings a default back.
    const Json set = database_.Value("SELECT text FROM segment_rules WHERE rule = ? AND text != ''", rule.name);
    rules[rule.name] = set.is_null() ? Json(rule.standard) : set;
  }
  return rules;
}

void SegmentRules::Set(const std::string& rule, const std::string& text) const {
  const auto* known = std::ranges::find(kRules, rule, &Rule::name);
  if (known == kRules.end()) throw Refusal("there is no segment rule " + rule);
  // The whole text must match: "level:70" alone is refused for lacking its second part. An empty
  // text skips the check.
  if (!text.empty() && !std::regex_match(text, std::regex(known->form))) {
    throw Refusal(rule + " must have the form " + known->standard);
  }
  database_.Run("REPLACE INTO segment_rules VALUES (?, ?)", rule, text);
}

}  // namespace zg::backend
