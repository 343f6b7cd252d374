// The driver's passes over the claimed items, as tables.
#include <string>
#include <vector>

#include "core/text.h"
#include "report/finalisation.h"
#include "report/summary.h"

namespace calvora {

// Builds the log text with the arguments grouped by kind: grids, then numbers, then options as
// "sim" or "nao", then texts in double quotes. For example, soma("X", 9, 10) logs as
// somagrid(X,9,10,1).
std::string Chamada::texto() const
{
    std::string s = rotina + "(";
    // primeiro suppresses the comma before the first argument, so a call with no arguments logs as
    // "rotina()".
    bool primeiro = true;
    auto arg = [&](const std::string& a) {
        if (!primeiro) s += ",";
        s += a;
        primeiro = false;
    };
    for (const std::string& g : grades) arg(g);
    for (int n : numeros) arg(std::to_string(n));
    for (bool o : opcoes) arg(o ? "sim" : "nao");
    for (const std::string& t : textos) arg("\"" + t + "\"");
    return s + ")";
}

namespace {

// The monthly premium and difference claims: their result sheet, their
// reflection grid and how each is filled, merged and totalled.
struct Mensal {
    // item is the index in the claimed-item list, and the row does nothing unless that item is
    // ticked.
    int item;
    const char* janela;       // its options (Cmesferias ...)
    int comissao;             // 0; 1 percentage mode only; 2 typed-value mode only
    const char* principal;
    // iv and ivc are the two numbers of the principal sheet's fiisemfgts call. riv and rivc below
    // play the same part for the reflex grid's fii2semfgts call.
    int iv, ivc;
    const char* titulo;
    const char* reflexo;
    int riv, rivc;
    const char* rtitulo;
    const char* gridst1;      // the reflection grid is built first from it
    int colvlDsr;             // the commissions' DSR reflex grid value column (0: none)
    int teste, zera1, zera2;  // the "0,00" test column and the two cleared columns (0: none)
    // ni is the only number given to fii3, which is called only when Cmesferias joins the reflex
    // into the principal sheet.
    int ni;
    int fgP, fgR;             // FGTS columns
    int vlP, ftP, vlR, ftR;   // totals
};

// The rows run in this order. Item 3 has two rows, comissao 1 and comissao 2, and Ropcomissao
// selects exactly one of them per run. Only items 4 and 6 name a gridst1, only the commission rows
// have colvlDsr, and only items 5 and 6 have a test column.
const Mensal kMensais[] = {
    {7, "Form_Insal", 0, "Form_Insal.Sprin", 5, 7, "Adicional de Insalubridade", "Form_Insal.STvresc", 4, 6,
     "Reflexo do Adicional de Insalubridade nas demais verbas", nullptr, 0, 0, 0, 0, 1, 8, 7, 7, 8, 6, 7},
    {8, "Form_Peric", 0, "Form_Peric.Sprin", 5, 7, "Adicional de Periculosidade", "Form_Peric.STvresc", 4, 6,
     "Reflexo do Adicional de Periculosidade nas demais verbas", nullptr, 0, 0, 0, 0, 1, 8, 7, 7, 8, 6, 7},
    {3, "Form_comissoes", 1, "Ftemp.Sprin", 5, 7, "Comissões", "Ftemp.STvresc", 4, 6,
     "Reflexo das Comissões nas demais verbas", nullptr, 3, 0, 0, 0, 1, 8, 7, 7, 8, 6, 7},
    {3, "Form_comissoes", 2, "Ftemp.Sprin", 3, 5, "Comissões", "Ftemp.STvresc", 4, 6,
     "Reflexo das Comissões nas demais verbas", nullptr, 1, 0, 0, 0, 0, 6, 7, 5, 6, 6, 7},
    {4, "Form_DescInd", 0, "Form_DescInd.Sprin", 1, 3, "Descontos Indevidos", "Form_VResc.STdescind", 2, 4,
     "Reflexo dos Descontos Indevidos nas demais verbas", "Form_DescInd.ST1", 0, 0, 0, 0, 0, 4, 5, 3, 4, 4, 5},
    {5, "Form_EquipSal", 0, "Form_EquipSal.Sprin", 3, 5, "Equiparação Salarial", "Form_EquipSal.STvresc", 4, 6,
     "Reflexo da Equiparação Salarial nas demais verbas", nullptr, 0, 5, 7, 8, 3, 6, 7, 5, 6, 6, 7},
    {6, "Form_PerdasSal", 0, "Form_PerdasSal.Sprin", 1, 3, "Perdas Salariais", "Form_VResc.STperdas", 2, 4,
     "Reflexo das Perdas Salariais nas demais verbas", "Form_PerdasSal.ST1", 0, 3, 5, 6, 0, 4, 5, 3, 4, 4, 5},
};

// The weekly-rest reflex grids and the transport voucher: fii2 then fii,
// then the totals row.
struct Reflexo {
    int item;
    const char* grade;
    // iv and ivc go to fii2 and fii; vl and fg go to somagrid as its first two numbers.
    int iv, ivc;
    const char* titulo;
    int vl, fg;
    int progresso;  // set after the row (0: none)
    bool fii2;
    const char* janela = nullptr;  // whose "Refletir em DSR" (CheckBox3) the reflex needs; nullptr: none
};

// A monthly premium or salary difference owes no weekly-rest reflex on top:
// the monthly pay already pays the weekly rests (Lei 605/49 art. 7 § 2; for
// the unhealthy-work premium OJ 103 SDI-1 TST). "Refletir em DSR" asks for
// it where the pay is by the hour or the day. Commissions keep theirs
// (Súmula 27 TST).
const Reflexo kReflexosDsr[] = {
    {7, "Form_Insal.StInsalDSR", 7, 9, "Reflexo da Insalubridade nos DSRs", 9, 10, 0, true, "Form_Insal"},
    {8, "Form_Peric.StInsalDSR", 7, 9, "Reflexo da Periculosidade nos DSRs", 9, 10, 0, true, "Form_Peric"},
    {3, "Ftemp.StInsalDSR", 7, 9, "Reflexo das Comissões nos DSRs", 9, 10, 25, true},
    {5, "Form_EquipSal.SEqsalDSR", 5, 7, "Reflexo da Equiparação Salarial nos DSRs", 7, 8, 0, true, "Form_EquipSal"},
    // Column 1 of the voucher sheet is the fare: the reflection filler
    // would take a fare beginning with "13" for a 13th salary and post the
    // row twice.
    {9, "Form_ValeT.Sprin", 7, 9, "Vale Transporte", 9, 10, 0, false},
};

// The overtime modes in the driver's order, with their progress values.
struct ModoNoPasse {
    int modo;  // index of modosDasHorasExtras()
    int meio, depois;
};
// The modes run in the order 2, 0, 1, 3. Each mode's depois value is set whether or not the mode
// ran, so progress still moves from 45 to 80 when no overtime is claimed.
const ModoNoPasse kModos[] = {{2, 45, 50}, {0, 55, 60}, {1, 65, 70}, {3, 75, 80}};

struct Intervalo {
    int item;
    const char* janela;
    const char* sufixo;
    const char* principal;
    const char* dsr;
    const char* reflexo;
    // Its sheets and premium sheets post only the pay's share of each month
    // (the intrajornada from 11/11/2017 is an indemnity, calc/intrajornada.h).
    bool indenizada = false;
};
// Only the intrajornada row, item 26, sets indenizada, so it alone uses fiiIntrajornada for its
// sheet and its premium sheets.
const Intervalo kIntervalos[] = {
    {26, "F_IIJ", "iij", "Intrajornada", "Reflexo da Intrajornada nos DSRs",
     "Reflexo da Intrajornada nas demais verbas", true},
    {27, "F_III", "iii", "Horas In Itinere", "Reflexo das Horas In Itinere nos DSRs",
     "Reflexo das Horas In Itinere nas demais verbas"},
    {28, "F_IIE", "iie", "Interjornada", "Reflexo da Interjornada nos DSRs",
     "Reflexo da Interjornada nas demais verbas"},
    {29, "F_ISA", "isa", "Sobreaviso", "Reflexo do Sobreaviso nos DSRs", "Reflexo do Sobreaviso nas demais verbas"},
};

// Every routine call goes through chamar. The program side and a test recorder therefore receive
// the same sequence of Chamada values, in the order executarPasses calls the passes.
class Passes {
public:
    explicit Passes(PassosDaFinalizacao& p) : p_(p) {}

    void chamar(const char* rotina, std::vector<std::string> grades, std::vector<int> numeros = {},
                std::vector<bool> opcoes = {}, std::vector<std::string> textos = {})
    {
        Chamada c;
        c.rotina = rotina;
        c.grades = std::move(grades);
        c.numeros = std::move(numeros);
        c.opcoes = std::move(opcoes);
        c.textos = std::move(textos);
        p_.chamar(c);
    }
    void fii(const std::string& g, int iv, int ivc, const std::string& t) { chamar("fii", {g}, {iv, ivc}, {}, {t}); }
    void fii2(const std::string& g, int iv, int ivc, const std::string& t) { chamar("fii2", {g}, {iv, ivc}, {}, {t}); }
    // somagrid always receives 1 as its third number after the value and FGTS columns.
    void soma(const std::string& g, int vl, int fg) { chamar("somagrid", {g}, {vl, fg, 1}); }
    bool item(int k) const { return p_.item(k); }
    bool caixa(const std::string& j, const char* c) const { return p_.marcado(j, c); }
    void progresso(int n) { p_.progresso(n); }

    void abertura()
    {
        // Progress starts at 0 before anything is posted.
        progresso(0);
        // The INSS, IRRF and JAM grids and the FGTS totals as a run finds
        // them the first time: a second run posts the same bases again.
        chamar("reiniciarBases", {});
        // The claims were computed before the debtor was chosen on the
        // finalisation window: under the method, its rule corrects them.
        chamar("corrigirPeloDevedor", {});
    }

    void evolucao()
    {
        const core::Grid* st1 = p_.grade("FormEV.ST1");
        // A missing FormEV.ST1 counts as two columns. With 5 columns, fii takes 5 and 7 and
        // somagrid takes 7, 8 and 1. With 2 columns, fii takes 1 and 3 and somagrid takes 3, 4 and
        // 1.
        const int n = st1 ? st1->colCount() : 2;
        if (n > 2) {
            fii("Ftemp.ST1print", n, n + 2, "Evolução Salarial");
            soma("Ftemp.ST1print", n + 2, n + 3);
        } else {
            fii("Ftemp.ST1print", 1, 3, "Evolução Salarial");
            soma("Ftemp.ST1print", n + 1, n + 2);
        }
    }

    void dsrTrabalhados()
    {
        // The whole worked-DSR block needs Cdsrcalc. CdsrsDV adds only the VComdsrs step; Stdsrs
        // is posted and totalled either way.
        if (!caixa("FormEV", "Cdsrcalc")) return;
        chamar("dsrcalcxpos", {});
        chamar("fiidsr", {"Ftemp.Sprintx"}, {7, 9}, {}, {""});
        soma("Ftemp.Sprintx", 9, 10);
        if (caixa("FormEV", "CdsrsDV"))
            chamar("VComdsrs", {"Ftemp.Stdsrs", "Ftemp.Sprintx"}, {},
                   {caixa("FormEV", "Cdsrap"), caixa("FormEV", "Cdsrap"), caixa("FormEV", "Cdsr13"),
                    caixa("FormEV", "Cdsrfer")});
        chamar("fiidsr", {"Ftemp.Stdsrs"}, {2, 4}, {}, {""});
        soma("Ftemp.Stdsrs", 4, 5);
    }

    void mensal(const Mensal& m)
    {
        if (!item(m.item)) return;
        const bool percentual = caixa("Form_comissoes", "Ropcomissao");
        // A commission row whose mode does not match Ropcomissao is skipped. Example: with
        // Ropcomissao unchecked, the comissao 1 row returns here and the comissao 2 row runs.
        if ((m.comissao == 1 && !percentual) || (m.comissao == 2 && percentual)) return;
        chamar("fiisemfgts", {m.principal}, {m.iv, m.ivc}, {}, {m.titulo});
        if (m.gridst1)
            chamar("VCom", {m.reflexo, m.principal, m.gridst1}, {},
                   {caixa(m.janela, "CheckBox4"), caixa(m.janela, "CheckBox4"), caixa(m.janela, "CheckBox1"),
                    caixa(m.janela, "CheckBox2")});
        chamar("fii2semfgts", {m.reflexo}, {m.riv, m.rivc}, {}, {m.rtitulo});
        // Only the commission rows reach DSRcal2: 3 is the value column in percentage mode and 1
        // in typed-value mode.
        if (m.colvlDsr)
            chamar("DSRcal2", {"Ftemp.Sprin", "Ftemp.StInsalDSR", "Form_comissoes.SdsrPago"}, {m.colvlDsr},
                   {caixa("Form_comissoes", "Czeradsr")}, {"Comissões"});
        if (m.teste) zerar(m.principal, m.teste, m.zera1, m.zera2);
        // With Cmesferias the reflex is merged into the principal sheet by fii3. The reflex grid
        // then gets no FGTS pass and no totals row of its own, so it is not counted twice.
        const bool juntar = caixa(m.janela, "Cmesferias");
        if (juntar) chamar("fii3", {m.reflexo, m.principal}, {m.ni}, {}, {m.titulo});
        chamar("fiiNverbasomafgts", {m.principal}, {m.fgP});
        if (!juntar) chamar("fiiNverbasomafgts", {m.reflexo}, {m.fgR});
        soma(m.principal, m.vlP, m.ftP);
        if (!juntar) soma(m.reflexo, m.vlR, m.ftR);
    }

    // A corrected value of exactly "0,00" owes no INSS and no IRRF.
    void zerar(const std::string& nome, int teste, int c1, int c2)
    {
        core::Grid* g = p_.grade(nome);
        // A grid the program lacks is left alone. Row 0 is the title row and is never tested.
        if (!g) return;
        for (int r = 1; r < g->rowCount(); ++r) {
            // Only the exact text "0,00" matches; "0" or an empty cell leaves the row unchanged.
            if (g->cell(teste, r) != "0,00") continue;
            g->setCell(c1, r, "0,00");
            g->setCell(c2, r, "0,00");
        }
    }

    void mensais()
    {
        for (const Mensal& m : kMensais) {
            // Progress 5 is set just before the item 6 row, whether or not item 6 is ticked.
            if (m.item == 6) progresso(5);
            mensal(m);
        }
        progresso(10);
    }

    void rescisorias()
    {
        if (item(2)) {
            chamar("outravez", {});
            chamar("fii2vresc", {"Form_VResc.ST1"}, {4, 6}, {}, {"Verbas Rescisórias"});
            soma("Form_VResc.ST1", 6, 7);
            chamar("fii2vd", {});
            progresso(15);
        }
        // The salary losses' window builds this grid: without item 6 it was
        // never walked, and a stale grid would be posted and totalled again.
        if (caixa("Form_PerdasSal", "Crinsal") && item(6) && item(7)) {
            fii("Form_PerdasSal.SInsalDif", 3, 5, "Insalubridade nas Perdas Salariais");
            soma("Form_PerdasSal.SInsalDif", 5, 6);
            progresso(16);
        }
    }

    void dsrDosPremios()
    {
        // The DSR value column is 5 when cvldsrpg is checked and 3 otherwise. The premium's name
        // goes as the text.
        const std::pair<int, const char*> premios[] = {{7, "Form_Insal"}, {8, "Form_Peric"}};
        for (const auto& [k, janela] : premios) {
            if (!item(k) || !caixa(janela, "CheckBox3")) continue;
            const std::string j = janela;
            chamar("DSRcal2", {j + ".Sprin", j + ".StInsalDSR", j + ".SdsrPago"}, {caixa(j, "cvldsrpg") ? 5 : 3},
                   {caixa(j, "Czeradsr")}, {k == 7 ? "Insalubridade" : "Periculosidade"});
        }
        progresso(17);
        progresso(18);
        if (item(5) && caixa("Form_EquipSal", "CheckBox3"))
            chamar("DSRcal", {"Form_EquipSal.Sprin", "Form_EquipSal.SEqsalDSR"}, {3}, {}, {"Equiparação Salarial"});
        progresso(20);
        // Rows that name a window also need that window's CheckBox3; the commission and voucher
        // rows need only their item. The 25 of the commission row is set even when it is skipped.
        for (const Reflexo& r : kReflexosDsr) {
            if (item(r.item) && (!r.janela || caixa(r.janela, "CheckBox3"))) {
                // fii2 runs before fii on the same grid, and the voucher row skips fii2 for the
                // reason given above.
                if (r.fii2) fii2(r.grade, r.iv, r.ivc, r.titulo);
                fii(r.grade, r.iv, r.ivc, r.titulo);
                soma(r.grade, r.vl, r.fg);
            }
            if (r.progresso) progresso(r.progresso);
        }
        progresso(30);
    }

    void itensNovos()
    {
        // calcV2 is called for every k from 14 to 24, with k among its numbers. The reflex grid
        // runs from Form_VResc.SNV0 for k = 14 to SNV10 for k = 24.
        for (int k = 14; k <= 24; ++k) {
            const std::string j = janelaDoItem(k);
            chamar("calcV2",
                   {j + ".Sprin", "Form_VResc.SNV" + std::to_string(k - 14), j + ".Sdsr", j + ".ST1", j + ".Soutras"},
                   {k},
                   {caixa(j, "Ropcomissao"), caixa(j, "RDigvalor"), caixa(j, "Rmulti"), caixa(j, "Rmultidsrs"),
                    caixa(j, "CheckBox1"), caixa(j, "CheckBox2"), caixa(j, "CheckBox4"), caixa(j, "ChDSR"),
                    caixa(j, "Cmesferias"), caixa(j, "Czeraroutras")});
            if (k == 19) progresso(35);
        }
        progresso(40);
    }

    // The premium pairs on an overtime-like claim: the premium's item and
    // its box, the sheet and the DSR grid.
    template <class Acao>
    void pares(const std::string grades[3][2], const char* janelaDaCaixa, Acao acao)
    {
        for (int p = 0; p < 3; ++p) {
            const PremioReflexo& pr = premiosReflexos()[p];
            // With a window given, each premium's box is looked up on it by the premium's own box
            // name. Otherwise each premium's own window is asked for CheckHE.
            const bool marcado = janelaDaCaixa ? caixa(janelaDaCaixa, pr.caixa) : caixa(pr.janela, "CheckHE");
            if (item(pr.item) && marcado) acao(p, grades[p][0], grades[p][1]);
        }
    }

    static std::string tituloHE(int p, bool dsr)
    {
        const PremioReflexo& pr = premiosReflexos()[p];
        // For example, the title reads "Reflexo <artigo> <nome> nas Horas Extras", or ends in "nos
        // DSRs das Horas Extras" for the DSR grid.
        return std::string("Reflexo ") + pr.artigo + " " + pr.nome + (dsr ? " nos DSRs das Horas Extras" : " nas Horas Extras");
    }

    // The sheets' filler: "fii", or "fiiIntrajornada" where a share of a
    // month is an indemnity.
    void incidenciasDosPares(const std::string grades[3][2], const char* janelaDaCaixa, const char* daFolha = "fii")
    {
        // Each selected pair posts its sheet with daFolha on columns 7 and 9 and its DSR grid with
        // fii, before any total is taken.
        pares(grades, janelaDaCaixa, [&](int p, const std::string& folha, const std::string& dsr) {
            chamar(daFolha, {folha}, {7, 9}, {}, {tituloHE(p, false)});
            fii(dsr, 7, 9, tituloHE(p, true));
        });
    }

    void totaisDosPares(const std::string grades[3][2], const char* janelaDaCaixa)
    {
        pares(grades, janelaDaCaixa, [&](int, const std::string& folha, const std::string& dsr) {
            soma(folha, 9, 10);
            soma(dsr, 9, 10);
        });
    }

    void horasExtras()
    {
        const bool he = item(10);
        for (const ModoNoPasse& mp : kModos) {
            const ModoDasHorasExtras& m = modosDasHorasExtras()[mp.modo];
            if (he && caixa("F_HEs", m.radio)) {
                // A mode without night grids sets its meio progress after its totals. A mode with
                // night grids sets it after the incidences and before the totals.
                const bool noite = !m.noite.empty();
                fii(m.dia, 7, 9, "Horas Extras");
                if (noite) fii(m.noite, 7, 9, "Horas Extras Noturnas");
                fii(m.dsr, 7, 9, "Reflexo das Horas Extras nos DSRs");
                if (noite) fii(m.dsrNoite, 7, 9, "Reflexo das Horas Extras Noturnas nos DSRs");
                fii2(m.reflexos, 6, 8, "Reflexo das Horas Extras nas demais verbas");
                if (noite) fii2(m.reflexosNoite, 6, 8, "Reflexo das Horas Extras Noturnas nas demais verbas");
                incidenciasDosPares(m.premios, nullptr);
                if (noite) progresso(mp.meio);
                soma(m.dia, 9, 10);
                if (noite) soma(m.noite, 9, 10);
                soma(m.dsr, 9, 10);
                if (noite) soma(m.dsrNoite, 9, 10);
                soma(m.reflexos, 8, 9);
                if (noite) soma(m.reflexosNoite, 8, 9);
                if (!noite) progresso(mp.meio);
                totaisDosPares(m.premios, nullptr);
            }
            progresso(mp.depois);
        }
        if (he) {
            for (int k = 16; k <= 24; ++k) {
                const std::string j = janelaDoItem(k);
                if (item(k) && caixa(j, "CheckHE")) {
                    // k = 16 uses FReflexHE.SreflexHE, and later items add k - 16: k = 18 gives
                    // FReflexHE.SreflexHE2.
                    const std::string folha =
                        k == 16 ? "FReflexHE.SreflexHE" : "FReflexHE.SreflexHE" + std::to_string(k - 16);
                    // The sheet's title carries the caption of the item's window, as the interface
                    // returns it.
                    const std::string titulo = "REFLEXO DAS HORAS EXTRAS - " + p_.legenda(j);
                    chamar("reflexos", {j + ".Sprin", j + ".SValRHE", folha}, {},
                           {caixa(j, "CheckHE"), caixa(j, "Ropcomissao"), caixa(j, "Chnegativas")}, {titulo, "devimpx"});
                    chamar("fiiNV", {folha}, {7, 9}, {caixa(j, "CIfgts"), caixa(j, "CIinss"), caixa(j, "CIirrf")},
                           {titulo});
                    soma(folha, 9, 10);
                }
                // Progress 85 is set after k = 19 whether or not that item ran.
                if (k == 19) progresso(85);
            }
        }
        progresso(90);
    }

    void adicionalNoturno()
    {
        if (!item(25)) return;
        // The night premium's main sheet posts columns 8 and 10 and totals 10 and 11, one column
        // to the right of the other sheets.
        fii("FADnoturno.Srechnt", 8, 10, "Adicional Noturno");
        fii("FADnoturno.SHEnsalDSRn", 7, 9, "Reflexo do Adicional Noturno nos DSRs");
        fii2("FADnoturno.SHreflxsn", 6, 8, "Reflexo do Adicional Noturno nas demais verbas");
        const std::string grades[3][2] = {{"FADnoturno.Srechncom", "Ftemp.SHEnsalDSRcomHEMuad"},
                                          {"FADnoturno.Srechninsal", "Ftemp.SHEnsalDSRInsalHEMuad"},
                                          {"FADnoturno.Srechnperic", "Ftemp.SHEnsalDSRPericHEMuad"}};
        incidenciasDosPares(grades, "FADnoturno");
        soma("FADnoturno.Srechnt", 10, 11);
        soma("FADnoturno.SHEnsalDSRn", 9, 10);
        soma("FADnoturno.SHreflxsn", 8, 9);
        totaisDosPares(grades, "FADnoturno");
    }

    void intervalos()
    {
        for (const Intervalo& it : kIntervalos) {
            // Progress 95 is set before item 29's turn, even when item 29 is not ticked.
            if (it.item == 29) progresso(95);
            if (!item(it.item)) continue;
            const std::string j = it.janela;
            const std::string s = it.sufixo;
            const char* daFolha = it.indenizada ? "fiiIntrajornada" : "fii";
            chamar(daFolha, {j + ".Srechn"}, {7, 9}, {}, {it.principal});
            fii(j + ".SHEnsalDSR", 7, 9, it.dsr);
            fii2(j + ".SHreflxs", 6, 8, it.reflexo);
            // The suffix selects the DSR grids on Ftemp: "iij" gives "Ftemp.SHEnsalDSRcomHEMiij".
            const std::string grades[3][2] = {{j + ".Srechncom", "Ftemp.SHEnsalDSRcomHEM" + s},
                                              {j + ".Srechninsal", "Ftemp.SHEnsalDSRInsalHEM" + s},
                                              {j + ".Srechnperic", "Ftemp.SHEnsalDSRPericHEM" + s}};
            incidenciasDosPares(grades, it.janela, daFolha);
            soma(j + ".Srechn", 9, 10);
            soma(j + ".SHEnsalDSR", 9, 10);
            soma(j + ".SHreflxs", 8, 9);
            totaisDosPares(grades, it.janela);
        }
    }

    void inss()
    {
        if (!item(11)) return;
        if (caixa("Form1_INSS", "Cinssacrescimo")) {
            const core::Grid* sprin = p_.grade("Form1_INSS.Sprin");
            // A missing Sprin gives no rows. For each row from 1, three devinss calls follow,
            // numbered 1, 2 and 3, for Sprin, Sprin_decterc and Sprin_ferias, each with the row
            // number.
            const int linhas = sprin ? sprin->rowCount() : 0;
            for (int r = 1; r < linhas; ++r) {
                chamar("devinss", {"Form1_INSS.Sinssacrescimo", "Form1_INSS.Sprin"}, {1, r});
                chamar("devinss", {"Form1_INSS.Sinssacrescimo", "Form1_INSS.Sprin_decterc"}, {2, r});
                chamar("devinss", {"Form1_INSS.Sinssacrescimo", "Form1_INSS.Sprin_ferias"}, {3, r});
            }
        }
        // Blank cells in column 1 of Sreclamada are written as "0,00" before aliquotax reads the
        // grids.
        if (core::Grid* g = p_.grade("Form1_INSS.Sreclamada"))
            for (int r = 1; r < g->rowCount(); ++r)
                if (core::trim(g->cell(1, r)).empty()) g->setCell(1, r, "0,00");
        // All three rates are applied before any of the three grids is totalled.
        for (const char* g : {"Form1_INSS.Sprin", "Form1_INSS.Sprin_decterc", "Form1_INSS.Sprin_ferias"})
            chamar("aliquotax", {g});
        for (const char* g : {"Form1_INSS.Sprin", "Form1_INSS.Sprin_decterc", "Form1_INSS.Sprin_ferias"})
            soma(g, 8, 1);
    }

    void irrf()
    {
        if (!item(12)) return;
        chamar("sbtn1", {});
        soma("FIRRF.STcomp", 8, -1);
        soma("FIRRF.STcaixa", 3, -1);
        soma("FIRRF.STfrb1127", 3, 4);
    }

    void jam()
    {
        // Both FGTS tables are finalised only when Cjam is checked. Progress still reaches 100
        // either way.
        if (caixa("FFim", "Cjam")) {
            chamar("finalfgts", {"FFim.Stfgts"});
            chamar("finalfgts", {"FFim.Stevfgts"});
        }
        progresso(100);
    }

    void resumos(bool imprimir)
    {
        // The general summary is built unless Cexresumo is checked.
        if (!caixa("FFim", "Cexresumo")) chamar("resumoxcd", {});
        if (caixa("FFim", "Cexmeuresumo1"))
            chamar("meuresumoxcd", {"FFim.Stmeuresumo1", caixa("FFim", "Cusar1") ? "FFim.ST1" : "Fmeuresumo.ST1"});
        if (caixa("FFim", "Cexmeuresumo2"))
            chamar("meuresumoxcd", {"FFim.stmeuresumo2", caixa("FFim", "Cusar2") ? "FFim.ST2" : "Fmeuresumo.ST2"});
        // The reports come last so they read every grid the passes above have filled. impxcd
        // precedes impqxcd.
        if (imprimir) {
            chamar("impxcd", {});
            chamar("impqxcd", {});
        }
    }

private:
    PassosDaFinalizacao& p_;
};

}  // namespace

void executarPasses(PassosDaFinalizacao& p, bool imprimir)
{
    // The passes run in this fixed order, and each later pass may read grids posted by the earlier
    // ones.
    Passes x(p);
    x.abertura();
    x.evolucao();
    x.dsrTrabalhados();
    x.mensais();
    x.rescisorias();
    x.dsrDosPremios();
    x.itensNovos();
    x.horasExtras();
    x.adicionalNoturno();
    x.intervalos();
    x.inss();
    x.irrf();
    x.jam();
    x.resumos(imprimir);
}

// An empty file gives false. Only a first line that is exactly "nao" gives true, so "Nao" or "nao
// " does not.
bool pedirParaSalvar(const std::vector<std::string>& linhas) { return !linhas.empty() && linhas.front() == "nao"; }

}  // namespace calvora
