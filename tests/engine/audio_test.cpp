#include <gtest/gtest.h>

#include <QFile>

#include "engine/audio/audio_output.h"
#include "engine/base/environment.h"
#include "support/stage_driver.h"

namespace zg::test {
namespace {

bool Loaded(const char* library) {
  QFile maps("/proc/self/maps");
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

// The sound libraries come with the device's module at the first sound, not with the start.
TEST(AudioOutput, TheDeviceComesFromItsModuleWithTheFirstSound) {
  StageDriver driver;
  EXPECT_FALSE(Loaded("libQt6Multimedia"));
  AudioOutput& device = AudioOutput::Current();
  EXPECT_TRUE(Loaded("libzg_sound_device.so"));
  EXPECT_TRUE(Loaded("libQt6Multimedia"));
  // Offscreen there is nothing to play on.
  const AudioClip clip{.name = "click", .file = Environment::ShareDir() + "/Audio/none.wav"};
  EXPECT_EQ(device.Start(clip, 1, /*loop=*/false), nullptr);
  EXPECT_EQ(driver.TakeFaults().join('\n'), "");
}

}  // namespace
}  // namespace zg::test
