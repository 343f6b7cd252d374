#include "taxes/incidence.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/cp1252.h"
#include "core/fileio.h"
#include "core/grid.h"
#include "core/gridfile.h"
#include "core/gridops.h"
#include "core/numtext.h"
#include "core/sheetrows.h"
#include "core/text.h"
#include "forms/persistence.h"
#include "platform/dialogs.h"
#include "platform/filedialogs.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/ftd.h"
#include "shell/session.h"

namespace calvora {

namespace {

const char* const kHeaders[] = {"Anexos", "FGTS", "INSS", "IRRF", "Somar ao Resumo Geral",
                                "Visualizar no Resumo Geral", "Visualizar Anexo"};

const char* const kTitles1to34[] = {
    "Evolução Salarial",
    "Comissões",
    "Reflexo das Comissões nas demais verbas",
    "Reflexo das Comissões nos DSRs",
    "Equiparação Salarial",
    "Reflexo da Equiparação Salarial nos DSRs",
    "Reflexo da Equiparação Salarial nas demais verbas",
    "Descontos Indevidos",
    "Reflexo dos Descontos Indevidos nas demais verbas",
    "Reflexo dos Descontos Indevidos nos DSRs",
    "Adicional de Periculosidade",
    "Reflexo do Adicional de Periculosidade nas demais verbas",
    "Reflexo da Periculosidade nos DSRs",
    "Adicional de Insalubridade",
    "Reflexo do Adicional de Insalubridade nas demais verbas",
    "Reflexo da Insalubridade nos DSRs",
    "Perdas Salariais",
    "Reflexo das Perdas Salariais nas demais verbas",
    "Reflexo das Perdas Salariais nos DSRs",
    "Insalubridade nas Perdas Salariais",
    "Horas Extras",
    "Horas Extras Noturnas",
    "Reflexo das Horas Extras nos DSRs",
    "Reflexo das Horas Extras Noturnas nos DSRs",
    "Reflexo das Horas Extras nas demais verbas",
    "Reflexo das Horas Extras Noturnas nas demais verbas",
    "Verbas Rescisórias",
    "Vale Transporte",
    "Adicional por Tempo de Serviço",
    "REFLEXO - ADICIONAL POR TEMPO DE SERVIÇO NAS DEMAIS VERBAS",
    "REFLEXO - ADICIONAL POR TEMPO DE SERVIÇO NOS DSRs",
    "Adicional de Transferência",
    "REFLEXO - Adicional de Transferência NAS DEMAIS VERBAS",
    "REFLEXO - Adicional de Transferência NOS DSRs",
};

const char* const kTitles62to79[] = {
    "Adicional Noturno",
    "Reflexo do Adicional Noturno nos DSRs",
    "Reflexo do Adicional Noturno nas demais verbas",
    "Intrajornada",
    "Reflexo da Intrajornada nos DSRs",
    "Reflexo da Intrajornada nas demais verbas",
    "Horas In Itinere",
    "Reflexo das Horas In Itinere nos DSRs",
    "Reflexo das Horas In Itinere nas demais verbas",
    "Reflexo da Insalubridade nas Horas Extras",
    "Reflexo da Insalubridade nos DSRs das Horas Extras",
    "Reflexo da Periculosidade nas Horas Extras",
    "Reflexo da Periculosidade nos DSRs das Horas Extras",
    "Reflexo das Comissões nas Horas Extras",
    "Reflexo das Comissões nos DSRs das Horas Extras",
    "Sobreaviso",
    "Reflexo do Sobreaviso nos DSRs",
    "Reflexo do Sobreaviso nas demais verbas",
};

// The first row from `de` up to `ate` (excluded) whose title is titulo,
// letter case ignored as the table's readers ignore it; -1 when none is.
int linhaEntre(const core::Grid& g, const std::string& titulo, int de, int ate)
{
    const std::string alvo = core::ToUpper(titulo);
    for (int r = de; r < ate && r < g.rowCount(); ++r)
        if (core::ToUpper(g.cell(0, r)) == alvo) return r;
    return -1;
}

bool ehMarca(const std::string& v) { return core::sameTextNoCase(v, "Sim") || core::sameTextNoCase(v, "Não"); }

// Older files name the reflection rows in the plural.
void repararTitulosDe(core::Grid& sinc)
{
    for (int r = 0; r < sinc.rowCount(); ++r) {
        const std::string& before = sinc.cell(0, r);
        std::string t = core::SubstituiStr(before, "REFLEXOS", "REFLEXO");
        t = core::SubstituiStr(t, "Reflexos", "Reflexo");
        // "Reflexos nas" becomes "Reflexo das"; a singular title the user
        // wrote ("REFLEXO NÃO INCIDE") is not an older plural and stays.
        if (t == before) continue;
        t = core::SubstituiStr(t, "REFLEXO N", "REFLEXO D");
        t = core::SubstituiStr(t, "Reflexo n", "Reflexo d");
        sinc.setCell(0, r, t);
    }
}

}  // namespace

const std::vector<TituloAcrescido>& titulosAcrescidos()
{
    static const std::vector<TituloAcrescido> lista = [] {
        std::vector<TituloAcrescido> v;
        // The premium reflexes on a claim of hours: each with the row of the
        // same reflex on the overtime, whose taxes the fillers give it.
        const char* const premios[3] = {"Reflexo das Comissões", "Reflexo da Insalubridade",
                                        "Reflexo da Periculosidade"};
        auto reflexos = [&](const std::string& em, const std::string& de) {
            for (const char* p : premios) {
                const std::string base = p;
                v.push_back({base + " " + em, base + " nas Horas Extras"});
                v.push_back({base + " nos DSRs " + de, base + " nos DSRs das Horas Extras"});
            }
        };
        reflexos("no Adicional Noturno", "do Adicional Noturno");
        reflexos("na Intrajornada", "da Intrajornada");
        reflexos("nas Horas In Itinere", "das Horas In Itinere");
        v.push_back({"Interjornada", "Intrajornada"});
        v.push_back({"Reflexo da Interjornada nos DSRs", "Reflexo da Intrajornada nos DSRs"});
        v.push_back({"Reflexo da Interjornada nas demais verbas", "Reflexo da Intrajornada nas demais verbas"});
        reflexos("na Interjornada", "da Interjornada");
        reflexos("no Sobreaviso", "do Sobreaviso");
        return v;
    }();
    return lista;
}

void completarTabela(core::Grid& sinc, int proprias, const core::Grid* anterior)
{
    const int suas = proprias < 0 || proprias > sinc.rowCount() ? sinc.rowCount() : proprias;
    core::Grid::Batch batch(sinc);
    // The titles compared without case, each upper-cased once: every file
    // opened passes here, and the rows times the titles added were most of
    // the time of an open.
    std::vector<std::string> maiusculas;
    maiusculas.reserve(static_cast<std::size_t>(sinc.rowCount()) + titulosAcrescidos().size());
    for (int r = 0; r < sinc.rowCount(); ++r) maiusculas.push_back(core::ToUpper(sinc.cell(0, r)));
    const auto linha = [&](const std::string& titulo, int de, int ate) {
        const std::string alvo = core::ToUpper(titulo);
        for (int r = std::max(de, 0); r < ate && r < static_cast<int>(maiusculas.size()); ++r)
            if (maiusculas[static_cast<std::size_t>(r)] == alvo) return r;
        return -1;
    };
    for (const TituloAcrescido& t : titulosAcrescidos()) {
        if (linha(t.titulo, 1, suas) >= 0) continue;
        std::string marcas[6] = {"Sim", "Sim", "Sim", "Sim", "Sim", "Sim"};
        const core::Grid* fonte = &sinc;
        int origem = anterior ? linhaEntre(*anterior, t.titulo, 1, anterior->rowCount()) : -1;
        if (origem >= 0) fonte = anterior;
        else origem = linha(t.irmao, 1, suas);
        if (origem >= 0)
            for (int c = 1; c <= 6; ++c)
                if (ehMarca(fonte->cell(c, origem))) marcas[c - 1] = fonte->cell(c, origem);
        int destino = linha(t.titulo, suas, sinc.rowCount());
        if (destino < 0) {
            destino = sinc.rowCount();
            sinc.setRowCount(destino + 1);
            sinc.clearRow(destino);
            sinc.setCell(0, destino, t.titulo);
            maiusculas.push_back(core::ToUpper(t.titulo));
        }
        for (int c = 1; c <= 6; ++c) sinc.setCell(c, destino, marcas[c - 1]);
    }
}

void buildDefaultIncidenceTable(core::Grid& sinc)
{
    core::Grid::Batch batch(sinc);
    sinc.setRowCount(kLinhasDaTabela);
    sinc.setColCount(7);
    for (int c = 0; c < 7; ++c) sinc.setCell(c, 0, kHeaders[c]);
    for (int r = 1; r <= 34; ++r) sinc.setCell(0, r, kTitles1to34[r - 1]);
    for (int k = 1; k <= 9; ++k) {
        const std::string n = std::to_string(k);
        const std::string titles[3] = {"Nova Verba " + n, "REFLEXO - NOVA VERBA " + n + " NAS DEMAIS VERBAS",
                                       "REFLEXO - NOVA VERBA " + n + " NOS DSRs"};
        for (int i = 0; i < 3; ++i) {
            const int r = 32 + 3 * k + i;
            if (sinc.cell(0, r).empty()) sinc.setCell(0, r, titles[i]);
        }
    }
    for (int r = 62; r <= 79; ++r) sinc.setCell(0, r, kTitles62to79[r - 62]);
    int linha = 83;
    for (const TituloAcrescido& t : titulosAcrescidos()) sinc.setCell(0, linha++, t.titulo);
    // The employer's part of the transport voucher has no salary nature: it
    // bears no FGTS or INSS and is no taxable income (Lei 7.418/85 art. 2).
    // A table the user saved, or a calculation's own, decides for itself.
    const int vale = linhaEntre(sinc, "Vale Transporte", 1, sinc.rowCount());
    for (int c = 1; c <= 3; ++c)
        if (vale > 0 && !ehMarca(sinc.cell(c, vale))) sinc.setCell(c, vale, "Não");
    for (int r = 1; r < sinc.rowCount(); ++r)
        for (int c = 1; c <= 6; ++c)
            if (!ehMarca(sinc.cell(c, r))) sinc.setCell(c, r, "Sim");
}

void alternarMarca(forms::StringGrid& g, int col, int row)
{
    if (col < 1 || row < 1) return;
    g.toggleFlag(col, row);
}

namespace {

void comoMarcas(forms::StringGrid& g, std::vector<int> colunas)
{
    g.editing = false;
    g.flagColumns = std::move(colunas);
}

// The lines of the 30 boxes, in the order of "opcoes.ini".
std::string linhasDasOpcoes(const forms::Memo& re)
{
    std::string texto;
    for (const std::string& l : re.lines()) texto += l + "\r\n";
    return core::utf8ToCp1252(texto);
}

// The save dialog of an incidence file: "Calvora (*.ext)|*.ext", the name
// nome.ext proposed in the data folder. The path chosen, with its extension.
std::optional<std::string> escolherArquivo(const Session& s, const std::string& nome, const std::string& ext)
{
    plat::FileDialogOptions o;
    o.filter = "Calvora (*." + ext + ")|*." + ext;
    o.defaultExt = ext;
    o.fileName = nome + "." + ext;
    o.initialDir = s.meudir;
    const std::optional<std::string> caminho = plat::fileDialogs().save(o);
    if (!caminho) return std::nullopt;
    return plat::withDefaultExtension(*caminho, ext);
}

}  // namespace

TFinc::TFinc(App& app)
    : Window(app, "Finc", "Incidências(FGTS/INSS/IRRF) e visualização dos Anexos e Resumo Geral")
{
    stayOnTop = true;
    setWindowState(forms::WindowState::Maximized);
    Sinc.align = forms::Align::Client;
    Sinctemp.setVisible(false);
    Panel1.align = forms::Align::Bottom;
    for (forms::StringGrid* g : {&Sinc, &Sinctemp}) {
        comoMarcas(*g, {1, 2, 3, 4, 5, 6});
        // A flag left blank is completed to "Sim" before anything reads
        // the table (completarTabela).
        g->blankFlag = "Sim";
        g->OnClick = [this] { SincClick(); };
        g->OnSelectCell = [this](int c, int r, bool& can) { SincSelectCell(c, r, can); };
    }
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { close(); };
    Button3.OnClick = [this] { close(); };
    Button4.OnClick = [this] { Button4Click(); };
}

void TFinc::FormCreate()
{
    // The user's table replaces the whole grid (no design row survives
    // under a shorter file).
    const std::string path = session().dataFile("opcoes.dat");
    if (core::fileExists(path)) {
        core::LFFexact(path, Sinc);
        completarTabela(Sinc);
        return;
    }
    buildDefaultIncidenceTable(Sinc);
    // Without a data folder (already reported) there is nowhere to save it.
    if (!core::directoryExists(session().meudir)) return;
    plat::ShowMessage("O arquivo de incidências não existe, ao abrir a caixa de salvamento clique em OK para criá-lo");
    Button1Click();
}

void TFinc::Button1Click()
{
    const std::optional<std::string> caminho = escolherArquivo(session(), "opcoes", "dat");
    if (caminho) core::STF(*caminho, Sinc);
}

void TFinc::FormShow() { completarTitulos(); }

void TFinc::FormClose(forms::CloseAction&) { FormEV(app()).gravarMudancaDoMenu({name()}); }

void TFinc::completarTitulos() { completarTabela(Sinc, -1, &Sinctemp); }

void TFinc::Button4Click()
{
    const std::string path = session().dataFile("opcoes.dat");
    if (!core::fileExists(path)) return;
    core::LFFexact(path, Sinc);
    completarTabela(Sinc);
}

void TFinc::SincClick() { alternarMarca(Sinc, Sinc.col(), Sinc.row()); }

void TFinc::SincSelectCell(int /*col*/, int row, bool& /*canSelect*/)
{
    if (row >= 1) Sinc.editing = false;
}

TF_opcoes::TF_opcoes(App& app) : Window(app, "F_opcoes", "Calcular FGTS/INSS/IRRF sobre ...")
{
    stayOnTop = true;
    sizeable = false;
    TabSheet1.setTabVisible(true);
    TabSheet4.setTabVisible(false);
    RE.setVisible(false);
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { close(); };
    Button3.OnClick = [this] { close(); };
    Caplei.setVisible(false);
    Capinss.OnClick = [this] { avisoClicado(); };
    Capirrf.OnClick = [this] { avisoClicado(); };
}

std::vector<forms::CheckBox*> TF_opcoes::boxesInFileOrder()
{
    return {&Cdtfgts,   &Cfgfgts,   &Cfifgts,  &Caffgts, &Capfgts,   &Cssfgts,  &Cm467fgts, &Cm477fgts,
            &Cdtcfgts,  &Cdtinss,   &Cfginss,  &Cfiinss, &Cafinss,   &Capinss,  &Cssinss,   &Cm467inss,
            &Cm477inss, &Cdtcinss,  &Cdtirrf,  &Cfgirrf, &Cfiirrf,   &Cafirrf,  &Capirrf,   &Cssirrf,
            &Cm467irrf, &Cm477irrf, &Cdtcirrf, &Cdbfgts, &Cdbinss,   &Cdbirrf};
}

void TF_opcoes::FormCreate() { abrirx(); }

void TF_opcoes::FormClose(forms::CloseAction&) { FormEV(app()).gravarMudancaDoMenu({name()}); }

bool TF_opcoes::avisoTributavel() const
{
    return !app().created("FormEV") || !FormEV(app()).RAPind.checked();
}

void TF_opcoes::seguirAviso()
{
    if (!Caplei.checked()) return;
    ++porCodigo_;
    Capinss.setChecked(avisoTributavel());
    Capirrf.setChecked(avisoTributavel());
    --porCodigo_;
}

namespace {

// The user's own notice boxes: Caplei is off while either stands where the
// law does not put it.
constexpr const char* kAvisoDoUsuario = "F_opcoes.aviso";

}  // namespace

void TF_opcoes::avisoClicado()
{
    if (porCodigo_ > 0) return;
    const bool lei = avisoTributavel();
    // Kept with the calculation, not the window, so that a box set back
    // after "Refazer" (which makes the window anew from the working file,
    // Caplei off) gives back the Caplei the calculation had.
    desmarcaEnquanto(Capinss.checked() != lei || Capirrf.checked() != lei, kAvisoDoUsuario, Caplei);
}

void TF_opcoes::readSection(const core::IniFile& ini, const std::function<void(int)>& step,
                            core::GridStaging* staging)
{
    // A file saved before the notice's boxes followed the law has no
    // "Caplei", which reads as unticked: its boxes stay as saved.
    ++porCodigo_;
    Window::readSection(ini, step, staging);
    --porCodigo_;
}

void TF_opcoes::gravarx()
{
    RE.clear();
    for (forms::CheckBox* b : boxesInFileOrder()) RE.add(b->checked() ? "true" : "false");
    RE.add(Caplei.checked() ? "true" : "false");
    core::writeFileAtomic(session().dataFile("opcoes.ini"), linhasDasOpcoes(RE));
}

void TF_opcoes::Button1Click()
{
    gravarx();
    const std::optional<std::string> caminho = escolherArquivo(session(), "opcoes", "ini");
    if (caminho) core::writeFileAtomic(*caminho, linhasDasOpcoes(RE));
}

void TF_opcoes::abrirx()
{
    const std::string path = session().dataFile("opcoes.ini");
    if (!core::fileExists(path)) {
        seguirAviso();
        return;
    }
    const std::vector<std::string> lines = core::readTextLines(path, 1 << 20);
    const auto boxes = boxesInFileOrder();
    ++porCodigo_;
    for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i]->setChecked(i < lines.size() && lines[i] == "true");
    // Options saved before the notice's boxes followed the law have 30
    // lines: their boxes are the user's (or the old default) and stay.
    Caplei.setChecked(lines.size() > boxes.size() && lines[boxes.size()] == "true");
    --porCodigo_;
    seguirAviso();
}

TFfgts::TFfgts(App& app) : Window(app, "Ffgts", "FGTS Incidências mês a mês")
{
    stayOnTop = true;
    sizeable = false;
    TabSheet4.setTabVisible(false);
    for (forms::StringGrid* g : {&SFGTS, &SFGTSvr, &Sinc, &Stemp1, &Stemp2}) comoMarcas(*g, {1});
    SFGTS.OnClick = [this] { alternarMarca(SFGTS, SFGTS.col(), SFGTS.row()); };
    SFGTSvr.OnClick = [this] { alternarMarca(SFGTSvr, SFGTSvr.col(), SFGTSvr.row()); };
    Sinc.OnClick = [this] { alternarMarca(Sinc, Sinc.col(), Sinc.row()); };
    Button1.OnClick = [this] { marcarTodas(SFGTS, "Sim"); };
    Button2.OnClick = [this] { marcarTodas(SFGTS, "Não"); };
    Button3.OnClick = [this] { marcarTodas(SFGTSvr, "Sim"); };
    Button7.OnClick = [this] { marcarTodas(SFGTSvr, "Não"); };
    Button6.OnClick = [this] { marcarTodas(Sinc, "Sim"); };
    Button4.OnClick = [this] { marcarTodas(Sinc, "Não"); };
    for (auto [b, g] : {std::pair{&Button1, &SFGTS}, {&Button2, &SFGTS}, {&Button3, &SFGTSvr}, {&Button7, &SFGTSvr},
                        {&Button6, &Sinc}, {&Button4, &Sinc}})
        b->actsOnRows(*g, forms::RowAction::Fills);
    for (forms::Button* b : {&Button9, &Button8})
        b->OnClick = [this] {
            if (PageControl1.activePageIndex() < 2) irParaPagina(PageControl1.activePageIndex() + 1);
        };
    for (forms::Button* b : {&Button10, &Button11})
        b->OnClick = [this] {
            if (PageControl1.activePageIndex() > 0) irParaPagina(PageControl1.activePageIndex() - 1);
        };
    Button5.OnClick = [this] { close(); };
    for (forms::StringGrid* g : {&SFGTS, &SFGTSvr}) {
        g->setCell(0, 0, "Data");
        g->setCell(1, 0, "Incidir");
    }
}

void TFfgts::irParaPagina(int pagina)
{
    setActiveControl(nullptr);
    PageControl1.setActivePageIndex(pagina);
}

void TFfgts::marcarTodas(core::Grid& g, const char* marca)
{
    core::Grid::Batch batch(g);
    for (int r = 1; r < g.rowCount(); ++r) g.setCell(1, r, marca);
}

void TFfgts::MdataGrid(const core::Grid& vb, core::Grid& stempx)
{
    core::Grid copia(vb.colCount(), vb.rowCount(), vb.fixedCols(), vb.fixedRows());
    for (int r = 0; r < vb.rowCount(); ++r)
        for (int c = 0; c < vb.colCount(); ++c) copia.setCell(c, r, vb.cell(c, r));
    stempx.takeCells(std::move(copia));
}

void TFfgts::MdataGridpos(core::Grid& vb, const core::Grid& stempx)
{
    // Each mark to its month or date (the n-th row of a key the n-th) and
    // its column title (the n-th of a title the n-th).
    const std::vector<int> linhas = core::linhasPorChave(stempx, vb);
    std::vector<std::string> antigas, novas;
    for (int c = 1; c < stempx.colCount(); ++c) antigas.push_back(stempx.cell(c, 0));
    for (int c = 1; c < vb.colCount(); ++c) novas.push_back(vb.cell(c, 0));
    const std::vector<int> colunas = core::linhasPorChave(antigas, novas);
    core::Grid::Batch batch(vb);
    for (int r = 1; r < vb.rowCount(); ++r) {
        const int lr = linhas[static_cast<std::size_t>(r)];
        if (lr < 0) continue;
        for (int c = 1; c < vb.colCount(); ++c)
            if (const int lc = colunas[static_cast<std::size_t>(c - 1)]; lc >= 0) vb.setCell(c, r, stempx.cell(lc + 1, lr));
    }
}

namespace {

// Lays out a mark grid anew: its rows, column 0 from the source's column 0,
// the titles, and no mark.
void refazerMarcas(core::Grid& g, const core::Grid& fonte)
{
    core::Grid::Batch batch(g);
    g.clearAll();
    g.setRowCount(fonte.rowCount());
    g.setColCount(2);
    for (int r = 1; r < fonte.rowCount(); ++r) g.setCell(0, r, fonte.cell(0, r));
    g.setCell(0, 0, "Data");
    g.setCell(1, 0, "Incidir");
}

}  // namespace

void TFfgts::cria()
{
    // The termination items may not be claimed, or their sheet not built.
    const auto* itens = dynamic_cast<const core::Grid*>(app().window("Form_VResc").findComponent("ST1"));
    const core::Grid vazio(2, 1);
    criaMarcas(FormEV(app()).ST1, itens ? *itens : vazio);
}

void TFfgts::criaMarcas(const core::Grid& historico, const core::Grid& rescisao)
{
    // The marks are also kept by month for the life of the calculation: a
    // month that left the history and came back finds its mark. The marks
    // as they stood are a scratch of this rebuild alone, not the hidden
    // grids Stemp1 and Stemp2: those are written to the calculation file,
    // which then changed with the number of rebuilds (a finalisation shown
    // again), never with what the user marked.
    TFtd& ftd = Ftd(app());
    core::Grid marcas(2, 2), marcasvr(2, 2);
    MdataGrid(SFGTS, marcas);
    MdataGrid(SFGTSvr, marcasvr);
    ftd.digitados(SFGTS).guarda(SFGTS);
    ftd.digitados(SFGTSvr).guarda(SFGTSvr);
    refazerMarcas(SFGTS, historico);
    // Its titles as the history's, also while either holds its titles alone.
    SFGTS.setFixedRows(historico.declaredFixedRows());
    SFGTS.setFixedCols(historico.declaredFixedCols());
    {
        core::Grid::Batch batch(SFGTSvr);
        refazerMarcas(SFGTSvr, rescisao);
        SFGTSvr.setFixedCols(1);
        SFGTSvr.setFixedRows(1);
        // Each date once, ascending; rows without a date dropped.
        core::Sortgriddt(SFGTSvr, 0);
        std::string anterior;
        for (int r = 1; r < SFGTSvr.rowCount(); ++r) {
            if (r >= 2 && SFGTSvr.cell(0, r) == anterior) {
                SFGTSvr.setCell(0, r, "");
                continue;
            }
            anterior = SFGTSvr.cell(0, r);
        }
        for (int r = SFGTSvr.rowCount() - 1; r >= 1; --r)
            if (!core::cck(SFGTSvr.cell(0, r))) core::Remrow(SFGTSvr, r);
    }
    MdataGridpos(SFGTS, marcas);
    MdataGridpos(SFGTSvr, marcasvr);
    ftd.digitados(SFGTS).restaura(SFGTS);
    ftd.digitados(SFGTSvr).restaura(SFGTSvr);
}

void TFfgts::criarChaves(const core::Grid& incidencias)
{
    core::Grid::Batch batch(Sinc);
    Sinc.setColCount(2);
    Sinc.setRowCount(incidencias.rowCount());
    Sinc.setFixedRows(1);
    Sinc.setFixedCols(1);
    for (int r = 0; r < incidencias.rowCount(); ++r) Sinc.setCell(0, r, incidencias.cell(0, r));
}

void TFfgts::readSection(const core::IniFile& ini, const std::function<void(int)>& step, core::GridStaging* staging)
{
    // The month marks have a row per month of the salary history read just
    // before; their file rows fill them.
    const core::Grid& historico = staging ? (*staging)(FormEV(app()).ST1) : FormEV(app()).ST1;
    (staging ? staging->stage(SFGTS) : static_cast<core::Grid&>(SFGTS)).setRowCount(historico.rowCount());
    Window::readSection(ini, step, staging);
}

void TFinc::readSection(const core::IniFile& ini, const std::function<void(int)>& step, core::GridStaging* staging)
{
    // The table keeps its row count; a file from before the table had its
    // 83 rows and its "FGTS" column takes the user's table again.
    const int rows = Sinc.rowCount();
    Window::readSection(ini, step, staging);
    core::Grid& sinc = staging ? staging->stage(Sinc) : static_cast<core::Grid&>(Sinc);
    // The calculation's table as the file gave it: the rows the kept count
    // shows past it are the table's before the file was read, and a row the
    // kept count hides keeps its flags when it comes back.
    const core::Grid doArquivo = sinc;
    int suas = std::min(doArquivo.rowCount(), rows);
    const core::Grid* anterior = &doArquivo;
    core::Grid doUsuario;
    sinc.setRowCount(rows);
    if (sinc.rowCount() <= 82 || sinc.cell(1, 0) != "FGTS") {
        const std::string opcoes = session().dataFile("opcoes.dat");
        anterior = nullptr;
        if (core::fileExists(opcoes)) {
            core::LFF(opcoes, sinc);
            doUsuario = sinc;
            anterior = &doUsuario;
        }
        sinc.setRowCount(83);
        suas = 83;
    }
    // A calculation saved before its claims had all their rows gets them
    // after its own, flagged as their siblings are in its table: their
    // titles as they read once an older plural is put in the singular.
    repararTitulosDe(sinc);
    completarTabela(sinc, suas, anterior);
}

void TFinc::repararTitulos() { repararTitulosDe(Sinc); }

void fincx(App& app)
{
    TFinc& finc = Finc(app);
    // The user's table replaces the whole grid: no row of an older, longer
    // table survives under it.
    bool lida = false;
    app.readOptional(app.session().dataFile("opcoes.dat"), [&] {
        core::LFFexact(app.session().dataFile("opcoes.dat"), finc.Sinc);
        lida = true;
    });
    if (lida) {
        completarTabela(finc.Sinc);
    } else {
        // Built on an empty grid: the default fills only blank cells, and
        // nothing of the previous calculation's table may show through.
        core::Grid padrao(7, kLinhasDaTabela, 1, 1);
        buildDefaultIncidenceTable(padrao);
        finc.Sinc.takeCells(std::move(padrao));
    }
    // The scratch copy held the previous calculation's table: a title the
    // new table lacks must not take its flags from there.
    finc.Sinctemp.takeCells(core::Grid(7, kLinhasDaTabela, 1, 1));
}

TF_opcoes& F_opcoes(const App& app) { return app.get<TF_opcoes>("F_opcoes"); }
TFinc& Finc(const App& app) { return app.get<TFinc>("Finc"); }
TFfgts& Ffgts(const App& app) { return app.get<TFfgts>("Ffgts"); }

}  // namespace calvora
