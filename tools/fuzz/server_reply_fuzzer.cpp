// Every reply of the game server and of the cloud functions, through the parsers of the game.
#include "engine/base/json.h"
#include "fuzz/fuzz_input.h"
#include "game/data/championship_records.h"
#include "game/online/gifts/server_compensate_data.h"
#include "game/online/net/messages.h"
#include "game/online/server_config_manager.h"
#include "game/tournament/run/champ_messages.h"

// Each parser gets the same JSON, whichever message it was made for, so it also meets missing
// fields and fields of the wrong type. The results are thrown away: a run fails only by a crash,
// an escaping exception or a sanitizer report.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const zg::fuzz::Input input(data, size);
  const auto json = zg::ParseJson(input.Text());
  // Text that is not JSON ends here, as the parsers take a parsed value.
  if (!json) return 0;
  (void)zg::SCServerConfig::FromJson(*json);
  (void)zg::SCBaseMsg::FromJson(*json);
  (void)zg::SCLoginMsg::FromJson(*json);
  (void)zg::SCEnterGroupMsg::FromJson(*json);
  (void)zg::SCUploadScore::FromJson(*json);
  (void)zg::SCRanklistMsg::FromJson(*json);
  (void)zg::SCGetCurChampAwardAndRank::FromJson(*json);
  (void)zg::UserRank::FromJson(*json);
  (void)zg::ChampionshipConfig::FromJson(*json);
  (void)zg::ChampionshipUserInfo::FromJson(*json);
  (void)zg::UnClaimedChampReward::FromJson(*json);
  (void)zg::ServerCompensateData::FromJson(*json);
  (void)zg::DumpJson(*json);
  return 0;
}
