/*
 * Keeps the id, the looked-up text and the parameters as values on the label, and rebuilds the
 * shown text from them on each refresh.
 */
#include "game/core/localization_adapter.h"

#include "game/core/composite_format.h"

namespace zg {

void LocalizationAdapter::SetTextList(int textId, const QStringList& params) const {
  Set("textId", textId);
  // Overwrites the kept text, since RefreshText looks one up only when none is kept and would go
  // on showing the old id's text.
  Set("nativeString", LocalLanguage::Item(textId));
  Set("textParams", params);
  RefreshText();
}

void LocalizationAdapter::SetTextParamsList(const QStringList& params) const {
  Set("textParams", params);
  RefreshText();
}

void LocalizationAdapter::SetTextEmpty() const {
  RefreshOnShow();
  Label::SetText({});
}

void LocalizationAdapter::RefreshText() const {
  RefreshOnShow();
  const int textId = Value("textId").toInt();
  if (textId == 0) return;
  QString nativeString = Value("nativeString").toString();
  if (nativeString.isEmpty()) {
    nativeString = LocalLanguage::Item(textId);
    Set("nativeString", nativeString);
  }
  const QStringList params = Value("textParams").toStringList();
  Label::SetText(params.isEmpty() ? nativeString : FormatComposite(nativeString, params));
}

void LocalizationAdapter::RefreshOnShow() const {
  // The flag is stored with the label, so repeated refreshes connect the handler once.
  if (!*this || Value("refreshOnShow").toBool()) return;
  Set("refreshOnShow", true);
  On("visibleChanged", *this, [label = *this] {
    if (label.IsActiveInHierarchy()) label.RefreshText();
  });
}

}  // namespace zg
