/*
 * Turns the lines of a topic file into topics and stops at the first line that breaks the form.
 * Backwards serves the comparison of words in both reading directions.
 */
#include "topic.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>

#include "engine/base/text.h"

namespace zg {

QString Backwards(QString word) {
  std::ranges::reverse(word);
  return word;
}

std::vector<Topic> ReadTopics(const QString& path, int minWords) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) throw std::runtime_error("Cannot read " + path.toStdString());

  const QRegularExpression form("^([^:\\t]+):((?: [A-ZÄÖÜ]{3,13})+)(?: \\|((?: [A-ZÄÖÜ]{3,13})+))?$");
  std::vector<Topic> topics;
  int lineNumber = 0;
  // Empty lines are kept in the split so that lineNumber matches the file.
  for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
    ++lineNumber;
    if (line.isEmpty() || line.startsWith('#')) continue;
    const auto match = form.match(line);
    Topic topic{match.captured(1), match.captured(2).split(' ', Qt::SkipEmptyParts),
                match.captured(3).split(' ', Qt::SkipEmptyParts)};
    // Both lists are checked together, so a word may not stand on both sides of the bar either.
    QStringList all = topic.words + topic.returningWords;
    // A line that does not match the form has empty captures and so no words, which fails the
    // minimum here as long as minWords is at least 1.
    if (topic.words.size() < minWords || all.removeDuplicates() > 0) {
      const QString rule = "{0}:{1}: expected a title, ':' and at least {2} different words of 3 to 13 capital letters";
      throw std::runtime_error(Format(rule, path, lineNumber, minWords).toStdString());
    }
    topics.push_back(std::move(topic));
  }
  return topics;
}

}  // namespace zg
