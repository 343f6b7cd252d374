// The report assembly: the section table checked against the program and
// the default incidence table, the choice of sections as a table of cases
// over a reader of plain values, and both files of a small case assembled
// by the whole program and compared byte for byte with golden files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/cp1252.h"
#include "core/errors.h"
#include "core/fileio.h"
#include "core/text.h"
#include "report/assembly.h"
#include "report/report_sections.h"
#include "report/reportwindows.h"
#include "shell/appfixture.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "shell/scratch.h"
#include "taxes/incidence.h"

using namespace calvora;

namespace {

// Collects every section of the report table, block by block and in each block in listed order.
// The numbering tests depend on that order, because they compare the sequence of numbers across
// block boundaries.
std::vector<const Secao*> todas()
{
    std::vector<const Secao*> out;
    for (const Bloco& b : blocosDoRelatorio())
        for (const Secao& s : b.secoes) out.push_back(&s);
    return out;
}

// Builds a grid filled by buildDefaultIncidenceTable. The tests below treat row 0 as the header
// and read each row's title from column 0.
core::Grid incidenciasPadrao()
{
    core::Grid g(7, 83, 1, 1);
    buildDefaultIncidenceTable(g);
    return g;
}

}  // namespace

// Item sections carry a numbering of their own, separate from the numbered sections. The numbered
// sections must run exactly 1, 2, …, 164 in table order. The item sections must be exactly 14 to
// 24, which overlaps that range without clashing.
TEST(SectionTable, SectionsAreNumberedOneTo164InOrderAndItemsSitInBlockTen)
{
    std::vector<int> numeros, itens;
    // Each section goes to one list or the other by its writer, so an item numbered 14 is never
    // mistaken for the numbered section 14.
    for (const Secao* s : todas()) (s->escritor == Escritor::Item ? itens : numeros).push_back(s->numero);
    std::vector<int> esperado(164);
    for (int i = 0; i < 164; ++i) esperado[i] = i + 1;
    EXPECT_EQ(numeros, esperado);
    EXPECT_EQ(itens, (std::vector<int>{14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}));
    // "SOMA (...)" stands between the items 23 and 24.
    const std::vector<Secao>& b10 = blocosDoRelatorio().at(9).secoes;
    // Block ten holds the eleven items 14 to 24 and the one sum section between its last two
    // items.
    ASSERT_EQ(b10.size(), 12u);
    // Index 10 is the numbered section 26, and index 11 is item 24. This is the order the existing
    // comment above describes.
    EXPECT_EQ(b10[10].numero, 26);
    EXPECT_EQ(b10[11].numero, 24);
    // Pins the block count, so a block added or dropped fails here before it shifts any numbering.
    EXPECT_EQ(blocosDoRelatorio().size(), 24u);
}

// Every component name the table refers to must name a window that App::creationOrder lists. This
// applies to names in the sections' fields and to names in checked or unchecked conditions.
TEST(SectionTable, EveryNameIsAWindowOfTheProgram)
{
    const std::vector<std::string>& janelas = App::creationOrder();
    // For "Form.Component" the part before the first dot is checked. A name with no dot has find
    // return npos, so substr keeps the whole name as the window.
    auto conferir = [&](std::string_view nome) {
        // An empty field means the section has no such reference, and there is nothing to check.
        if (nome.empty()) return;
        const std::string janela(nome.substr(0, nome.find('.')));
        EXPECT_NE(std::find(janelas.begin(), janelas.end(), janela), janelas.end()) << nome;
    };
    for (const Bloco& b : blocosDoRelatorio()) {
        // Only checked and unchecked conditions carry a component name. Annex conditions carry an
        // incidence-table title, and item conditions carry a number.
        for (const Condicao& c : b.condicao)
            if (c.tipo == Condicao::Tipo::Marcado || c.tipo == Condicao::Tipo::Desmarcado) conferir(c.nome);
        for (const Secao& s : b.secoes) {
            // All six name-bearing fields of a section go through the same check; empty ones are
            // skipped inside conferir.
            for (std::string_view n : {s.grade, s.zerado, s.origem, s.janela, s.reflexos, s.exibir}) conferir(n);
            for (const Condicao& c : s.condicoes)
                if (c.tipo == Condicao::Tipo::Marcado || c.tipo == Condicao::Tipo::Desmarcado) conferir(c.nome);
        }
    }
}

// Every annex gate's title should be a row of the default incidence table. The exceptions are the
// titles listed here and a single naming pattern, both checked below.
TEST(SectionTable, GatedTitlesAreRowsOfTheDefaultIncidenceTable)
{
    // The default table has no row for these: their sections never print
    // until the user's table has one. Any other gate title missing from it
    // is a mistyped title that would silently remove a section.
    const std::set<std::string> semLinha = {
        "Interjornada",
        "Reflexo da Interjornada nos DSRs",
        "Reflexo da Interjornada nas demais verbas",
        "Reflexo das Comissões no Adicional Noturno",
        "Reflexo das Comissões nos DSRs do Adicional Noturno",
        "Reflexo da Insalubridade no Adicional Noturno",
        "Reflexo da Insalubridade nos DSRs do Adicional Noturno",
        "Reflexo da Periculosidade no Adicional Noturno",
        "Reflexo da Periculosidade nos DSRs do Adicional Noturno",
    };
    // The default table is built once and shared by every gate in the loop.
    const core::Grid inc = incidenciasPadrao();
    std::set<std::string> ausentes;
    int gates = 0;
    for (const Secao* s : todas())
        for (const Condicao& c : s->condicoes) {
            // Only annex gates name an incidence row. Every other condition type is skipped and
            // does not count toward gates.
            if (c.tipo != Condicao::Tipo::Anexo) continue;
            ++gates;
            // An annex gate may only read the "Visualizar Anexo" column or the "Somar ao Resumo"
            // column, named by the two constants.
            EXPECT_TRUE(c.numero == kVisualizarAnexo || c.numero == kSomarAoResumo) << c.nome;
            bool achou = false;
            // Titles match case-insensitively, as the gate does, and rows start at 1 to skip the
            // header. The loop keeps going after a match, but the || stops further comparisons.
            for (int r = 1; r < inc.rowCount(); ++r) achou = achou || core::sameTextNoCase(inc.cell(0, r), c.nome);
            // Absent titles are collected rather than failed at once, so the pattern check below
            // can judge each one.
            if (!achou) ausentes.insert(std::string(c.nome));
        }
    // This keeps the test from passing with nothing checked if the conditions stop carrying annex
    // gates.
    EXPECT_GT(gates, 100);
    // The premiums' and commissions' reflections on the three other
    // interval claims are absent as well, all of one pattern.
    for (const std::string& t : ausentes) {
        if (semLinha.count(t)) continue;
        const bool intervalo = t.find("Intrajornada") != std::string::npos ||
                               t.find("Horas In Itinere") != std::string::npos ||
                               t.find("Interjornada") != std::string::npos ||
                               t.find("Sobreaviso") != std::string::npos;
        const bool reflexoDePremio = core::startsWith(t, "Reflexo das Comissões n") ||
                                     core::startsWith(t, "Reflexo da Insalubridade n") ||
                                     core::startsWith(t, "Reflexo da Periculosidade n");
        EXPECT_TRUE(intervalo && reflexoDePremio) << "gate title not in the default incidence table: " << t;
    }
    // Checked the other way: these are rows of the default table.
    for (const char* t : {"Reflexo do Adicional Noturno nos DSRs", "Horas In Itinere", "Sobreaviso", "Comissões",
                          "Reflexo da Insalubridade nas Horas Extras", "Intrajornada"})
        EXPECT_EQ(ausentes.count(t), 0u) << t;
}

// Exercises veranexo on a four-row table whose row 0 is the header.
TEST(SectionTable, AnnexGate)
{
    core::Grid inc(7, 4, 1, 1);
    // Rows 1 and 2 hold the same title in different case with opposite answers in column 6. Row 3
    // has a lowercase "sim" in column 4 and "Sim " with a trailing space in column 6.
    const std::vector<std::vector<std::string>> linhas = {{"Título", "", "", "", "", "", "Visualizar Anexo"},
                                                          {"Comissões", "", "", "", "Sim", "", "Não"},
                                                          {"comissões", "", "", "", "Sim", "", "Sim"},
                                                          {"Horas Extras", "", "", "", "sim", "", "Sim "}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 7; ++c) inc.setCell(c, r, linhas[r][c]);
    struct Caso {
        const char* titulo;
        int coluna;
        bool esperado;
    };
    // Each case is a title, the column read and the expected answer. Column 9 lies beyond the
    // table's 7 columns, and "Vale Transporte" has no row, so both answer false.
    const Caso casos[] = {
        {"Comissões", 6, false},  // the first row of the title decides
        {"COMISSÕES", 4, true},   // case ignored, accents too
        {"Horas Extras", 4, false},
        {"Horas Extras", 6, false},  // exactly "Sim"
        {"Vale Transporte", 6, false},
        {"Comissões", 9, false},
    };
    // The title and column go into the failure message, since two cases share a title.
    for (const Caso& c : casos) EXPECT_EQ(veranexo(inc, c.titulo, c.coluna), c.esperado) << c.titulo << c.coluna;
}

namespace {

// A case as plain values: the boxes checked, the items ticked and the
// incidence table.
struct Escolha {
    // Starts with FormEV.Cprgeral checked, so every case gets it unless the case replaces the set.
    // std::less<> makes the set transparent, so count takes a string_view without building a
    // string.
    std::set<std::string, std::less<>> marcados{"FormEV.Cprgeral"};
    // The claimed item numbers that the item condition answers true for.
    std::set<int> itens;
    bool anteriores = false;  // the IRRF found income of years before the payment's
    // Each Escolha carries its own copy of the default table, so a case's edits never reach the
    // next case.
    core::Grid inc = incidenciasPadrao();

    // Sets one cell on the first row whose title equals titulo exactly. This is case-sensitive,
    // unlike veranexo.
    void celula(const std::string& titulo, int coluna, const char* valor)
    {
        for (int r = 1; r < inc.rowCount(); ++r)
            if (inc.cell(0, r) == titulo) {
                inc.setCell(coluna, r, valor);
                return;
            }
        // A mistyped title fails the test instead of silently leaving the default value in place.
        ADD_FAILURE() << titulo << " not in the table";
    }

    // The numbers of the sections printed, in order, from de to ate.
    std::vector<int> numeros(int de = 1, int ate = 164) const
    {
        // The reader answers each condition type from the plain values above. The lambdas capture
        // this, so they read the case as it stands when secoesDoRelatorio calls them.
        LeitorDeCondicoes l;
        l.marcado = [this](std::string_view c) { return marcados.count(c) > 0; };
        l.item = [this](int k) { return itens.count(k) > 0; };
        l.anexo = [this](std::string_view t, int c) { return veranexo(inc, t, c); };
        l.rendimentosAnteriores = [this] { return anteriores; };
        std::vector<int> out;
        // Item sections are dropped, so only the numbered sections within the inclusive range
        // de..ate are compared.
        for (const Secao* s : secoesDoRelatorio(l))
            if (s->escritor != Escritor::Item && s->numero >= de && s->numero <= ate) out.push_back(s->numero);
        return out;
    }
};

}  // namespace

// Each case starts from a fresh Escolha, adjusts it, and compares the printed numbered sections
// within its own range with the expected list.
TEST(SectionTable, WhichSectionsAReportPrints)
{
    struct Caso {
        const char* nome;
        std::function<void(Escolha&)> preparar;
        int de, ate;
        std::vector<int> esperado;
    };
    const Caso casos[] = {
        {"summary first", [](Escolha& e) { e.marcados.insert("FFim.Cjam"); }, 1, 164, {1, 4, 161}},
        {"summary last, after the FGTS by JAM",
         [](Escolha& e) {
             // Assigning replaces the default set, so FormEV.Cprgeral is off. Against the case
             // before, the summary moves from 1 to 162, after 161.
             e.marcados = {"FFim.Cjam"};
         },
         1, 164, {4, 161, 162}},
        {"user summaries without the general one",
         [](Escolha& e) { e.marcados.insert({"FFim.Cexresumo", "FFim.Cexmeuresumo1", "FFim.Cexmeuresumo2"}); }, 1,
         164, {2, 3, 4}},
        {"commissions' annex off, its DSR reflex kept",
         [](Escolha& e) {
             e.itens = {3};
             // Column 6 set to "Não" for the commissions drops section 8 from 8..10, while 9 and
             // 10 stay.
             e.celula("Comissões", 6, "Não");
         },
         8, 10, {9, 10}},
        {"commissions' reflections joined with the sheet",
         [](Escolha& e) {
             e.itens = {3};
             // With Form_comissoes.Cmesferias checked, the range prints 8 and 10 and not 9.
             e.marcados.insert("Form_comissoes.Cmesferias");
         },
         8, 10, {8, 10}},
        {"card mode: one overtime block, the card first",
         [](Escolha& e) {
             e.itens = {10};
             // F_HEs.Rdvucp picks the card mode. Within 27..89 it gives 43, 44, 45, 47 and 48.
             e.marcados.insert("F_HEs.Rdvucp");
         },
         27, 89, {43, 44, 45, 47, 48}},
        {"card mode: \"Horas Extras\" gated by its annex column",
         [](Escolha& e) {
             e.itens = {10};
             e.marcados.insert({"F_HEs.Rdvucp", "F_HEs.Cexibirform"});
             // Adding F_HEs.Cexibirform together with column 6 "Não" leaves only 47 and 48 of the
             // card set.
             e.celula("Horas Extras", 6, "Não");
         },
         27, 89, {47, 48}},
        {"weekly mode: \"Horas Extras\" gated by the summary column",
         [](Escolha& e) {
             e.itens = {10};
             e.marcados.insert({"F_HEs.Rcart44", "FHEsemanal.Cbanco"});
             // In weekly mode, column 6 "Não" leaves 78, 79 and 80 printed. The next case shows
             // those three follow column 4 instead.
             e.celula("Horas Extras", 6, "Não");
         },
         27, 89, {76, 78, 79, 80, 82, 83}},
        {"weekly mode: summary column off",
         [](Escolha& e) {
             e.itens = {10};
             e.marcados.insert("F_HEs.Rcart44");
             // Column 4 "Não" removes 78, 79 and 80 from the weekly set, leaving 76, 82 and 83.
             e.celula("Horas Extras", 4, "Não");
         },
         27, 89, {76, 82, 83}},
        {"premium reflexes on overtime need the premium's item",
         [](Escolha& e) {
             e.itens = {10, 7};
             // Both premiums' overtime checks are ticked while only item 7 of the two premium
             // items is. In 37..42 this leaves only 37 and 38.
             e.marcados.insert({"F_HEs.Rdvm", "Form_Insal.CheckHE", "Form_Peric.CheckHE"});
         },
         37, 42, {37, 38}},
        {"night premium: the odd gate title matches; conversion printed without a gate",
         [](Escolha& e) {
             e.itens = {25};
             e.marcados.insert("FADnoturno.Rdvm");
             // Column 6 "Não" on "Adicional Noturno" still leaves 100, 102 and 103 in 99..109.
             e.celula("Adicional Noturno", 6, "Não");
         },
         99, 109, {100, 102, 103}},
        {"in itinere: the premium reflexes, the first without a gate",
         [](Escolha& e) {
             e.itens = {27, 7};
             e.marcados.insert({"F_III.Rdvm", "F_III.CInsal"});
             // Column 4 "Não" on the in itinere insalubrity reflection still leaves six sections
             // in 120..129.
             e.celula("Reflexo da Insalubridade nas Horas In Itinere", 4, "Não");
         },
         120, 129, {120, 121, 122, 123, 126, 127}},
        {"INSS: nothing when the amount is typed",
         [](Escolha& e) {
             e.itens = {11};
             // Form1_INSS.RDetValor empties the whole INSS range 150..156. The next case shows
             // what item 11 alone prints there.
             e.marcados.insert("Form1_INSS.RDetValor");
         },
         150, 156, {}},
        {"INSS", [](Escolha& e) { e.itens = {11}; }, 150, 156, {150, 152, 154, 156}},
        {"IRRF by competence",
         [](Escolha& e) {
             e.itens = {12};
             // With both FIRRF.Rcomp and FIRRF.Rrfb checked, only 157 prints. Compare the next
             // case, where Rrfb alone gives 158 and 159.
             e.marcados.insert({"FIRRF.Rcomp", "FIRRF.Rrfb"});
         },
         157, 160, {157}},
        {"IRRF by the RFB rule with its statement",
         [](Escolha& e) {
             e.itens = {12};
             e.marcados.insert("FIRRF.Rrfb");
         },
         157, 160, {158, 159}},
        {"IRRF by cash", [](Escolha& e) { e.itens = {12}; }, 157, 160, {160}},
        {"IRRF by the law's regime, income of the payment's year only",
         [](Escolha& e) {
             e.itens = {12};
             // With FIRRF.Rrra checked and no earlier income, only 157 prints in 157..160.
             e.marcados.insert("FIRRF.Rrra");
         },
         157, 160, {157}},
        {"IRRF by the law's regime with income of earlier years and its statement",
         [](Escolha& e) {
             e.itens = {12};
             e.marcados.insert("FIRRF.Rrra");
             // Earlier income adds 158 and 159 to the 157 of the case above.
             e.anteriores = true;
         },
         157, 160, {157, 158, 159}},
    };
    for (const Caso& c : casos) {
        Escolha e;
        c.preparar(e);
        // The case name is printed with a failure, since the expected lists alone do not identify
        // the case.
        EXPECT_EQ(e.numeros(c.de, c.ate), c.esperado) << c.nome;
    }
}

// cartaoJunto must return a new grid without the source's last column, with the chosen column's
// header replaced.
TEST(SectionTable, JoinedCardIsACopyWithoutItsLastColumn)
{
    // Row 0 holds the headers "T0" to "T12", and row 1 holds "0" to "12", so a shifted or dropped
    // column would show in either row.
    core::Grid cartao(13, 2, 0, 1);
    for (int c = 0; c < 13; ++c) {
        cartao.setCell(c, 0, "T" + std::to_string(c));
        cartao.setCell(c, 1, std::to_string(c));
    }
    const core::Grid junto = cartaoJunto(cartao, 8);
    // Thirteen columns become twelve. Cell (11,1) still reads "11", so the columns before the last
    // keep their places.
    EXPECT_EQ(junto.colCount(), 12);
    EXPECT_EQ(junto.cell(8, 0), "Horas Extras");
    EXPECT_EQ(junto.cell(11, 1), "11");
    // The source grid is left with 13 columns and its own header, so cartaoJunto works on a copy.
    EXPECT_EQ(cartao.colCount(), 13);
    EXPECT_EQ(cartao.cell(8, 0), "T8");
    // Column -1 replaces no header, and column 8 keeps "T8".
    EXPECT_EQ(cartaoJunto(cartao, -1).cell(8, 0), "T8");
}

// gravarRelatorios writes the continuous file and the paged file together. If the second cannot be
// written, it throws core::FileError and the first file keeps its old content.
TEST(ReportFiles, BothOldFilesStayWhenTheSecondCannotBeWritten)
{
    testutil::TempDir dir;
    const std::string continuo = dir.file("calpelk.html");
    testutil::writeBytes(continuo, "antigo");
    // The paged path lies in a folder that does not exist, so its write fails after the continuous
    // file's content is known.
    EXPECT_THROW(gravarRelatorios(continuo, "novo", dir.file("falta/calpelkq.html"), "novo"), core::FileError);
    EXPECT_EQ(testutil::readBytes(continuo), "antigo");
    // No temporary file is left behind.
    int arquivos = 0;
    // The only entry left in the folder must be the old continuous file.
    for ([[maybe_unused]] const auto& f : std::filesystem::directory_iterator(dir.file(""))) ++arquivos;
    EXPECT_EQ(arquivos, 1);

    const std::string paginado = dir.file("calpelkq.html");
    // With both paths writable, each file gets its own content.
    gravarRelatorios(continuo, "c", paginado, "p");
    EXPECT_EQ(testutil::readBytes(continuo), "c");
    EXPECT_EQ(testutil::readBytes(paginado), "p");
}

namespace {

// The golden files live in a report/golden folder beside the fixtures folder.
std::string pastaGolden() { return std::string(CALVORA_FIXTURES) + "/../report/golden/"; }

void preencher(core::Grid& g, const std::vector<std::vector<std::string>>& linhas)
{
    // The column count comes from the first row. .at(c) throws if a later row is shorter, so a
    // malformed table fails loudly instead of leaving cells unset.
    g.setColCount(static_cast<int>(linhas.at(0).size()));
    g.setRowCount(static_cast<int>(linhas.size()));
    for (int r = 0; r < g.rowCount(); ++r)
        for (int c = 0; c < g.colCount(); ++c) g.setCell(c, r, linhas[r].at(c));
}

// Counts occurrences, overlapping ones included, because the search resumes one character past the
// last match. For example, "aa" in "aaaa" gives 3: at 0, then 1, then 2.
int ocorrencias(const std::string& texto, const std::string& parte)
{
    int n = 0;
    for (auto p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1)) ++n;
    return n;
}

}  // namespace

// A small case finalised by hand: its result grids filled as a run leaves
// them, the items and options of its sections ticked.
class Montagem : public AppFixture {
protected:
    // Builds a finalised case by hand instead of running the chain. The result grids are filled as
    // a run leaves them, so the report sections have something to print.
    void SetUp() override
    {
        AppFixture::SetUp();
        start();
        // "Novo" opens a calculation, which the case window's fields and grids below need in
        // place.
        click(Form1(*app).SpeedButton1);  // "Novo": a calculation in hand
        TFormEV& ev = FormEV(*app);
        ev.Edit_ProcN.setText("0001234-56.2023.5.02.0001");
        // The court, claimant and respondent fields carry markup, an ampersand and non-ASCII
        // letters. The test expects the report to escape them, with Ł written as &#321;.
        ev.Edit_Vara.setText("<script>alert(1)</script>");
        ev.Edit_Reclamente.setText("José Łukasz");
        ev.Edit_Reclamada.setText("Silva & Filhos Ltda.");
        ev.dtadmissao.setText("01/02/2020");
        ev.dtademissao.setText("30/04/2020");
        ev.dtapresc.setText("10/05/2016");
        ev.dtaatual.setText("01/06/2024");
        ev.Rsemcor.setChecked(true);
        // Ticks items 2, 7 and 10. The grids filled below are the ones these items' sections read.
        for (int k : {2, 7, 10}) ev.Chverbas.setChecked(k, true);

        // Ftemp's ST1print holds the salary history that the report prints. Row 1 is the cell that
        // later tests overwrite with a new salary.
        TFtemp& temp = Ftemp(*app);
        preencher(temp.ST1print, {{"Mês", "Salário", "Correção", "Resultado"},
                                  {"02/2020", "2.000,00", "1,300000000", "2.600,00"},
                                  {"03/2020", "2.000,00", "1,290000000", "2.580,00"},
                                  {"04/2020", "2.100,00", "1,280000000", "2.688,00"}});
        preencher(componente<forms::StringGrid>(*app, "Form_VResc", "ST1"),
                  {{"Código", "Verba", "Valor"}, {"1", "13º Salário proporcional (4/12)", "700,00"}});
        // The second month's zero value sits in the sheet alongside Form_Insal.Czerado checked
        // below.
        preencher(componente<forms::StringGrid>(*app, "Form_Insal", "Sprin"),
                  {{"Mês", "Base", "Valor", "Correção", "Resultado"},
                   {"02/2020", "1.045,00", "209,00", "1,300000000", "271,70"},
                   {"03/2020", "1.045,00", "0,00", "1,290000000", "0,00"}});
        componente<forms::CheckBox>(*app, "Form_Insal", "Czerado").setChecked(true);
        // The summary cells already carry their own bold tags, and the golden files fix how these
        // are written.
        preencher(FFim(*app).STresumo, {{"<b>Verba</b>", "<b></b>", "<b>Valor</b>"},
                                        {"Adicional de Insalubridade", "", "271,70"},
                                        {"Dedução INSS (empregado)", "", "-29,89"},
                                        {"<b>Total</b>", "", "<b>241,81</b>"}});
        // The time card of three periods, the second hidden, day and night
        // overtime joined on the layout Entrada/Saida/Intervalo.
        componente<forms::RadioButton>(*app, "F_HEs", "Rdvucp").setChecked(true);
        // Together with Rdvucp, this sets up the card mode that the existing comment above
        // describes.
        componente<forms::CheckBox>(*app, "F_HEs", "Chdhn").setChecked(true);
        componente<forms::RadioButton>(*app, "F_CartM", "RESI").setChecked(true);
        // The card's periods begin on day 21, which the Snexibir dates follow.
        componente<forms::ComboBox>(*app, "F_CartM", "EPAq").setText("21");
        // The second period is marked "Não", so the report must leave its rows out.
        preencher(componente<forms::StringGrid>(*app, "F_CartM", "Snexibir"),
                  {{"Período", "Exibir?"}, {"21/02/2020", "Sim"}, {"21/03/2020", "Não"}, {"21/04/2020", "Sim"}});
        // Thirteen titles. Column 8, "Extra Diurno", is the one the joined card relabels as "Horas
        // Extras", and the empty last column is the one it drops.
        std::vector<std::string> titulos = {"Data", "Dia da Sem.", "Jornada", "Entrada", "Saída", "Intervalo",
                                            "Total Diurno", "Total Noturno", "Extra Diurno", "Extra Noturno",
                                            "Extra Noturno + Adic. Not.", "Extra Diurno + Extra Noturno", ""};
        // Every day has the same hours. Only the date, the weekday and the overtime in columns 8
        // and 11 vary.
        auto dia = [](const char* data, const char* sem, const char* extra) {
            return std::vector<std::string>{data, sem, "08:00", "08:00", "18:00", "01:00", "09:00", "00:00",
                                            extra, "00:00", "00:00", extra, ""};
        };
        // A blank row separates periods, and the total row carries the month's 01:00 in column 11.
        const std::vector<std::string> vazia(13, "");
        std::vector<std::string> total(13, "");
        total[0] = "Total do mês";
        total[11] = "01:00";
        // Only the sections whose grids the case fills: the others' annexes
        // are switched off in the incidence table.
        forms::StringGrid& inc = Finc(*app).Sinc;
        for (int r = 1; r < inc.rowCount(); ++r)
            for (const char* t : {"Horas Extras", "Reflexo das Horas Extras nos DSRs",
                                  "Reflexo das Horas Extras nas demais verbas", "Reflexo da Insalubridade nos DSRs",
                                  "Reflexo do Adicional de Insalubridade nas demais verbas"})
                if (inc.cell(0, r) == t) inc.setCell(6, r, "Não");
        // The insalubrity overtime check is cleared, along with the annex cells switched off
        // above.
        componente<forms::CheckBox>(*app, "Form_Insal", "CheckHE").setChecked(false);
        // Three periods, each a day row and a total row, with blank rows between them. That makes
        // nine rows under the titles.
        preencher(temp.Sprint, {titulos, dia("21/02/2020", "Sex", "01:00"), total, vazia,
                                dia("21/03/2020", "Sáb", "01:00"), total, vazia, dia("21/04/2020", "Ter", "01:00"),
                                total});
    }

    // The raw bytes of a file the program wrote into its own folder. The golden and equality
    // checks compare these bytes.
    std::string arquivo(const char* nome) { return testutil::readBytes(program + nome); }
    // Converted from cp1252 to UTF-8, so the checks can search for literals such as "Jos&eacute;"
    // or "Não".
    std::string texto(const char* nome) { return core::cp1252ToUtf8(arquivo(nome)); }

    // A missing or different golden file writes the actual bytes to /tmp under the same name and
    // fails. That way the output can be inspected and copied into the golden folder.
    void conferirGolden(const std::string& nome, const std::string& bytes)
    {
        const std::string caminho = pastaGolden() + nome;
        if (!std::filesystem::exists(caminho) || testutil::readBytes(caminho) != bytes) {
            testutil::writeBytes("/tmp/" + nome, bytes);
            FAIL() << nome << " differs from its golden file (or has none); the output is in /tmp/" << nome;
        }
    }
};

TEST_F(Montagem, BothFilesOfASmallCaseMatchTheirGoldenFilesAndTheContinuousOneIsShown)
{
    // fimpr assembles both files. Any dialog means the assembly refused the case, so the test
    // stops there.
    app->run([&] { FFim(*app).fimpr(); });
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts()[0];
    conferirGolden("montagem_calpelk.html", arquivo("calpelk.html"));
    conferirGolden("montagem_calpelkq.html", arquivo("calpelkq.html"));
    TForm1& principal = Form1(*app);
    // The main window's view and its path field both point at the continuous file.
    EXPECT_EQ(principal.ht.location(), program + "calpelk.html");
    EXPECT_EQ(principal.Earq.text(), program + "calpelk.html");

    const std::string c = texto("calpelk.html");
    // The summary first, the card with one column fewer than the grid and
    // "Horas Extras" over column 8, in both files; the grid itself whole.
    EXPECT_LT(c.find("RESUMO GERAL DOS HAVERES"), c.find("EVOLU&Ccedil;&Atilde;O SALARIAL"));
    for (const char* nome : {"calpelk.html", "calpelkq.html"}) {
        const std::string t = texto(nome);
        // In the joined card, column 8's header reads "Horas Extras" right before "Extra Noturno".
        // "Extra Diurno" appears nowhere in either file.
        EXPECT_NE(t.find("<td><div align=Right>Horas Extras</div></td><td><div align=Right>Extra Noturno</div>"),
                  std::string::npos)
            << nome;
        EXPECT_EQ(t.find("Extra Diurno</div>"), std::string::npos) << nome;
        // Text from the case escaped, in the file and so in the view.
        EXPECT_EQ(t.find("<script>"), std::string::npos) << nome;
        EXPECT_NE(t.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos) << nome;
        EXPECT_NE(t.find("Silva &amp; Filhos Ltda."), std::string::npos) << nome;
        EXPECT_NE(t.find("Jos&eacute; &#321;ukasz"), std::string::npos) << nome;
        // Periods 1 and 3 of the card shown, the second not.
        EXPECT_NE(t.find("21/02/2020"), std::string::npos) << nome;
        // The hidden period's date must not appear as a cell. The first and third periods' dates
        // must.
        EXPECT_EQ(t.find("21/03/2020</div>"), std::string::npos) << nome;
        EXPECT_NE(t.find("21/04/2020</div>"), std::string::npos) << nome;
    }
    // The card grid itself keeps its 13 columns and "Extra Diurno", so the join never touches
    // Sprint.
    EXPECT_EQ(Ftemp(*app).Sprint.colCount(), 13);
    EXPECT_EQ(Ftemp(*app).Sprint.cell(8, 0), "Extra Diurno");

    // The paged file: no break before the summary that opens it, one before
    // the next section.
    const std::string q = texto("calpelkq.html");
    // The first page break must fall after the summary's title and before the salary history's.
    const auto quebra = q.find("<br class=\"quebrapagina\">");
    EXPECT_GT(quebra, q.find("RESUMO GERAL DOS HAVERES"));
    EXPECT_LT(quebra, q.find("EVOLU&Ccedil;&Atilde;O SALARIAL"));
}

TEST_F(Montagem, CaseHeaderInEverySectionWhenNotOnlyOnTheFirst)
{
    // Clearing Chcad puts the case header on every section. Clearing Cprgeral moves the general
    // summary to the end, as the section table cases show.
    FormEV(*app).Chcad.setChecked(false);
    FormEV(*app).Cprgeral.setChecked(false);
    app->run([&] { FFim(*app).fimpr(); });
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts()[0];
    const std::string c = texto("calpelk.html");
    // Summary, salary history, termination items, premium and card: one
    // case header each.
    EXPECT_EQ(ocorrencias(c, "N&uacute;mero do Processo:"), 5);
    // The summary last.
    EXPECT_GT(c.find("RESUMO GERAL DOS HAVERES"), c.find("CART&Atilde;O DE PONTO"));
}

// A failed run must leave both old files and the view untouched. A later good run must write the
// new values.
TEST_F(Montagem, AnErrorLeavesTheOldReportWholeAndShown)
{
    app->run([&] { FFim(*app).fimpr(); });
    const std::string continuo = arquivo("calpelk.html"), paginado = arquivo("calpelkq.html");
    // The navigation count tells whether the view was reloaded.
    const int navegacoes = Form1(*app).ht.navigations();
    // An impossible admission date makes the assembly refuse the case. The salary change is made
    // so the test can show it was not written.
    FormEV(*app).dtadmissao.setText("31/02/2020");
    Ftemp(*app).ST1print.setCell(1, 1, "9.999,00");
    app->run([&] { FFim(*app).fimpr(); });
    ASSERT_EQ(dialogs.shown.size(), 1u);
    // The message is matched on "admiss" only, which avoids the accented part of the word.
    EXPECT_NE(dialogs.texts()[0].find("admiss"), std::string::npos) << dialogs.texts()[0];
    EXPECT_EQ(arquivo("calpelk.html"), continuo);
    EXPECT_EQ(arquivo("calpelkq.html"), paginado);
    EXPECT_EQ(Form1(*app).ht.navigations(), navegacoes);
    // A run after the fix writes both anew.
    FormEV(*app).dtadmissao.setText("01/02/2020");
    app->run([&] { FFim(*app).fimpr(); });
    // Both files now hold the salary set in the refused run, since that run's change stayed in the
    // grid.
    EXPECT_NE(texto("calpelk.html").find("9.999,00"), std::string::npos);
    EXPECT_NE(texto("calpelkq.html").find("9.999,00"), std::string::npos);
}

// Changing the font name and then the size rewrites both files and reloads the view on the
// continuous one.
TEST_F(Montagem, AFontChangeRewritesBothFilesAndShowsTheContinuousOne)
{
    app->run([&] { FFim(*app).fimpr(); });
    const int navegacoes = Form1(*app).ht.navigations();
    app->run([&] { Form1(*app).Cnomefont.userSetText("Verdana"); });
    // Index 0 of the size list yields the 12.0pt that the assertions below expect.
    app->run([&] { Form1(*app).Cfont.userSelect(0); });
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts()[0];
    EXPECT_GT(Form1(*app).ht.navigations(), navegacoes);
    EXPECT_EQ(Form1(*app).ht.location(), program + "calpelk.html");
    for (const char* nome : {"calpelk.html", "calpelkq.html"}) {
        const std::string t = texto(nome);
        // Neither the previous family nor the previous size may remain anywhere in the files.
        EXPECT_EQ(t.find("Arial"), std::string::npos) << nome;
        EXPECT_EQ(t.find("9.0pt"), std::string::npos) << nome;
        // Six size and seven family lines of the style sheet (one is the
        // print line of the table head), the body's span and one span per
        // section.
        const int spans = ocorrencias(t, "<span style=\"font-size:12.0pt;font-family:Verdana\">");
        EXPECT_EQ(spans, 6) << nome;
        EXPECT_EQ(ocorrencias(t, " font-family:Verdana;"), 7) << nome;
        EXPECT_EQ(ocorrencias(t, " font-size:12.0pt;"), 6) << nome;
    }
    // The report written again is the one the grids give in the new font,
    // byte for byte: only the font changed.
    const std::string continuo = arquivo("calpelk.html"), paginado = arquivo("calpelkq.html");
    // A full run after the change gives the same bytes, so the font change produced the report the
    // grids give.
    app->run([&] { FFim(*app).fimpr(); });
    EXPECT_EQ(arquivo("calpelk.html"), continuo);
    EXPECT_EQ(arquivo("calpelkq.html"), paginado);
}

// Sizes and names the report cannot use are refused with a dialog. Refused input rewrites neither
// font.ini nor the report files.
TEST_F(Montagem, AFontTheReportCannotUseIsRefusedAndNothingIsRewritten)
{
    TForm1& principal = Form1(*app);
    app->run([&] { FFim(*app).fimpr(); });
    // Selecting index 2 ("10") writes font.ini and both files. These become the reference that
    // nothing below may change.
    app->run([&] { principal.Cfont.userSelect(2); });  // "10": "font.ini" and both files
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts()[0];
    const std::string fonte = arquivo("font.ini");
    const std::string continuo = arquivo("calpelk.html");
    const std::string paginado = arquivo("calpelkq.html");
    ASSERT_EQ(fonte, "Arial\r\n10\r\n");
    ASSERT_NE(continuo.find(" font-size:10.0pt;"), std::string::npos);
    // Compares the three files with the reference taken after the accepted size, labelled by the
    // case.
    auto nadaReescrito = [&](const std::string& caso) {
        EXPECT_EQ(arquivo("font.ini"), fonte) << caso;
        EXPECT_EQ(arquivo("calpelk.html"), continuo) << caso;
        EXPECT_EQ(arquivo("calpelkq.html"), paginado) << caso;
    };
    // Typed, and the box left: refused, the box back to the font in use. A
    // name is refused when it would end the style's declaration (and print
    // the report in white) or is blank.
    struct Caso {
        forms::ComboBox& caixa;
        const char* digitado;
        const char* recusa;
        const char* emUso;
    };
    forms::ComboBox& tamanho = principal.Cfont;
    forms::ComboBox& nome = principal.Cnomefont;
    // The size must be a number from 6 to 72. "1O" has a letter O, "9,5," has two commas, and "5",
    // "0", "-9" and "500" fall outside the range. Blank or space-only text asks for a value
    // instead.
    const Caso casos[] = {
        {tamanho, "0", "'0' não é um tamanho de fonte válido: vai de 6 a 72 (Tamanho da Fonte)", "10"},
        {tamanho, "1O", "'1O' não é um tamanho de fonte válido: vai de 6 a 72 (Tamanho da Fonte)", "10"},
        {tamanho, "-9", "'-9' não é um tamanho de fonte válido: vai de 6 a 72 (Tamanho da Fonte)", "10"},
        {tamanho, "500", "'500' não é um tamanho de fonte válido: vai de 6 a 72 (Tamanho da Fonte)", "10"},
        {tamanho, "9,5,", "'9,5,' não é um tamanho de fonte válido: vai de 6 a 72 (Tamanho da Fonte)", "10"},
        {tamanho, "5", "'5' não é um tamanho de fonte válido: vai de 6 a 72 (Tamanho da Fonte)", "10"},
        {tamanho, "", "digite o Tamanho da Fonte.", "10"},
        {tamanho, "  ", "digite o Tamanho da Fonte.", "10"},
        {nome, "Arial;color:white",
         "'Arial;color:white' não é um nome de fonte válido: sem ; { } : \" < > ou \\ (Nome da Fonte)", "Arial"},
        {nome, " ", "digite o Nome da Fonte.", "Arial"},
    };
    for (const Caso& c : casos) {
        dialogs.shown.clear();
        // Typing and then moving focus to the other box is what triggers the check on leaving the
        // box.
        app->run([&] {
            c.caixa.setFocus();
            c.caixa.userSetText(c.digitado);
            (&c.caixa == &nome ? tamanho : nome).setFocus();
        });
        EXPECT_EQ(dialogs.texts(), std::vector<std::string>{c.recusa}) << c.digitado;
        // After a refusal the box shows the font in use again.
        EXPECT_EQ(c.caixa.text(), c.emUso) << c.digitado;
        nadaReescrito(c.digitado);
    }
    // Typed, the box not left, and the report written again: refused
    // before a line of it is written.
    dialogs.shown.clear();
    // The invalid size is typed but the box keeps focus. The report run must still catch it before
    // writing.
    app->run([&] {
        principal.Cfont.setFocus();
        principal.Cfont.userSetText("0");
    });
    app->run([&] { FFim(*app).fimpr(); });
    EXPECT_EQ(dialogs.texts(),
              std::vector<std::string>{"'0' não é um tamanho de fonte válido: vai de 6 a 72 (Tamanho da Fonte)"});
    nadaReescrito("fimpr");
    // A size the report can use is written as a whole number.
    dialogs.shown.clear();
    app->run([&] {
        // Surrounding spaces and a leading zero are accepted. The text and font.ini then hold the
        // plain number 14.
        principal.Cfont.userSetText(" 014 ");
        principal.Cnomefont.setFocus();
    });
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts()[0];
    EXPECT_EQ(principal.Cfont.text(), "14");
    EXPECT_EQ(arquivo("font.ini"), "Arial\r\n14\r\n");
}

// Writing the report changes no grid, so a second write repeats the first, and the paged assembly
// alone also writes the continuous file.
TEST_F(Montagem, SectionsReadTheGridsAsTheyStandAtEachRun)
{
    // A second report of the same run repeats the first byte for byte: no
    // grid (the card above all) is changed by writing it.
    app->run([&] { FFim(*app).fimpr(); });
    const std::string continuo = arquivo("calpelk.html"), paginado = arquivo("calpelkq.html");
    // Writes the continuous report and the paged report separately, and expects the same bytes
    // fimpr gave.
    app->run([&] { FFim(*app).impxcd(); });
    app->run([&] { FFim(*app).impqxcd(); });
    EXPECT_EQ(arquivo("calpelk.html"), continuo);
    EXPECT_EQ(arquivo("calpelkq.html"), paginado);
    // The paged assembly alone builds the continuous report too.
    Ftemp(*app).ST1print.setCell(1, 1, "1.111,00");
    // Only the paged assembly runs here, yet the continuous file gains the new salary.
    app->run([&] { FFim(*app).impqxcd(); });
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts()[0];
    EXPECT_NE(texto("calpelk.html").find("1.111,00"), std::string::npos);
}

// The layout window moved the title row below an entry: the summary is
// titled by the label of the row keyed "RESUMO GERAL DOS HAVERES", not by
// the entry that took its place.
TEST_F(Montagem, UserSummaryTitledByItsTitleRowWhereverItStands)
{
    TFFim& fim = FFim(*app);
    fim.Cexresumo.setChecked(true);
    fim.Cexmeuresumo1.setChecked(true);
    // Row 1 carries the "RESUMO GERAL DOS HAVERES" key with the label "Meu Resumo <Final>". Row 2
    // is an ordinary entry.
    TFmeuresumo& meu = Fmeuresumo(*app);
    preencher(meu.ST1, {{"Títulos", "Texto", "Exibir?"},
                        {"RESUMO GERAL DOS HAVERES", "Meu Resumo <Final>", "Sim"},
                        {"Texto", "Uma linha", "Sim"}});
    app->run([&] { meu.show(); });
    app->run([&] { meu.ST1.userSelect(1, 1); });
    // Moving the key row down puts it at row 2, below the entry it swapped with. The assertion
    // confirms the move.
    click(meu.SpeedButton2);  // "Mover para baixo"
    ASSERT_EQ(meu.ST1.cell(0, 2), "RESUMO GERAL DOS HAVERES");
    preencher(fim.Stmeuresumo1, {{"<b>Verba</b>", "<b></b>", "<b>Valor</b>"}, {"Uma linha", "", ""}});
    app->run([&] { fim.fimpr(); });
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts()[0];
    for (const char* nome : {"calpelk.html", "calpelkq.html"}) {
        const std::string t = texto(nome);
        // The title is uppercased and escaped. The entry now at row 1 must not become the title.
        EXPECT_NE(t.find("<b>MEU RESUMO &lt;FINAL&gt;</b>"), std::string::npos) << nome;
        EXPECT_EQ(t.find("<b>UMA LINHA</b>"), std::string::npos) << nome;
    }
}

// The default layout's first row takes the label "Meu Resumo <Final>", which must title the user
// summary.
TEST_F(Montagem, UserSummaryTitledByTheFirstRowOfItsLayout)
{
    TFFim& fim = FFim(*app);
    fim.Cexresumo.setChecked(true);
    fim.Cexmeuresumo1.setChecked(true);
    Fmeuresumo(*app).ST1.setCell(1, 1, "Meu Resumo <Final>");
    preencher(fim.Stmeuresumo1, {{"<b>Verba</b>", "<b></b>", "<b>Valor</b>"}, {"Horas Extras", "", "10,00"}});
    app->run([&] { fim.fimpr(); });
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts()[0];
    for (const char* nome : {"calpelk.html", "calpelkq.html"}) {
        const std::string t = texto(nome);
        // Only the user summary is printed, so the general summary's title appears nowhere.
        EXPECT_EQ(t.find("RESUMO GERAL DOS HAVERES"), std::string::npos) << nome;
        const auto titulo = t.find("<b>MEU RESUMO &lt;FINAL&gt;</b>");
        ASSERT_NE(titulo, std::string::npos) << nome;
        // The first section of the report.
        EXPECT_LT(titulo, t.find("<b>EVOLU&Ccedil;&Atilde;O SALARIAL</b>")) << nome;
    }
    // Not being the general summary, it starts the paged report on a page
    // of its own.
    const std::string q = texto("calpelkq.html");
    // The paged file's first break comes before the user summary's title. The general summary, by
    // contrast, has none before it.
    EXPECT_LT(q.find("<br class=\"quebrapagina\">"), q.find("<b>MEU RESUMO &lt;FINAL&gt;</b>"));
}
