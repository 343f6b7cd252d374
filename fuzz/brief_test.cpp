// Each fuzz target, briefly, as part of the unit tests: the seed corpus and a
// few thousand mutations from a fixed start. Longer runs: see README.md.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "driver.h"
#include "targets.h"

using namespace calvora::fuzz;

namespace {

void brief(const char* corpus, void (*target)(std::string_view), int mutations = 5000)
{
    const std::vector<std::string> seeds = loadCorpus(std::string(CALVORA_FUZZ_CORPUS) + "/" + corpus);
    ASSERT_FALSE(seeds.empty()) << corpus;
    const BriefResult r = runBrief(target, seeds, mutations);
    EXPECT_EQ(r.failure, "") << "input " << quoted(r.input);
    EXPECT_EQ(r.runs, static_cast<int>(seeds.size()) + mutations);
}

// xorshift64*: the same inputs on every run and every machine.
class Random {
public:
    std::uint64_t next()
    {
        s_ ^= s_ >> 12;
        s_ ^= s_ << 25;
        s_ ^= s_ >> 27;
        return s_ * 2685821657736338717ull;
    }
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }

private:
    std::uint64_t s_ = 0xF0F0F0F0F0F0F0F1ull;
};

const char kFormulaAlphabet[] = "0123456789,.eE+-*/()xy \t";

char formulaChar(Random& rnd) { return kFormulaAlphabet[rnd.below(sizeof kFormulaAlphabet - 1)]; }

// A formula as the grammar builds it, numbers of every shape included.
void grammatical(std::string& out, Random& rnd, int depth)
{
    switch (depth > 6 ? rnd.below(3) : rnd.below(7)) {
    case 0: out += rnd.below(2) ? 'x' : 'y'; break;
    case 1:
        for (std::size_t n = 1 + rnd.below(rnd.below(4) ? 4 : 20); n > 0; --n)
            out += static_cast<char>('0' + rnd.below(10));
        if (rnd.below(2)) {
            out += ',';
            for (std::size_t n = rnd.below(12); n > 0; --n) out += static_cast<char>('0' + rnd.below(10));
        }
        if (rnd.below(6) == 0) out += "E" + std::string(rnd.below(2) ? "-" : "") + std::to_string(rnd.below(5000));
        break;
    case 2: out += rnd.below(2) ? '-' : '+'; grammatical(out, rnd, depth + 1); break;
    case 3: out += '('; grammatical(out, rnd, depth + 1); out += ')'; break;
    default:
        grammatical(out, rnd, depth + 1);
        out += "+-*/"[rnd.below(4)];
        grammatical(out, rnd, depth + 1);
    }
}

// Random formulas, each after two bytes that pick x and y: half built by the
// grammar and then perhaps damaged a little, half any run of the characters a
// formula is made of (a few longer than the length bound).
std::vector<std::string> formulaAlphabetInputs(int count)
{
    Random rnd;
    std::vector<std::string> inputs;
    inputs.reserve(count);
    for (int i = 0; i < count; ++i) {
        std::string in{static_cast<char>(rnd.next()), static_cast<char>(rnd.next())};
        if (i % 2 == 0) {
            grammatical(in, rnd, 0);
            for (std::size_t n = rnd.below(4) == 0 ? 1 + rnd.below(3) : 0; n > 0; --n) {
                const std::size_t at = 2 + rnd.below(in.size() - 1);
                if (rnd.below(2) || at == in.size())
                    in.insert(at, 1, formulaChar(rnd));
                else
                    in.erase(at, 1);
            }
        } else {
            const std::size_t length = rnd.below(8) == 0 ? rnd.below(300) : rnd.below(24);
            for (std::size_t k = 0; k < length; ++k) in += formulaChar(rnd);
        }
        inputs.push_back(std::move(in));
    }
    return inputs;
}

}  // namespace

TEST(FuzzBrief, GridFileReader) { brief("grid_file", gridFile, 3000); }
TEST(FuzzBrief, IniFileReader) { brief("ini_file", iniFile); }
TEST(FuzzBrief, TextFileDecoder) { brief("text_file", textFile); }
TEST(FuzzBrief, TermReader) { brief("term", term); }
TEST(FuzzBrief, NumberText) { brief("number_text", numberText); }
TEST(FuzzBrief, TypedValue) { brief("typed_value", typedValue, 20000); }
TEST(FuzzBrief, Formula) { brief("formula", formula, 50000); }

TEST(FuzzBrief, FormulaAlphabet)
{
    const BriefResult r = runBrief(formula, formulaAlphabetInputs(50000), 0);
    EXPECT_EQ(r.failure, "") << "input " << quoted(r.input);
    EXPECT_EQ(r.runs, 50000);
}

TEST(FuzzBrief, FormulaLongRuns)
{
    // Nesting and length far past their bounds, and every depth up to them.
    std::vector<std::string> inputs = {"44" + std::string(10000, '('), "44" + std::string(10000, '-'),
                                       "44" + std::string(10000, '-') + "x", "44" + std::string(10000, '(') + "x",
                                       "44" + std::string(5000, '9'), "44" + std::string(5000, '0') + ",5",
                                       "44" + std::string(256, '9'), "44" + std::string(255, '9') + "*x"};
    for (int k = 0; k <= 300; ++k) {
        inputs.push_back("44" + std::string(k, '(') + "x" + std::string(k, ')'));
        inputs.push_back("44" + std::string(k, '-') + "x");
        inputs.push_back("44" + std::string(k, '(') + "-" + std::string(k, ')'));
    }
    const BriefResult r = runBrief(formula, inputs, 0);
    EXPECT_EQ(r.failure, "") << "input " << quoted(r.input);
    EXPECT_EQ(r.runs, static_cast<int>(inputs.size()));
}

// Input from outside the calculation.
TEST(FuzzBrief, LegalTable) { brief("legal_table", legalTable, 3000); }
TEST(FuzzBrief, Update) { brief("update", update, 3000); }
TEST(FuzzBrief, Paste) { brief("paste", paste, 5000); }
TEST(FuzzBrief, Report) { brief("report", report, 3000); }

// The whole program opens each file over a calculation in hand: few
// inputs, as each one opens, saves and opens again.
TEST(FuzzBrief, CalculationFile) { brief("calc_file", calcFile, 50); }
