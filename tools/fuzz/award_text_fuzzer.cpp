// The award texts of the tournament's configuration, which the server sends.
#include "fuzz/fuzz_input.h"
#include "game/tournament/run/champ_award.h"
#include "game/tournament/run/champ_messages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const zg::fuzz::Input input(data, size);
  // Parts pads with empty texts, so parts[1] exists even for an input without a byte 0.
  const QStringList parts = input.Parts(2);
  // The ranks and qualities include negative numbers and zero. No result is compared, so only a
  // crash or a sanitizer report counts.
  for (const int rank : {-1, 0, 1, 2, 50, 1000}) {
    for (const int quality : {-1, 0, 1, 3}) {
      (void)zg::champ_award::Rank2PropRewards(parts[0], rank, quality);
      (void)zg::champ_award::GetRewards(parts[0], rank, quality);
    }
    (void)zg::champ_award::Rank2VictoryPointReward(parts[1], rank);
  }
  (void)zg::champ_award::CoinsOf(zg::champ_award::ParseItems(parts[0]));
  return 0;
}
