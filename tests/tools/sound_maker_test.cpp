/*
 * Measures the finished sound clips as plain numbers and checks that the sound_maker tool refuses
 * faulty recipes. Load turns a clip into samples; Peak, SharpestBend and Strength then reduce
 * these to loudness, clicks and pitch, which the tests compare with limits.
 */
#include <gmock/gmock.h>

#include <QMetaEnum>
#include <QProcess>
#include <QTemporaryDir>
#include <complex>
#include <numbers>

#include "engine/audio/audio_source.h"
#include "engine/base/environment.h"
#include "engine/base/text.h"
#include "game/core/audio/audio_name.h"
#include "game/core/files/file_utils.h"

namespace zg {
namespace {

constexpr int kRate = 44100;
using Samples = std::vector<qint16>;

Samples Load(const QString& name) {
  constexpr int kHeaderBytes = 44;
  const QByteArray bytes =
      FileUtils::LoadByteFileByPath(FindAudioClip("Audio/" + name).value().file)->mid(kHeaderBytes);
  // A sample is 16 bits wide, so two bytes make one.
  Samples samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), bytes.size());
  return samples;
}

double Peak(const Samples& samples) {
  const auto [lowest, highest] = std::ranges::minmax(samples);
  // Negating a qint16 gives an int, so -32768 does not overflow. The plus sign makes the other
  // argument an int too, as std::max needs two of one type. The samples must not be empty.
  return std::max(-lowest, +highest) / 32767.0;
}

// The sharpest corner in the wave, as a share of full scale. A click is such a corner.
double SharpestBend(const Samples& samples) {
  // The bend is the second difference: a steady climb 0, 100, 200 gives 0, a sudden step 0, 0,
  // 1000 gives 1000.
  int bend = 0;
  for (std::size_t i = 2; i < samples.size(); ++i)
    bend = std::max(bend, std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]));
  return bend / 32767.0;
}

// How much of one pitch the clip holds: the samples are summed against a wave of that frequency,
// whatever its phase. 12 semitones give 880 Hz. The sum grows with length and loudness, so only
// values from the same clip can be compared.
double Strength(const Samples& samples, double semitonesAboveA4) {
  const double turn = 2 * std::numbers::pi * 440 * std::exp2(semitonesAboveA4 / 12) / kRate;
  std::complex<double> sum;
  for (std::size_t i = 0; i < samples.size(); ++i)
    sum += std::polar(1.0, turn * static_cast<double>(i)) * static_cast<double>(samples[i]);
  return std::abs(sum);
}

TEST(Sounds, EveryEffectIsAudibleSoftAndFreeOfClicks) {
  const QMetaEnum names = QMetaEnum::fromType<AudioName>();
  for (int i = 0; i < names.keyCount(); ++i) {
    // The index serves as the enum value, which holds while the values run from 0 without gaps.
    if (static_cast<AudioName>(i) == AudioName::Max) continue;
    SCOPED_TRACE(names.key(i));
    const Samples samples = Load(names.key(i));
    EXPECT_THAT(Peak(samples), testing::AllOf(testing::Gt(0.05), testing::Lt(0.4)));
    EXPECT_LT(samples.size(), 3 * kRate);
    EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 4);
    // The limit moves with the loudness: a clip that peaks at 0.2 may bend by less than 0.05.
    EXPECT_LT(SharpestBend(samples), Peak(samples) / 4);
  }
}

TEST(Sounds, TheHoverNotesAreARisingMajorScaleInTune) {
  constexpr double kFiveCents = 0.05;
  int index = 0;
  // Semitones above A4, from C5 to D6. Beating the pitches ten cents to either side puts a note
  // within about five cents of its target.
  for (const int pitch : {3, 5, 7, 8, 10, 12, 14, 15, 17}) {
    const Samples samples = Load(Format("word_hover_{0}", index++));
    for (const double offset : {-12.0, -1.0, -2 * kFiveCents, 2 * kFiveCents, 1.0, 12.0}) {
      EXPECT_GT(Strength(samples, pitch), Strength(samples, pitch + offset)) << pitch << ' ' << offset;
    }
  }
}

TEST(Sounds, TheMusicIsLongAndLoopsWithoutASeam) {
  for (const char* name : {"main_bgm", "game_bgm"}) {
    SCOPED_TRACE(name);
    const Samples samples = Load(name);
    ASSERT_GT(samples.size(), 90 * kRate);
    // The last 100 samples followed by the first 100 are what is heard when the clip starts again,
    // with the join in the middle.
    Samples seam(samples.end() - 100, samples.end());
    seam.insert(seam.end(), samples.begin(), samples.begin() + 100);
    EXPECT_GT(Peak(seam), 0.005);
    EXPECT_LT(SharpestBend(seam), Peak(seam) / 20);
  }
}

TEST(Sounds, AFaultyRecipeFailsWithFileAndLine) {
  const QTemporaryDir dir;
  for (const char* line :
       {"play bell H4", "play harp C4", "play bell gian=2 C4", "play bell at=x C4", "sound a", "sing a"}) {
    FileUtils::CreateTextFile(dir.filePath("bad.txt"), QString("instrument bell\nsound a\n") + line);
    QProcess maker;
    maker.start(Environment::ShareDir() + "/../../bin/sound_maker", {dir.path(), dir.filePath("bad.txt")});
    ASSERT_TRUE(maker.waitForFinished());
    EXPECT_EQ(maker.exitCode(), 1) << line;
    EXPECT_THAT(maker.readAllStandardError().toStdString(), testing::HasSubstr("bad.txt:3: ")) << line;
  }
}

}  // namespace
}  // namespace zg
