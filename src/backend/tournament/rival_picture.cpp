/*
 * Draws a picture pixel by pixel and encodes it as a PNG in memory, without an image library. The
 * id's hash picks a hue, `FromHue` turns it into a background and a figure colour, and each pixel
 * takes one of the two. `Stored` then wraps the raw rows as a zlib stream and `Chunk` frames that
 * as PNG data.
 */
#include "backend/tournament/rival_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace zg::backend {
namespace {

using Bytes = std::vector<std::uint8_t>;

// CRC-32 as PNG uses it, one bit at a time. `0U - (crc & 1U)` is all ones or zero, so it masks the
// polynomial in or out without a branch.
std::uint32_t Crc32(const Bytes& bytes, std::size_t from) {
  std::uint32_t crc = 0xFFFFFFFFU;
  for (std::size_t i = from; i < bytes.size(); ++i) {
    crc ^= bytes[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1U) ^ (0xEDB88320U & (0U - (crc & 1U)));
  }
  return ~crc;
}

// Most significant byte first, as both PNG fields and the zlib checksum need: 256 becomes 0, 0, 1,
// 0.
void PutU32(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void Chunk(Bytes& out, const char* type, const Bytes& data) {
  PutU32(out, static_cast<std::uint32_t>(data.size()));
  // Taken after the length is written, since a chunk's checksum covers its type and data but not
  // its length.
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutU32(out, Crc32(out, start));
}

/// A zlib stream of stored blocks: a little larger than the pixels, and needs no compressor.
Bytes Stored(const Bytes& raw) {
  // The most that a stored block's 16-bit length field can hold.
  constexpr std::size_t kBlock = 65535;
  Bytes out = {0x78, 0x01};
  // The two sums of Adler-32, taken over the uncompressed bytes. The modulus keeps each below
  // 2^16, so both fit into the four closing bytes.
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (const std::uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  // `at == 0` gives empty input its one block, which a valid stream needs. A picture of 256 pixels
  // a side has 196,864 raw bytes: three full blocks and one of 259.
  for (std::size_t at = 0; at < raw.size() || at == 0; at += kBlock) {
    const std::size_t length = std::min(kBlock, raw.size() - at);
    out.push_back(at + length >= raw.size() ? 1 : 0);
    const auto len = static_cast<std::uint16_t>(length);
    // The length and its complement go low byte first, unlike the other numbers here.
    for (const std::uint16_t half : {len, static_cast<std::uint16_t>(~len)}) {
      out.push_back(static_cast<std::uint8_t>(half & 0xFFU));
      out.push_back(static_cast<std::uint8_t>(half >> 8U));
    }
    out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
               raw.begin() + static_cast<std::ptrdiff_t>(at + length));
    if (raw.empty()) break;
  }
  PutU32(out, (b << 16U) | a);
  return out;
}

struct Colour {
  std::uint8_t r, g, b;
};

// The hue's sixth of the circle picks the case and `x` is the channel in between. Hue 90 gives h =
// 1.5 and x = 0.5, so {0.5, 1, 0}, which at light 1 becomes 145, 210, 80.
Colour FromHue(std::size_t hue, double light) {
  const double h = static_cast<double>(hue % 360) / 60;
  const double x = 1 - std::abs(std::fmod(h, 2) - 1);
  std::array<double, 3> c{};
  switch (static_cast<int>(h)) {
    case 0:
      c = {1, x, 0};
      break;
    case 1:
      c = {x, 1, 0};
      break;
    case 2:
      c = {0, 1, x};
      break;
    case 3:
      c = {0, x, 1};
      break;
    case 4:
      c = {x, 0, 1};
      break;
    default:
      c = {1, 0, x};
      break;
  }
  const auto channel = [light](double v) {
    return static_cast<std::uint8_t>(std::clamp(80 + v * 130 * light, 0.0, 255.0));
  };
  return {channel(c[0]), channel(c[1]), channel(c[2])};
}

}  // namespace

std::string RivalPicture(const std::string& uuid, int size) {
  size = std::clamp(size, 16, 256);
  const std::size_t hue = std::hash<std::string>{}(uuid) % 360;
  const Colour back = FromHue(hue, 1);
  // The opposite hue, dimmer; `FromHue` wraps it, so 270 + 180 counts as 90.
  const Colour figure = FromHue(hue + 180, 0.6);
  const double s = size;
  Bytes raw;
  // Each row is one filter byte and three bytes per pixel.
  raw.reserve(static_cast<std::size_t>(size) * (static_cast<std::size_t>(size) * 3 + 1));
  for (int y = 0; y < size; ++y) {
    raw.push_back(0);  // No filter.
    for (int x = 0; x < size; ++x) {
      const double dx = x - s / 2;
      const double headY = y - s * 0.4;
      const double bodyY = y - s * 1.02;
      // At size 100 the head is a circle of radius 20 around (50, 40). The body is an ellipse
      // centred just below the lower edge, so only its top shows, from about y = 57, where it
      // overlaps the head.
      const bool head = dx * dx + headY * headY < (s * 0.2) * (s * 0.2);
      const bool body = dx * dx / (s * s * 0.16) + bodyY * bodyY / (s * s * 0.2) < 1;
      const Colour& colour = head || body ? figure : back;
      raw.insert(raw.end(), {colour.r, colour.g, colour.b});
    }
  }
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  PutU32(header, static_cast<std::uint32_t>(size));
  PutU32(header, static_cast<std::uint32_t>(size));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace.
  Chunk(png, "IHDR", header);
  Chunk(png, "IDAT", Stored(raw));
  Chunk(png, "IEND", {});
  return {png.begin(), png.end()};
}

}  // namespace zg::backend
