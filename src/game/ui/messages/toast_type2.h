#pragma once

#include <QStringList>

#include "engine/scene/component.h"

namespace zg {

/// The top bar's larger toast, with an icon, a title and a text.
class ToastType2 : public Component {
  Q_OBJECT
  ZG_PART(Node, title)
  ZG_PART(Node, content)
  ZG_PART(Node, iconRoot)

 public:
  /// The ids are ThemeTextColorConfig rows. The toast takes the icon over; without one it keeps the last.
  void ShowToast(int contentId, int titleId, const QString& titleParam, const Node& icon, const QStringList& params);
};

}  // namespace zg
