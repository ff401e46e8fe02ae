#include "game/core/local_language.h"

namespace zg {

QString LocalLanguage::Item(int /*id*/) { return {}; }  // PENDING(core)

QString LocalLanguage::GetLevelName(int /*levelId*/) { return {}; }  // PENDING(core)

}  // namespace zg
