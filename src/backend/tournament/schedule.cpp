/*
 * Works out the calendar by arithmetic alone: a time gives a slot, and a slot gives a tournament's
 * id, kind, start and end. Lookups by time, by id and for the configuration all end in `OfSlot`,
 * so they agree on every tournament. The award tables are separate and go by final rank. Changing
 * the slot arithmetic would give stored ids other dates.
 */
#include "backend/tournament/schedule.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace zg::backend {
namespace {

// The epoch began on a Thursday, four days before this Monday.
constexpr std::int64_t kFirstMonday = 4 * Schedule::kDayMs;  // 1970-01-05, the first Monday.
constexpr std::int64_t kWeekMs = 7 * Schedule::kDayMs;
constexpr std::int64_t kBadgeDays = 4;  // Monday to Friday; the weekend tournament takes the other three.

// The props of ranks 1 to 10 (10010 coins, 10002, 10003 and 10011 props), and the crown points of every seat.
constexpr std::array<const char*, 10> kAwards = {"10010_300,10011_2,10002_2",
                                                 "10010_200,10011_1,10002_1",
                                                 "10010_150,10011_1",
                                                 "10010_100,10003_1",
                                                 "10010_80,10003_1",
                                                 "10010_60",
                                                 "10010_50",
                                                 "10010_40",
                                                 "10010_30",
                                                 "10010_20"};
// The array's size is fixed, so a figure left out would count as 0 at the end without a compile
// error.
constexpr std::array<int, Schedule::kRoomSize> kWinPoints = {30, 25, 20, 18, 16, 14, 12, 10, 9, 8, 7, 6, 5, 5, 5,
                                                             4,  4,  4,  3,  3,  3,  2,  2,  2, 2, 1, 1, 1, 1, 1};

/// Slot 2w is the badge tournament of week w, slot 2w + 1 its weekend tournament.
Schedule::Tournament OfSlot(std::int64_t slot) {
  // Slot 5 is in week 2, whose Monday is 1970-01-19. Being odd it is the weekend tournament, with
  // id 6, from Friday the 23rd to Monday the 26th.
  const std::int64_t week = slot / 2;
  const std::int64_t monday = kFirstMonday + week * kWeekMs;
  const std::int64_t friday = monday + kBadgeDays * Schedule::kDayMs;
  const bool badge = slot % 2 == 0;
  // Ids start at 1; `ById` takes the one off again.
  return {.chamId = static_cast<int>(slot + 1),
          .chamFly = badge ? Schedule::kBadge : Schedule::kWeekend,
          .startTime = badge ? monday : friday,
          .endTime = badge ? friday : monday + kWeekMs};
}

std::int64_t SlotAt(std::int64_t now) {
  // Times before the first Monday count as slot 0.
  const std::int64_t sinceMonday = std::max<std::int64_t>(0, now - kFirstMonday);
  const std::int64_t week = sinceMonday / kWeekMs;
  // `>=` puts Friday 00:00 UTC into the weekend, matching the badge tournament's end. Saturday
  // 1970-01-10 is five days in, so it falls into slot 1.
  const bool weekend = sinceMonday % kWeekMs >= kBadgeDays * Schedule::kDayMs;
  return week * 2 + (weekend ? 1 : 0);
}

std::string Joined(const auto& pieces, char separator) {
  std::string text;
  for (const auto& piece : pieces) {
    // Tells the first piece by the text still being empty, so the first piece must not be empty
    // itself.
    if (!text.empty()) text += separator;
    if constexpr (std::is_integral_v<std::decay_t<decltype(piece)>>) {
      text += std::to_string(piece);
    } else {
      text += piece;
    }
  }
  return text;
}

}  // namespace

Schedule::Tournament Schedule::Running(std::int64_t now) { return OfSlot(SlotAt(now)); }

// Takes 64 bits so that an id too large is turned away before `OfSlot` narrows it to an int.
// Tournaments that have not started yet are found too.
std::optional<Schedule::Tournament> Schedule::ById(std::int64_t chamId) {
  // Ids stay below 2^31: that is some forty million years of weeks.
  if (chamId < 1 || chamId > std::numeric_limits<int>::max()) return std::nullopt;
  return OfSlot(chamId - 1);
}

Json Schedule::Config(const Tournament& tournament) {
  return {{"chamId", tournament.chamId},
          {"chamFly", tournament.chamFly},
          {"startTime", tournament.startTime},
          {"endTime", tournament.endTime},
          {"delayTime", kDelayMs},
          {"limitLevel", 0},
          {"award", Joined(kAwards, '|')},
          {"winPointReward", Joined(kWinPoints, '_')},
          {"scoreTaskType", "1"},  // A found word of a main or endless level.
          {"scoreTaskParams", ""},
          {"itemTask", tournament.chamFly == kWeekend ? 1 : 0}};
}

Json Schedule::Configs(std::int64_t now, std::optional<int> entered) {
  const std::int64_t slot = SlotAt(now);
  std::vector<Tournament> listed;
  // On Friday at noon the badge tournament that ended at midnight is still listed; from Saturday
  // 00:00 it is not. Slot 0 has none before it.
  if (slot > 0 && now < OfSlot(slot - 1).endTime + kDelayMs) listed.push_back(OfSlot(slot - 1));
  for (const std::int64_t next : {slot, slot + 1, slot + 2}) listed.push_back(OfSlot(next));
  if (entered) {
    // An id that `ById` does not know is skipped, and one already listed is not added twice.
    if (const std::optional<Tournament> tournament = ById(*entered);
        tournament && std::ranges::none_of(listed, [&](const Tournament& t) { return t.chamId == *entered; })) {
      listed.push_back(*tournament);
    }
  }
  std::ranges::sort(listed, {}, &Tournament::startTime);
  Json configs = Json::array();
  for (const Tournament& tournament : listed) configs.push_back(Config(tournament));
  return configs;
}

std::string Schedule::AwardOfRank(int rank) {
  // Rank 0, which `Tournaments::RankOf` gives for a player it cannot find, yields no props here
  // and no points below. Rank 11 has no props but still 7 points.
  return rank >= 1 && rank <= std::ssize(kAwards) ? kAwards[static_cast<std::size_t>(rank - 1)] : "";
}

int Schedule::WinPointsOfRank(int rank) {
  return rank >= 1 && rank <= std::ssize(kWinPoints) ? kWinPoints[static_cast<std::size_t>(rank - 1)] : 0;
}

}  // namespace zg::backend
