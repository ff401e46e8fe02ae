// Runs a fuzz target without libFuzzer: every file of the corpus, and then `-runs=N` mutations of them on a fixed
// seed. The quick form for builds that are not made for fuzzing; the fuzz preset links libFuzzer instead.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

void Run(const Bytes& input) { LLVMFuzzerTestOneInput(input.data(), input.size()); }

/// A few edits of the kinds that find most faults: flipped bits, bytes that matter to parsers, cuts and splices.
Bytes Mutate(Bytes input, const std::vector<Bytes>& corpus, std::mt19937& random) {
  static constexpr char kInteresting[] = "\0\xff{}[]\",:_|*&-0123456789<>/\\.\n";
  const auto pick = [&random](std::size_t size) {
    return std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
  };
  const int edits = 1 + static_cast<int>(pick(4));
  for (int i = 0; i < edits; ++i) {
    switch (pick(6)) {
      case 0:
        if (!input.empty()) input[pick(input.size())] ^= static_cast<std::uint8_t>(1U << pick(8));
        break;
      case 1:
        if (!input.empty()) input[pick(input.size())] = kInteresting[pick(sizeof kInteresting - 1)];
        break;
      case 2:
        input.insert(input.begin() + static_cast<std::ptrdiff_t>(pick(input.size() + 1)),
                     static_cast<std::uint8_t>(kInteresting[pick(sizeof kInteresting - 1)]));
        break;
      case 3:
        if (!input.empty()) {
          const std::size_t from = pick(input.size());
          input.erase(input.begin() + static_cast<std::ptrdiff_t>(from),
                      input.begin() + static_cast<std::ptrdiff_t>(std::min(input.size(), from + 1 + pick(16))));
        }
        break;
      case 4:
        if (!input.empty()) input.resize(pick(input.size()));
        break;
      default: {
        const Bytes& other = corpus[pick(corpus.size())];
        if (other.empty()) break;
        const std::size_t from = pick(other.size());
        const std::size_t length = std::min(other.size() - from, 1 + pick(64));
        input.insert(input.begin() + static_cast<std::ptrdiff_t>(pick(input.size() + 1)),
                     other.begin() + static_cast<std::ptrdiff_t>(from),
                     other.begin() + static_cast<std::ptrdiff_t>(from + length));
      }
    }
  }
  return input;
}

}  // namespace

int main(int argc, char** argv) {
  long runs = 0;
  std::vector<Bytes> corpus;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument.starts_with("-runs=")) {
      runs = std::stol(argument.substr(6));
    } else if (argument.starts_with("-")) {
      continue;  // libFuzzer's other flags mean nothing here
    } else if (std::filesystem::is_directory(argument)) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(argument)) {
        if (entry.is_regular_file()) corpus.push_back(ReadFile(entry.path()));
      }
    } else {
      corpus.push_back(ReadFile(argument));
    }
  }
  if (corpus.empty()) corpus.emplace_back();
  for (const Bytes& input : corpus) Run(input);
  std::mt19937 random(1);
  for (long i = 0; i < runs; ++i) {
    Run(Mutate(corpus[std::uniform_int_distribution<std::size_t>(0, corpus.size() - 1)(random)], corpus, random));
  }
  std::printf("Ran %zu inputs of the corpus and %ld mutations.\n", corpus.size(), runs);
  return 0;
}
