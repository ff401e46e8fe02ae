#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"

namespace zg {

/// Makes the label that it sits on show links, written <a href=https://…>text</a>, and opens the one that is tapped in
/// the browser. The rest of the text is shown as it stands.
class HrefText : public Component {
  Q_OBJECT

 public:
  void SetText(const QString& text) const { Label(node()).SetRichText(text); }

 private:
  void OnCreate() override;
};

}  // namespace zg
