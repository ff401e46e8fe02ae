/*
 * Fills a toast with two texts, chosen by id, and an optional icon.
 */
#include "game/ui/messages/toast_type2.h"

#include "engine/scene/register.h"
#include "game/core/widget_utility.h"
#include "game/ui/widgets/theme_text.h"

namespace zg {

ZG_REGISTER(ToastType2)

void ToastType2::ShowToast(int contentId, int titleId, const QString& titleParam, const Node& icon,
                           const QStringList& params) {
  if (icon) {
    // Clears the old icon before the new one is attached, or both would go.
    iconRoot.DestroyChildren();
    WidgetUtility::SetCusParent(icon, iconRoot);
    // Only shrinks: an icon 200 wide in a root 100 wide is scaled to 0.5.
    if (const float width = icon.Size().x; width > iconRoot.Size().x) icon.SetScale(iconRoot.Size().x / width);
  }
  Ref<ThemeText>(title)->UpdateText(titleId, {titleParam});
  Ref<ThemeText>(content)->UpdateText(contentId, params);
}

}  // namespace zg
