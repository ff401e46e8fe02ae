#include "synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <stdexcept>

namespace zg::sound {
namespace {

constexpr double kRadiansPerHertz = 2 * std::numbers::pi / kSampleRate;
constexpr double kHighestHertz = 12000;  // Anything above only sounds sharp.
constexpr double kInaudible = 1e-5;
constexpr double kRoomTailSeconds = 2.5;
constexpr std::size_t kGlideBlock = 16;  // Samples between two steps of a glide.

std::size_t ToSamples(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

// From 0 to 1 without a corner, which would click.
float Ramp(std::size_t position, std::size_t length) {
  const float part = static_cast<float>(position) / static_cast<float>(length);
  return part * part * (3 - 2 * part);
}

void FadeEnds(Samples& samples, double inSeconds, double outSeconds) {
  const std::size_t in = std::min(ToSamples(inSeconds), samples.size());
  const std::size_t out = std::min(ToSamples(outSeconds), samples.size());
  for (std::size_t i = 0; i < in; ++i) samples[i] *= Ramp(i, in);
  for (std::size_t i = 0; i < out; ++i) samples[samples.size() - 1 - i] *= Ramp(i, out);
}

double HertzAt(const Note& note, std::size_t sample) {
  return note.hertz * std::exp2(note.glide / 12 * std::min(1.0, static_cast<double>(sample) / kSampleRate / note.hold));
}

// The factor by which a partial's level falls with each sample.
double Falloff(const Instrument& instrument, double ratio) {
  if (instrument.decay <= 0) return 1;
  return std::exp(-(1 + instrument.damping * (ratio - 1)) / (instrument.decay * kSampleRate));
}

// A decaying sine is a point that turns and shrinks by the same complex factor with each sample.
void AddPartial(const Note& note, const Partial& partial, Samples& voice) {
  if (note.hertz * partial.ratio > kHighestHertz) return;
  const double falloff = Falloff(note.instrument, partial.ratio);
  std::complex<double> point = partial.level;
  std::complex<double> turn;
  for (std::size_t i = 0; i < voice.size() && std::norm(point) > kInaudible * kInaudible; ++i) {
    if (i == 0 || (note.glide != 0 && i % kGlideBlock == 0)) {
      turn = std::polar(falloff, HertzAt(note, i) * partial.ratio * kRadiansPerHertz);
    }
    voice[i] += static_cast<float>(point.imag());
    point *= turn;
  }
}

// White noise through a band-pass in state-variable form, smoothed once more to take the hiss off.
void AddNoise(const Note& note, std::minstd_rand& random, Samples& voice) {
  constexpr double kSmoothing = 0.35;
  const double falloff = Falloff(note.instrument, 1);
  double level = 4 / std::sqrt(note.instrument.noiseQ);
  double low = 0;
  double band = 0;
  double smooth = 0;
  for (std::size_t i = 0; i < voice.size(); ++i, level *= falloff) {
    const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
    const double tuning = std::min(HertzAt(note, i) * kRadiansPerHertz, 1.0);
    low += tuning * band;
    band += tuning * (white - low - band / note.instrument.noiseQ);
    smooth += kSmoothing * (band - smooth);
    voice[i] += static_cast<float>(smooth * level);
  }
}

void MixNote(const Note& note, std::minstd_rand& random, Samples& mix) {
  Samples voice(ToSamples(note.hold + note.instrument.release));
  if (note.instrument.noiseQ > 0) {
    AddNoise(note, random, voice);
  } else {
    for (const Partial& partial : note.instrument.partials) AddPartial(note, partial, voice);
  }
  FadeEnds(voice, note.instrument.attack, note.instrument.release);

  const std::size_t start = ToSamples(note.start);
  mix.resize(std::max(mix.size(), start + voice.size()));
  for (std::size_t i = 0; i < voice.size(); ++i) mix[start + i] += voice[i] * static_cast<float>(note.gain);
}

// Damped echoes side by side, smeared by all-pass filters. The delays are primes, so that no pitch stands out.
void AddRoom(Samples& mix, double share) {
  constexpr std::array<std::size_t, 6> kEchoDelays = {1297, 1523, 1741, 1949, 2161, 2383};
  constexpr std::array<std::size_t, 3> kSmearDelays = {613, 379, 149};
  constexpr float kFeedback = 0.8F;
  constexpr float kBrightness = 0.55F;
  constexpr float kSmear = 0.6F;
  constexpr float kOffset = 1e-12F;  // Keeps the dying echoes from becoming denormal numbers, which are slow.

  mix.resize(mix.size() + ToSamples(kRoomTailSeconds));
  Samples wet(mix.size());
  for (const std::size_t delay : kEchoDelays) {
    Samples line(delay);
    float damped = 0;
    for (std::size_t i = 0, slot = 0; i < mix.size(); ++i, slot = slot + 1 == delay ? 0 : slot + 1) {
      wet[i] += line[slot];
      damped += kBrightness * (line[slot] - damped);
      line[slot] = mix[i] + kFeedback * damped + kOffset;
    }
  }
  for (const std::size_t delay : kSmearDelays) {
    Samples line(delay);
    for (std::size_t i = 0, slot = 0; i < wet.size(); ++i, slot = slot + 1 == delay ? 0 : slot + 1) {
      const float delayed = line[slot];
      line[slot] = wet[i] + kSmear * delayed;
      wet[i] = delayed - kSmear * line[slot];
    }
  }
  const auto gain = static_cast<float>(share / std::sqrt(kEchoDelays.size()));
  for (std::size_t i = 0; i < mix.size(); ++i) mix[i] += gain * wet[i];
}

float Peak(const Samples& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// What rings on past the end sounds over the beginning, as it would if the piece were played twice.
void FoldIntoLoop(Samples& mix, std::size_t length) {
  for (std::size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
  mix.resize(length);
}

void TrimSilence(Samples& mix) {
  const float threshold = Peak(mix) / 300;
  while (std::abs(mix.back()) < threshold) mix.pop_back();
  FadeEnds(mix, 0, 0.02);
}

}  // namespace

Samples Render(const Recipe& recipe) {
  std::minstd_rand random;  // NOLINT(cert-msc*): the noise is meant to be the same in every build.
  Samples mix;
  for (const Note& note : recipe.notes) MixNote(note, random, mix);
  if (Peak(mix) == 0) throw std::runtime_error("The sound " + recipe.name + " is silent");
  if (recipe.room > 0) AddRoom(mix, recipe.room);
  if (recipe.loopSeconds > 0) {
    FoldIntoLoop(mix, ToSamples(recipe.loopSeconds));
  } else {
    TrimSilence(mix);
  }
  const auto gain = static_cast<float>(std::pow(10, recipe.peakDecibels / 20) / Peak(mix));
  for (float& sample : mix) sample *= gain;
  return mix;
}

}  // namespace zg::sound
