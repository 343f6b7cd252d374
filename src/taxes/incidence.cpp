#include "taxes/incidence.h"

#include "core/fileio.h"
#include "core/gridfile.h"
#include "core/text.h"
#include "shell/app.h"
#include "core/cp1252.h"
#include "core/grid.h"
#include "forms/persistence.h"
#include "shell/caseform.h"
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

}  // namespace

void buildDefaultIncidenceTable(core::Grid& sinc)
{
    core::Grid::Batch batch(sinc);
    sinc.setRowCount(83);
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
    for (int r = 1; r < sinc.rowCount(); ++r)
        for (int c = 1; c <= 6; ++c) {
            const std::string& v = sinc.cell(c, r);
            if (!core::sameTextNoCase(v, "Sim") && !core::sameTextNoCase(v, "Não")) sinc.setCell(c, r, "Sim");
        }
}

TFinc::TFinc(App& app)
    : Window(app, "Finc", "Incidências(FGTS/INSS/IRRF) e visualização dos Anexos e Resumo Geral")
{
    stayOnTop = true;
    setWindowState(forms::WindowState::Maximized);
    Sinc.align = forms::Align::Client;
    Sinctemp.setVisible(false);
    Panel1.align = forms::Align::Bottom;
    Button2.OnClick = [this] { close(); };
    Button3.OnClick = [this] { close(); };
}

void TFinc::FormCreate()
{
    const std::string path = session().dataFile("opcoes.dat");
    if (core::fileExists(path)) {
        core::LFF(path, Sinc);
        return;
    }
    buildDefaultIncidenceTable(Sinc);
}

TF_opcoes::TF_opcoes(App& app) : Window(app, "F_opcoes", "Calcular FGTS/INSS/IRRF sobre ...")
{
    stayOnTop = true;
    sizeable = false;
    TabSheet1.setTabVisible(true);
    TabSheet4.setTabVisible(false);
    Button2.OnClick = [this] { close(); };
    Button3.OnClick = [this] { close(); };
}

std::vector<forms::CheckBox*> TF_opcoes::boxesInFileOrder()
{
    return {&Cdtfgts,   &Cfgfgts,   &Cfifgts,  &Caffgts, &Capfgts,   &Cssfgts,  &Cm467fgts, &Cm477fgts,
            &Cdtcfgts,  &Cdtinss,   &Cfginss,  &Cfiinss, &Cafinss,   &Capinss,  &Cssinss,   &Cm467inss,
            &Cm477inss, &Cdtcinss,  &Cdtirrf,  &Cfgirrf, &Cfiirrf,   &Cafirrf,  &Capirrf,   &Cssirrf,
            &Cm467irrf, &Cm477irrf, &Cdtcirrf, &Cdbfgts, &Cdbinss,   &Cdbirrf};
}

void TF_opcoes::FormCreate() { abrirx(); }

void TF_opcoes::abrirx()
{
    const std::string path = session().dataFile("opcoes.ini");
    if (!core::fileExists(path)) return;
    const std::vector<std::string> lines = core::readTextLines(path, 1 << 20);
    const auto boxes = boxesInFileOrder();
    for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i]->setChecked(i < lines.size() && lines[i] == "true");
}

TFfgts::TFfgts(App& app) : Window(app, "Ffgts", "FGTS Incidências mês a mês")
{
    stayOnTop = true;
    TabSheet4.setTabVisible(false);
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
    sinc.setRowCount(rows);
    if (sinc.rowCount() <= 82 || sinc.cell(1, 0) != "FGTS") {
        const std::string opcoes = session().dataFile("opcoes.dat");
        if (core::fileExists(opcoes)) core::LFF(opcoes, sinc);
        sinc.setRowCount(83);
    }
}

void TFinc::repararTitulos()
{
    // Older files name the reflection rows in the plural.
    for (int r = 0; r < Sinc.rowCount(); ++r) {
        const std::string& before = Sinc.cell(0, r);
        std::string t = core::SubstituiStr(before, "REFLEXOS", "REFLEXO");
        t = core::SubstituiStr(t, "Reflexos", "Reflexo");
        // "Reflexos nas" becomes "Reflexo das"; a singular title the user
        // wrote ("REFLEXO NÃO INCIDE") is not an older plural and stays.
        if (t == before) continue;
        t = core::SubstituiStr(t, "REFLEXO N", "REFLEXO D");
        t = core::SubstituiStr(t, "Reflexo n", "Reflexo d");
        Sinc.setCell(0, r, t);
    }
}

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
    if (!lida) buildDefaultIncidenceTable(finc.Sinc);
}

TF_opcoes& F_opcoes(const App& app) { return app.get<TF_opcoes>("F_opcoes"); }
TFinc& Finc(const App& app) { return app.get<TFinc>("Finc"); }
TFfgts& Ffgts(const App& app) { return app.get<TFfgts>("Ffgts"); }

}  // namespace calvora
