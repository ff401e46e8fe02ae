#pragma once

#include <QString>

namespace zg {

/// Turns the game's markup into Qt's. Only <size>, <color>, <b>, <i> and <a href> stay tags, so no text can make a
/// label load a picture.
QString MarkupToHtml(const QString& markup);

}  // namespace zg
