#include "game/events/exchange/exchange_manager.h"

namespace zg {

// PENDING(events)
void ExchangeManager::Init() {}

}  // namespace zg
