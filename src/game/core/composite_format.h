#pragma once

#include <QString>
#include <QStringList>

namespace zg {

/// Composite formatting as the text table writes it: "{n}", "{n,alignment}" and "{n,alignment:format}" stand for
/// the n-th value, right-aligned in that width (left-aligned when it is negative); "{{" and "}}" stand for single
/// braces. The format part is read and left aside, since the values arrive as texts.
///
/// Throws std::invalid_argument when a placeholder asks for a value that is not given, or a brace is out of place.
QString FormatComposite(const QString& pattern, const QStringList& values);

}  // namespace zg
