#include "game/events/exchange/exchange_manager.h"

namespace zg {

// PENDING(events)
void ExchangeManager::Init() {}
// PENDING(events)
bool ExchangeManager::CanExchange() const { return false; }
// PENDING(events)
int ExchangeManager::GetLeftSeconds() const { return 0; }

}  // namespace zg
