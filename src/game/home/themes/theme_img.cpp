#include "game/home/themes/theme_img.h"

#include "engine/scene/register.h"
#include "game/core/log.h"
#include "game/home/themes/theme_manager.h"
#include "game/ui/theme_registry.h"

namespace zg {
namespace {

Color Parsed(const QString& text) { return Color::Parse(text).value_or(Color{1, 1, 1, 1}); }

}  // namespace

ZG_REGISTER(ThemeImg)
ZG_REGISTER(ThemeConfigColor)

// The shared-colour kinds would follow a material; here the pair is drawn like any other colour.
void ThemeImg::OnStart() {
  theme_ = ThemeRegistry::Instance().Current();
  const auto type = static_cast<ThemeImgType>(typeId);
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
  theme_ = theme;
  Draw();
}

void ThemeImg::Draw() const {
  if (!theme_) {
    Log::Error("theme is null!");
    return;
  }
  const Node target = node();
  const auto pair = [&target](const QString& top, const QString& bottom) {
    target.SetColor("topColor", Parsed(top));
    target.SetColor(Parsed(bottom));
  };
  switch (static_cast<ThemeImgType>(typeId)) {
    case ThemeImgType::Gradient:
      return pair(theme_->BgTop, theme_->BgBottom);
    case ThemeImgType::Button:
    case ThemeImgType::ConstColorButton:
      return pair(theme_->BtnTop, theme_->BtnBottom);
    case ThemeImgType::CloseBtnColor:
      return target.SetColor(Parsed(theme_->CloseBtn));
    case ThemeImgType::ExtraArrowColor:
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
  UpdateTheme(ThemeRegistry::Instance().Current());
}

void ThemeConfigColor::OnDestroy() { ThemeRegistry::Instance().UnRegister(this); }

void ThemeConfigColor::UpdateTheme(const ThemeConfig& theme) {
  const QString text = ColumnColor(theme, colorType);
  const std::optional<Color> color = Color::Parse(text);
  if (!color) Log::Error("ColorUtility.TryParseHtmlString wrong: " + text);
  node().SetColor(color.value_or(Color{1, 1, 1, 1}));
}

QString ThemeConfigColor::ColumnColor(const ThemeConfig& theme, int column) {
  switch (column) {
    case 2:
      return theme.BgTop;
    case 3:
      return theme.BgBottom;
    case 4:
      return theme.CloseBtn;
    case 5:
      return theme.CharColor;
    case 6:
      return theme.SelectCellBg;
    case 11:
      return theme.BtnTop;
    case 12:
      return theme.BtnBottom;
    case 13:
      return theme.WordTop;
    case 14:
      return theme.WordBottom;
    case 15:
      return theme.AnswerTop;
    case 16:
      return theme.AnswerBottom;
    case 17:
      return theme.Cell;
    case 18:
      return theme.CellSelected;
    case 19:
      return theme.Hint3;
    default:
      return {};
  }
}

}  // namespace zg
