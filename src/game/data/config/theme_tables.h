#pragma once

#include "game/data/row.h"

namespace zg {

/// The colours and art of one theme.
struct ThemeConfig {
  ZG_CONFIG_TABLE(ThemeConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(int, ThemeType);  ///< 0 main levels, 1 daily puzzles, 2 endless mode.
  ZG_COLUMN(QString, BgTop);
  ZG_COLUMN(QString, BgBottom);
  ZG_COLUMN(QString, CloseBtn);
  ZG_COLUMN(QString, CharColor);
  ZG_COLUMN(QString, SelectCellBg);  ///< The colour of a selected tile's letter.
  ZG_COLUMN(int, UnlockLevel);
  ZG_COLUMN(QString, MapIcon);
  ZG_COLUMN(QString, BgName);
  ZG_COLUMN(int, ThemeName);
  ZG_COLUMN(QString, BtnTop);
  ZG_COLUMN(QString, BtnBottom);
  ZG_COLUMN(QString, WordTop);
  ZG_COLUMN(QString, WordBottom);
  ZG_COLUMN(QString, AnswerTop);
  ZG_COLUMN(QString, AnswerBottom);
  ZG_COLUMN(QString, Cell);
  ZG_COLUMN(QString, CellSelected);
  ZG_COLUMN(QString, Hint3);
};

/// A label's text and its colour under each theme.
struct ThemeTextColorConfig {
  ZG_CONFIG_TABLE(ThemeTextColorConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(int, Describeid);
  ZG_COLUMN_SERIES(QString, Theme, 19, "Theme{0}");
};

}  // namespace zg
