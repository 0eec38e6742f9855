#include "wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace dustwell::sound {
namespace {

/// Writes the low bytes of `value`, little-endian whatever the machine's own order.
void Put(std::ostream& out, std::size_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    out.put(static_cast<char>((value >> (8 * i)) & 0xff));
  }
}

}  // namespace

void WriteWav(const std::filesystem::path& path, const Signal& signal) {
  constexpr int kSampleBytes = 2;
  const std::size_t dataBytes = signal.size() * kSampleBytes;

  std::ofstream out(path, std::ios::binary);
  out << "RIFF";
  Put(out, 36 + dataBytes, 4);  // The size of all that follows.
  out << "WAVEfmt ";
  Put(out, 16, 4);  // The size of the format chunk.
  Put(out, 1, 2);   // Uncompressed.
  Put(out, 1, 2);   // One channel.
  Put(out, kSampleRate, 4);
  Put(out, kSampleRate * kSampleBytes, 4);
  Put(out, kSampleBytes, 2);
  Put(out, 8 * kSampleBytes, 2);
  out << "data";
  Put(out, dataBytes, 4);
  for (const double sample : signal) {
    Put(out, static_cast<std::uint16_t>(std::lround(32767 * std::clamp(sample, -1.0, 1.0))), kSampleBytes);
  }
  out.close();
  if (!out) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

}  // namespace dustwell::sound
