/*
 * Holds the settings windows that feed the report: the user's own titles, the titles applied only
 * to this calculation, the order of the final summary items, two user summary layouts, the
 * letterhead, and the style sheet built from the main window's font. The per-calculation titles
 * window writes into the finalisation window's title grid. Before each action it stamps that grid
 * and refuses to act on a copy that changed underneath it. The summary layouts go either into the
 * calculation (ST1/ST2) or into the user's data files. Files written through gravarLinhas are
 * windows-1252 with CR LF endings, one value per line, which is how the matching FormCreate
 * readers take them back.
 */
#include "report/settingswindows.h"

#include "core/cp1252.h"
#include "core/fileio.h"
#include "core/gridfile.h"
#include "core/gridops.h"
#include "core/text.h"
#include "platform/dialogs.h"
#include "platform/filedialogs.h"
#include "report/reportwindows.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "shell/reportfont.h"
#include "shell/session.h"

namespace calvora {

namespace {

bool confirma(const std::string& pergunta)
{
    // Yes is the default button, and only a Yes answer returns true, so closing the question
    // counts as No.
    return plat::MessageDlgDefault(pergunta, plat::MsgType::Confirmation, plat::mbYes | plat::mbNo, 0,
                                   plat::mrYes) == plat::mrYes;
}

// A settings file of lines: windows-1252, every line ended by CR LF, and no
// line break inside a value.
void gravarLinhas(const std::string& caminho, const std::vector<std::string>& linhas)
{
    std::string texto;
    // oneLine keeps a typed value from splitting into two lines, which would shift every later
    // value when the file is read back by line.
    for (const std::string& l : linhas) texto += core::oneLine(l) + "\r\n";
    core::writeFileAtomic(caminho, core::utf8ToCp1252(texto));
}

// A copy of the whole grid: extent and every cell.
void copiarGrade(const core::Grid& de, core::Grid& para)
{
    core::Grid::Batch lote(para);
    // The extent is set before the copy so every setCell lands in range, and rows or columns the
    // target had beyond the source are dropped.
    para.setColCount(de.colCount());
    para.setRowCount(de.rowCount());
    for (int r = 0; r < de.rowCount(); ++r)
        for (int c = 0; c < de.colCount(); ++c) para.setCell(c, r, de.cell(c, r));
}

void limparColuna1(core::Grid& g)
{
    core::Grid::Batch lote(g);
    // Starts at row 1 to keep the header, and touches only column 1, so the standard titles in
    // column 0 stay.
    for (int r = 1; r < g.rowCount(); ++r) g.setCell(1, r, "");
}

constexpr const char* kTodosExcluidos = "Todos os títulos foram excluídos.";
constexpr const char* kPerguntaTitulos = "Todos os títulos digitados serão excluídos, deseja continuar?";

}  // namespace

// ---- "Meus Títulos"

void TFtitulos::FormCreate()
{
    Stitulos.editing = true;
    Stitulos.defaultColWidth = 500;
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    Button3.OnClick = [this] { Button3Click(); };
}

// Saves the whole grid, headers and standard titles included, to titulos.tab in the session's data
// folder.
void TFtitulos::Button1Click() { core::STF(session().dataFile("titulos.tab"), Stitulos); }

void TFtitulos::Button2Click()
{
    if (!confirma(kPerguntaTitulos)) return;
    // Clears first and then saves, so the file holds the blanked titles before the message is
    // shown.
    limparColuna1(Stitulos);
    Button1Click();
    plat::ShowMessage(kTodosExcluidos);
}

// ---- The titles of this calculation

TFtitulos2::TFtitulos2(App& app)
    : Window(app, "Ftitulos2", "Títulos de verbas aplicado apenas a este cálculo (visualizar na impressão)")
{
    stayOnTop = true;
    Stitulos.editing = true;
    Stitulos.defaultColWidth = 500;
    // Apply starts disabled; FormCloseQuery reads an enabled Apply as edits not yet applied.
    Button1.setEnabled(false);
    Button1.OnClick = [this] { Button1Click(); };
    Button4.OnClick = [this] { Button4Click(); };
    Button5.OnClick = [this] { Button5Click(); };
    Button6.OnClick = [this] { Button6Click(); };
    // Both the edit-mask request and the text change go to StitulosGetEditText, ignoring column,
    // row and text.
    Stitulos.OnGetEditMask = [this](int, int, std::string&) { StitulosGetEditText(); };
    Stitulos.OnSetEditText = [this](int, int, const std::string&) { StitulosGetEditText(); };
}

std::string TFtitulos2::carimbo() const
{
    // Joins the calculation number to a stamp of columns 0 and 1 of the calculation's title grid,
    // so the stamp differs after another calculation is opened or after that grid changes;
    // calculation 7 gives "7|" followed by the grid's stamp.
    return std::to_string(session().numeroDoCalculo) + "|" + carimboDaGrade(FFim(app()).Stitulos, 0, 1);
}

void TFtitulos2::leuTitulos() { titulos_.leu(carimbo()); }

bool TFtitulos2::titulosIntactos(const char* botao)
{
    // When the stamp no longer matches, this refills the window as the case window's button does
    // and disables Apply, so stale edits cannot be applied.
    const auto rele = [this] {
        FormEV(app()).Button9Click();
        Button1.setEnabled(false);
    };
    // The caller goes on only on true; botao names the action in the notice.
    return titulos_.confere(carimbo(), rele, "Os títulos deste cálculo mudaram", botao);
}

void TFtitulos2::Button1Click()
{
    // The check comes before any write, so titles typed against an older copy of the grid are
    // never applied.
    if (!titulosIntactos("Aplicar")) return;
    {
        // Each title to the calculation's row of its standard title.
        core::Grid& doCalculo = FFim(app()).Stitulos;
        core::Grid::Batch lote(doCalculo);
        // Rows are matched by standard title, not by position; a title with no row in the
        // calculation's grid (k < 0) is skipped.
        for (int r = 1; r < Stitulos.rowCount(); ++r)
            if (const int k = core::linhaDoTitulo(doCalculo, Stitulos.cell(0, r)); k >= 0)
                doCalculo.setCell(1, k, Stitulos.cell(1, r));
    }
    // Stamps again after this window's own write, so the next check does not take it for an
    // outside change.
    leuTitulos();
    Button1.setEnabled(false);
    // Marks the change under the finalisation window so it is saved with the calculation.
    tituloMudou();
}

void TFtitulos2::Button4Click()
{
    // The stamp check comes before the question, so nothing is asked about a grid that is about to
    // be refilled.
    if (!titulosIntactos("Excluir todos títulos digitados")) return;
    if (!confirma("Todos os títulos digitados neste formulário serão excluídos (o formulário Meus Títulos será "
                  "preservado), deseja continuar?"))
        return;
    limparColuna1(Stitulos);
    // Both this window's copy and the calculation's grid are blanked; the Meus Títulos file is
    // left alone.
    limparColuna1(FFim(app()).Stitulos);
    leuTitulos();
    tituloMudou();
    plat::ShowMessage(kTodosExcluidos);
}

void TFtitulos2::Button6Click()
{
    if (!titulosIntactos("Restaurar ao Original de \"Meus Títulos\"")) return;
    if (!confirma(kPerguntaTitulos)) return;
    const core::Grid& meus = Ftitulos(app()).Stitulos;
    // Both this window's grid and the calculation's grid are rebuilt from Meus Títulos in the same
    // pass.
    for (core::Grid* g : {static_cast<core::Grid*>(&Stitulos), static_cast<core::Grid*>(&FFim(app()).Stitulos)}) {
        // Each row takes the user's title of its standard title; a title
        // "Meus Títulos" does not have comes back blank.
        core::Grid::Batch lote(*g);
        for (int r = 1; r < g->rowCount(); ++r) {
            const int k = core::linhaDoTitulo(meus, g->cell(0, r));
            g->setCell(1, r, k >= 0 ? meus.cell(1, k) : std::string());
        }
    }
    leuTitulos();
    tituloMudou();
    plat::ShowMessage(kTodosExcluidos);
}

void TFtitulos2::tituloMudou() { FormEV(app()).gravarMudancaDoMenu({"FFim"}); }

void TFtitulos2::FormCloseQuery(bool& canClose)
{
    // With Apply disabled there is nothing pending, and the window closes without asking.
    if (!Button1.enabled()) return;
    // "Não" closes without the titles typed; Escape or the question's
    // close keeps the window open with them, as "Sim" does.
    if (plat::PerguntaQueDescarta("Deseja Aplicar as modificações? Para Aplicar escolha SIM e clique no botão "
                                  "\"Aplicar\", para continuar sem aplicar escolha não.") != plat::mrNo) {
        canClose = false;
        return;
    }
    // After "Não" the typed titles are abandoned, and Apply is disabled so the same question is
    // not asked again.
    Button1.setEnabled(false);
}

// ---- The order of the final items

TFCRGHaveres::TFCRGHaveres(App& app) : Window(app, "FCRGHaveres", "Configurações no Resumo Geral dos Haveres")
{
    stayOnTop = true;
    ST.colWidths = {260};
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    Button3.OnClick = [this] { Button3Click(); };
    SpeedButton1.OnClick = [this] { SpeedButton1Click(); };
    SpeedButton2.OnClick = [this] { SpeedButton2Click(); };
}

const std::vector<std::string>& TFCRGHaveres::ordemPadrao()
{
    // Button1Click reads entry r for each row r of ST, so ST must not have more rows than these
    // nine items.
    static const std::vector<std::string> ordem{"FGTS",  "Seguro Desemprego",   "Juros", "Inss Empregado",
                                                "IRRF",  "Danos Morais",        "Honorários e Custas",
                                                "Total", "INSS do Empregador"};
    return ordem;
}

void TFCRGHaveres::FormCreate()
{
    const std::string arquivo = session().dataFile("haveres.ini");
    app().readOptional(arquivo, [&] {
        const std::vector<std::string> linhas = core::readTextLines(arquivo);
        core::Grid::Batch lote(ST);
        // Line r fills row r of column 0; lines beyond the grid's rows are ignored, and rows
        // beyond the file's lines keep what they held.
        for (int r = 0; r < ST.rowCount() && r < static_cast<int>(linhas.size()); ++r) ST.setCell(0, r, linhas[r]);
    });
}

void TFCRGHaveres::Button1Click()
{
    core::Grid::Batch lote(ST);
    for (int r = 0; r < ST.rowCount(); ++r) ST.setCell(0, r, ordemPadrao()[r]);
}

void TFCRGHaveres::Button2Click()
{
    std::vector<std::string> linhas;
    // One line per row, top to bottom, in the order FormCreate reads them back.
    for (int r = 0; r < ST.rowCount(); ++r) linhas.push_back(ST.cell(0, r));
    gravarLinhas(session().dataFile("haveres.ini"), linhas);
}

void TFCRGHaveres::SpeedButton1Click()
{
    const int r = ST.row();
    // Row 0 is an item here, not a header, so only it cannot move up; the cursor follows the moved
    // item.
    if (r <= 0) return;
    ST.swapRows(r, r - 1);
    ST.setRow(r - 1);
}

void TFCRGHaveres::SpeedButton2Click()
{
    const int r = ST.row();
    // The last row cannot move down.
    if (r >= ST.rowCount() - 1) return;
    ST.swapRows(r, r + 1);
    ST.setRow(r + 1);
}

// ---- The user summary layouts

namespace {

// The label of these keys can be typed (option 1, option 2).
bool rotuloEditavel(int opcao, const std::string& chave)
{
    static const char* const um[] = {"Total", "Subtotal", "Texto", "RESUMO GERAL DOS HAVERES"};
    static const char* const dois[] = {"Texto",   "FGTS",           "Seguro Desemprego",   "Juros",
                                       "Inss Empregado", "IRRF",    "Verbas Diversas",     "Danos Materiais",
                                       "Danos Estéticos", "Honorários", "Honorários de Perito", "Custas",
                                       "Total",   "Subtotal",       "RESUMO GERAL DOS HAVERES"};
    // Trimmed, so a key with stray spaces still matches; option 1 allows fewer editable labels
    // than option 2.
    const std::string k = core::trim(chave);
    if (opcao == 1) {
        for (const char* c : um)
            if (k == c) return true;
        return false;
    }
    for (const char* c : dois)
        if (k == c) return true;
    return false;
}

void cabecalhoDoLayout(core::Grid& g, int opcao)
{
    g.setCell(0, 0, "Títulos");
    g.setCell(1, 0, opcao == 1 ? "Texto (editável para \"Texto\" e \"RESUMO GERAL DOS HAVERES\"" : "Texto");
    g.setCell(2, 0, "Exibir?");
}

}  // namespace

void TFmeuresumo::FormCreate()
{
    // In both layouts column 0 is fixed and column 2 holds a flag, and every handler carries its
    // option number.
    for (int opcao : {1, 2}) {
        forms::StringGrid& g = layout(opcao);
        g.setFixedCols(1);
        g.flagColumns = {2};
        g.OnClick = [this, opcao] { STClick(opcao); };
        g.OnSelectCell = [this, opcao](int c, int r, bool&) { STSelectCell(opcao, c, r); };
    }
    ST2.editing = true;
    // Each tab's nine buttons share one order: Subtotal, Texto, Total, remove, save, load the
    // layout's own file, load meuresumo.ini, fill titles, close.
    const std::vector<std::pair<std::vector<forms::Button*>, int>> abas{
        {{&Button1, &Button2, &Button3, &Button4, &Button5, &Button6, &Button7, &Button8, &Button9}, 1},
        {{&Button10, &Button11, &Button12, &Button13, &Button14, &Button15, &Button16, &Button17, &Button18}, 2}};
    for (const auto& [b, opcao] : abas) {
        const int o = opcao;
        b[0]->OnClick = [this, o] { inserir(o, "Subtotal"); };
        b[1]->OnClick = [this, o] { inserir(o, "Texto"); };
        b[2]->OnClick = [this, o] { inserir(o, "Total"); };
        b[3]->OnClick = [this, o] { removerLinha(o); };
        for (int i : {0, 1, 2}) b[i]->actsOnRows(layout(o), forms::RowAction::Adds);
        b[3]->actsOnRows(layout(o), forms::RowAction::Removes);
        b[4]->OnClick = [this, o] { gravar(o); };
        // Option 1 loads meuresumo1.ini and option 2 loads meuresumo2.ini, while the next button
        // loads the shared meuresumo.ini into either layout.
        b[5]->OnClick = [this, o] { carregar(o, o == 1 ? "meuresumo1.ini" : "meuresumo2.ini"); };
        b[6]->OnClick = [this, o] { carregar(o, "meuresumo.ini"); };
        // The same filling of the titles window as the case window's button.
        b[7]->OnClick = [this] { FormEV(app()).Button9Click(); };
        b[8]->OnClick = [this] { close(); };
    }
    SpeedButton1.OnClick = [this] { mover(1, -1); };
    SpeedButton2.OnClick = [this] { mover(1, +1); };
    SpeedButton3.OnClick = [this] { mover(2, -1); };
    SpeedButton4.OnClick = [this] { mover(2, +1); };
}

void TFmeuresumo::FormShow()
{
    PageControl1.setActivePage(TabSheet1);
    for (int opcao : {1, 2}) {
        cabecalhoDoLayout(layout(opcao), opcao);
        layout(opcao).colWidths = {364, 364, 64};
    }
}

void TFmeuresumo::inserir(int opcao, const std::string& chave)
{
    forms::StringGrid& g = layout(opcao);
    // The new row goes below the current one: with the cursor on row 3 it is inserted at row 4,
    // shown as "Sim", and selected.
    const int r = g.row() + 1;
    core::Grid::Batch lote(g);
    core::Insrow(g, r);
    g.setCell(0, r, chave);
    g.setCell(2, r, "Sim");
    g.setRow(r);
}

void TFmeuresumo::removerLinha(int opcao)
{
    forms::StringGrid& g = layout(opcao);
    // A layout keeps at least its header and one row; with two rows, removing does nothing.
    if (g.rowCount() > 2) core::Remrow(g, g.row());
}

void TFmeuresumo::mover(int opcao, int passo)
{
    forms::StringGrid& g = layout(opcao);
    const int r = g.row();
    // Row 0 is the header, so moving up stops at row 1 and moving down stops at the last row; with
    // passo -1 on row 2 the row swaps with row 1.
    if (passo < 0 ? r <= 1 : r >= g.rowCount() - 1) return;
    g.swapRows(r, r + passo);
    g.setRow(r + passo);
}

void TFmeuresumo::gravar(int opcao)
{
    TFFim& fim = FFim(app());
    // When the calculation's "usar" box for this option is checked, the layout goes into the
    // calculation's ST1 or ST2 and is recorded as its change; otherwise it goes to the user's
    // file.
    if ((opcao == 1 ? fim.Cusar1 : fim.Cusar2).checked()) {
        // The layout of this calculation: saved with it.
        copiarGrade(layout(opcao), opcao == 1 ? fim.ST1 : fim.ST2);
        FormEV(app()).gravarMudancaDoMenu({fim.name()});
        return;
    }
    core::STF(session().dataFile(opcao == 1 ? "meuresumo1.ini" : "meuresumo2.ini"), layout(opcao));
}

void TFmeuresumo::carregar(int opcao, const std::string& arquivo)
{
    // The question comes before the existence check, so after "Sim" a missing file leaves the grid
    // as it was, without a message.
    if (!confirma("Todas modificações serão perdidas, deseja continuar?")) return;
    const std::string caminho = session().dataFile(arquivo);
    if (!core::fileExists(caminho)) return;
    // The file's layout replaces the grid's whole: no row of a longer
    // layout survives under a shorter one.
    core::LFFexact(caminho, layout(opcao));
    // Rewritten after loading, because the file's row 0 replaced the header.
    cabecalhoDoLayout(layout(opcao), opcao);
}

void TFmeuresumo::STClick(int opcao)
{
    forms::StringGrid& g = layout(opcao);
    // Only data rows of column 2 toggle their flag on a click.
    if (g.col() != 2 || g.row() < 1) return;
    g.toggleFlag(2, g.row());
}

void TFmeuresumo::STSelectCell(int opcao, int col, int row)
{
    forms::StringGrid& g = layout(opcao);
    // Column 1 is editable only on rows whose key rotuloEditavel accepts; in option 1 column 2 is
    // never edited by typing, and other columns keep the last setting.
    if (col == 1) g.editing = rotuloEditavel(opcao, g.cell(0, row));
    if (col == 2 && opcao == 1) g.editing = false;
}

// ---- The letterhead

TFperc::TFperc(App& app) : Window(app, "Fperc", "Personalização")
{
    stayOnTop = true;
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    Button3.OnClick = [this] { Button3Click(); };
}

Timbre TFperc::timbre() const
{
    Timbre t;
    t.imagem = Rimagem.checked();
    t.caminho = E1.text();
    t.linha1 = Et1.text();
    t.linha2 = Et2.text();
    t.negrito1 = Cne.checked();
    t.italico1 = Cit.checked();
    t.sublinhado1 = Cub.checked();
    t.negrito2 = Cne1.checked();
    t.italico2 = Cit1.checked();
    t.sublinhado2 = Csb1.checked();
    return t;
}

void TFperc::FormCreate()
{
    const std::string arquivo = session().dataFile("personal.txt");
    app().readOptional(arquivo, [&] {
        const std::vector<std::string> l = core::readTextLines(arquivo);
        auto linha = [&](std::size_t n) { return n < l.size() ? l[n] : std::string(); };
        E1.setText(linha(0));
        Et1.setText(linha(1));
        Et2.setText(linha(2));
        forms::CheckBox* caixas[] = {&Cne, &Cit, &Cub, &Cne1, &Cit1, &Csb1};
        for (std::size_t i = 0; i < 6; ++i) caixas[i]->setChecked(core::trim(linha(3 + i)) == "true");
    });
}

void TFperc::Button1Click()
{
    plat::FileDialogOptions o;
    o.filter =
        "All (*.gif;*.png;*.jpg;*.jpeg;*.bmp;*.tif;*.tiff)|*.gif;*.png;*.jpg;*.jpeg;*.bmp;*.tif;*.tiff|GIF Image "
        "(*.gif)|*.gif|Portable Network Graphics (*.png)|*.png|JPEG Image File (*.jpg)|*.jpg|JPEG Image File "
        "(*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp|TIFF Images (*.tif)|*.tif|TIFF Images (*.tiff)|*.tiff";
    // A cancelled dialog leaves the path as it was.
    if (const auto escolhida = plat::fileDialogs().open(o)) E1.setText(*escolhida);
}

void TFperc::Button2Click()
{
    auto marca = [](const forms::CheckBox& c) { return std::string(c.checked() ? "true" : "false"); };
    // Nine lines, in the order FormCreate reads them: path, the two text lines, then the six style
    // flags as "true" or "false".
    gravarLinhas(session().dataFile("personal.txt"), {E1.text(), Et1.text(), Et2.text(), marca(Cne), marca(Cit),
                                                      marca(Cub), marca(Cne1), marca(Cit1), marca(Csb1)});
}

// ---- The style sheet

TFcab::TFcab(App& app) : Window(app, "Fcab") {}

// Fills RE with the style sheet for the current report font; novoRelatorio calls this before
// starting each report.
void TFcab::cab() { RE.setLines(folhaDeEstilo(fonteDoRelatorio(app()))); }

FonteRelatorio fonteDoRelatorio(const App& app)
{
    // A size or name typed into its box and not yet refused (the box not
    // left) stops the report before a line of it is written.
    const TForm1& principal = Form1(app);
    principal.conferirFonte();
    // The name is trimmed, and the size is taken from the typed text through tamanhoDaFonte.
    return {core::trim(principal.Cnomefont.text()), tamanhoDaFonte(principal.Cfont.text())};
}

// Each accessor looks its window up by the name its constructor registers.
TFtitulos2& Ftitulos2(const App& app) { return app.get<TFtitulos2>("Ftitulos2"); }
TFCRGHaveres& FCRGHaveres(const App& app) { return app.get<TFCRGHaveres>("FCRGHaveres"); }
TFperc& Fperc(const App& app) { return app.get<TFperc>("Fperc"); }
TFcab& Fcab(const App& app) { return app.get<TFcab>("Fcab"); }

}  // namespace calvora
