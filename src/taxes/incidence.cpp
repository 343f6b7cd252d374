#include "taxes/incidence.h"

#include "core/fileio.h"
#include "core/gridfile.h"
#include "core/text.h"
#include "shell/app.h"
#include "shell/mainwindow.h"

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
    const std::string path = app().Form1().dataFile("opcoes.dat");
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
    const std::string path = app().Form1().dataFile("opcoes.ini");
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

TF_OPAPrev::TF_OPAPrev(App& app) : Window(app, "F_OPAPrev", "Parcelas Devidas na Rescisão de Contrato")
{
    stayOnTop = true;
}

void TF_OPAPrev::FormCreate()
{
    // The table is shown from the menu before any calculation exists; an
    // unreadable file is reported and the start goes on.
    try {
        lerParcelas();
    } catch (...) {
        app().handleException(std::current_exception());
    }
}

void TF_OPAPrev::lerParcelas()
{
    const std::string path = app().Form1().dataFile("opresc.dat");
    if (core::fileExists(path)) {
        core::LFFexact(path, Sinc);
        return;
    }
    static const char* const kParcelas[] = {"Décimo Terceiro / Empregador", "Décimo Terceiro / Empregado",
                                            "Férias / Empregador",          "Férias / Empregado",
                                            "Aviso Prévio / Empregador",    "Aviso Prévio / Empregado"};
    Sinc.setRowCount(7);
    Sinc.setCell(0, 0, "Parcela / Iniciativa");
    Sinc.setCell(1, 0, "Justa Causa");
    Sinc.setCell(2, 0, "S/ Justa Causa");
    for (int r = 1; r <= 6; ++r) Sinc.setCell(0, r, kParcelas[r - 1]);
}

}  // namespace calvora
