// The saves that the game reads back: a level left in the middle and a day of the daily puzzles.
#include "fuzz/fuzz_input.h"
#include "game/board/level_data/normal_archive_cache.h"
#include "game/events/daily/daily_records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const zg::fuzz::Input input(data, size);
  const QString text = input.Text();
  if (const auto save = zg::NormalArchiveCache::Parse(text)) {
    const auto again = zg::NormalArchiveCache::Parse(save->ToString());
    if (!again || !(*again == *save)) zg::fuzz::Fail("level save round trip");
    (void)save->IsFreshLevel();
  }
  if (const auto day = zg::daily::Parse(text)) {
    const auto again = zg::daily::Parse(zg::daily::ToString(*day));
    if (!again || zg::daily::ToString(*again) != zg::daily::ToString(*day)) zg::fuzz::Fail("daily day round trip");
  }
  return 0;
}
