#pragma once

#include <QStringList>

#include "engine/widgets/widgets.h"
#include "game/core/local_language.h"

namespace zg {

/// A handle to a label whose text comes from the text table: by the `textId` of its template, or by one set here.
///
/// The looked-up text is kept on the label until the next `SetText`, and the label shows it again, formatted with its
/// parameters, each time it is shown. A label without a text id keeps what its template gave it. Parameters that the
/// text has no room for are ignored; a text that asks for more than it is given throws std::invalid_argument, and
/// the label keeps what it showed.
class LocalizationAdapter : public Label {
 public:
  using Label::Label;
  using Label::SetText;

  template <class... Params>
  void SetText(int textId, const Params&... params) const {
    SetTextList(textId, {ToText(params)...});
  }
  /// The kept text stays.
  template <class... Params>
  void SetTextParams(const Params&... params) const {
    SetTextParamsList({ToText(params)...});
  }

  void SetTextList(int textId, const QStringList& params) const;
  void SetTextParamsList(const QStringList& params) const;
  /// Shows nothing until the next refresh; the id, the kept text and the parameters stay.
  void SetTextEmpty() const;
  void RefreshText() const;

 private:
  void RefreshOnShow() const;
};

}  // namespace zg
