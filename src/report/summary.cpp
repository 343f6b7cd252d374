// The summary builder and the table of the summaries' rubric rows.
#include "report/summary.h"

#include "core/freerubric.h"
#include "core/gridops.h"
#include "core/numtext.h"
#include "core/text.h"
#include "report/reportwindows.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "taxes/incidence.h"
#include "taxes/posting_calc.h"

namespace calvora {

// ---- Options and grids by name

bool opcaoDoPrograma(const App& app, const std::string& janela, const std::string& componente)
{
    // Reads the ticked state of a check box or radio button by window and component name. A window
    // that is not registered, or not yet created, reads as unticked, so asking never creates it. A
    // missing component, or one of any other kind, also reads as false.
    if (!app.registered(janela) || !app.created(janela)) return false;
    const forms::Component* c = app.window(janela).findComponent(componente);
    if (c && c->kind() == forms::Kind::CheckBox) return static_cast<const forms::CheckBox*>(c)->checked();
    if (c && c->kind() == forms::Kind::RadioButton) return static_cast<const forms::RadioButton*>(c)->checked();
    return false;
}

// Looks up a grid by "Janela.Componente", split at the first dot: "Ftemp.Sprin" gives window
// "Ftemp" and component "Sprin". The result is nullptr when there is no dot, when the window is
// not registered or not created, or when the component is not a StringGrid.
core::Grid* gradeDoPrograma(const App& app, const std::string& nome)
{
    const std::size_t ponto = nome.find('.');
    if (ponto == std::string::npos) return nullptr;
    const std::string janela = nome.substr(0, ponto);
    if (!app.registered(janela) || !app.created(janela)) return nullptr;
    return dynamic_cast<forms::StringGrid*>(app.window(janela).findComponent(nome.substr(ponto + 1)));
}

// Is k a ticked entry of FormEV's claim check list? An index outside the list reads as unticked
// rather than failing.
bool itemDoCaso(const App& app, int k)
{
    const forms::CheckListBox& verbas = FormEV(app).Chverbas;
    return k >= 0 && k < verbas.count() && verbas.checked(k);
}

// Item 14 gives "FVNovas"; later items are numbered from 1: 15 gives "FVNovas1" and 24 gives
// "FVNovas10".
std::string janelaDoItem(int k) { return k == 14 ? "FVNovas" : "FVNovas" + std::to_string(k - 14); }

// ---- The builder

Resumo::Resumo(TFFim& fim, core::Grid& grade) : fim_(fim), grade_(grade) {}

// Empties the grid first, so no row of an earlier summary survives. TFFim then prepares the grid,
// and the row count is set last.
void Resumo::iniciar(int linhas)
{
    grade_.clearAll();
    fim_.iniciarResumo(grade_);
    grade_.setRowCount(linhas);
}

int Resumo::novaLinha() { return fim_.novaLinhaResumo(grade_); }

// The cursor lives in TFFim (linhaResumo), so it is shared with novaLinha and linha. When the
// cursor passes the end, the grid grows by one row. Example: rowCount 5 and cursor 4 give r = 5
// and rowCount 6.
int Resumo::proximaLinha()
{
    const int r = ++fim_.linhaResumo;
    if (r >= grade_.rowCount()) grade_.setRowCount(r + 1);
    return r;
}

// Delegates to TFFim. soma tells it whether the value counts toward the running total.
void Resumo::linha(const std::string& verba, const std::string& valor, bool soma)
{
    fim_.linhaDeResumo(grade_, verba, valor, soma);
}

// The running total is kept in TFFim, shared with every builder over the same window.
long double Resumo::total() const { return fim_.totalResumo; }

void Resumo::setTotal(long double t) { fim_.totalResumo = t; }

int Resumo::cursor() const { return fim_.linhaResumo; }

// Drops trailing rows whose column 0 is blank after trimming. It stops at the first non-blank row,
// after maximo removals, or when one row is left. Example: 10 rows with rows 8 and 9 blank and
// maximo 5 leave 8 rows.
void Resumo::cortarFinal(int maximo)
{
    for (int i = 0; i < maximo && grade_.rowCount() > 1; ++i) {
        if (!core::trim(grade_.cell(0, grade_.rowCount() - 1)).empty()) return;
        grade_.setRowCount(grade_.rowCount() - 1);
    }
}

// Takes the value from the grid's last row, its totals row. A cell that fails core::cck gives
// "0,00"; otherwise the cell is re-formatted through RP and ft("r").
std::string Resumo::valorFinal(const core::Grid& g, int col)
{
    const std::string& c = g.cell(col, g.rowCount() - 1);
    return core::cck(c) ? core::ft("r", core::RP(c)) : "0,00";
}

// ---- The table

const std::vector<ModoDasHorasExtras>& modosDasHorasExtras()
{
    // grades: the day, night, DSR, night DSR, reflection and night
    // reflection grids; the premium grids are named after the window.
    auto modo = [](const char* radio, const std::string& janela, const std::string& sufixo,
                   const std::vector<std::string>& grades) {
        // The six grid names fill day, night, DSR, night DSR, reflex and night reflex in that
        // order. An empty name leaves its field empty, which later marks a mode as having no night
        // rows.
        ModoDasHorasExtras m{};
        m.radio = radio;
        std::string* destino[6] = {&m.dia, &m.noite, &m.dsr, &m.dsrNoite, &m.reflexos, &m.reflexosNoite};
        for (int i = 0; i < 6; ++i)
            if (!grades[i].empty()) *destino[i] = grades[i];
        const char* nomes[3][2] = {{"Srechncom", "SHEnsalDSRCom"},
                                   {"Srechninsal", "SHEnsalDSRInsal"},
                                   {"Srechnperic", "SHEnsalDSRPeric"}};
        // Premium grid names are window + base + suffix. For "Rdvm" this gives
        // "Ftemp.SrechncomHEM" and "Ftemp.SHEnsalDSRComHEM".
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 2; ++j) m.premios[i][j] = janela + "." + nomes[i][j] + sufixo;
        return m;
    };
    // Built once, on first call. A mode's position here is the index that modoDasHorasExtras
    // returns and that montarTabela stores in modoHE.
    static const std::vector<ModoDasHorasExtras> modos = {
        modo("Rdvm", "Ftemp", "HEM",
             {"Ftemp.SrechnHEM", "Ftemp.SrechntHEM", "Ftemp.SHEnsalDSRHEM", "Ftemp.SHEnsalDSRnHEM", "F_HEs.SHreflxs",
              "F_HEs.SHreflxsn"}),
        modo("Rdvucp", "Ftemp", "",
             {"Ftemp.Srechn", "Ftemp.Srechnt", "Ftemp.SHEnsalDSR", "Ftemp.SHEnsalDSRn", "F_CartM.SHreflxs",
              "F_CartM.SHreflxsn"}),
        modo("Rdqtd", "FTotDir", "",
             {"FTotDir.Srechn", "FTotDir.Srechnt", "FTotDir.SHEnsalDSR", "FTotDir.SHEnsalDSRn", "FTotDir.SHreflxs",
              "FTotDir.SHreflxsn"}),
        // The weekly mode has no night grids.
        modo("Rcart44", "FHEsemanal", "",
             {"FHEsemanal.Srechn", "", "FHEsemanal.SHEnsalDSR", "", "FHEsemanal.SHreflxs", ""}),
    };
    return modos;
}

// Night overtime shows when F_HEs's CdemoHN is ticked. Otherwise the first selected mode that has
// night grids decides: night or night DSR grids with a value in column 9, or the night reflex grid
// in column 8. When the selected mode is the weekly one, which has no night grids, the result is
// false.
bool horasNoturnasNoResumo(const App& app)
{
    if (opcaoDoPrograma(app, "F_HEs", "CdemoHN")) return true;
    for (const ModoDasHorasExtras& m : modosDasHorasExtras()) {
        if (m.noite.empty() || !opcaoDoPrograma(app, "F_HEs", m.radio)) continue;
        auto comValor = [&](const std::string& grade, int coluna) {
            const core::Grid* g = gradeDoPrograma(app, grade);
            return g && core::temValor(*g, coluna);
        };
        return comValor(m.noite, 9) || comValor(m.dsrNoite, 9) || comValor(m.reflexosNoite, 8);
    }
    return false;
}

// Items 3, 7 and 8 are the check-list entries for commissions, unhealthy-work and danger premiums.
// Each entry also gives its window, its box in other claims' windows, its name and its article,
// which build the reflex titles.
const PremioReflexo (&premiosReflexos())[3]
{
    static const PremioReflexo p[3] = {{3, "Form_comissoes", "Ccom", "Comissões", "das"},
                                       {7, "Form_Insal", "CInsal", "Insalubridade", "da"},
                                       {8, "Form_Peric", "Cperic", "Periculosidade", "da"}};
    return p;
}

// Gives the index of the first selected mode radio in F_HEs, or -1. With -1, escreverLinha skips
// every row tagged with a mode.
int modoDasHorasExtras(const App& app)
{
    const std::vector<ModoDasHorasExtras>& modos = modosDasHorasExtras();
    for (std::size_t i = 0; i < modos.size(); ++i)
        if (opcaoDoPrograma(app, "F_HEs", modos[i].radio)) return static_cast<int>(i);
    return -1;
}

namespace {

using R = RegraDoResumo;

// The key and the incidence title start equal. rotulo, when given, is only the printed label.
LinhaDoResumo verba(int item, std::string titulo, std::string grade, int coluna, std::vector<CondicaoDoResumo> c = {},
                    std::string rotulo = {})
{
    LinhaDoResumo l;
    l.chave = titulo;
    l.titulo = std::move(titulo);
    l.rotulo = std::move(rotulo);
    l.grade = std::move(grade);
    l.coluna = coluna;
    l.item = item;
    l.condicoes = std::move(c);
    return l;
}

// nao requires the box unticked, sim requires it ticked, and com requires check-list item k
// ticked. A null window in sim means the row's own window.
CondicaoDoResumo nao(const char* janela, const char* componente) { return {-1, janela, componente, false}; }
CondicaoDoResumo sim(const char* janela, const char* componente) { return {-1, janela, componente, true}; }
CondicaoDoResumo com(int item) { return {item, nullptr, nullptr, true}; }

// The premium claims of groups 4 to 22: premium window, item, titles.
void premio(std::vector<LinhaDoResumo>& v, int item, const char* janela, const std::string& adicional,
            const std::string& reflexoDemais, const std::string& reflexoDsr)
{
    // Three rows per premium. The main value comes from column 7 of Sprin. The reflex on other
    // claims applies only while Cmesferias is unticked, and comes from column 6.
    const std::string j = janela;
    v.push_back(verba(item, adicional, j + ".Sprin", 7));
    v.push_back(verba(item, reflexoDemais, j + ".STvresc", 6, {nao(janela, "Cmesferias")}));
    // Its weekly-rest reflex only where "Refletir em DSR" asks for it (Lei
    // 605/49 art. 7 § 2).
    v.push_back(verba(item, reflexoDsr, j + ".StInsalDSR", 9, {sim(janela, "CheckBox3")}));
}

// The premium pairs of an overtime-like claim: the pair of grids, its gates
// and its titles.
void pares(std::vector<LinhaDoResumo>& v, int item, std::vector<CondicaoDoResumo> base, const char* janelaDaCaixa,
           const std::string grades[3][2], const std::string titulos[3][2], const std::string rotulos[3][2])
{
    // For each premium, the base conditions are extended with that premium's item and its box. The
    // box is looked up in janelaDaCaixa when one is given (e.g. FADnoturno.CInsal); otherwise it
    // is the premium window's CheckHE. Example: item 10 with p = 1 adds com(7) and
    // sim("Form_Insal", "CheckHE"). Each premium adds two rows, read from column 9.
    for (int p = 0; p < 3; ++p) {
        const PremioReflexo& pr = premiosReflexos()[p];
        std::vector<CondicaoDoResumo> c = base;
        c.push_back(com(pr.item));
        c.push_back(janelaDaCaixa ? sim(janelaDaCaixa, pr.caixa) : sim(pr.janela, "CheckHE"));
        for (int k = 0; k < 2; ++k)
            v.push_back(verba(item, titulos[p][k], grades[p][k], 9, c, rotulos ? rotulos[p][k] : std::string()));
    }
}

// Rows are appended group by group. linhasDoResumo hands them out in this order.
std::vector<LinhaDoResumo> montarTabela()
{
    std::vector<LinhaDoResumo> v;
    {
        // Column -1 is never read: escreverLinha derives the evolution column from FormEV's grid.
        LinhaDoResumo l = verba(-1, "Evolução Salarial", "Ftemp.ST1print", -1);
        l.regra = R::Evolucao;
        v.push_back(l);
    }
    // The row is looked up in the incidence table as "Verbas Rescisórias" but printed under the
    // longer rotulo.
    v.push_back(verba(2, "Verbas Rescisórias", "Form_VResc.ST1", 6, {}, "13º Salário, Férias e Verbas Rescisórias"));
    {
        // Sempre rows bypass the incidence table and are always summed. Item -1 means no
        // check-list gate.
        LinhaDoResumo l = verba(-1, "Indenização por DSRs Trabalhados", "Ftemp.Sprintx", 9, {sim("FormEV", "Cdsrcalc")});
        l.regra = R::Sempre;
        v.push_back(l);
        l = verba(-1, "Reflexo da Indenização por DSRs Trabalhados nas Demais Verbas", "Ftemp.Stdsrs", 4,
                  {sim("FormEV", "Cdsrcalc"), sim("FormEV", "CdsrsDV")});
        l.regra = R::Sempre;
        v.push_back(l);
    }
    // Two rows with the same title. Ropcomissao picks column 7 or column 5, so exactly one of them
    // can pass.
    v.push_back(verba(3, "Comissões", "Ftemp.Sprin", 7, {sim("Form_comissoes", "Ropcomissao")}));
    v.push_back(verba(3, "Comissões", "Ftemp.Sprin", 5, {nao("Form_comissoes", "Ropcomissao")}));
    v.push_back(verba(3, "Reflexo das Comissões nas demais verbas", "Ftemp.STvresc", 6,
                      {nao("Form_comissoes", "Cmesferias")}, "Reflexo das Comissões nas Demais Verbas"));
    v.push_back(verba(3, "Reflexo das Comissões nos DSRs", "Ftemp.StInsalDSR", 9));
    v.push_back(verba(4, "Descontos Indevidos", "Form_DescInd.Sprin", 3));
    v.push_back(verba(4, "Reflexo dos Descontos Indevidos nas demais verbas", "Form_VResc.STdescind", 4,
                      {nao("Form_DescInd", "Cmesferias")}));
    v.push_back(verba(5, "Equiparação Salarial", "Form_EquipSal.Sprin", 5));
    v.push_back(verba(5, "Reflexo da Equiparação Salarial nas demais verbas", "Form_EquipSal.STvresc", 6,
                      {nao("Form_EquipSal", "Cmesferias")}));
    v.push_back(verba(5, "Reflexo da Equiparação Salarial nos DSRs", "Form_EquipSal.SEqsalDSR", 7,
                      {sim("Form_EquipSal", "CheckBox3")}));
    v.push_back(verba(6, "Perdas Salariais", "Form_PerdasSal.Sprin", 3));
    v.push_back(verba(6, "Reflexo das Perdas Salariais nas demais verbas", "Form_VResc.STperdas", 4,
                      {nao("Form_PerdasSal", "Cmesferias")}));
    // Its grid gets its totals row only when the unhealthy-work premium is
    // claimed too: without it the last row is a month, not a total.
    v.push_back(verba(6, "Insalubridade nas Perdas Salariais", "Form_PerdasSal.SInsalDif", 5,
                      {sim("Form_PerdasSal", "Crinsal"), com(7)}));
    premio(v, 7, "Form_Insal", "Adicional de Insalubridade", "Reflexo do Adicional de Insalubridade nas demais verbas",
           "Reflexo da Insalubridade nos DSRs");
    premio(v, 8, "Form_Peric", "Adicional de Periculosidade",
           "Reflexo do Adicional de Periculosidade nas demais verbas", "Reflexo da Periculosidade nos DSRs");
    v.push_back(verba(9, "Vale Transporte", "Form_ValeT.Sprin", 9));

    // The miscellaneous named items and the user-defined items.
    for (int k = 14; k <= 24; ++k) {
        // Items 14 and 15 have fixed keys. Items 16 to 24 become "Nova Verba 1" to "Nova Verba 9",
        // and their reflex grids run from Form_VResc.SNV0 to SNV10.
        LinhaDoResumo l;
        l.chave = k == 14 ? "Adicional por Tempo de Serviço"
                  : k == 15 ? "Adicional de Transferência"
                            : "Nova Verba " + std::to_string(k - 15);
        l.regra = R::ItemNovo;
        l.item = k;
        l.janela = janelaDoItem(k);
        l.reflexos = "Form_VResc.SNV" + std::to_string(k - 14);
        v.push_back(l);
    }

    // Overtime, by the input mode chosen.
    const std::vector<ModoDasHorasExtras>& modos = modosDasHorasExtras();
    // Every row this mode adds is tagged with m (see below), so only the selected mode's overtime
    // rows are printed.
    for (int m = 0; m < static_cast<int>(modos.size()); ++m) {
        const ModoDasHorasExtras& md = modos[m];
        const std::size_t ini = v.size();
        v.push_back(verba(10, "Horas Extras", md.dia, 9));
        v.push_back(verba(10, "Reflexo das Horas Extras nos DSRs", md.dsr, 9));
        v.push_back(verba(10, "Reflexo das Horas Extras nas demais verbas", md.reflexos, 8));
        // Only modes with night grids get night rows, and these rows print only when
        // horasNoturnasNoResumo holds.
        if (!md.noite.empty()) {
            CondicaoDoResumo noturnas;
            noturnas.noturnas = true;
            const std::vector<CondicaoDoResumo> n = {noturnas};
            v.push_back(verba(10, "Horas Extras Noturnas", md.noite, 9, n));
            v.push_back(verba(10, "Reflexo das Horas Extras Noturnas nos DSRs", md.dsrNoite, 9, n));
            v.push_back(verba(10, "Reflexo das Horas Extras Noturnas nas demais verbas", md.reflexosNoite, 8, n));
        }
        std::string titulos[3][2];
        for (int p = 0; p < 3; ++p) {
            const PremioReflexo& pr = premiosReflexos()[p];
            titulos[p][0] = std::string("Reflexo ") + pr.artigo + " " + pr.nome + " nas Horas Extras";
            titulos[p][1] = std::string("Reflexo ") + pr.artigo + " " + pr.nome + " nos DSRs das Horas Extras";
        }
        // Overtime premium pairs have no base conditions and no separate labels. They are gated by
        // each premium window's CheckHE.
        pares(v, 10, {}, nullptr, md.premios, titulos, nullptr);
        for (std::size_t i = ini; i < v.size(); ++i) v[i].modoHE = m;
    }

    // The night premium: looked up under the overtime titles, labelled as
    // its own.
    {
        // The night premium is item 25. Each of its rows needs FADnoturno's Rdvm selected.
        const std::vector<CondicaoDoResumo> c = {sim("FADnoturno", "Rdvm")};
        v.push_back(verba(25, "Adicional Noturno", "FADnoturno.Srechnt", 10, c));
        v.push_back(verba(25, "Reflexo do Adicional Noturno nos DSRs", "FADnoturno.SHEnsalDSRn", 9, c));
        v.push_back(verba(25, "Reflexo do Adicional Noturno nas demais verbas", "FADnoturno.SHreflxsn", 8, c));
        std::string grades[3][2], titulos[3][2], rotulos[3][2];
        const char* sufixos[3][2] = {{"Srechncom", "SHEnsalDSRcomHEMuad"},
                                     {"Srechninsal", "SHEnsalDSRInsalHEMuad"},
                                     {"Srechnperic", "SHEnsalDSRPericHEMuad"}};
        // The first grid comes from FADnoturno and the second from Ftemp with suffix "HEMuad". The
        // titles repeat the overtime ones for the incidence lookup. The labels rename them: p = 0
        // is found as "Reflexo das Comissões nas Horas Extras" and printed as "Reflexo das
        // Comissões no Adicional Noturno".
        for (int p = 0; p < 3; ++p) {
            const PremioReflexo& pr = premiosReflexos()[p];
            grades[p][0] = std::string("FADnoturno.") + sufixos[p][0];
            grades[p][1] = std::string("Ftemp.") + sufixos[p][1];
            titulos[p][0] = std::string("Reflexo ") + pr.artigo + " " + pr.nome + " nas Horas Extras";
            titulos[p][1] = std::string("Reflexo ") + pr.artigo + " " + pr.nome + " nos DSRs das Horas Extras";
            rotulos[p][0] = std::string("Reflexo ") + pr.artigo + " " + pr.nome + " no Adicional Noturno";
            rotulos[p][1] = std::string("Reflexo ") + pr.artigo + " " + pr.nome + " nos DSRs do Adicional Noturno";
        }
        pares(v, 25, c, "FADnoturno", grades, titulos, rotulos);
    }

    // The user-defined items' overtime reflexes.
    for (int k = 16; k <= 24; ++k) {
        // Items 16 to 24 map to windows FVNovas2 to FVNovas10 and to grids FReflexHE.SreflexHE,
        // SreflexHE1 … SreflexHE8. Each row needs overtime (item 10) ticked and CheckHE ticked in
        // the item's own window.
        LinhaDoResumo l;
        l.chave = "Nova Verba " + std::to_string(k - 15);
        l.regra = R::HorasDoItem;
        l.item = k;
        l.janela = "FVNovas" + std::to_string(k - 14);
        l.grade = k == 16 ? "FReflexHE.SreflexHE" : "FReflexHE.SreflexHE" + std::to_string(k - 16);
        l.coluna = 9;
        l.condicoes = {com(10), sim(nullptr, "CheckHE")};
        v.push_back(l);
    }

    // The work-interval claims, under their own titles.
    struct Intervalo {
        int item;
        const char* janela;
        const char* sufixo;
        const char* nome;
        const char* em;  // "na", "nas", "no"
        const char* de;  // "da", "das", "do"
    };
    static const Intervalo intervalos[4] = {{26, "F_IIJ", "iij", "Intrajornada", "na", "da"},
                                            {27, "F_III", "iii", "Horas In Itinere", "nas", "das"},
                                            {28, "F_IIE", "iie", "Interjornada", "na", "da"},
                                            {29, "F_ISA", "isa", "Sobreaviso", "no", "do"}};
    // Example for F_IIJ: "Intrajornada", then "Reflexo da Intrajornada nos DSRs". The commission
    // pair reads "F_IIJ.Srechncom" and "Ftemp.SHEnsalDSRcomHEMiij", titled "Reflexo das Comissões
    // na Intrajornada" and "Reflexo das Comissões nos DSRs da Intrajornada".
    for (const Intervalo& it : intervalos) {
        const std::string j = it.janela;
        const std::string nome = it.nome;
        const std::string de = std::string(it.de) + " " + nome;
        const std::vector<CondicaoDoResumo> c = {sim(it.janela, "Rdvm")};
        v.push_back(verba(it.item, nome, j + ".Srechn", 9, c));
        v.push_back(verba(it.item, "Reflexo " + de + " nos DSRs", j + ".SHEnsalDSR", 9, c));
        v.push_back(verba(it.item, "Reflexo " + de + " nas demais verbas", j + ".SHreflxs", 8, c));
        std::string grades[3][2], titulos[3][2];
        const char* nomes[3][2] = {{"Srechncom", "SHEnsalDSRcomHEM"},
                                   {"Srechninsal", "SHEnsalDSRInsalHEM"},
                                   {"Srechnperic", "SHEnsalDSRPericHEM"}};
        for (int p = 0; p < 3; ++p) {
            const PremioReflexo& pr = premiosReflexos()[p];
            grades[p][0] = j + "." + nomes[p][0];
            grades[p][1] = std::string("Ftemp.") + nomes[p][1] + it.sufixo;
            titulos[p][0] = std::string("Reflexo ") + pr.artigo + " " + pr.nome + " " + it.em + " " + nome;
            titulos[p][1] = std::string("Reflexo ") + pr.artigo + " " + pr.nome + " nos DSRs " + de;
        }
        pares(v, it.item, c, it.janela, grades, titulos, nullptr);
    }
    return v;
}

// The incidence table's row for a title: "Visualizar" and "Somar".
struct Incidencia {
    bool existe = false;
    std::string somar;
    std::string visualizar;
};

// Uses the first Sinc row with the title: column 4 is Somar and column 5 is Visualizar. With no
// such row, existe is false and both texts are empty.
Incidencia incidencia(const App& app, const std::string& titulo)
{
    const core::Grid& sinc = Finc(app).Sinc;
    const int r = tributos::primeiraLinhaPorTitulo(sinc, titulo, -1);
    if (r < 0) return {};
    return {true, sinc.cell(4, r), sinc.cell(5, r)};
}

// Every condition must hold; an empty list passes. A box condition compares the box's state with
// marcado. A null window stands for the janela passed in.
bool condicoes(const App& app, const LinhaDoResumo& l, const std::string& janela)
{
    for (const CondicaoDoResumo& c : l.condicoes) {
        if (c.item >= 0 && !itemDoCaso(app, c.item)) return false;
        if (c.noturnas && !horasNoturnasNoResumo(app)) return false;
        if (c.componente) {
            const std::string j = c.janela ? std::string(c.janela) : janela;
            if (opcaoDoPrograma(app, j, c.componente) != c.marcado) return false;
        }
    }
    return true;
}

// A row shown or added by the incidence table: "Sim" under "Visualizar",
// then column 1 under "Somar" "Não", column 2 under "Sim"; any other text
// writes nothing. A claimed title the table lacks is noted.
void porIncidencia(Resumo& r, const App& app, const std::string& titulo, const std::string& rotulo,
                   const std::string& valor)
{
    // Missing titles are collected in r.ausentes, once per lookup, so a title can be noted more
    // than once.
    const Incidencia inc = incidencia(app, titulo);
    if (!inc.existe) {
        r.ausentes.push_back(titulo);
        return;
    }
    if (inc.visualizar != "Sim") return;
    if (inc.somar == "Não") r.linha(rotulo, valor, false);
    else if (inc.somar == "Sim") r.linha(rotulo, valor, true);
}

// The up to three rows of a miscellaneous or user-defined item.
void itemNovo(TFFim& fim, Resumo& r, const LinhaDoResumo& l)
{
    // An item beyond the check list, or unticked, writes nothing.
    const App& app = fim.app();
    const forms::CheckListBox& verbas = FormEV(app).Chverbas;
    const int k = l.item;
    if (verbas.count() <= k || !verbas.checked(k)) return;
    const std::string titulo = verbas.items()[k];
    // Items 14 and 15 are dropped silently unless their upper-cased title has an incidence row.
    // User items 16 and above go on, and a missing title is noted.
    if (k <= 15 && !incidencia(app, core::ToUpper(titulo)).existe) return;
    const core::Grid* sp = gradeDoPrograma(app, l.janela + ".Sprin");
    const core::Grid* dv = gradeDoPrograma(app, l.reflexos);
    const core::Grid* dsr = gradeDoPrograma(app, l.janela + ".Sdsr");
    // The main value is read at the grid's corrected-value column. The reflex rows need their
    // grids to exist, and they are titled "Reflexo - <título> nas Demais Verbas" or "… nos DSRs".
    if (sp) porIncidencia(r, app, titulo, titulo, Resumo::valorFinal(*sp, core::colunaDoValorCorrigido(*sp)));
    // The reflex on other claims needs Cmesferias unticked and CrefDV ticked, and is read from
    // column 6. The DSR reflex needs ChDSR and is read from column 7.
    if (dv && !opcaoDoPrograma(app, l.janela, "Cmesferias") && opcaoDoPrograma(app, l.janela, "CrefDV")) {
        const std::string t = "Reflexo - " + titulo + " nas Demais Verbas";
        porIncidencia(r, app, t, t, Resumo::valorFinal(*dv, 6));
    }
    if (dsr && opcaoDoPrograma(app, l.janela, "ChDSR")) {
        const std::string t = "Reflexo - " + titulo + " nos DSRs";
        porIncidencia(r, app, t, t, Resumo::valorFinal(*dsr, 7));
    }
}

}  // namespace

// Built on the first call and shared afterwards; C++ initialises the static once.
const std::vector<LinhaDoResumo>& linhasDoResumo()
{
    static const std::vector<LinhaDoResumo> tabela = montarTabela();
    return tabela;
}

// modo is the selected overtime mode from modoDasHorasExtras. Rows of another mode are skipped
// before any condition is checked.
void escreverLinha(TFFim& fim, Resumo& r, const LinhaDoResumo& l, int modo)
{
    const App& app = fim.app();
    if (l.modoHE >= 0 && l.modoHE != modo) return;
    if (!condicoes(app, l, l.janela)) return;
    switch (l.regra) {
    case R::ItemNovo:
        itemNovo(fim, r, l);
        return;
    case R::HorasDoItem: {
        // Needs both the item and overtime (10) ticked. The label takes the item window's caption,
        // and CSomarResumo in that window decides the summing; the incidence table is not
        // consulted.
        if (!itemDoCaso(app, l.item) || !itemDoCaso(app, 10)) return;
        const core::Grid* g = gradeDoPrograma(app, l.grade);
        if (!g) return;
        r.linha("Reflexo das Horas Extras - " + app.window(l.janela).caption(), Resumo::valorFinal(*g, l.coluna),
                opcaoDoPrograma(app, l.janela, "CSomarResumo"));
        return;
    }
    case R::Sempre: {
        const core::Grid* g = gradeDoPrograma(app, l.grade);
        // The key passes through devolvetitulo, so a title the user renamed prints under the new
        // name. The row is always summed.
        if (g) r.linha(fim.devolvetitulo(l.chave, false), Resumo::valorFinal(*g, l.coluna), true);
        return;
    }
    case R::Evolucao: {
        const core::Grid* g = gradeDoPrograma(app, l.grade);
        const Incidencia inc = incidencia(app, l.titulo);
        if (!g || !inc.existe || inc.visualizar != "Sim") return;
        const int n = FormEV(app).ST1.colCount();
        // When FormEV's ST1 has more than 2 columns the value column is n + 2, otherwise 3.
        // Example: n = 4 reads column 6, and n = 2 reads column 3.
        const std::string valor = Resumo::valorFinal(*g, n > 2 ? n + 2 : 3);
        const std::string rotulo = fim.devolvetitulo(l.titulo, false);
        // The first row of the summary: the empty row under the header.
        if (inc.somar != "Não" && inc.somar != "Sim") return;
        const bool soma = inc.somar == "Sim";
        // Writes straight into the next cursor row instead of going through linha. A summed value
        // lands in column 2 and is added to the total here; otherwise it lands in column 1.
        const int linha = r.proximaLinha();
        r.grade().setCell(0, linha, rotulo);
        r.grade().setCell(soma ? 2 : 1, linha, valor);
        if (soma) r.setTotal(r.total() + core::RP(valor));
        return;
    }
    case R::Verba: {
        // Gated by the claim's check-list item. The row is looked up under titulo and printed
        // under the renamed rotulo, or the renamed titulo when there is no rotulo.
        if (!itemDoCaso(app, l.item)) return;
        const core::Grid* g = gradeDoPrograma(app, l.grade);
        if (!g) return;
        porIncidencia(r, app, l.titulo, fim.devolvetitulo(l.rotulo.empty() ? l.titulo : l.rotulo, false),
                      Resumo::valorFinal(*g, l.coluna));
        return;
    }
    }
}

}  // namespace calvora
