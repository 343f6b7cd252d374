// The legal-table store: the options it hands the lookups, loading and its
// refusals, the shipped tables' properties and real figures. The lookups
// themselves are tested on core, in tests/core/legal_test.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "core/cp1252.h"
#include "core/date.h"
#include "core/errors.h"
#include "core/fileio.h"
#include "core/gridfile.h"
#include "core/numtext.h"
#include "core/text.h"
#include "shell/appfixture.h"
#include "shell/caseform.h"
#include "shell/legaltables.h"

using namespace calvora;

namespace {

// The message of the ComputeError (or other core error) a call throws.
template <typename F>
std::string erro(F f)
{
    // Runs the call and gives back the message of any core::Error it throws, or "(nenhum erro)"
    // when it returns normally; an exception of any other type is not caught here and fails the
    // test that called it.
    try {
        f();
    } catch (const core::Error& e) {
        return e.what();
    }
    // This sentinel lets a test assert that a call answered without refusing, as
    // ACorrectionFactorOutOfRangeStopsTheLookup does for the range that stays within bounds.
    return "(nenhum erro)";
}

bool contains(const std::string& s, const std::string& trecho) { return s.find(trecho) != std::string::npos; }

// A test passes when the expected message is part of any text shown, whichever dialog carries it
// and whatever else was shown beside it.
bool anyContains(const std::vector<std::string>& texts, const std::string& trecho)
{
    for (const auto& t : texts)
        if (contains(t, trecho)) return true;
    return false;
}

}  // namespace

// The program with the small tables of tests/fixtures/tables in its data folder.
class FixtureTables : public AppFixture {
protected:
    // The base SetUp runs first and the fixture tables are copied after it, overwriting files of
    // the same name, so that the program reads the small tables when a test later calls start().
    // The path is built by plain concatenation, so program must already end with a separator.
    void SetUp() override
    {
        AppFixture::SetUp();
        for (const auto& e : std::filesystem::directory_iterator(testutil::fixture("tables")))
            std::filesystem::copy_file(e.path(), program + e.path().filename().string(),
                                       std::filesystem::copy_options::overwrite_existing);
    }
    TForm12& tables() { return Form12(*app); }
    // The correction by the tables of rates (the TR table), whose lookups
    // these tests hold.
    void porTabela() { FormEV(*app).Ctr.setChecked(true); }
    // true checks REPnao and false checks REPsim; each test sets the choice before the lookup
    // whose figure depends on it.
    void competencia(bool repnao)
    {
        if (repnao)
            FormEV(*app).REPnao.setChecked(true);
        else
            FormEV(*app).REPsim.setChecked(true);
    }
};

// ---------------------------------------------------------------- the window's options

// The window hands the lookups its tables and the case window's option,
// and keeps the IRRF deduction for its callers.
TEST_F(FixtureTables, LookupsTakeTheCaseWindowsOptionAndSetTheIrrfDeduction)
{
    start();
    porTabela();
    TForm12& t = tables();
    // "REPnao": the month's own rate; "REPsim": the correction starts in the next month.
    competencia(true);
    // The two choices give different factors over the same range: 1,012047060 with REPnao and
    // 1,007012000 with REPsim. ft with "i" prints nine decimals, as the expected strings show.
    EXPECT_EQ(core::ft("i", t.dvein("01/2024", "01/04/2024")), "1,012047060");
    competencia(false);
    EXPECT_EQ(core::ft("i", t.dvein("01/2024", "01/04/2024")), "1,007012000");

    // fdif keeps the deduction of the bracket found; no bracket (an amount
    // below every band, no amount, a refused month) leaves it zero, whatever
    // the previous call found.
    ASSERT_EQ(t.retornairrf("01/06/2024", "10.000,00"), 27.5L);
    EXPECT_EQ(t.fdif, 896);
    EXPECT_EQ(t.retornairrf("01/06/2024", "-10,00"), 0);
    EXPECT_EQ(t.fdif, 0);
    ASSERT_EQ(t.retornairrf("01/06/2024", "10.000,00"), 27.5L);
    EXPECT_EQ(t.retornairrf("01/06/2024", "0,00"), 0);
    EXPECT_EQ(t.fdif, 0);
    // A non-zero value is planted first so that the zero checked after the refusal comes from the
    // refused call itself and not from an earlier call.
    t.fdif = 123;
    EXPECT_EQ(erro([&] { t.retornairrf("01/01/2023", "3.000,00"); }),
              "A tabela do IRRF (\"irrf2.tab\") não tem o mês 01/2023.");
    EXPECT_EQ(t.fdif, 0);
    // Income received cumulatively, from its own table; zero months count as one.
    EXPECT_EQ(t.retornairrffrb(10, "01/06/2024", "30.000,00"), 15);
    EXPECT_NEAR(static_cast<double>(t.fdif), 381.44, 1e-9);
    EXPECT_EQ(t.retornairrffrb(0, "01/06/2024", "3.000,00"), 15);

    // From the fourth character of "15/06/2024", taking up to ten characters, what is left is the
    // month and year "06/2024".
    EXPECT_EQ(TForm12::unidata("15/06/2024", 4, 10), "06/2024");
}

// ---------------------------------------------------------------- loading

TEST_F(FixtureTables, ChoosingTheCorrectionReplacesTheWholeTable)
{
    start();
    porTabela();
    // With the TR table loaded the grid holds 8 rows, the header included; the Sem correção load
    // shrinks it to 5, the header and four months.
    ASSERT_EQ(tables().Stab1.rowCount(), 8);
    ASSERT_TRUE(tables().carregarSemCorrecao());  // four months, ending 01/2024
    EXPECT_EQ(tables().Stab1.rowCount(), 5);
    // The grid is grown back to 8 rows to see that rows past the new table are blank. If the load
    // only shrank the row count, the TR months would still be there.
    tables().Stab1.setRowCount(8);
    EXPECT_EQ(tables().Stab1.cell(0, 6), "");  // no month of "jt.tab" under it
    EXPECT_EQ(tables().Stab1.cell(1, 6), "");
    tables().Stab1.setRowCount(5);
    // No rates, but the currency change still converts old amounts.
    EXPECT_EQ(tables().dvein("10/2023", "01/04/2024"), 1.0L / 1000);
    ASSERT_TRUE(tables().carregarTabelaTR());
    EXPECT_EQ(tables().Stab1.rowCount(), 8);
    // Reloading the TR table gives back its 8 rows and the same factor the first test got with
    // REPsim, the choice left unset here.
    EXPECT_NEAR(static_cast<double>(tables().dvein("01/2024", "01/04/2024")), 1.007012, 1e-15);
}

TEST_F(FixtureTables, FgtsFactorsAreBuiltFromTheFileReadAgain)
{
    start();
    TForm12& t = tables();
    // The reference is taken before the factors are rebuilt, so the same grid is read again after
    // the file is removed.
    const core::Grid& g = t.Sfgtstodaos;
    t.montafgts("15/06/2024");
    EXPECT_EQ(t.devolvefgtsacum("05/2024", 1), "1,002500000");
    // Without the file the factors are gone and every month is refused.
    std::filesystem::remove(program + "fgtstodos.tab");
    // A second build with fgtstodos.tab gone empties the factor cells. The lookup of 05/2024,
    // which gave 1,0025 before, is then refused with a message that names FGTS.
    t.montafgts("15/06/2024");
    EXPECT_EQ(g.cell(1, 2), "");
    EXPECT_TRUE(contains(erro([&] { t.devolvefgtsacum("05/2024", 1); }), "FGTS"));
}

TEST_F(FixtureTables, NewCalculationReadsTheFilesAgainAndKeepsTablesWhoseFileIsGone)
{
    start();
    // The new salmin.tab has a header and one row, so a correct reload leaves exactly 2 rows and
    // the new amount 9.999,00.
    testutil::writeBytes(program + "salmin.tab", "Data\t\r\n01/01/2024\t9.999,00\t\r\n");
    std::filesystem::remove(program + "inss2.tab");
    app->run([&] { tables().recarregarTabelasDoCalculo(); });
    // Neither the removed inss2.tab nor the rewritten salmin.tab raises a dialog during the
    // reload; the INSS lookup still answers from the rows read at start.
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(tables().devsalmin("06/2024"), "9.999,00");
    EXPECT_EQ(tables().Ssalmin.rowCount(), 2);
    EXPECT_EQ(tables().retornainss("01/06/2024", "1.412,00"), 7.5L);  // as read before
}

TEST_F(AppFixture, AMissingTableIsNamedWhenALookupNeedsIt)
{
    // The files are removed before start(), so they are already missing when the program first
    // loads its tables.
    std::filesystem::remove(program + "inss2.tab");
    std::filesystem::remove(program + "jt.tab");
    App& a = start();
    FormEV(a).Ctr.setChecked(true);  // the lookups of the tables of rates
    EXPECT_TRUE(dialogs.shown.empty());  // a missing file says nothing at start
    // A zero amount gets rate 0 without consulting the table, so no error is raised. A real amount
    // needs the table and is refused with a message naming inss2.tab.
    EXPECT_EQ(Form12(a).retornainss("01/06/2024", "0,00"), 0);
    EXPECT_EQ(erro([&] { Form12(a).retornainss("01/06/2024", "1.000,00"); }),
              "A tabela do INSS não foi carregada: o arquivo \"inss2.tab\" não existe na pasta de dados.");
    EXPECT_TRUE(contains(erro([&] { Form12(a).dvein("01/2024", "01/06/2024"); }), "\"jt.tab\" não existe"));
    // The missing TR table makes carregarTabelaTR answer false. A malformed file makes it throw
    // instead, as ARefusedReloadLeavesNoStaleRows shows.
    EXPECT_FALSE(Form12(a).carregarTabelaTR());
}

TEST_F(AppFixture, UnusableTableFilesAreRefusedNamingFileAndLine)
{
    using namespace std::literals;
    struct Case {
        const char* file;
        std::string_view bytes;
        const char* message;
    };
    // A cell of any length is quoted by its start.
    const std::string longa = "M\tT\t\r\n01/2024\t" + std::string(5000, '7') + "x\t\r\n";
    // Only the first 40 characters of the 5001-character cell are quoted, followed by an ellipsis,
    // so an overlong value cannot flood the message.
    const std::string longaCitada = "O arquivo \"jt.tab\" tem um erro na linha 2: o valor \"" + std::string(40, '7') +
                                    "…\" da coluna 2 não é um número.";
    // The bytes are string_view literals with the sv suffix so that the embedded NUL of the
    // inss2.tab case stays part of the file. Without the suffix the text would end at that byte.
    // The cases cover an empty file, a header alone, a cut row, thousand separators in a rate, a
    // missing month, blank rows, zero and negative divisors, order, an invalid date, an
    // overflowing exponent and a rate of -100.
    const Case cases[] = {
        {"jt.tab", ""sv, "O arquivo \"jt.tab\" está vazio."},
        {"jt.tab", longa, longaCitada.c_str()},
        {"jt.tab", "M\xEAs\tTaxa\t\r\n"sv, "O arquivo \"jt.tab\" não tem nenhuma linha de dados."},
        {"jt.tab", "M\tT\t\r\n01/2024\t0,5\t\r\n02/2024\t"sv,
         "O arquivo \"jt.tab\" tem um erro na linha 3: o valor \"\" da coluna 2 não é um número."},
        {"jt.tab", "M\tT\t\r\n01/2024\t1.000,50\t\r\n"sv,
         "O arquivo \"jt.tab\" tem um erro na linha 2: o valor \"1.000,50\" da coluna 2 não é um número."},
        {"jt.tab", "M\tT\t\r\n01/2024\t0,5\t\r\n03/2024\t0,4\t\r\n"sv,
         "O arquivo \"jt.tab\" tem um erro na linha 3: falta o mês 02/2024 antes de \"03/2024\"."},
        {"jt.tab", "M\tT\t\r\n01/2024\t0,5\t\r\n\r\n02/2024\t0,4\t\r\n"sv,
         "O arquivo \"jt.tab\" tem um erro na linha 3: a linha está em branco."},
        {"jt.tab", "M\tT\tMoeda\tDivisor\t\r\n01/2024\t0,5\tReal\t0\t\r\n"sv,
         "O arquivo \"jt.tab\" tem um erro na linha 2: o divisor da coluna 4 é zero."},
        {"inss2.tab", "20240101\t7,5\tabc\t14\t999999999999999999\t\r\n"sv,
         "O arquivo \"inss2.tab\" tem um erro na linha 1: o valor \"abc\" da coluna 3 não é um número."},
        {"inss2.tab", "20240101\t7,5\t1.412,00\t9\t2.666,68\t\r\n"sv,
         "O arquivo \"inss2.tab\" tem um erro na linha 1: falta a última faixa, com o limite 999999999999999999."},
        {"inss2.tab", "20230101\t7,5\t1.302,00\t14\t999999999999999999\t\r\n20240101\t7,5\t1.412,00\t14\t"
                      "999999999999999999\t\r\n"sv,
         "O arquivo \"inss2.tab\" tem um erro na linha 2: \"20240101\" está fora de ordem."},
        {"irrf2.tab", "20240201\t0\t0,00\t2.259,20\t0,00\t7,5\t2.259,20\t\r\n"sv,
         "O arquivo \"irrf2.tab\" tem um erro na linha 1: o valor \"\" da coluna 8 não é um número."},
        {"salmin.tab", "Data\tValor\t\r\n01/01/2024\t1.412,00\t\r\n\t\r\n01/01/2025\t1.518,00\t\r\n"sv,
         "O arquivo \"salmin.tab\" tem um erro na linha 3: a linha está em branco."},
        {"salmin.tab", "Data\tValor\t\r\n31/02/2024\t1.412,00\t\r\n"sv,
         "O arquivo \"salmin.tab\" tem um erro na linha 2: \"31/02/2024\" não é uma data válida."},
        {"Sipcae.tab", "M\tT\t\r\n01/2024\tn/d\t\r\n"sv,
         "O arquivo \"Sipcae.tab\" tem um erro na linha 2: o valor \"n/d\" da coluna 2 não é um número."},
        {"fgtstodos.tab", "M\t3\t6\t\r\n01/2024\t0,002\t\t\r\n"sv,
         "O arquivo \"fgtstodos.tab\" tem um erro na linha 2: o valor \"\" da coluna 3 não é um número."},
        {"inss2.tab", "20240101\t7,5\t1.412,00\x00\t\r\n"sv, "não é um arquivo de texto"},
        // Rates and divisors that would take the factor out of range or
        // turn its sign.
        {"jt.tab", "M\tT\t\r\n01/2024\t8888E8880\t\r\n"sv,
         "O arquivo \"jt.tab\" tem um erro na linha 2: o valor \"8888E8880\" da coluna 2 não é um número."},
        {"Sinpc.tab", "M\tT\t\r\n01/2024\t0,5\t\r\n02/2024\t-100\t\r\n"sv,
         "O arquivo \"Sinpc.tab\" tem um erro na linha 3: a taxa da coluna 2 não é maior que -100."},
        {"jt.tab", "M\tT\tMoeda\tDivisor\t\r\n01/2024\t0,5\tReal\t-1000\t\r\n"sv,
         "O arquivo \"jt.tab\" tem um erro na linha 2: o divisor da coluna 4 é negativo."},
    };
    // For each case the program is torn down and its dialogs are cleared, the broken file is
    // written, and the program is started and reloaded. The shipped file is then copied back, so
    // each case meets only its own broken table.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.message);
        app.reset();
        dialogs.shown.clear();
        testutil::writeBytes(program + c.file, std::string(c.bytes));
        App& a = start();
        a.run([&] { Form12(a).recarregarTabelasDoCalculo(); });
        EXPECT_TRUE(anyContains(dialogs.texts(), c.message)) << testing::PrintToString(dialogs.texts());
        std::filesystem::copy_file(std::string(CALVORA_DATA) + "/" + c.file, program + c.file,
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

// Rates each within range may compound past what the computation holds: the
// lookup stops, naming the table and the month, instead of answering.
TEST_F(AppFixture, ACorrectionFactorOutOfRangeStopsTheLookup)
{
    // Each rate is 10 to the power 3000, one followed by 3000 zeros. Alone it loads without any
    // dialog, as checked below; it is the product of two such rates that overflows.
    const std::string enorme = "1" + std::string(3000, '0');
    testutil::writeBytes(program + "jt.tab", "M\tT\t\r\n01/2024\t0\t\r\n02/2024\t" + enorme + "\t\r\n03/2024\t" +
                                                 enorme + "\t\r\n04/2024\t0\t\r\n");
    App& a = start();
    FormEV(a).Ctr.setChecked(true);  // the lookups of the tables of rates
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(erro([&] { Form12(a).dvein("02/2024", "04/2024"); }), "(nenhum erro)");
    const std::string mensagem = "A tabela de correção monetária (\"jt.tab\") leva o fator de correção além do que o "
                                 "cálculo comporta no mês 02/2024 (linha 3).";
    EXPECT_EQ(erro([&] { Form12(a).dvein("01/2024", "04/2024"); }), mensagem);
    // The callable returned by fatoresDeCorrecao refuses with the same message as dvein, so both
    // paths keep the range check.
    EXPECT_EQ(erro([&] { Form12(a).fatoresDeCorrecao()("01/2024", "04/2024"); }), mensagem);
}

TEST_F(FixtureTables, BlankLinesAtTheEndOfATableAreNotRows)
{
    start();
    porTabela();
    const std::string jt = testutil::readBytes(program + "jt.tab");
    const std::string inss = testutil::readBytes(program + "inss2.tab");
    // Extra line ends are appended to three tables, two empty lines in the salmin.tab case. None
    // of them may become a row or raise a dialog, so the row counts below stay those of the
    // fixtures.
    testutil::writeBytes(program + "jt.tab", jt + "\r\n");
    testutil::writeBytes(program + "inss2.tab", inss + "\t\r\n\r\n");
    testutil::writeBytes(program + "salmin.tab", "Data\tValor\t\r\n01/01/2024\t1.412,00\t\r\n\r\n\r\n");
    app->run([&] { tables().recarregarTabelasDoCalculo(); });
    EXPECT_TRUE(dialogs.shown.empty()) << testing::PrintToString(dialogs.texts());
    EXPECT_EQ(tables().Stab1.rowCount(), 8);
    EXPECT_EQ(tables().Ssalmin.rowCount(), 2);
    EXPECT_EQ(tables().Sinss.rowCount(), 2);
    // The last month stays the table's last: a later end counts as it.
    EXPECT_EQ(tables().dvein("01/2024", "01/09/2024"), tables().dvein("01/2024", "01/04/2024"));
    EXPECT_EQ(tables().devsalmin("06/2024"), "1.412,00");
}

TEST_F(FixtureTables, ARefusedReloadLeavesNoStaleRows)
{
    start();
    porTabela();
    // "zero" is not a number, so the reload refuses jt.tab with exactly one dialog. Only the
    // header row is left, and none of the TR months loaded at start remain.
    testutil::writeBytes(program + "jt.tab", "M\tT\t\r\n01/2024\tzero\t\r\n");
    app->run([&] { tables().recarregarTabelasDoCalculo(); });
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(tables().Stab1.rowCount(), 1);
    const std::string e = erro([&] { tables().dvein("01/2024", "01/04/2024"); });
    EXPECT_TRUE(contains(e, "A tabela de correção monetária não foi carregada.")) << e;
    // The later lookup repeats why the table is missing, including the line of the refused file,
    // and does not answer from old rows.
    EXPECT_TRUE(contains(e, "linha 2")) << e;
    // The case window's choice reports the problem to its command.
    EXPECT_THROW(tables().carregarTabelaTR(), core::FileFormatError);
}

// ---------------------------------------------------------------- the shipped tables

namespace {

// Reads a table from the data folder the program ships with, not from the test's program folder,
// and returns it as a grid.
core::Grid shipped(const std::string& name)
{
    core::Grid g(1, 1, 0, 0);
    core::LFFexact(std::string(CALVORA_DATA) + "/" + name, g);
    return g;
}

// Turns "mm/yyyy" into a count of months so that consecutive months differ by one, across December
// too. For example "12/1990" gives 1990×12+11 = 23891 and "01/1991" gives 1991×12+0 = 23892.
int month(const std::string& key)
{
    EXPECT_EQ(key.size(), 7u) << key;
    return std::stoi(key.substr(3, 4)) * 12 + std::stoi(key.substr(0, 2)) - 1;
}

// The text is still parsed when cck rejects it; the EXPECT records the failure and the test goes
// on.
long double number(const std::string& s)
{
    EXPECT_TRUE(core::cck(s)) << "\"" << s << "\"";
    return core::RP(s);
}

const char* const kShipped[] = {"jt.tab",    "Sem correção.tab", "Sinpc.tab",     "Sipcae.tab",
                                "inss2.tab", "irrf2.tab",        "irrffrb.tab",   "salmin.tab",
                                "urv.tab",   "selic.tab",        "fgtstodos.tab", "sgdes.tab",
                                "irrfreducao.tab", "JFpelk.tab",     "JFpelkfp.tab"};

}  // namespace

TEST(ShippedTables, AreGridFilesInWindows1252WithCrLf)
{
    for (const char* name : kShipped) {
        SCOPED_TRACE(name);
        const std::string bytes = testutil::readBytes(std::string(CALVORA_DATA) + "/" + name);
        ASSERT_FALSE(bytes.empty());
        // Only printable bytes, TAB, CR and LF may appear.
        for (unsigned char b : bytes) EXPECT_TRUE(b >= 0x20 || b == '\t' || b == '\r' || b == '\n') << int(b);
        // Single-byte accents, no UTF-8 sequences.
        EXPECT_EQ(bytes.find("\xC3"), std::string::npos);
        std::size_t start = 0;
        int line = 1;
        // Splits the file on CR LF. A final line without CR LF stops the loop for that file with a
        // failure naming the line.
        while (start < bytes.size()) {
            const auto end = bytes.find("\r\n", start);
            ASSERT_NE(end, std::string::npos) << "line " << line << " without CR LF";
            const std::string l = bytes.substr(start, end - start);
            EXPECT_EQ(l.find_first_of("\r\n"), std::string::npos) << "line " << line;
            // Each line, headers included, ends with a TAB.
            EXPECT_TRUE(!l.empty() && l.back() == '\t') << "line " << line;  // every cell followed by a TAB
            start = end + 2;
            ++line;
        }
    }
}

TEST(ShippedTables, CorrectionTablesHoldEveryMonthInTheSameRows)
{
    const core::Grid jt = shipped("jt.tab"), sem = shipped("Sem correção.tab");
    const core::Grid inpc = shipped("Sinpc.tab"), ipcae = shipped("Sipcae.tab");
    // INPC and IPCA-E must have as many rows as jt.tab, since the loop below compares them row by
    // row with it.
    ASSERT_GT(jt.rowCount(), 400);
    EXPECT_EQ(jt.cell(0, 0), "Mês");  // read back from windows-1252
    EXPECT_EQ(jt.cell(0, 1), "02/1991");
    for (const core::Grid* g : {&inpc, &ipcae}) ASSERT_EQ(g->rowCount(), jt.rowCount());
    // "Sem correção" fixes every month by rule: it runs past the published
    // TR to the end of 2030, every month 0, in reais.
    ASSERT_GT(sem.rowCount(), jt.rowCount());
    EXPECT_EQ(sem.cell(0, sem.rowCount() - 1), "12/2030");
    // The rows Sem correção has past jt.tab's end must be consecutive months, each with rate "0",
    // the last currency of jt.tab and no divisor.
    for (int r = jt.rowCount(); r < sem.rowCount(); ++r) {
        EXPECT_EQ(month(sem.cell(0, r)), month(sem.cell(0, r - 1)) + 1) << "row " << r;
        EXPECT_EQ(sem.cell(1, r), "0");
        EXPECT_EQ(sem.cell(2, r), jt.cell(2, jt.rowCount() - 1));
        EXPECT_EQ(sem.cell(3, r), "");
    }
    for (int r = 1; r < jt.rowCount(); ++r) {
        if (r > 1) {
            EXPECT_EQ(month(jt.cell(0, r)), month(jt.cell(0, r - 1)) + 1) << "row " << r;
        }
        for (const core::Grid* g : {&sem, &inpc, &ipcae}) {
            EXPECT_EQ(g->cell(0, r), jt.cell(0, r));
            EXPECT_EQ(g->cell(2, r), jt.cell(2, r));
            EXPECT_EQ(g->cell(3, r), jt.cell(3, r));
        }
        long double v = 0;
        EXPECT_TRUE(TForm12::lerTaxa(jt.cell(1, r), v)) << "jt.tab row " << r;
        EXPECT_TRUE(TForm12::lerTaxa(sem.cell(1, r), v) && v == 0) << "row " << r;
        // A divisor may appear only in the two months of the currency changes.
        const std::string& divisor = jt.cell(3, r);
        if (jt.cell(0, r) == "08/1993")
            EXPECT_EQ(divisor, "1000");
        else if (jt.cell(0, r) == "07/1994")
            EXPECT_EQ(divisor, "2750");
        else
            EXPECT_EQ(divisor, "") << jt.cell(0, r);
    }
    // The indexes: no month missing between their first and newest figures.
    for (const core::Grid* g : {&inpc, &ipcae}) {
        // The first and last rows that hold an index figure, so that blank months before the first
        // figure or after the newest are allowed and any gap between them is not.
        int first = 0, last = 0;
        for (int r = 1; r < g->rowCount(); ++r) {
            if (g->cell(1, r).empty()) continue;
            if (!first) first = r;
            last = r;
        }
        for (int r = first; r <= last; ++r) {
            long double v = 0;
            EXPECT_TRUE(TForm12::lerTaxa(g->cell(1, r), v)) << g->cell(0, r);
        }
    }
    EXPECT_EQ(inpc.cell(1, 1), "20,20");   // 02/1991
    EXPECT_EQ(ipcae.cell(1, 12), "25,60"); // 01/1992, the first IPCA-E month
}

TEST(ShippedTables, InssBracketsEndWithTheCeilingMarker)
{
    const core::Grid g = shipped("inss2.tab");
    ASSERT_GT(g.rowCount(), 40);
    // Rows run newest first, so the last row is the oldest table.
    EXPECT_EQ(g.cell(0, g.rowCount() - 1), "19950101");
    for (int r = 0; r < g.rowCount(); ++r) {
        SCOPED_TRACE(g.cell(0, r));
        core::Date d;
        ASSERT_TRUE(core::Date::tryFromYMD(std::stoi(g.cell(0, r).substr(0, 4)), std::stoi(g.cell(0, r).substr(4, 2)),
                                           std::stoi(g.cell(0, r).substr(6, 2)), d));
        if (r > 0) {
            EXPECT_LT(std::stoi(g.cell(0, r)), std::stoi(g.cell(0, r - 1)));  // newest first
        }
        long double previous = 0;
        int c = 1;
        // From column 1 the cells come in pairs of rate and limit. Limits must rise, and the walk
        // stops at the ceiling marker or at the first empty limit.
        for (; c + 1 < g.colCount() && !g.cell(c + 1, r).empty(); c += 2) {
            const long double limit = number(g.cell(c + 1, r));
            EXPECT_GT(limit, previous);
            number(g.cell(c, r));
            previous = limit;
            if (limit >= 999999999999999999.0L) break;
        }
        // Whichever way the walk stopped, the limit cell it reached must hold the marker. c of at
        // least 5 means at least three pairs.
        ASSERT_EQ(g.cell(c + 1, r), "999999999999999999");
        EXPECT_GE(c, 5);
        EXPECT_EQ(g.cell(c, r), g.cell(c - 2, r));  // above the ceiling: the top rate
        // No cell follows the marker.
        for (int k = c + 2; k < g.colCount(); ++k) EXPECT_EQ(g.cell(k, r), "");
    }
}

TEST(ShippedTables, IrrfBracketsTouch)
{
    const core::Grid monthly = shipped("irrf2.tab"), rra = shipped("irrffrb.tab");
    for (const core::Grid* g : {&monthly, &rra}) {
        for (int r = 0; r < g->rowCount(); ++r) {
            SCOPED_TRACE(g->cell(0, r));
            if (r > 0) {
                EXPECT_LT(std::stoi(g->cell(0, r)), std::stoi(g->cell(0, r - 1)));
            }
            // Column 2, the lower bound of the first band, is 0,00 in every row.
            EXPECT_EQ(g->cell(2, r), "0,00");
            int c = 1;
            // From column 1 the cells come in groups of four; the second and third are the lower
            // and upper bounds of a band, and each lower bound equals the upper bound of the band
            // before.
            for (; c + 3 < g->colCount() && !g->cell(c, r).empty(); c += 4) {
                EXPECT_LT(number(g->cell(c + 1, r)), number(g->cell(c + 2, r)));
                if (c > 1) {
                    EXPECT_EQ(g->cell(c + 1, r), g->cell(c - 2, r));  // lower = previous upper
                }
                number(g->cell(c, r));
                number(g->cell(c + 3, r));
            }
            // After the walk, c-2 is the upper bound of the last band, which must be at least
            // 999999999999 so that the top band is open.
            EXPECT_GE(number(g->cell(c - 2, r)), 999999999999.0L);  // the top band is open
        }
    }
    // The cumulative-income table repeats the monthly brackets from 2010 on.
    ASSERT_LE(rra.rowCount(), monthly.rowCount());
    EXPECT_EQ(rra.cell(0, rra.rowCount() - 1), "20100101");
    for (int r = 0; r < rra.rowCount(); ++r)
        for (int c = 0; c < rra.colCount(); ++c) EXPECT_EQ(rra.cell(c, r), monthly.cell(c, r));
}

TEST(ShippedTables, OtherTablesKeepTheirOrderAndBands)
{
    const core::Grid salmin = shipped("salmin.tab");
    for (int r = 1; r < salmin.rowCount(); ++r) {
        const core::Date d = core::StrToDate(salmin.cell(0, r));
        if (r > 1) {
            EXPECT_GT(d, core::StrToDate(salmin.cell(0, r - 1)));
        }
        // This month has no amount in money, only the URV figure in column 2. Every other month
        // has an amount and no URV figure.
        if (salmin.cell(0, r) == "01/03/1994") {  // fixed in URV: no amount in money
            EXPECT_EQ(salmin.cell(1, r), "");
            EXPECT_EQ(salmin.cell(2, r), "64,79");
        } else {
            EXPECT_GT(number(salmin.cell(1, r)), 0) << salmin.cell(0, r);
            EXPECT_EQ(salmin.cell(2, r), "") << salmin.cell(0, r);
        }
    }
    const core::Grid sg = shipped("sgdes.tab");
    for (int r = 1; r < sg.rowCount(); ++r) {
        if (r > 1) {
            EXPECT_LT(month(sg.cell(0, r)), month(sg.cell(0, r - 1)));  // newest first
        }
        // Columns 3 and 8 repeat columns 1 and 4, so the bands touch.
        EXPECT_EQ(sg.cell(3, r), sg.cell(1, r));  // bands touching
        EXPECT_EQ(sg.cell(8, r), sg.cell(4, r));
        for (int c = 1; c <= 9; ++c) number(sg.cell(c, r));
    }
    const core::Grid selic = shipped("selic.tab");
    for (int r = 1; r < selic.rowCount(); ++r) {
        if (r > 1) {
            EXPECT_EQ(month(selic.cell(0, r)), month(selic.cell(0, r - 1)) + 1);
        }
        const std::string& m = selic.cell(0, r);
        // Apart from these three months, every SELIC month holds a number.
        if (m == "03/1986" || m == "04/1986" || m == "05/1986")
            EXPECT_EQ(selic.cell(1, r), "");  // the known gap of the figures
        else
            number(selic.cell(1, r));
    }
    const core::Grid fgts = shipped("fgtstodos.tab"), jt = shipped("jt.tab");
    ASSERT_EQ(fgts.rowCount(), jt.rowCount());
    for (int r = 1; r < fgts.rowCount(); ++r) {
        EXPECT_EQ(fgts.cell(0, r), jt.cell(0, r));
        // Column 2 of each FGTS month must be larger than column 1.
        EXPECT_GT(number(fgts.cell(2, r)), number(fgts.cell(1, r)));
    }
    const core::Grid urv = shipped("urv.tab");
    // A header and the days 1 to 31. Column m-2 holds month m of 1994, March to June, and a day
    // that does not exist in that month is blank.
    ASSERT_EQ(urv.rowCount(), 32);
    for (int d = 1; d <= 31; ++d) {
        EXPECT_EQ(urv.cell(0, d), std::to_string(d));
        for (int m = 3; m <= 6; ++m) {
            core::Date day;
            if (!core::Date::tryFromYMD(1994, m, d, day)) {
                EXPECT_EQ(urv.cell(m - 2, d), "");
            }
            if (!urv.cell(m - 2, d).empty()) {
                EXPECT_GT(number(urv.cell(m - 2, d)), 600);
            }
        }
    }
}

// ---------------------------------------------------------------- real figures

TEST_F(AppFixture, ShippedTablesLoadAndGiveThePublishedFigures)
{
    App& a = start();
    FormEV(a).Ctr.setChecked(true);  // the lookups of the tables of rates
    EXPECT_TRUE(dialogs.shown.empty()) << testing::PrintToString(dialogs.texts());
    TForm12& t = Form12(a);
    // The unemployment-insurance table is loaded here because its grid is read at the end of this
    // test.
    ASSERT_TRUE(t.carregarSeguroDesemprego());
    EXPECT_TRUE(t.carregarSemCorrecao());
    EXPECT_TRUE(t.carregarTabelaTR());

    EXPECT_EQ(t.devsalmin("15/06/2024"), "1.412,00");
    EXPECT_EQ(t.devsalmin("06/2024"), "1.412,00");
    EXPECT_EQ(t.devsalmin("12/2023"), "1.320,00");
    EXPECT_EQ(t.devsalmin("02/1994"), "42.829,00");
    EXPECT_TRUE(contains(erro([&] { t.devsalmin("04/1994"); }), "04/1994 foi fixado em URV"));
    EXPECT_EQ(t.devsalmin("07/1994"), "64,79");

    // INSS in 2024: bands up to 1.412,00 / 2.666,68 / 4.000,03 / 7.786,02.
    EXPECT_EQ(core::ft("r", t.teto("01/06/2024", "10.000,00")), "7.786,02");
    EXPECT_EQ(t.retornainss("01/06/2024", "1.412,00"), 7.5L);
    // One cent above the 2.666,68 limit already falls in the 12 % band.
    EXPECT_EQ(t.retornainss("01/06/2024", "2.666,69"), 12);
    EXPECT_EQ(t.retornainss("01/06/2024", "7.786,02"), 14);

    // IRRF from 02/2024.
    const struct {
        const char* valor;
        long double taxa;
        const char* deducao;
    } irrf[] = {{"2.259,20", 0, "0,00"},
                {"2.259,21", 7.5L, "169,44"},
                {"2.826,66", 15, "381,44"},
                {"3.751,06", 22.5L, "662,77"},
                {"4.664,69", 27.5L, "896,00"}};
    // Each amount is the first cent of its band; the rate and the deduction left in fdif must both
    // change right there.
    for (const auto& c : irrf) {
        EXPECT_EQ(t.retornairrf("01/06/2024", c.valor), c.taxa) << c.valor;
        EXPECT_EQ(core::ft("r", t.fdif), c.deducao) << c.valor;
    }
    EXPECT_EQ(t.retornairrf("01/01/2024", "2.112,01"), 7.5L);  // the 05/2023 table until 01/2024

    // Currency changes: ÷1000 in 08/1993 and ÷2750 in 07/1994 (TR of
    // 07/1993 30,37 %, 08/1993 33,34 %, 06/1994 46,88 %, 07/1994 5,0262 %),
    // in both ways of starting the correction.
    const struct {
        bool repnao;
        const char* ini;
        const char* fim;
        double factor;
    } trocas[] = {
        {true, "07/1993", "01/09/1993", 0.00173835358},      // 1,3037 × 1,3334 ÷ 1000
        {true, "06/1994", "01/08/1994", 0.000560954482036},  // 1,4688 × 1,050262 ÷ 2750
        {false, "07/1993", "01/09/1993", 0.0013334},          // 1,3334 ÷ 1000
        {false, "07/1993", "01/08/1993", 0.001},              // 1 ÷ 1000
        {false, "06/1994", "01/08/1994", 0.000381913454545},  // 1,050262 ÷ 2750
        {false, "06/1994", "01/07/1994", 0.000363636363636},  // 1 ÷ 2750
    };
    // Each case sets its own choice before the lookup, so the order of the cases does not matter.
    for (const auto& c : trocas) {
        (c.repnao ? FormEV(a).REPnao : FormEV(a).REPsim).setChecked(true);
        EXPECT_NEAR(static_cast<double>(t.dvein(c.ini, c.fim)), c.factor, 1e-14)
            << c.ini << " -> " << c.fim << (c.repnao ? " (competência)" : "");
    }
    FormEV(a).REPsim.setChecked(true);
    // With REPsim the correction starts in the month after 12/1990, which is 01/1991. jt.tab
    // starts at 02/1991, so the lookup is refused and names 01/1991.
    EXPECT_EQ(erro([&] { t.dvein("12/1990", "01/06/2024"); }),
              "A tabela de correção monetária (\"jt.tab\") não tem o mês 01/1991.");
    const long double f = t.dvein("01/1991", "01/06/2024");  // the whole table from its first month
    EXPECT_GT(f, 0);
    EXPECT_LT(f, 1);  // two cuts of zeros outweigh the TR

    // URV: the days the figures give; any other day is refused.
    EXPECT_EQ(t.devolveurv(1, 3), 647.5L);
    EXPECT_EQ(t.devolveurv(30, 6), 2750);
    EXPECT_EQ(erro([&] { t.devolveurv(2, 4); }), "A tabela da URV (\"urv.tab\") não tem o dia 02/04/1994.");
    // A day that does not exist gets its own message, different from a day missing from the table.
    EXPECT_EQ(erro([&] { t.devolveurv(31, 4); }), "O dia 31/04/1994 não existe.");

    t.montafgts("15/06/2024");
    // The factor of the month the build is dated in is 1, and an earlier month already has a
    // different factor.
    EXPECT_EQ(t.devolvefgtsacum("06/2024", 1), "1,000000000");
    EXPECT_NE(t.devolvefgtsacum("05/2024", 1), "1,000000000");
    EXPECT_EQ(t.Ssegdes.cell(1, 3), "2.041,39");  // 01/2024, first band
}
