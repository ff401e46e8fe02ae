/*
 * Replaces each "${...}" in a text with the value of the expression inside it. FillPlaceholders
 * finds the placeholders from left to right and hands each one to a fresh Evaluator, which
 * computes while it parses: Sum calls Product, Product calls Factor, and Factor goes back to Sum
 * for brackets. These methods share one position in the text and move it forward as they read.
 * Faults in an expression leave as a ContentError that quotes the placeholder.
 */
#include "expression.h"

#include <QDateTime>
#include <utility>

#include "content_error.h"

namespace zg::content {
namespace {

/// Works out the inside of one placeholder, by recursive descent.
class Evaluator {
 public:
  Evaluator(QString text, const Scope& scope) : text_(std::move(text)), scope_(scope) {}

  QString Evaluate() {
    // A list's value need not be a number, as long as nothing is done with it.
    if (const QString name = Word(); scope_.lists.contains(name)) {
      if (QString value = ListValue(name); AtEnd()) return value;
    }
    // In "steps[1] * 2" the attempt above has already read "steps[1]", so the numeric reading
    // starts again from the front.
    position_ = 0;
    const Number result = Sum();
    const QDateTime date = QDateTime::fromSecsSinceEpoch(result.value, Qt::UTC);
    // All that follows the colon is the date format, blanks included, as in "start:yyyy-MM-dd".
    if (result.isDate && Take(':')) return date.toString(text_.mid(position_));
    if (!AtEnd()) Fail("unexpected \"" + text_.mid(position_) + '"');
    return result.isDate ? date.toString(kDateFormat) : QString::number(result.value);
  }

 private:
  Number Sum() {
    Number sum = Product();
    while (true) {
      const bool plus = Take('+');
      if (!plus && !Take('-')) return sum;
      const Number term = Product();
      // A date plus or minus a number stays a date, while "end - start" is a plain number of
      // seconds.
      sum = {plus ? sum.value + term.value : sum.value - term.value, sum.isDate != term.isDate};
    }
  }

  Number Product() {
    Number product = Factor();
    while (true) {
      if (Take('*')) {
        product = {product.value * Factor().value};
      } else if (Take('/')) {
        product = {product.value / Divisor()};
      } else if (Take('%')) {
        product = {product.value % Divisor()};
      } else {
        return product;
      }
    }
  }

  qint64 Divisor() {
    const qint64 divisor = Factor().value;
    if (divisor == 0) Fail("division by zero");
    return divisor;
  }

  Number Factor() {
    if (Take('-')) return {-Factor().value};
    if (Take('(')) return SumUpTo(')');
    const QString word = Word();
    if (scope_.numbers.contains(word)) return scope_.numbers[word];
    return {Literal(scope_.lists.contains(word) ? ListValue(word) : word)};
  }

  Number SumUpTo(char closing) {
    const Number sum = Sum();
    if (!Take(closing)) Fail(QString("missing ") + closing);
    return sum;
  }

  [[nodiscard]] qint64 Literal(const QString& word) const {
    static const QHash<QString, qint64> kSeconds = {{"d", 86400}, {"h", 3600}, {"m", 60}, {"s", 1}};
    const QString unit = word.right(1);
    bool isNumber = false;
    // "2h" gives 2 * 3600 = 7200. toInt limits the count to 32 bits, so its product with 86400
    // fits in 64.
    const qint64 number = word.chopped(kSeconds.contains(unit) ? 1 : 0).toInt(&isNumber);
    if (!isNumber) Fail('"' + word + "\" is neither a number nor a known name");
    return number * kSeconds.value(unit, 1);
  }

  QString ListValue(const QString& name) {
    const QStringList values = scope_.lists[name];
    // Without brackets the running number n picks the value, or 0 where no n is set.
    const qint64 index = Take('[') ? SumUpTo(']').value : scope_.numbers.value("n").value;
    // The index wraps round at both ends: with three values, -1 gives (-1 + 3) % 3 = 2, the last
    // one, and 4 gives 1.
    return values[(index % values.size() + values.size()) % values.size()];
  }

  QString Word() {
    SkipBlanks();
    const qsizetype start = position_;
    while (position_ < text_.size() && (text_[position_].isLetterOrNumber() || text_[position_] == '_')) ++position_;
    return text_.mid(start, position_ - start);
  }

  bool Take(char sign) {
    if (AtEnd() || text_[position_] != sign) return false;
    ++position_;
    return true;
  }

  bool AtEnd() {
    SkipBlanks();
    return position_ == text_.size();
  }

  void SkipBlanks() {
    while (position_ < text_.size() && text_[position_] == ' ') ++position_;
  }

  [[noreturn]] void Fail(const QString& reason) const { throw ContentError(reason + " in ${" + text_ + '}'); }

  QString text_;
  const Scope& scope_;
  qsizetype position_ = 0;
};

}  // namespace

QString FillPlaceholders(const QString& text, const Scope& scope) {
  QString filled = text;
  for (qsizetype open = filled.indexOf(u"${"); open >= 0; open = filled.indexOf(u"${", open)) {
    const qsizetype close = filled.indexOf('}', open);
    if (close < 0) throw ContentError("missing } in " + text);
    const QString value = Evaluator(filled.mid(open + 2, close - open - 2), scope).Evaluate();
    filled.replace(open, close + 1 - open, value);
    // The search goes on behind the inserted value, so a "${" within that value stays as it is.
    open += value.size();
  }
  return filled;
}

}  // namespace zg::content
