// The report writers on small hand-made grids: both files compared byte for
// byte with golden files, and the rules of lines, titles, rows and cards as
// tables of cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <tuple>
#include <string>
#include <vector>

#include "core/cp1252.h"
#include "core/errors.h"
#include "report/htmlreport.h"
#include "testutil.h"

using namespace calvora;

namespace {

// Golden files sit one folder above the fixtures folder given by CALVORA_FIXTURES, under
// report/golden; the trailing slash lets callers append a bare file name.
std::string pastaGolden() { return std::string(CALVORA_FIXTURES) + "/../report/golden/"; }

// Rows of cells, row 0 the titles.
core::Grid grade(const std::vector<std::vector<std::string>>& linhas)
{
    // The column count comes from row 0 alone, so every later row needs at least that many cells
    // or at() throws; extra cells in a longer row are never read.
    core::Grid g(static_cast<int>(linhas.at(0).size()), static_cast<int>(linhas.size()), 0, 1);
    for (int r = 0; r < g.rowCount(); ++r)
        for (int c = 0; c < g.colCount(); ++c) g.setCell(c, r, linhas[r].at(c));
    return g;
}

// The case record mixes accented letters, a letter outside windows-1252, an ampersand and double
// quotes, so the header in the golden files covers entities, numeric references and escaping. Its
// limitation date, 10/05/2016, falls before admission, 01/02/2020.
Cadastro cadastro()
{
    Cadastro c;
    c.processo = "0001234-56.2023.5.02.0001";
    c.vara = "1ª Vara do Trabalho de São Paulo";
    c.reclamante = "José Kowalski Łukasz";
    c.advReclamante = "Dra. Ana Lima";
    c.reclamada = "Silva & Filhos Ltda.";
    c.advReclamada = "Dr. Paulo \"Tito\" Reis";
    c.admissao = "01/02/2020";
    c.demissao = "30/04/2020";
    c.distribuicao = "10/05/2021";
    c.prescricao = "10/05/2016";
    c.atualizado = "01/06/2024";
    return c;
}

// The grids of a small case: a salary history of three months, the
// termination items, a month sheet with a month worth nothing, a summary
// with a deduction row, a time card of three periods, a weekly card of two
// months and a user item with both reflexes.
struct Caso {
    // Each result is salary times correction, e.g. 2.000,00 x 1,30 = 2.600,00, and the bold total
    // 7.868,00 is 2.600,00 + 2.580,00 + 2.688,00.
    core::Grid evolucao = grade({{"Mês", "Salário", "Correção", "Resultado"},
                                 {"02/2020", "2.000,00", "1,300000000", "2.600,00"},
                                 {"03/2020", "2.000,00", "1,290000000", "2.580,00"},
                                 {"04/2020", "2.100,00", "1,280000000", "2.688,00"},
                                 {"<b>Total</b>", "", "", "<b>7.868,00</b>"}});
    core::Grid rescisao = grade({{"Código", "Verba", "Valor"},
                                 {"1", "13º Salário proporcional (4/12)", "700,00"},
                                 {"2", "Férias + 1/3 (4/12)", "933,33"},
                                 {"3", "Aviso Prévio", "2.100,00"}});
    // The 03/2020 row is worth nothing (value and result 0,00), and this grid is written with the
    // zero flag on, so the golden files show the zero-row rule inside a full report. 209,00 x 1,30
    // = 271,70 and 209,00 x 1,28 = 267,52.
    core::Grid insalubridade = grade({{"Mês", "Base", "Valor", "Correção", "Resultado"},
                                      {"02/2020", "1.045,00", "209,00", "1,300000000", "271,70"},
                                      {"03/2020", "1.045,00", "0,00", "1,290000000", "0,00"},
                                      {"04/2020", "1.045,00", "209,00", "1,280000000", "267,52"}});
    // 271,70 + 267,52 = 539,22, less the deduction of 43,14 gives the total 496,08.
    core::Grid resumo = grade({{"<b>Verba</b>", "<b></b>", "<b>Valor</b>"},
                               {"Adicional de Insalubridade", "", "539,22"},
                               {"Dedução INSS (empregado)", "", "-43,14"},
                               {"<b>Total</b>", "", "<b>496,08</b>"}});
    // Each period ends with a "Total do mês" row and, except the last, a blank row. The three
    // periods line up with the three rows of periodos, where 21/03/2020 is marked "Não".
    core::Grid cartao = grade({{"Data", "<b>Dia da Sem.</b>", "Entrada", "Saída", "Horas Extras"},
                               {"21/02/2020", "Sex", "08:00", "18:00", "02:00"},
                               {"Total do mês", "", "", "", "02:00"},
                               {"", "", "", "", ""},
                               {"21/03/2020", "Sáb", "08:00", "12:00", "00:00"},
                               {"Total do mês", "", "", "", "00:00"},
                               {"", "", "", "", ""},
                               {"21/04/2020", "Ter", "08:00", "19:00", "03:00"},
                               {"Total do mês", "", "", "", "03:00"}});
    core::Grid periodos = grade({{"Período", "Exibir?"}, {"21/02/2020", "Sim"}, {"21/03/2020", "Não"}, {"21/04/2020", "Sim"}});
    core::Grid semanal = grade({{"Data", "Dia da Sem.", "Entrada", "Saída"},
                                {"02/03/2020 (Seg)", "Seg", "08:00", "17:00"},
                                {"Semana", "", "", ""},
                                {"01/04/2020", "Qua", "08:00", "18:00"},
                                {"02/04/2020", "Qui", "08:00", "18:00"}});
    // Month flags for the weekly card: 03/2020 shown, 04/2020 not.
    core::Grid meses = grade({{"Mês", "Exibir?"}, {"03/2020", "Sim"}, {"04/2020", "Não"}});
    core::Grid verba = grade({{"Mês", "Valor", "Correção", "Resultado"}, {"03/2020", "100,00", "1,290000000", "129,00"}});
    core::Grid reflexos = grade({{"Verba", "Valor"}, {"13º Salário", "10,75"}});
    core::Grid dsr = grade({{"Data inicial", "Data final", "Valor", "DSR", "Correção", "Resultado"},
                            {"01/03/2020", "31/03/2020", "100,00", "19,23", "1,290000000", "24,81"}});
    // The user title carries leading and trailing spaces; TitlesThroughTheUserTitles expects them
    // trimmed.
    core::Grid titulos = grade({{"Título", "Meu Título"}, {"Adicional de Insalubridade", "  Insalubridade (grau médio)  "}});

    // The sections of the case, in one report form.
    void escrever(RelatorioHtml& r, bool cadastroUmaVez, Formato f)
    {
        // Every section of the case shares the same header flag and format; only the grid, title
        // and zero flag change.
        auto secao = [&](const core::Grid& g, const char* titulo, bool zerado) {
            r.secao(g, titulo, cadastroUmaVez, zerado, f);
        };
        // The summary is written first, and PageBreaksOfThePagedWriters expects a paged summary in
        // first place to get no page break before it.
        secao(resumo, "RESUMO GERAL DOS HAVERES", false);
        secao(evolucao, "EVOLUÇÃO SALARIAL", false);
        secao(rescisao, "DEMONSTRATIVO DE 13º SALÁRIO, FÉRIAS E VERBAS RESCISÓRIAS", false);
        secao(insalubridade, "ADICIONAL DE INSALUBRIDADE", true);
        // The item holds pointers to member grids of this Caso, so the Caso must outlive the call
        // to itemDoUsuario.
        ItemDoUsuario item;
        item.marcado = true;
        item.nome = "Prêmio Assiduidade";
        item.principal = &verba;
        item.reflexos = &reflexos;
        item.dsr = &dsr;
        item.refletirDemais = item.refletirDsr = true;
        r.itemDoUsuario(item, cadastroUmaVez, f);
        r.cartao(cartao, "CARTÃO DE PONTO", cadastroUmaVez, periodos, "21", f);
        r.cartaoSemanal(semanal, "CARTÃO DE PONTO", cadastroUmaVez, meses, f);
    }
};

// On a missing or differing golden file the output is written to /tmp under the same name, so it
// can be inspected or copied in. FAIL returns from this helper at once, so the golden file is
// never read when it does not exist.
void conferirGolden(const std::string& nome, const std::string& bytes)
{
    const std::string caminho = pastaGolden() + nome;
    if (!std::filesystem::exists(caminho)) {
        testutil::writeBytes("/tmp/" + nome, bytes);
        FAIL() << "golden file " << caminho << " is missing; the output is in /tmp/" << nome;
    }
    const std::string esperado = testutil::readBytes(caminho);
    if (bytes != esperado) {
        testutil::writeBytes("/tmp/" + nome, bytes);
        FAIL() << nome << " differs from its golden file; the output is in /tmp/" << nome;
    }
}

}  // namespace

TEST(RelatorioHtml, ContinuousReportWithTextLetterheadMatchesItsGoldenFile)
{
    Caso caso;
    RelatorioHtml r({"Arial", "9"}, &caso.titulos, cadastro());
    Timbre t;
    t.linha1 = "Escritório Souza & Associados";
    t.negrito1 = t.italico1 = t.sublinhado1 = true;
    t.linha2 = "   ";
    t.sublinhado2 = true;
    // The continuous report passes true here with Formato::Continuo; the paged one below passes
    // false with Formato::Paginado.
    r.inicioDoDocumento(folhaDeEstilo(r.fonte()), t, true);
    caso.escrever(r, true, Formato::Continuo);
    r.fechamento();
    conferirGolden("calpelk.html", r.bytes());
}

TEST(RelatorioHtml, PagedReportWithPictureLetterheadMatchesItsGoldenFile)
{
    // The picture's name has a space and an ampersand so its escaping reaches the file. Its bytes
    // are not an image, as only the path goes into the report.
    testutil::TempDir dir;
    const std::string figura = dir.file("timbre & cia.png");
    testutil::writeBytes(figura, "png");
    Caso caso;
    RelatorioHtml r({"Verdana", "11"}, &caso.titulos, cadastro());
    Timbre t;
    t.imagem = true;
    t.caminho = figura;
    r.inicioDoDocumento(folhaDeEstilo(r.fonte()), t, false);
    caso.escrever(r, false, Formato::Paginado);
    r.fechamento();
    std::string bytes = r.bytes();
    // The temporary folder changes from run to run.
    const std::string escapado = core::utf8ToCp1252(textoSeguro(figura));
    ASSERT_NE(escapado.find("timbre &amp; cia.png"), std::string::npos);
    bytes.replace(bytes.find(escapado), escapado.size(), "@TIMBRE@");
    conferirGolden("calpelkq.html", bytes);
}

TEST(RelatorioHtml, EveryLineEndsWithCrLfAndTheFileIsWindows1252)
{
    Caso caso;
    RelatorioHtml r({"Arial", "9"}, nullptr, cadastro());
    r.inicioDoDocumento(folhaDeEstilo(r.fonte()), Timbre{}, true);
    caso.escrever(r, true, Formato::Continuo);
    r.fechamento();
    const std::string b = r.bytes();
    // The size check guards the two-byte suffix read on the next line.
    ASSERT_GE(b.size(), 2u);
    EXPECT_EQ(b.substr(b.size() - 2), "\r\n");
    // Each LF must follow a CR and each CR must precede an LF, so no bare line ending of either
    // kind survives. Since the file ends in CR LF, the read after a CR stays inside the string.
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (b[i] == '\n') {
            EXPECT_EQ(b[i - 1], '\r') << "at byte " << i;
        }
        if (b[i] == '\r') {
            EXPECT_EQ(b[i + 1], '\n') << "at byte " << i;
        }
    }
    const std::vector<std::string> linhas = r.linhas();
    EXPECT_EQ(linhas[1], "<html><head><META HTTP-EQUIV=\"CONTENT-TYPE\" CONTENT=\"text/html; charset=windows-1252\">");
    EXPECT_EQ(linhas[2], "<title>Atualiza&ccedil;&atilde;o</title>");
    // Only ASCII remains once the letters are entities, but for "ª", which
    // has no entity and is one windows-1252 byte.
    for (unsigned char c : b) {
        // Every byte at or above 0x80 must be 0xAA, so any other non-ASCII character in the case
        // would have to leave as an entity or numeric reference.
        if (c >= 0x80) {
            EXPECT_EQ(c, 0xAA);
        }
    }
}

// The expectations show the rules of ansiputf8: CR LF, LF and CR each end a line; letters with a
// named entity become it (é as &eacute;); ª, ÿ, € and — stay as characters; º is written as
// &#176;; characters outside windows-1252 become decimal references (Ł as &#321;); an empty input
// still gives one empty line.
TEST(RelatorioHtml, LineWriter)
{
    struct Caso {
        const char* entrada;
        std::vector<std::string> linhas;
    };
    const Caso casos[] = {
        {"tf8pxxx", {"<html><head><META HTTP-EQUIV=\"CONTENT-TYPE\" CONTENT=\"text/html; charset=windows-1252\">"}},
        {"<title>Atualização</title>", {"<title>Atualiza&ccedil;&atilde;o</title>"}},
        {"<b>13º SALÁRIO</b>", {"<b>13&#176; SAL&Aacute;RIO</b>"}},
        {"café", {"caf&eacute;"}},
        {"ÀÉÎÕÜÇÑÝ ð", {"&Agrave;&Eacute;&Icirc;&Otilde;&Uuml;&Ccedil;&Ntilde;&Yacute; &eth;"}},
        {"1ª Vara ÿ", {"1ª Vara ÿ"}},
        {"Łukasz € —", {"&#321;ukasz € —"}},
        {"日本", {"&#26085;&#26412;"}},
        {"<tr>\r\n<td>a</td>", {"<tr>", "<td>a</td>"}},
        {"um\ndois\rtrês", {"um", "dois", "tr&ecirc;s"}},
        {"", {""}},
    };
    // A fresh writer per case, so each case's lines stand alone.
    for (const Caso& c : casos) {
        RelatorioHtml r;
        r.ansiputf8(c.entrada);
        EXPECT_EQ(r.linhas(), c.linhas) << c.entrada;
    }
}

// The sheet has 137 lines for either font, and the size "9" is written as "9.0pt" both in the body
// rule and in the table-head print line.
TEST(RelatorioHtml, StyleSheetCarriesTheFontInEveryPlace)
{
    const std::vector<std::string> a = folhaDeEstilo({"Arial", "9"});
    const std::vector<std::string> b = folhaDeEstilo({"Times New Roman", "12"});
    ASSERT_EQ(a.size(), 137u);
    ASSERT_EQ(b.size(), 137u);
    EXPECT_EQ(a[0], "  <meta name=\"keywords\" content=\"fixed table header; non-scroll header; fixed footer; freeze "
                    "header; CSS tips; print repeating headers; print repeating footers\">");
    EXPECT_EQ(a[5], " font-size:9.0pt;");
    EXPECT_EQ(a[6], " font-family:Arial;");
    EXPECT_EQ(a[112], "thead td  {font-size:9.0pt; font-family:Arial; }");
    EXPECT_EQ(b[112], "thead td  {font-size:12.0pt; font-family:Times New Roman; }");
    EXPECT_EQ(a[135], ".quebrapagina {   page-break-before: always;}");
    // The two sheets differ exactly in the lines of the font: six size
    // lines, six family lines and the print line of the table head.
    int diferentes = 0;
    // Each differing line must carry the first font's size or family, so the font is the only
    // thing that varies; exactly 13 lines differ.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) {
            ++diferentes;
            EXPECT_TRUE(a[i].find("9.0pt") != std::string::npos || a[i].find("Arial") != std::string::npos) << a[i];
        }
    EXPECT_EQ(diferentes, 13);
}

// devolvetitulo finds the asked title case-insensitively ("FÉRIAS" matches "férias"), returns the
// user title trimmed and in capitals when tm is true, and keeps the asked title when the user
// title is blank. The first matching row wins, so the second "Comissões" row is never read. Only
// with an empty list is the 13º title turned into the DEMONSTRATIVO heading; a row with a blank
// user title leaves it as asked.
TEST(RelatorioHtml, TitlesThroughTheUserTitles)
{
    const core::Grid titulos = grade({{"Título", "Meu Título"},
                                      {"férias", "  Férias Vencidas  "},
                                      {"Comissões", "   "},
                                      {"DEMONSTRATIVO DE 13º SALÁRIO, FÉRIAS E VERBAS RESCISÓRIAS", ""},
                                      {"Comissões", "Segunda linha nunca lida"}});
    const core::Grid vazia = grade({{"Título", "Meu Título"}});
    struct Caso {
        const core::Grid* lista;
        const char* titulo;
        bool tm;
        const char* esperado;
    };
    const Caso casos[] = {
        {&vazia, "13º Salário, Férias e Verbas Rescisórias", false,
         "DEMONSTRATIVO DE 13º SALÁRIO, FÉRIAS E VERBAS RESCISÓRIAS"},
        {&titulos, "13º Salário, Férias e Verbas Rescisórias", false, "13º Salário, Férias e Verbas Rescisórias"},
        {&titulos, "FÉRIAS", false, "Férias Vencidas"},
        {&titulos, "Férias", true, "FÉRIAS VENCIDAS"},
        {&titulos, "COMISSÕES", false, "COMISSÕES"},
        {&titulos, "Comissões", true, "COMISSÕES"},
        {&titulos, "Horas Extras", false, "Horas Extras"},
    };
    for (const Caso& c : casos) EXPECT_EQ(devolvetitulo(*c.lista, c.titulo, c.tm), c.esperado) << c.titulo;
}

namespace {

// The lines of one section's rows (between the table's opening and closing
// lines) as the general writer writes them.
std::vector<std::string> linhasDaTabela(const core::Grid& g, const std::string& titulo, bool zerado)
{
    // One continuous section with the header flag on is written into a fresh writer; the slice
    // runs from just after the first line "<table id="para2">" to the next "</table>".
    RelatorioHtml r;
    r.secao(g, titulo, true, zerado, Formato::Continuo);
    std::vector<std::string> l = r.linhas();
    const auto abre = std::find(l.begin(), l.end(), "<table id=\"para2\">");
    const auto fecha = std::find(abre, l.end(), "</table>");
    return std::vector<std::string>(abre + 1, fecha);
}

// Which data rows a section keeps, by their first cell.
std::vector<std::string> mantidas(const core::Grid& g, const std::string& titulo, bool zerado)
{
    // The first three lines are the head (open, title cells, close) as RowsCellsAndAlignment
    // shows. A line "<tbody></b></tbody>" marks a dropped row as "-"; a line starting with a
    // left-aligned cell gives its first cell's text, 20 being the length of "<td><div
    // align=Left>".
    const std::vector<std::string> l = linhasDaTabela(g, titulo, zerado);
    std::vector<std::string> out;
    for (std::size_t i = 3; i < l.size(); ++i) {
        if (l[i] == "<tbody></b></tbody>") out.push_back("-");
        const auto p = l[i].find("<td><div align=Left>");
        if (p == 0) out.push_back(l[i].substr(20, l[i].find('<', 20) - 20));
    }
    return out;
}

}  // namespace

TEST(RelatorioHtml, ZeroRowRule)
{
    // The zero flag off keeps every row; on, it drops 02/2020, whose result is 0,00, and 03/2020,
    // whose result is empty.
    const core::Grid mensal = grade({{"Mês", "Valor", "Correção", "Resultado"},
                                     {"01/2020", "10,00", "1,1", "11,00"},
                                     {"02/2020", "0,00", "1,1", "0,00"},
                                     {"03/2020", "5,00", "1,1", ""}});
    // Both rows are expected to drop, though the Resultado of 02/2020 is 3,00; the last column
    // titled as a correction is column 4, and no value follows it.
    const core::Grid indice = grade({{"Mês", "Valor", " índice de CORREÇÃO ", "Resultado", "Correção"},
                                     {"01/2020", "1", "1", "0,00", "1"},
                                     {"02/2020", "1", "1", "3,00", "1"}});
    // With the title "IRRF" the rows whose base and INSS add to zero (0+0 and 100-100) drop and
    // the row with INSS 5,00 stays; "IRRF NA FONTE" instead drops only the row whose result is
    // 0,00.
    const core::Grid irrf = grade({{"Mês", "Base IRRF", "INSS", "Correção", "Resultado"},
                                   {"01/2020", "0,00", "0,00", "1,1", "9,00"},
                                   {"02/2020", "100,00", "-100,00", "1,1", "9,00"},
                                   {"03/2020", "0,00", "5,00", "1,1", "0,00"}});
    // "INSS EMPREGADO" keeps the row whose taxable principal is 10,00; plain "INSS" keeps the row
    // whose total is 8,00.
    const core::Grid inss = grade({{"Mês", "Principal Tributável", "Correção", "Multa", "Total"},
                                   {"01/2020", "0,00", "1,1", "8,00", "8,00"},
                                   {"02/2020", "10,00", "1,1", "0,00", "0,00"}});
    // Only the night-hours column decides: 0,00 drops 01/2020 and 5,00 keeps 02/2020, whatever the
    // normal hours are.
    const core::Grid horas = grade({{"Mês", "Valor", "Horas Normais", "Horas Noturnas", "Resultado"},
                                    {"01/2020", "1", "10,00", "0,00", "1"},
                                    {"02/2020", "1", "0,00", "5,00", "1"}});
    // The three conversion titles drop the 00:00 row and keep the row whose cells do not read as
    // numbers; the standby title keeps all three.
    const core::Grid conversao = grade({{"Mês", "Horas", "Centesimais"},
                                        {"01/2020", "10:30", "10,50"},
                                        {"02/2020", "00:00", "0,00"},
                                        {"03/2020", "texto", "1-2"}});
    struct Caso {
        const core::Grid* g;
        const char* titulo;
        bool zerado;
        std::vector<std::string> esperado;
    };
    const Caso casos[] = {
        {&mensal, "ADICIONAL", false, {"01/2020", "02/2020", "03/2020"}},
        {&mensal, "ADICIONAL", true, {"01/2020", "-", "-"}},
        // The last correction column wins: the value after it decides.
        {&indice, "X", true, {"-", "-"}},
        {&irrf, "IRRF", true, {"-", "-", "03/2020"}},
        {&irrf, "IRRF NA FONTE", true, {"01/2020", "02/2020", "-"}},
        {&inss, "INSS EMPREGADO", true, {"-", "02/2020"}},
        {&inss, "INSS", true, {"01/2020", "-"}},
        // The last hours column is the key.
        {&horas, "ADICIONAL NOTURNO", true, {"-", "02/2020"}},
        {&conversao, "CONVERSÃO DAS HORAS EXTRAS PARA HORAS CENTESIMAIS", true, {"01/2020", "-", "03/2020"}},
        {&conversao, "DEMONSTRATIVO DE CONVERSÃO DE HORAS EXTRAS NOTURNAS", true, {"01/2020", "-", "03/2020"}},
        {&conversao, "CONVERSÃO DAS HORAS NOTURNAS PARA HORAS CENTESIMAIS", true, {"01/2020", "-", "03/2020"}},
        {&conversao, "CONVERSÃO DAS HORAS DE SOBREAVISO", true, {"01/2020", "02/2020", "03/2020"}},
    };
    for (const Caso& c : casos) EXPECT_EQ(mantidas(*c.g, c.titulo, c.zerado), c.esperado) << c.titulo;
}

// Columns titled "Data" or "Dia da Sem." are left-aligned and the others right-aligned; a bolded
// "Dia da Sem." title is not recognised and goes right. The closing "</thead>" and "</tbody>" ride
// on the cell lines.
TEST(RelatorioHtml, RowsCellsAndAlignment)
{
    const core::Grid dia = grade({{"Data", "Dia da Sem.", "X"}, {"01/01/2020", "Qua", "<b>1</b>"}});
    // "a<B>b</B>" uses capital tags, so it is escaped rather than passed as markup.
    const core::Grid negrito = grade({{"Data", "<b>Dia da Sem.</b>", "X"}, {"01/01/2020", "Qua", "a<B>b</B>"}});
    EXPECT_EQ(linhasDaTabela(dia, "T", false),
              (std::vector<std::string>{
                  "<thead><tr>",
                  "<td><div align=Left>Data</div></td><td><div align=Left>Dia da Sem.</div></td><td><div "
                  "align=Right>X</div></td></thead>",
                  "</tr>", "<tbody></b><tr>",
                  "<td><div align=Left>01/01/2020</div></td><td><div align=Left>Qua</div></td><td><div "
                  "align=Right><b>1</b></div></td></tbody>",
                  "</tr>"}));
    const std::vector<std::string> l = linhasDaTabela(negrito, "T", false);
    EXPECT_NE(l[1].find("<td><div align=Right><b>Dia da Sem.</b></div></td>"), std::string::npos);
    // Only the summaries' own bold passes as markup.
    EXPECT_NE(l[4].find("a&lt;B&gt;b&lt;/B&gt;"), std::string::npos);
}

// Only the plain <b>...</b> form and the time card's <br><b>...</b></br> run pass as markup; tags
// with attributes, other tags and near misses such as "<brx>" are escaped, and so is the section
// title inside its bold.
TEST(RelatorioHtml, TextFromTheUserIsEscapedAndTheMarkupKept)
{
    const core::Grid g = grade({{"Verba", "Valor"},
                                {"<script>alert(1)</script>", "1,00"},
                                {"Silva & Filhos \"SA\"", "<b>2,00</b>"},
                                {"<img src=x onerror=alert(1)>", "<b onclick=x>3</b>"},
                                // The time card's hours per percentage, a line each.
                                {"", "<br><b>Com 50% :10:00</b></br><br><b>Com 100% :02:00</b></br>"},
                                {"<brx>", "<br onclick=x>"}});
    RelatorioHtml r;
    r.secao(g, "VERBA <I>", true, false, Formato::Continuo);
    const std::string t = r.texto();
    EXPECT_EQ(t.find("<script"), std::string::npos);
    EXPECT_EQ(t.find("<img"), std::string::npos);
    EXPECT_EQ(t.find("<b onclick"), std::string::npos);
    EXPECT_NE(t.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(t.find("Silva &amp; Filhos &quot;SA&quot;"), std::string::npos);
    EXPECT_NE(t.find("<b>2,00</b>"), std::string::npos);
    EXPECT_NE(t.find("<b>VERBA &lt;I&gt;</b>"), std::string::npos);
    EXPECT_NE(t.find("<br><b>Com 50% :10:00</b></br><br><b>Com 100% :02:00</b></br>"), std::string::npos);
    EXPECT_NE(t.find("&lt;brx&gt;"), std::string::npos);
    EXPECT_NE(t.find("&lt;br onclick=x&gt;"), std::string::npos);
    // With true as second argument, textoSeguro leaves plain ASCII, accents, ª and º untouched,
    // and an empty string stays empty.
    for (const char* s : {"", "Arial", "São Paulo, 1ª Vara", "13º"}) EXPECT_EQ(textoSeguro(s, true), s);
}

// The correction table row appears only when TR, IPCA-E or INPC is chosen. With a period its
// bounds are shown as month/year (14/03/2013 gives 03/2013, 01/11/2017 gives 11/2017); without
// one, the chosen index's start date; with none chosen, no cells at all.
TEST(RelatorioHtml, CaseHeaderCorrectionTableVariants)
{
    struct Caso {
        bool tr, periodo, ipcae, inpc;
        std::vector<std::string> celulas;
    };
    const std::string tabela = "<td id=\"para1\">Tabela de d&eacute;bitos trabalhistas</td>";
    const Caso casos[] = {
        {true, false, false, false, {tabela, "<td id=\"para1\">Conforme Lei 8.177/91 (TR)</td>"}},
        {false, true, true, false, {tabela, "<td id=\"para1\">IPCA-E de 03/2013 A 11/2017</td>"}},
        {false, true, false, true, {tabela, "<td id=\"para1\">INPC de 03/2013 A 11/2017</td>"}},
        {false, false, true, false, {tabela, "<td id=\"para1\">IPCA-E desde: 07/2009</td>"}},
        {false, false, false, true, {tabela, "<td id=\"para1\">INPC desde: 03/2013</td>"}},
        {false, false, false, false, {}},
    };
    for (const Caso& c : casos) {
        Cadastro cad = cadastro();
        cad.exibirTabela = true;
        cad.tr = c.tr;
        cad.periodo = c.periodo;
        cad.ipcae = c.ipcae;
        cad.inpc = c.inpc;
        cad.inicioPeriodo = "14/03/2013";
        cad.fimPeriodo = "01/11/2017";
        cad.desdeIpcae = "01/07/2009";
        cad.desdeInpc = "14/03/2013";
        RelatorioHtml r({}, nullptr, cad);
        r.cabeca();
        std::vector<std::string> l = r.linhas();
        ASSERT_EQ(l.back(), "</table>");
        // The header must end with "</tr>" then "</table>"; the cells are read between the "<tr>"
        // after the update-date cell (atualizado, 01/06/2024) and that final "</tr>".
        const auto fim = l.end() - 2;
        ASSERT_EQ(*fim, "</tr>");
        const auto inicio = std::find(std::find(l.begin(), l.end(), "<td id=\"para1\">01/06/2024</td>"), l.end(), "<tr>");
        ASSERT_NE(inicio, l.end());
        EXPECT_EQ(std::vector<std::string>(inicio + 1, fim), c.celulas);
    }
}

TEST(RelatorioHtml, CaseHeaderDatesAndCaptions)
{
    Cadastro c = cadastro();
    // The renamed caption replaces the admission label only; the dismissal label keeps its
    // default.
    c.rotuloAdmissao = "Início";
    c.admissaoRenomeada = true;
    RelatorioHtml r({}, nullptr, c);
    r.cabeca();
    const std::string t = r.texto();
    EXPECT_NE(t.find("<td id=\"para1\"><b>In&iacute;cio: </b></td>"), std::string::npos);
    EXPECT_NE(t.find("<td id=\"para1\"><b>Data de Demiss&atilde;o: </b></td>"), std::string::npos);
    // The later of admission and limitation opens the period.
    EXPECT_NE(t.find("<td id=\"para1\"><b>01/02/2020 a 30/04/2020</b></td>"), std::string::npos);
    // inicioDoCalculo returns the later of admission (01/02/2020) and limitation: a limitation of
    // 10/03/2020 wins, and an equal date gives that same date.
    c.prescricao = "10/03/2020";
    EXPECT_EQ(inicioDoCalculo(c), "10/03/2020");
    c.prescricao = "01/02/2020";
    EXPECT_EQ(inicioDoCalculo(c), "01/02/2020");
}

// "31/02/2020" names a day that does not exist and "__/__/____" is an unfilled mask; each must
// raise ComputeError naming its field.
TEST(RelatorioHtml, UnreadableCaseDateStopsBeforeTheFirstLine)
{
    for (const auto& [admissao, prescricao, campo] :
         {std::tuple{"31/02/2020", "10/05/2016", "data de admissão"}, std::tuple{"01/02/2020", "__/__/____", "data da prescrição"}}) {
        Cadastro c = cadastro();
        c.admissao = admissao;
        c.prescricao = prescricao;
        RelatorioHtml r({}, nullptr, c);
        try {
            r.inicioDoDocumento(folhaDeEstilo(r.fonte()), Timbre{}, true);
            FAIL() << "no error for " << admissao << " " << prescricao;
        } catch (const core::ComputeError& e) {
            EXPECT_NE(std::string(e.what()).find(campo), std::string::npos) << e.what();
        }
        // The empty text shows the dates are checked before the document's first line is written.
        EXPECT_TRUE(r.texto().empty());
    }
}

TEST(RelatorioHtml, PageBreaksOfThePagedWriters)
{
    const core::Grid g = grade({{"A", "B"}, {"1", "2"}});
    const core::Grid periodos = grade({{"P", "Exibir?"}, {"1", "Sim"}});
    // The break line written before a paged section's title.
    const std::string quebra = "<br class=\"quebrapagina\"><br>";
    // Each case writes into a fresh writer, so the first-section state starts the same in every
    // case.
    auto primeira = [&](auto escrever) {
        RelatorioHtml r;
        escrever(r);
        return r.linhas();
    };
    struct Caso {
        const char* nome;
        std::function<void(RelatorioHtml&)> escrever;
        std::vector<bool> quebras;  // a page break before each section
    };
    // Expected breaks: a summary in first place gets none, while any later section, even a second
    // summary, gets one; a first non-summary section also gets one; after limparPrimeiraSecao the
    // next section gets none; both cards break in paged form and the summary after them gets none;
    // continuous form never breaks.
    const Caso casos[] = {
        {"summary first",
         [&](RelatorioHtml& r) {
             r.secao(g, "RESUMO GERAL DOS HAVERES", true, false, Formato::Paginado);
             r.secao(g, "EVOLUÇÃO SALARIAL", true, false, Formato::Paginado);
             r.secao(g, "RESUMO GERAL DOS HAVERES", true, false, Formato::Paginado);
         },
         {false, true, true}},
        {"another section first",
         [&](RelatorioHtml& r) {
             r.secao(g, "COMISSÕES", true, false, Formato::Paginado);
             r.secao(g, "EVOLUÇÃO SALARIAL", true, false, Formato::Paginado);
         },
         {true, true}},
        {"flag cleared again",
         [&](RelatorioHtml& r) {
             r.secao(g, "COMISSÕES", true, false, Formato::Paginado);
             r.limparPrimeiraSecao();
             r.secao(g, "EVOLUÇÃO SALARIAL", true, false, Formato::Paginado);
         },
         {true, false}},
        {"cards read no flag",
         [&](RelatorioHtml& r) {
             r.cartao(g, "CARTÃO DE PONTO", true, periodos, "1", Formato::Paginado);
             r.cartaoSemanal(g, "CARTÃO DE PONTO", true, periodos, Formato::Paginado);
             r.secao(g, "RESUMO GERAL DOS HAVERES", true, false, Formato::Paginado);
         },
         {true, true, false}},
        {"continuous: none",
         [&](RelatorioHtml& r) {
             r.secao(g, "COMISSÕES", true, false, Formato::Continuo);
             r.cartaoSemanal(g, "CARTÃO DE PONTO", true, periodos, Formato::Continuo);
         },
         {false, false}},
    };
    for (const Caso& c : casos) {
        const std::vector<std::string> l = primeira(c.escrever);
        std::vector<bool> quebras;
        // Each line starting with "<span style=" is taken as a section's title, and it counts as
        // broken when the line just before it is the break line.
        for (std::size_t i = 0; i < l.size(); ++i)
            if (l[i].rfind("<span style=", 0) == 0) quebras.push_back(i > 0 && l[i - 1] == quebra);
        EXPECT_EQ(quebras, c.quebras) << c.nome;
    }
}

TEST(RelatorioHtml, TimeCardPrintsOnlyThePeriodsShown)
{
    Caso caso;
    // Counts the "<table" openings in the written text for a given set of period flags.
    auto tabelas = [&](const core::Grid& periodos) {
        RelatorioHtml r;
        r.cartao(caso.cartao, "CARTÃO DE PONTO", true, periodos, "21", Formato::Continuo);
        const std::string t = r.texto();
        int n = 0;
        for (std::size_t p = t.find("<table"); p != std::string::npos; p = t.find("<table", p + 1)) ++n;
        return std::pair{n, t};
    };
    // Two periods shown give two tables, and the hidden period's date never appears.
    const auto [doisMostrados, texto] = tabelas(caso.periodos);
    EXPECT_EQ(doisMostrados, 2);
    EXPECT_NE(texto.find("21/02/2020"), std::string::npos);
    EXPECT_EQ(texto.find("21/03/2020"), std::string::npos);
    EXPECT_NE(texto.find("21/04/2020"), std::string::npos);
    // With every period hidden, one table remains, holding no data cell, and the card's title is
    // still written.
    const core::Grid nenhum = grade({{"P", "E"}, {"1", "Não"}, {"2", "Não"}, {"3", "Não"}});
    const auto [vazio, textoVazio] = tabelas(nenhum);
    EXPECT_EQ(vazio, 1);
    EXPECT_EQ(textoVazio.find("<td>"), std::string::npos);
    EXPECT_NE(textoVazio.find("<b>CART&Atilde;O DE PONTO</b>"), std::string::npos);
}

// An unmarked item writes nothing; apenasReflexos drops the main section; juntarFerias drops the
// reflex in other items but keeps the main and DSR sections. Titles come out in capitals with
// entities, ł becoming Ł and written as &#321;.
TEST(RelatorioHtml, UserItemSections)
{
    Caso caso;
    struct Caso2 {
        bool marcado, apenasReflexos, juntar;
        std::vector<std::string> titulos;
    };
    const Caso2 casos[] = {
        {true, false, false,
         {"PR&Ecirc;MIO &#321;ASK", "REFLEXO - PR&Ecirc;MIO &#321;ASK NAS DEMAIS VERBAS",
          "REFLEXO - PR&Ecirc;MIO &#321;ASK NOS DSRS"}},
        {true, true, false,
         {"REFLEXO - PR&Ecirc;MIO &#321;ASK NAS DEMAIS VERBAS", "REFLEXO - PR&Ecirc;MIO &#321;ASK NOS DSRS"}},
        {true, false, true, {"PR&Ecirc;MIO &#321;ASK", "REFLEXO - PR&Ecirc;MIO &#321;ASK NOS DSRS"}},
        {false, false, false, {}},
    };
    for (const Caso2& c : casos) {
        ItemDoUsuario item;
        item.marcado = c.marcado;
        item.nome = "Prêmio łask";
        item.principal = &caso.verba;
        item.reflexos = &caso.reflexos;
        item.dsr = &caso.dsr;
        item.refletirDemais = item.refletirDsr = true;
        item.apenasReflexos = c.apenasReflexos;
        item.juntarFerias = c.juntar;
        RelatorioHtml r;
        r.itemDoUsuario(item, true, Formato::Continuo);
        std::vector<std::string> titulos;
        // A title line starts with "<b>" and is longer than the seven characters of "<b></b>";
        // substr strips both tags.
        for (const std::string& l : r.linhas())
            if (l.rfind("<b>", 0) == 0 && l.size() > 7) titulos.push_back(l.substr(3, l.size() - 7));
        EXPECT_EQ(titulos, c.titulos);
    }
}
