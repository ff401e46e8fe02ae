/*
 * Maps the currency code that a store reports with a price to the symbol shown in front of the
 * amount. One table, built on first use and never changed afterwards, serves both the lookup and
 * the count. PriceText joins the symbol and the number with nothing between them, so any gap has
 * to be part of the table's text.
 */
#include <QHash>
#include <QString>

#include "game/shop/shop_manager.h"

namespace zg {
namespace {

// The symbol shown before a price in each currency the stores sell in. Withdrawn codes stay, because an old store
// build may still report them. The Arabic abbreviations end in a right-to-left mark.
const QHash<QString, QString>& Symbols() {
  // A function-local static is built on the first call, so it does not depend on the
  // initialisation order of other files, and C++ makes that first construction thread-safe. Keys
  // must be unique, because a repeated code would keep just one of its symbols. Trailing spaces,
  // as in "AFN", are deliberate parts of the value: they separate the symbol from the digits.
  static const QHash<QString, QString> symbols = {
      {"AED", "د.إ.‏ "}, {"AFN", "؋ "},         {"ALL", "Lek"},        {"AMD", "դր."},        {"ARS", "$"},
      {"AUD", "$"},          {"AZN", "man."},       {"BAM", "KM"},         {"BDT", "৳"},          {"BGN", "лв."},
      {"BHD", "د.ب.‏ "}, {"BND", "$"},          {"BOB", "$b"},         {"BRL", "R$"},         {"BYR", "р."},
      {"BZD", "BZ$"},        {"CAD", "$"},          {"CHF", "fr."},        {"CLP", "$"},          {"CNY", "¥"},
      {"COP", "$"},          {"CRC", "₡"},          {"CSD", "Din."},       {"CZK", "Kč"},         {"DKK", "kr."},
      {"DOP", "RD$"},        {"DZD", "DZD"},        {"EEK", "kr"},         {"EGP", "ج.م.‏ "}, {"ETB", "ETB"},
      {"EUR", "€"},          {"GBP", "£"},          {"GEL", "Lari"},       {"GTQ", "Q"},          {"HKD", "HK$"},
      {"HNL", "L."},         {"HRK", "kn"},         {"HUF", "Ft"},         {"IDR", "Rp"},         {"ILS", "₪"},
      {"INR", "रु"},          {"IQD", "د.ع.‏ "}, {"IRR", "ريال "},      {"ISK", "kr."},        {"JMD", "J$"},
      {"JOD", "د.ا.‏ "}, {"JPY", "¥"},          {"KES", "S"},          {"KGS", "сом"},        {"KHR", "៛"},
      {"KRW", "₩"},          {"KWD", "د.ك.‏ "}, {"KZT", "Т"},          {"LAK", "₭"},          {"LBP", "ل.ل.‏ "},
      {"LKR", "රු."},         {"LTL", "Lt"},         {"LVL", "Ls"},         {"LYD", "د.ل.‏ "}, {"MAD", "د.م.‏ "},
      {"MKD", "ден."},       {"MNT", "₮"},          {"MOP", "MOP"},        {"MVR", "ރ."},         {"MXN", "$"},
      {"MYR", "RM"},         {"NIO", "N"},          {"NOK", "kr"},         {"NPR", "रु"},          {"NZD", "$"},
      {"OMR", "ر.ع.‏ "}, {"PAB", "B/."},        {"PEN", "S/."},        {"PHP", "PhP"},        {"PKR", "Rs"},
      {"PLN", "zł"},         {"PYG", "Gs"},         {"QAR", "ر.ق.‏ "}, {"RON", "lei"},        {"RSD", "Din."},
      {"RUB", "р."},         {"RWF", "RWF"},        {"SAR", "ر.س.‏ "}, {"SEK", "kr"},         {"SGD", "$"},
      {"SYP", "ل.س.‏ "}, {"THB", "฿"},          {"TJS", "т.р."},       {"TMT", "m."},         {"TND", "د.ت.‏ "},
      {"TRY", "TL"},         {"TTD", "TT$"},        {"TWD", "NT$"},        {"UAH", "₴"},          {"USD", "$"},
      {"UYU", "$U"},         {"UZS", "so'm"},       {"VEF", "Bs. F."},     {"VND", "₫"},          {"XOF", "XOF"},
      {"YER", "ر.ي.‏ "}, {"ZAR", "R"},          {"ZWL", "Z$"},
  };
  return symbols;
}

}  // namespace

// The match is exact and case-sensitive: "EUR" gives "€", while "eur" or an empty code gives "$".
// A caller cannot tell this fallback from a real "$" entry such as "CAD".
QString ShopManager::GetCurrencySymbol(const QString& isoCode) { return Symbols().value(isoCode, "$"); }
// Counts codes, not distinct symbols: USD, CAD and AUD share "$" but add three.
int ShopManager::CurrencyCount() { return static_cast<int>(Symbols().size()); }

}  // namespace zg
