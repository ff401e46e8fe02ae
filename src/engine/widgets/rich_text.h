#pragma once

#include <QColor>
#include <QString>

namespace zg {

/// Turns the game's markup into Qt's. Only <size>, <color>, <b>, <i> and <a href> stay tags, so no text can make a
/// label load a picture. Qt draws links in rich text in its own blue, so they get `linkColor` when it is valid.
QString MarkupToHtml(const QString& markup, const QColor& linkColor = {});

}  // namespace zg
