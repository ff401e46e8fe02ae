/*
 * Feeds any text the label already holds back through SetText on creation, and hands tapped link
 * targets to NativeBridge.
 */
#include "game/ui/widgets/href_text.h"

#include "engine/scene/register.h"
#include "game/core/host/native_bridge.h"

namespace zg {

ZG_REGISTER(HrefText)

void HrefText::OnCreate() {
  const Label label = node();
  if (!label.Text().isEmpty()) SetText(label.Text());
  label.OnLink(this, [](const QString& target) { NativeBridge::OpenURL(target); });
}

}  // namespace zg
