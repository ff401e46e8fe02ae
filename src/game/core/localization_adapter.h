#pragma once

#include "engine/widgets/widgets.h"
#include "game/core/local_language.h"

namespace zg {

/// A handle to a label whose text comes from the text table: by the `textId` of its template, or by one set here.
class LocalizationAdapter : public Label {
 public:
  using Label::Label;
  using Label::SetText;

  template <class... Params>
  void SetText(int textId, const Params&... params) const {
    Set("textId", textId);
    SetTextParams(params...);
  }

  /// Fills the placeholders of the label's text. A label without a text id keeps what it shows.
  template <class... Params>
  void SetTextParams(const Params&... params) const {
    if (const int textId = Value("textId").toInt()) Label::SetText(LocalLanguage::Item(textId, params...));
  }

  /// The text id stays.
  void SetTextEmpty() const { Label::SetText({}); }
};

}  // namespace zg
