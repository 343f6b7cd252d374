#pragma once
// The brief run of a fuzz target that a normal build makes part of the unit
// tests: every seed of the target's corpus, then pseudo-random mutations of
// them from a fixed starting value, so that a run repeats exactly.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace calvora::fuzz {

struct BriefResult {
    int runs = 0;
    std::string failure;  // empty when every input kept the target's promises
    std::string input;    // the input that failed
};

std::vector<std::string> loadCorpus(const std::string& folder);

// Runs target on the seeds and on `mutations` mutated inputs. An exception
// that leaves the target (a Violation or anything else) is a failure.
BriefResult runBrief(const std::function<void(std::string_view)>& target, const std::vector<std::string>& seeds,
                     int mutations, std::uint64_t start = 0x5EED);

// The input as a C string literal, to paste into a test.
std::string quoted(std::string_view bytes);

}  // namespace calvora::fuzz
