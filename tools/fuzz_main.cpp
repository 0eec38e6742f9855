// The entry points of a libFuzzer program for one harness, named at compile time.

#include <algorithm>

#include "stress/harnesses.h"

namespace {

const dustwell::Harness& Chosen() {
  static const dustwell::Harness& harness = *dustwell::FindHarness(DUSTWELL_HARNESS);
  return harness;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Chosen().run({reinterpret_cast<const char*>(data), size});
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  // One in ten is left to byte mutation, which breaks the record where the harness's own mutator keeps it whole.
  constexpr unsigned kByteMutations = 10;
  if (Chosen().mutate && seed % kByteMutations != 0) {
    const std::optional<std::string> changed = Chosen().mutate({reinterpret_cast<const char*>(data), size}, seed);
    if (changed && changed->size() <= maxSize) {
      std::ranges::copy(*changed, reinterpret_cast<char*>(data));
      return changed->size();
    }
  }
  return LLVMFuzzerMutate(data, size, maxSize);
}
