#pragma once

#include "game/analytics/bi/vl_event.h"

/// The kinds of event that the BI service knows. The game sends custom events and logins.
namespace zg::bi {

extern const VLEventClass ActivityEvent;
extern const VLEventClass AdEvent;
extern const VLEventClass CCPAEvent;
extern const VLEventClass CustomEvent;
extern const VLEventClass LevelEvent;
extern const VLEventClass LoadingEvent;
extern const VLEventClass LoginEvent;
extern const VLEventClass ProductEvent;
extern const VLEventClass PurchaseEvent;
extern const VLEventClass RegisterEvent;
extern const VLEventClass RewardEvent;
extern const VLEventClass TutorialEvent;

}  // namespace zg::bi
