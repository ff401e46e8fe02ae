#include "game/online/consent/ui_app_ad_trace2.h"

#include "engine/scene/register.h"

namespace zg {

// PENDING(online): the text, its link and the button, in assets/UI/Launch/ATTTips.qml
ZG_REGISTER(UIAppAdTrace2)

}  // namespace zg
