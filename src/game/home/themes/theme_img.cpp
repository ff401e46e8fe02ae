/*
 * Colours nodes from the theme in use through two components. ThemeImg picks one colour or a top
 * and bottom pair by its typeId, and ThemeConfigColor picks a single colour by its column number.
 * Both register with ThemeRegistry, draw once themselves, take later themes through UpdateTheme
 * and unregister when destroyed. The constant kinds of ThemeImg are the exception: they draw once
 * and do not register.
 */
#include "game/home/themes/theme_img.h"

#include "engine/scene/register.h"
#include "game/core/log.h"
#include "game/data/config/config_enums.h"
#include "game/home/themes/theme_manager.h"
#include "game/ui/theme_registry.h"

namespace zg {
namespace {

// Text that cannot be read as a colour becomes opaque white.
Color Parsed(const QString& text) { return Color::Parse(text).value_or(Color{1, 1, 1, 1}); }

}  // namespace

ZG_REGISTER(ThemeImg)
ZG_REGISTER(ThemeConfigColor)

// The shared-colour kinds would follow a material; here the pair is drawn like any other colour.
void ThemeImg::OnStart() {
  theme_ = ThemeRegistry::Instance().Current();
  const auto type = static_cast<ThemeImgType>(typeId);
  // These two kinds keep the colours of the first theme whatever theme is in use. They return
  // before Register, so a later change does not reach them. If the first theme's row is not found,
  // they keep the current theme's colours taken above.
  if (type == ThemeImgType::ConstColorButton || type == ThemeImgType::ConstTopAnswer) {
    if (const ThemeConfig* first = ThemeManager::Instance().GetThemeConfigByID(ThemeManager::kFirstThemeId)) {
      theme_ = *first;
    }
    Draw();
    return;
  }
  ThemeRegistry::Instance().Register(this);
  Draw();
}

void ThemeImg::OnDestroy() { ThemeRegistry::Instance().UnRegister(this); }

void ThemeImg::UpdateTheme(const ThemeConfig& theme) {
  // Kept in the component, as Draw reads its colours from theme_ alone.
  theme_ = theme;
  Draw();
}

void ThemeImg::Draw() const {
  if (!theme_) {
    Log::Error("theme is null!");
    return;
  }
  const Node target = node();
  // The top colour goes into the named "topColor" and the bottom one into the node's plain colour,
  // which is also what the single-colour kinds set.
  const auto pair = [&target](const QString& top, const QString& bottom) {
    target.SetColor("topColor", Parsed(top));
    target.SetColor(Parsed(bottom));
  };
  // A typeId that matches no case leaves the node's colours as they are.
  switch (static_cast<ThemeImgType>(typeId)) {
    case ThemeImgType::Gradient:
      return pair(theme_->BgTop, theme_->BgBottom);
    case ThemeImgType::Button:
    case ThemeImgType::ConstColorButton:
      return pair(theme_->BtnTop, theme_->BtnBottom);
    case ThemeImgType::CloseBtnColor:
      return target.SetColor(Parsed(theme_->CloseBtn));
    case ThemeImgType::ExtraArrowColor:
      // The arrow has no column of its own and shares the lower background colour.
      return target.SetColor(Parsed(theme_->BgBottom));
    case ThemeImgType::TopSelectWordsBG:
      return pair(theme_->WordTop, theme_->WordBottom);
    case ThemeImgType::TopAnswer:
    case ThemeImgType::ConstTopAnswer:
      return pair(theme_->AnswerTop, theme_->AnswerBottom);
  }
}

void ThemeConfigColor::OnCreate() {
  ThemeRegistry::Instance().Register(this);
  // Draws at once with the present theme, without waiting for the next change.
  UpdateTheme(ThemeRegistry::Instance().Current());
}

void ThemeConfigColor::OnDestroy() { ThemeRegistry::Instance().UnRegister(this); }

void ThemeConfigColor::UpdateTheme(const ThemeConfig& theme) {
  const QString text = ColumnColor(theme, colorType);
  const std::optional<Color> color = Color::Parse(text);
  // Unreadable text is reported with its content and painted white, whereas ThemeImg falls back to
  // white without a message.
  if (!color) Log::Error("ColorUtility.TryParseHtmlString wrong: " + text);
  node().SetColor(color.value_or(Color{1, 1, 1, 1}));
}

// Turns the column number set on the component into the matching field of the theme; a number
// without a case here yields an empty text.
QString ThemeConfigColor::ColumnColor(const ThemeConfig& theme, int column) {
  switch (static_cast<ThemeConfigEnum>(column)) {
    case ThemeConfigEnum::BgTop:
      return theme.BgTop;
    case ThemeConfigEnum::BgBottom:
      return theme.BgBottom;
    case ThemeConfigEnum::CloseBtn:
      return theme.CloseBtn;
    case ThemeConfigEnum::CharColor:
      return theme.CharColor;
    case ThemeConfigEnum::SelectCellBg:
      return theme.SelectCellBg;
    case ThemeConfigEnum::BtnTop:
      return theme.BtnTop;
    case ThemeConfigEnum::BtnBottom:
      return theme.BtnBottom;
    case ThemeConfigEnum::WordTop:
      return theme.WordTop;
    case ThemeConfigEnum::WordBottom:
      return theme.WordBottom;
    case ThemeConfigEnum::AnswerTop:
      return theme.AnswerTop;
    case ThemeConfigEnum::AnswerBottom:
      return theme.AnswerBottom;
    case ThemeConfigEnum::Cell:
      return theme.Cell;
    case ThemeConfigEnum::CellSelected:
      return theme.CellSelected;
    case ThemeConfigEnum::Hint3:
      return theme.Hint3;
    default:
      return {};
  }
}

}  // namespace zg
