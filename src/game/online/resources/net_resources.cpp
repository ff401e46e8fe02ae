#include "game/online/resources/net_resources.h"

namespace zg {

// PENDING(online)
void NetResources::DownloadResource(ResourceID, const QString&, std::function<void(const QString&)>,
                                    std::function<void()>) {}
QString NetResources::GetLocalResourceName(ResourceID) { return {}; }
void NetResources::SetLocalResourceName(ResourceID, const QString&) {}

}  // namespace zg
