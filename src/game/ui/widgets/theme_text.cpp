/*
 * Looks up a colour row, writes its language text to the label and picks the colour column by
 * theme id; ThemeRegistry gets the component on creation.
 */
#include "game/ui/widgets/theme_text.h"

#include <algorithm>

#include "engine/scene/register.h"
#include "engine/widgets/widgets.h"
#include "game/core/local_language.h"
#include "game/data/data_manager.h"
#include "game/ui/theme_registry.h"

namespace zg {
namespace {

/// Theme ids wrap round at this number to find their colour column.
constexpr int kColorCycle = 12;

}  // namespace

ZG_REGISTER(ThemeText)

void ThemeText::OnCreate() {
  ThemeRegistry& themes = ThemeRegistry::Instance();
  if (describeId != 0) describe_ = DataManager::Instance().SelectConfigById<ThemeTextColorConfig>(describeId);
  if (needFillText) UpdateTheme(themes.Current());
  themes.Register(this);
}

void ThemeText::UpdateText(int rowId, const QStringList& params) {
  describe_ = DataManager::Instance().SelectConfigById<ThemeTextColorConfig>(rowId);
  params_ = params;
  UpdateTheme(ThemeRegistry::Instance().Current());
}

void ThemeText::UpdateTheme(const ThemeConfig& theme) {
  // Until a row has been chosen, the label keeps the text it has.
  if (!describe_) return;
  const Label label = node();
  label.SetText(FormatList(LocalLanguage::Item(describe_->Describeid).replace("\\n", "\n"), params_));
  // Id 14 gives column 2, so Theme[1]. The floor of 1 keeps the index from reaching -1 when the
  // remainder is 0.
  const int column = std::max(theme.Id % kColorCycle, 1);
  label.SetColor(Color::Parse(describe_->Theme[column - 1]).value_or(Color{}));
}

}  // namespace zg
