/*
 * Assembles the form fields that name the app, its combined version and the platform.
 */
#include "game/online/www_form_utils.h"

#include "engine/base/text.h"
#include "game/core/game_manager.h"
#include "platform/settings.h"

namespace zg {

HttpFields WWWFormUtils::GetBusinessForm() {
  return {{"appid", Settings::Current().applicationId},
          {"ver", ToText(GetHotVersion(BusinessVersion))},
          {"platform", "android"}};
}

// Two digits are left for the module, so modVer must stay below 100.
int WWWFormUtils::GetHotVersion(int modVer) { return modVer + 100 * GameManager::VersionCode(); }

}  // namespace zg
