#include "game/analytics/rows/board_facts.h"

namespace zg::bq {

// PENDING(analytics): read the GameController
BoardFacts BoardFacts::Read() { return {}; }
std::pair<int, int> BoardFacts::TakeSlowestAnswer() { return {-1, 0}; }

}  // namespace zg::bq
