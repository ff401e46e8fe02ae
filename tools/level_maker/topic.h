#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace zg {

/// A title and the words that belong to it, the most typical ones first.
struct Topic {
  QString title;
  QStringList words;
  /// Words that the topic brings only when it comes back, so that adding them leaves its first levels as they are.
  QStringList returningWords;
};

QString Backwards(QString word);

/// Reads lines of the form "Im Garten: BEET ROSE BAUM | KOMPOST", the returning words after the bar. Throws, naming
/// file and line, when one breaks the rules.
std::vector<Topic> ReadTopics(const QString& path, int minWords);

}  // namespace zg
