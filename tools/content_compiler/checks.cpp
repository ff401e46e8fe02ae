/*
 * Tests cell values against rules that are themselves rows of a table. Each rule is turned into a
 * picker, which cuts values out of a cell's text, and a test, which returns a fault or an empty
 * string. Faults in the data are collected under the place of the data row, and faults in a rule
 * under the place of the rule, so one pass reports them all.
 */
#include "checks.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <functional>

#include "expression.h"

namespace zg::content {
namespace {

/// Says what is wrong with a value, or nothing.
using Test = std::function<QString(const QString& value)>;

const Table& TableNamed(const Tables& tables, const QString& name) {
  const auto found = tables.find(name);
  if (found == tables.end()) throw ContentError("unknown table " + name);
  return found->second;
}

// Collects the permitted values once, up front. Targets are separated by "|", and a value passes
// if any of them has it: "A.X|B" permits the values in column X of table A and those in the first
// column of table B.
Test RowTest(const Tables& tables, const QString& targets) {
  QSet<QString> known;
  for (const QString& target : targets.split('|')) {
    const Table& table = TableNamed(tables, target.section('.', 0, 0));
    const int column = target.contains('.') ? table.ColumnNamed(target.section('.', 1)) : 0;
    for (const TableRow& row : table.Rows()) known.insert(row.values[column].toString());
  }
  return [=](const QString& value) { return known.contains(value) ? QString() : value + " is not in " + targets; };
}

// Puts the value in place of "{0}" and tries each ending in turn; one existing file is enough.
Test FileTest(const QDir& assets, const QString& pattern, const QStringList& endings) {
  return [=](const QString& value) {
    const QString path = QString(pattern).replace("{0}", value);
    const bool found =
        std::ranges::any_of(endings, [&](const QString& ending) { return assets.exists(path + ending); });
    return found ? QString() : "there is no assets/" + path + endings.join(" or ");
  };
}

QString DateTest(const QString& value) {
  // Day and time apart, or an hour that the desktop's zone skips would be refused.
  const QString format = kDateFormat;
  const bool valid = QDate::fromString(value.section(' ', 0, 0), format.section(' ', 0, 0)).isValid() &&
                     QTime::fromString(value.section(' ', 1), format.section(' ', 1)).isValid();
  return valid ? QString() : '"' + value + "\" is not a date in the form " + format;
}

Test MakeTest(const Check& check, const Tables& tables, const QDir& assets) {
  if (check.Kind == u"row") return RowTest(tables, check.Target);
  if (check.Kind == u"picture") return FileTest(assets, check.Target, {".svg", ".emoji"});
  if (check.Kind == u"template") return FileTest(assets, check.Target, {".qml"});
  if (check.Kind == u"asset") return FileTest(assets, check.Target, {".qml", ".svg", ".emoji"});
  if (check.Kind == u"date") return DateTest;
  throw ContentError("unknown Kind \"" + check.Kind + '"');
}

/// Its first group is a value to test.
QRegularExpression MakePicker(const QString& pick) {
  if (pick.isEmpty()) return QRegularExpression("(.+)");
  if (pick == u"list") return QRegularExpression("([^,&;|]+)");
  // Takes what stands before the first comma of each entry: "7,2;9,1" gives 7 and 9, but not the
  // amounts 2 and 1.
  if (pick == u"props") return QRegularExpression(R"((?:^|[&_;\[])([^,&_;\[]+),)");
  throw ContentError("unknown Pick \"" + pick + '"');
}

void RunCheck(const Check& check, const Tables& tables, const QDir& assets, Problems& problems) {
  const Table& table = TableNamed(tables, check.Table);
  const std::vector<int> columns = table.ColumnsMatching(check.Column);
  // The condition has the form "Column=Value"; -1 means that every row is tested.
  const int whenColumn = check.When.isEmpty() ? -1 : table.ColumnNamed(check.When.section('=', 0, 0));
  const QRegularExpression picker = MakePicker(check.Pick);
  const Test test = MakeTest(check, tables, assets);

  // These two values are accepted without a test, whatever the kind. Values that pass join them,
  // so each is tested once per rule; failing ones stay out, so that every row that uses them is
  // reported.
  QSet<QString> passed = {"0", "-1"};
  for (const TableRow& row : table.Rows()) {
    if (whenColumn >= 0 && row.values[whenColumn].toString() != check.When.section('=', 1)) continue;
    for (const int column : columns) {
      // An empty cell yields no match and therefore no problem.
      for (const auto& match : picker.globalMatch(row.values[column].toString())) {
        const QString value = match.captured(1);
        if (passed.contains(value)) continue;
        if (const QString fault = test(value); fault.isEmpty()) {
          passed.insert(value);
        } else {
          problems.Add(row.place, table.Layout().columns[column].name + ": " + fault);
        }
      }
    }
  }
}

}  // namespace

void RunChecks(const Tables& tables, const QDir& assets, Problems& problems) {
  for (const TableRow& row : tables.at(Check::kTable).Rows()) {
    Check check;
    for (int i = 0; i < row.values.size(); ++i) LayoutOf<Check>().columns[i].Set(&check, row.values[i]);
    try {
      RunCheck(check, tables, assets, problems);
    } catch (const ContentError& error) {
      // A rule that cannot be run, for example because it names an unknown table, is reported and
      // the next ones still run.
      problems.Add(row.place, error.what());
    }
  }
}

}  // namespace zg::content
