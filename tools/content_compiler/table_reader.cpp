/*
 * Reads the text of one table file and adds its rows to a Table. Nest first folds the lines into a
 * tree, with the body of each @every and @for beneath its rule, and Run then walks the tree, going
 * through a body once for each round of its rule. The header, the defaults and the names for
 * placeholders are state that directives change as they come, so a directive affects only lines
 * run after it. Run catches the error of a single line, notes it with its line number and goes on.
 */
#include "table_reader.h"

#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>
#include <utility>

#include "calendar.h"
#include "expression.h"

namespace zg::content {
namespace {

/// A row or a directive. A rule that repeats has the lines up to its "@end" as its body.
struct Line {
  int number = 0;
  QString text;
  std::vector<Line> body;
};

/// The first word of `text`, and the rest.
std::pair<QString, QString> SplitWord(const QString& text) {
  static const QRegularExpression kBlank("[ \t]");
  const qsizetype blank = text.indexOf(kBlank);
  if (blank < 0) return {text, {}};
  return {text.left(blank), text.mid(blank).trimmed()};
}

// UTC keeps the result the same whatever the time zone of the machine.
Number DateNumber(QDate day) { return {day.startOfDay(Qt::UTC).toSecsSinceEpoch(), true}; }

/// Reads one file, keeping what its directives have said so far.
class TableReader {
 public:
  TableReader(QString path, Table& table, Problems& problems)
      : path_(std::move(path)), table_(table), problems_(problems), defaults_(std::ssize(table.Layout().columns), {}) {}

  void Read(const QString& text) { Run(Nest(text)); }

 private:
  std::vector<Line> Nest(const QString& text) {
    std::vector<Line> open(1);  // The file itself, and the rules that have not ended yet.
    int number = 0;
    for (QString line : text.split('\n')) {
      ++number;
      if (line.endsWith('\r')) line.chop(1);
      if (line.trimmed().isEmpty() || line.startsWith('#')) continue;

      const QString word = line.startsWith('@') ? SplitWord(line).first : QString();
      if (word == u"@every" || word == u"@for") {
        open.push_back({number, line});
      } else if (word == u"@end" && open.size() > 1) {
        // An @end closes the innermost open rule and moves it, body and all, into the one around
        // it. An @end with no open rule falls to the branch below, and RunDirective rejects it.
        open[open.size() - 2].body.push_back(std::move(open.back()));
        open.pop_back();
      } else {
        open.back().body.push_back({number, line});
      }
    }
    // Only the innermost open rule is reported. Lines held by unended rules are dropped, as just
    // the file's own body is returned.
    if (open.size() > 1) problems_.Add({path_, open.back().number}, "this rule has no @end");
    return std::move(open.front().body);
  }

  void Run(const std::vector<Line>& lines) {
    for (const Line& line : lines) {
      try {
        if (line.text.startsWith('@')) {
          RunDirective(line);
        } else if (!hasHeader_) {
          SetHeader(line.text);
        } else if (!header_.empty()) {  // Under a faulty header every row would look faulty too.
          AddRow(line);
        }
      } catch (const ContentError& error) {
        problems_.Add({path_, line.number}, error.what());
      }
    }
  }

  void RunDirective(const Line& line) {
    const auto [directive, arguments] = SplitWord(line.text);
    const auto [name, value] = SplitWord(arguments);
    if (directive == u"@columns") {
      SetHeader(arguments);
    } else if (directive == u"@default") {
      // The default keeps its placeholders as written. AddRow fills them in for each row, so a
      // default can use n or start, whereas @list below is worked out at once.
      for (const int column : table_.ColumnsMatching(name)) defaults_[column] = value;
    } else if (directive == u"@list") {
      scope_.lists[name] = FillPlaceholders(value, scope_).split('\t');
    } else if (directive == u"@every") {
      RunEvery(arguments, line.body);
    } else if (directive == u"@for") {
      RunFor(name, FillPlaceholders(value, scope_), line.body);
    } else {
      throw ContentError("unexpected " + directive);
    }
  }

  void RunEvery(const QString& rule, const std::vector<Line>& body) {
    // The copy brings back the outer n and start when a nested rule ends. Lists, defaults and a
    // header set in the body stay in force.
    const auto outer = scope_.numbers;
    int index = 0;
    for (const auto& [start, end] : ExpandCalendarRule(rule)) {
      scope_.numbers.insert({{"n", {index++}},
                             {"start", DateNumber(start)},
                             {"end", DateNumber(end)},
                             {"year", {start.year()}},
                             {"month", {start.month()}},
                             {"days", {start.daysTo(end)}}});
      Run(body);
    }
    scope_.numbers = outer;
  }

  void RunFor(const QString& name, const QString& range, const std::vector<Line>& body) {
    // At most nine digits keep both ends well inside an int, so ++value cannot overflow.
    static const QRegularExpression kRange(R"(^(-?\d{1,9})\s+(-?\d{1,9})$)");
    const auto match = kRange.match(range);
    if (!match.hasMatch()) throw ContentError("@for needs a name, a first and a last number");

    const auto outer = scope_.numbers;
    // Both ends count: "1 3" runs the body three times, "3 1" not at all.
    for (int value = match.captured(1).toInt(); value <= match.captured(2).toInt(); ++value) {
      scope_.numbers[name] = {value};
      Run(body);
    }
    scope_.numbers = outer;
  }

  void SetHeader(const QString& text) {
    // Set before the names are checked: if one is wrong, header_ stays empty and Run skips rows
    // until a @columns succeeds, instead of taking the next row for a header.
    hasHeader_ = true;
    header_.clear();
    std::vector<int> header;
    for (const QString& name : text.simplified().split(' ')) {
      const int column = table_.ColumnNamed(name);
      if (std::ranges::count(header, column) > 0) throw ContentError("the column " + name + " is named twice");
      header.push_back(column);
    }
    header_ = std::move(header);
  }

  void AddRow(const Line& line) {
    const QStringList given = line.text.split('\t');
    QStringList cells = defaults_;
    for (int i = 0; i < given.size(); ++i) {
      // An empty cell keeps the column's default. Since this test comes first, surplus tabs at the
      // end of a row are no error.
      if (given[i].isEmpty()) continue;
      if (i >= std::ssize(header_)) throw ContentError("the row has more cells than the header");
      cells[header_[i]] = given[i];
    }
    for (QString& cell : cells) cell = FillPlaceholders(cell, scope_).replace("\\n", "\n");
    table_.AddRow({path_, line.number}, cells);
  }

  QString path_;
  Table& table_;
  Problems& problems_;
  QStringList defaults_;
  bool hasHeader_ = false;
  std::vector<int> header_;
  Scope scope_;
};

}  // namespace

void ReadTable(const QString& path, const QString& text, Table& table, Problems& problems) {
  TableReader(path, table, problems).Read(text);
}

}  // namespace zg::content
