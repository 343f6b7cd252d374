// Each fuzz target, briefly, as part of the unit tests: the seed corpus and a
// few thousand mutations from a fixed start. Longer runs: see README.md.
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

}  // namespace

TEST(FuzzBrief, GridFileReader) { brief("grid_file", gridFile, 3000); }
TEST(FuzzBrief, IniFileReader) { brief("ini_file", iniFile); }
TEST(FuzzBrief, TextFileDecoder) { brief("text_file", textFile); }
TEST(FuzzBrief, TermReader) { brief("term", term); }
TEST(FuzzBrief, NumberText) { brief("number_text", numberText); }
