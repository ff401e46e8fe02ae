// The dictionary's pages, fetched from the web when the player looks a word up.
#include "fuzz/fuzz_input.h"
#include "game/level/dictionary/de_dictionary_text_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const zg::fuzz::Input input(data, size);
  const QStringList parts = input.Parts(2);
  const QString shown = zg::DeDictionaryTextParser::Parse(parts[1].left(40), parts[0], "Wiktionary");
  // The article's text must not become markup of the label.
  if (shown.contains("<a ", Qt::CaseInsensitive) || shown.contains("<img", Qt::CaseInsensitive)) {
    zg::fuzz::Fail("the article's markup reached the label");
  }
  return 0;
}
