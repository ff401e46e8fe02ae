/*
 * Turns the command line into a help text, a version line or a played game. An exception from
 * parsing, from the settings or from the start of the game becomes one line on standard error and
 * a failing exit code.
 */
#include <cstdlib>
#include <iostream>
#include <random>
#include <stdexcept>

#include "app/application.h"
#include "app/data_folder.h"
#include "app/options.h"
#include "engine/base/environment.h"
#include "engine/base/random.h"
#include "engine/scene/stage.h"
#include "game/core/test_scene_change.h"

namespace zg {
namespace {

void Play(const Options& options) {
  // Read before the data folder is made and locked, so a bad option or settings file leaves the
  // disk untouched.
  const Settings settings = options.LoadSettings();
  const DataFolder folder(options.dataDir);
  if (!Stage::HasDisplay()) throw std::runtime_error("There is no display to open the game's window on.");
  Random::Seed(std::random_device()());

  // Locals end in reverse order: the application first, then the stage it needs, and last the
  // folder with its lock and log.
  Stage stage(Stage::Mode::Window, TestSceneChange::kGameScene);
  const Application application(settings, options.offline);
  stage.Run();
}

}  // namespace
}  // namespace zg

int main(int argc, char** argv) try {
  const zg::Options options = zg::Options::Parse(QStringList(argv, argv + argc));
  if (options.help) {
    std::cout << zg::Options::HelpText().toStdString() << '\n';
  } else if (options.version) {
    std::cout << "zeilgrund " << zg::Environment::Version().toStdString() << '\n';
  } else {
    zg::Play(options);
  }
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "zeilgrund: " << error.what() << '\n';
  return EXIT_FAILURE;
}
