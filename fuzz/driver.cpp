/*
 * Runs a fuzz target over a fixed, repeatable sequence of inputs. runBrief first passes every seed
 * through runOne, then builds each further input by mutating a pool entry chosen with a Random
 * seeded from `start`, and stops at the first input whose run throws. runOne counts every run and
 * records the exception text and the input that caused it. loadCorpus reads the seed files in
 * sorted path order, so the seeds, and with them every mutation drawn from the seeded Random, come
 * out the same on each run. quoted turns a failing input into a literal that can be pasted into a
 * test.
 */
#include "driver.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace calvora::fuzz {

namespace {

// xorshift64*: the same numbers on every machine, unlike the standard
// library's distributions.
class Random {
public:
    // A zero state would stay zero under the shifts, so a zero seed is replaced by 1.
    explicit Random(std::uint64_t seed) : s_(seed ? seed : 1) {}
    std::uint64_t next()
    {
        s_ ^= s_ >> 12;
        s_ ^= s_ << 25;
        s_ ^= s_ >> 27;
        return s_ * 2685821657736338717ull;
    }
    // n == 0 yields 0 instead of dividing by zero.
    std::size_t below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(next() % n); }

private:
    std::uint64_t s_;
};

// Pieces the readers give meaning to.
const char* const kTokens[] = {"\t", "\r\n", "\r", "\n", "\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF", "[", "]", "=",
                               ";", ",", "-", ".", "0", "9", "\"", "\xC3\xA7", "\xC3", "\xE7", "\x80",
                               "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xC0\xAF", "\xF0\x9F\x98\x80", "@", "é",
                               "999999999999999999", "0,005", "1,0000000005", "R$ ", "%", "9999999999999999999999999999999999999999"};

constexpr std::size_t kMaxInput = 4096;

std::string mutate(std::string s, const std::vector<std::string>& seeds, Random& rnd)
{
    // Each mutant gets one to four edits; `at` ranges over 0..size, so insertions can also land at
    // the end.
    const int steps = 1 + static_cast<int>(rnd.below(4));
    for (int k = 0; k < steps; ++k) {
        const std::size_t at = rnd.below(s.size() + 1);
        switch (rnd.below(7)) {
        case 0:  // flip a bit
            if (!s.empty()) s[rnd.below(s.size())] ^= static_cast<char>(1u << rnd.below(8));
            break;
        case 1:  // any byte
            s.insert(at, 1, static_cast<char>(rnd.below(256)));
            break;
        case 2: {  // a meaningful piece
            const std::string token = kTokens[rnd.below(std::size(kTokens))];
            s.insert(at, token);
            break;
        }
        case 3:  // cut a stretch out
            // erase clamps the count to what remains: with 5 bytes, a start of 3 and a count of
            // 10, only the last 2 bytes go.
            if (!s.empty()) s.erase(rnd.below(s.size()), 1 + rnd.below(16));
            break;
        case 4: {  // repeat a stretch
            if (s.empty()) break;
            const std::size_t from = rnd.below(s.size());
            // substr also clamps, so a piece near the end is shorter than asked.
            const std::string piece = s.substr(from, 1 + rnd.below(64));
            for (std::size_t n = 1 + rnd.below(8); n > 0; --n) s.insert(at, piece);
            break;
        }
        case 5: {  // splice another seed in
            const std::string& other = seeds[rnd.below(seeds.size())];
            const std::size_t from = rnd.below(other.size() + 1);
            // `from` may equal other.size(), which splices in an empty piece; the length never
            // runs past the rest of the seed.
            s.insert(at, other.substr(from, rnd.below(other.size() - from + 1)));
            break;
        }
        default:  // end early
            // Because `at` is at most size(), this only shortens the string or leaves it as it is.
            s.resize(at);
            break;
        }
        // The cap is applied after every step, so repeats and splices never leave more than
        // kMaxInput bytes.
        if (s.size() > kMaxInput) s.resize(kMaxInput);
    }
    return s;
}

bool runOne(const std::function<void(std::string_view)>& target, const std::string& input, BriefResult& r)
{
    // The run is counted before the call, so a failing input is included; the unit tests expect
    // seeds plus mutations runs when nothing fails.
    ++r.runs;
    try {
        target(input);
        return true;
    } catch (const std::exception& e) {
        r.failure = e.what();
    } catch (...) {
        r.failure = "an exception of an unknown type";
    }
    r.input = input;
    return false;
}

}  // namespace

std::vector<std::string> loadCorpus(const std::string& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.is_regular_file()) files.push_back(e.path());
    // directory_iterator gives no fixed order; sorting fixes the seed order across machines.
    std::sort(files.begin(), files.end());
    std::vector<std::string> seeds;
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        seeds.push_back(ss.str());
    }
    return seeds;
}

BriefResult runBrief(const std::function<void(std::string_view)>& target, const std::vector<std::string>& seeds,
                     int mutations, std::uint64_t start)
{
    BriefResult r;
    // With no seeds, one empty input keeps the pool non-empty for the indexing and splicing below.
    std::vector<std::string> pool = seeds.empty() ? std::vector<std::string>{std::string()} : seeds;
    for (const std::string& s : pool)
        if (!runOne(target, s, r)) return r;
    Random rnd(start);
    for (int i = 0; i < mutations; ++i) {
        // Each mutant starts from an unmutated pool entry, not from the previous mutant.
        const std::string input = mutate(pool[rnd.below(pool.size())], pool, rnd);
        if (!runOne(target, input, r)) return r;
    }
    return r;
}

std::string quoted(std::string_view bytes)
{
    static const char* const hex = "0123456789ABCDEF";
    std::string out = "\"";
    for (unsigned char c : bytes) {
        if (c >= 32 && c < 127 && c != '"' && c != '\\') {
            out.push_back(static_cast<char>(c));
        } else {
            out += "\\x";
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
            // The literal is closed and reopened after each escape so that a following hex digit
            // is not read into it: bytes 0x01 'A' become "\x01" "A".
            out += "\" \"";
        }
    }
    return out + "\"";
}

}  // namespace calvora::fuzz
