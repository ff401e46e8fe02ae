/*
 * Gives a discount row's text, with its id, count and start time.
 */
#include "game/data/records/discount_local_data.h"

#include "engine/base/text.h"

namespace zg {

QString DiscountLocalData::ToString() const { return Format("Id = {0}, Count = {1}, {2}", Id, Count, BeginTime); }

}  // namespace zg
