/*
 * Turns the command line into picture files. ReadOptions takes the options off the front, the next
 * argument becomes the output folder, and the arguments after it name pages to look up in Gallery.
 * With no names given, the keys of Gallery serve as the list, so a page registered there needs no
 * entry here. Complain reports a failure and hands back false, which travels through TakePicture
 * into the exit status.
 */
#include <QDir>
#include <QRegularExpression>
#include <cstdlib>
#include <iostream>

#include "gallery/gallery.h"

namespace {

using zg::test::Gallery;

constexpr const char* kUsage = R"(Usage: zeilgrund-gallery [OPTION...] OUTDIR [PAGE...]

Writes a picture of each page, or of all of them.

  --renderer software|opengl  software (the default) draws off screen; opengl
                              draws on the display there is, for instance
                              under xvfb-run -a -s '-screen 0 1280x2400x24'
  --size WxH                  the window's size in pixels, 540x960 unless given;
                              1080x2400 is tall, 960x720 wide

Pages:
  )";

QStringList AllPages() {
  QStringList pages;
  for (const auto& [page, entry] : Gallery()) pages << page;
  return pages;
}

// The constant false lets a caller report and fail in one return statement.
bool Complain(const QString& message) {
  std::cerr << "zeilgrund-gallery: " << message.toStdString() << '\n';
  return false;
}

struct Options {
  zg::Stage::Mode mode = zg::Stage::Mode::Headless;
  QSize window;
  QStringList rest;  ///< The folder and the pages.
};

/// Takes the options off the front of the arguments; empty when they are wrong.
std::optional<Options> ReadOptions(QStringList arguments) {
  Options options;
  while (!arguments.isEmpty() && arguments.front().startsWith("--")) {
    const QString option = arguments.takeFirst();
    // An option with nothing after it is refused, since each needs a value: a lone --size ends
    // here.
    if (option == "--help" || arguments.isEmpty()) return std::nullopt;
    const QString value = arguments.takeFirst();
    if (option == "--renderer" && (value == "software" || value == "opengl")) {
      options.mode = value == "opengl" ? zg::Stage::Mode::HeadlessOpenGl : zg::Stage::Mode::Headless;
    } else if (const auto size = QRegularExpression("^(\\d{3,4})x(\\d{3,4})$").match(value);
               option == "--size" && size.hasMatch()) {
      // Both numbers need three or four digits: 540x960 passes, 99x960 does not. Without this
      // option the size stays QSize's invalid default.
      options.window = QSize(size.captured(1).toInt(), size.captured(2).toInt());
    } else {
      Complain("Cannot use " + option + " " + value + ".");
      return std::nullopt;
    }
  }
  // The folder at least must remain, so main can take the first entry without a check.
  if (arguments.isEmpty() || arguments.front().startsWith('-')) return std::nullopt;
  options.rest = arguments;
  return options;
}

bool TakePicture(const QString& page, const QDir& folder, QSize window) {
  const auto entry = Gallery().find(page);
  if (entry == Gallery().end()) return Complain("There is no page " + page + ". Try --help.");
  // A page that throws a standard exception loses only its own picture, and the run goes on.
  try {
    entry->second.TakePicture(folder.filePath(page + ".png"), window);
    return true;
  } catch (const std::exception& error) {
    return Complain(page + ": " + error.what());
  }
}

}  // namespace

int main(int argc, char** argv) {
  const QStringList arguments(argv + 1, argv + argc);
  std::optional<Options> options = ReadOptions(arguments);
  if (!options) {
    std::cout << kUsage << AllPages().join("\n  ").toStdString() << '\n';
    return arguments.contains("--help") ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  zg::test::StageDriver::UseMode(options->mode);

  const QDir folder(options->rest.takeFirst());
  if (!folder.mkpath(".")) {
    Complain("Cannot create " + folder.path());
    return EXIT_FAILURE;
  }
  bool allTaken = true;
  for (const QString& page : options->rest.isEmpty() ? AllPages() : options->rest) {
    // The &= still calls TakePicture after a failure: if the first of three pages fails, the other
    // two are tried and the exit status is a failure.
    allTaken &= TakePicture(page, folder, options->window);
  }
  return allTaken ? EXIT_SUCCESS : EXIT_FAILURE;
}
