/*
 * Builds once the report's fixed catalogue of blocks and sections and picks, for one run, the
 * sections it prints. Each section carries a number, a title, the grid it prints, a zero-values
 * box and a list of conditions. montarBlocos assembles the blocks in print order, using helpers
 * for shapes that repeat, and then attaches notes by title or by grid. blocosDoRelatorio keeps
 * that catalogue in a function-local static. secoesDoRelatorio filters it through a
 * caller-supplied LeitorDeCondicoes: vale treats every condition list as an AND, and anexoDoIrrf
 * resolves the IRRF regime conditions. veranexo looks up a "Sim" flag in the incidence table by
 * title, and cartaoJunto copies a time card without its last column.
 */
#include "report/report_sections.h"

#include <array>

#include "core/text.h"

namespace calvora {

namespace {

// Short names for the two values passed as the number of every anexo condition below; vale hands
// that number to the reader's anexo together with the gate title. B2 to B13 and B15 use A6, while
// B14, the per-premium reflections of B16 to B20, and the built-in reflections on overtime use A4.
constexpr int A6 = kVisualizarAnexo;
constexpr int A4 = kSomarAoResumo;

// OJ 394 SDI-1 as restated by the TST's binding thesis of 20/03/2023: the
// thesis decides whether the weekly-rest reflex reflects on the notice, the
// 13th salary and vacation. The reflex is pay itself in every month, so the
// sheet charges FGTS, INSS and IRRF on it by the incidence table, before
// that day too (Lei 8.036/90 art. 15, Súmula 63 TST): the note says both.
constexpr std::string_view kNotaDoDsr =
    "Os DSRs das horas extras trabalhadas a partir de 20/03/2023 repercutem no aviso prévio, no 13º salário e nas "
    "férias (OJ 394 da SDI-1 do TST, tese vinculante de 20/03/2023); os DSRs de antes não repercutem nessas verbas. "
    "O FGTS, o INSS e o IRRF incidem sobre os próprios DSRs de todo o período, conforme a tabela de incidências.";
// The notes are not named in any section literal: the loop at the end of montarBlocos attaches
// this one by matching the overtime "demais verbas" titles, and kNotaDoDsr by matching the
// overtime DSR titles.
constexpr std::string_view kNotaDosReflexos =
    "A média de horas inclui os DSRs das horas extras trabalhadas a partir de 20/03/2023 (OJ 394 da SDI-1 do TST, "
    "tese vinculante de 20/03/2023); os DSRs de antes não repercutem.";

// Attached by grid rather than by title, because the IRRF sections of B22 share the title "IRRF"
// and only the competence regime's grid, FIRRF.STcomp, must carry it.
constexpr std::string_view kNotaDaReducao =
    "Redução: a redução do IRRF mensal sobre os rendimentos de 01/2026 em diante (Lei 15.270/2025, que incluiu o "
    "art. 3-A na Lei 9.250/95).";

// The time-card section of an overtime block. It is printed only while F_HEs.Cexibirform is
// unticked. The caller picks the writer: B12 passes Escritor::Cartao and B14 passes
// Escritor::CartaoSemanal, while every other section keeps the writer the Secao constructor gives
// it.
Secao cartao(int numero, std::string_view grade, Escritor escritor)
{
    Secao s(numero, "CARTÃO DE PONTO", grade, "F_HEs.Czerado", {nao("F_HEs.Cexibirform")});
    s.escritor = escritor;
    return s;
}

// Row k (14 to 24) of the miscellaneous and user-defined items.
Secao itemDoUsuario(int k, std::string_view janela, std::string_view reflexos, std::string_view exibir)
{
    // Built field by field, so it has no title, grid, zero box or conditions. With an empty
    // condition list, vale always passes it, and B10 has no block conditions either, so all eleven
    // rows reach secoesDoRelatorio on every run. Rows 14 and 15 get an empty exibir name; rows 16
    // to 24 name their window's Cexibirapenas box.
    Secao s;
    s.numero = k;
    s.escritor = Escritor::Item;
    s.janela = janela;
    s.reflexos = reflexos;
    s.exibir = exibir;
    return s;
}

// One row of B15 per user window FVNovas2 to FVNovas10. It is gated in this order: item k ticked,
// the window's CheckHE box, then its CVisuAnexo box. vale stops at the first false one, so the
// later boxes are not read for an unclaimed item.
Secao reflexoHE(int numero, int k, std::string_view janela, std::string_view grade, std::string_view zerado,
                std::string_view checkHE, std::string_view anexo)
{
    // origem is set only on sections whose title carries a "%": these rows, the two user summaries
    // and the SOMA section. No section with a plain title gets one.
    Secao s(numero, "REFLEXO DAS HORAS EXTRAS - %", grade, zerado, {item(k), se(checkHE), se(anexo)});
    s.origem = janela;
    return s;
}

// The summaries, first or last (blocks B1 and B24).
std::vector<Secao> resumos(int primeiro)
{
    // Numbers primeiro to primeiro+2. The general summary is printed unless FFim.Cexresumo is
    // ticked, and each user summary only when its own Cexmeuresumo box is ticked. It is called
    // with 1 for B1 and 162 for B24. Those blocks test FormEV.Cprgeral ticked and unticked, so a
    // run prints either sections 1 to 3 or sections 162 to 164, never both.
    Secao meu1(primeiro + 1, "%", "FFim.Stmeuresumo1", "FFim.Czerado", {se("FFim.Cexmeuresumo1")});
    meu1.origem = "Fmeuresumo.ST1";
    Secao meu2(primeiro + 2, "%", "FFim.stmeuresumo2", "FFim.Czerado", {se("FFim.Cexmeuresumo2")});
    meu2.origem = "Fmeuresumo.ST2";
    // The general summary is listed first although it is built last, so it prints ahead of the two
    // user summaries.
    return {{primeiro, "RESUMO GERAL DOS HAVERES", "FFim.STresumo", "FFim.Czerado", {nao("FFim.Cexresumo")}}, meu1,
            meu2};
}

// The reflections of the premiums and commissions on overtime: the same six
// sections in every overtime mode but for their grids (unhealthy work, its
// DSRs, dangerous work, its DSRs, commissions, their DSRs).
std::vector<Secao> reflexosNasHorasExtras(int primeiro, const std::array<std::string_view, 6>& grades)
{
    // One reflected premium: the section title, the zero-values box, the box that turns the
    // reflection on, the claimed-item number and the incidence-table title used as the anexo gate.
    // Those item numbers match the blocks above (3 for B3, 7 for B7, 8 for B6).
    struct Premio {
        const char* titulo;
        const char* zerado;
        const char* caixa;
        int item;
        const char* gate;
    };
    // Row i pairs with grades[i], so this order (unhealthy work, its DSRs, dangerous work, its
    // DSRs, commissions, their DSRs) must match the grid array that every caller passes.
    static constexpr Premio premios[] = {
        {"REFLEXO DA INSALUBRIDADE NAS HORAS EXTRAS", "Form_Insal.Czerado", "Form_Insal.CheckHE", 7,
         "Reflexo da Insalubridade nas Horas Extras"},
        {"REFLEXO DA INSALUBRIDADE NOS DSRs DAS HORAS EXTRAS", "Form_Insal.Czerado", "Form_Insal.CheckHE", 7,
         "Reflexo da Insalubridade nos DSRs das Horas Extras"},
        {"REFLEXO DA PERICULOSIDADE NAS HORAS EXTRAS", "Form_Peric.Czerado", "Form_Peric.CheckHE", 8,
         "Reflexo da Periculosidade nas Horas Extras"},
        {"REFLEXO DA PERICULOSIDADE NOS DSRs DAS HORAS EXTRAS", "Form_Peric.Czerado", "Form_Peric.CheckHE", 8,
         "Reflexo da Periculosidade nos DSRs das Horas Extras"},
        {"REFLEXO DAS COMISSÕES NAS HORAS EXTRAS", "Form_comissoes.Czerado", "Form_comissoes.CheckHE", 3,
         "Reflexo das Comissões nas Horas Extras"},
        {"REFLEXO DAS COMISSÕES NOS DSRs DAS HORAS EXTRAS", "Form_comissoes.Czerado", "Form_comissoes.CheckHE", 3,
         "Reflexo das Comissões nos DSRs das Horas Extras"},
    };
    // Numbers run from primeiro to primeiro+5, so each caller leaves six free numbers. The calls
    // with 37, 54, 70 and 84 fill exactly the gaps before 43, 60, 76 and 90, which keeps the
    // section numbers consecutive across B11 to B15.
    std::vector<Secao> out;
    for (int i = 0; i < 6; ++i) {
        const Premio& p = premios[i];
        // Conditions are checked in order (box, then item, then anexo), and vale stops at the
        // first that fails. So the incidence-table gate is consulted only when the premium's box
        // is ticked and its item is claimed.
        out.emplace_back(primeiro + i, p.titulo, grades[i], p.zerado,
                         std::vector<Condicao>{se(p.caixa), item(p.item), anexo(p.gate, A4)});
    }
    return out;
}

// A block's sections followed by more.
std::vector<Secao> mais(std::vector<Secao> a, std::vector<Secao> b)
{
    // a arrives by value, so the caller's first list is copied or moved in, and b's sections are
    // moved after it. The printed order is therefore a's sections, then b's.
    for (Secao& s : b) a.push_back(std::move(s));
    return a;
}

std::vector<Bloco> montarBlocos()
{
    // The push order is the print order, since secoesDoRelatorio walks the blocks and their
    // sections exactly as they are stored here.
    std::vector<Bloco> b;
    // Prints the summaries first only when FormEV.Cprgeral is ticked. B24 prints the same three
    // summaries at the end otherwise.
    b.push_back({"B1", {se("FormEV.Cprgeral")}, resumos(1)});

    // No block condition, so each of sections 4 to 7 decides alone. Section 7 needs both
    // FormEV.Cdsrcalc and FormEV.CdsrsDV, which makes it a subset of the runs that print section
    // 6.
    b.push_back({"B2", {}, {
        {4, "EVOLUÇÃO SALARIAL", "Ftemp.ST1print", "FormEV.Czerado", {anexo("Evolução Salarial", A6)}},
        {5, "DEMONSTRATIVO DE 13º SALÁRIO, FÉRIAS E VERBAS RESCISÓRIAS", "Form_VResc.ST1", "Form_VResc.Czerado",
         {item(2), anexo("Verbas Rescisórias", A6)}},
        {6, "INDENIZAÇÃO POR DSRs TRABALHADOS", "Ftemp.Sprintx", "FormEV.Czerado", {se("FormEV.Cdsrcalc")}},
        {7, "REFLEXO DA INDENIZAÇÃO POR DSRs TRABALHADOS NAS DEMAIS VERBAS", "Ftemp.Stdsrs", "FormEV.Czerado",
         {se("FormEV.Cdsrcalc"), se("FormEV.CdsrsDV")}},
    }});

    // Item 3 gates the whole block, so when it is unclaimed the sections' own conditions are never
    // read. As in B4 to B8, the "demais verbas" reflection is left out while the window's
    // Cmesferias box is ticked.
    b.push_back({"B3", {item(3)}, {
        {8, "COMISSÕES", "Ftemp.Sprin", "Form_comissoes.Czerado", {anexo("Comissões", A6)}},
        {9, "REFLEXO DAS COMISSÕES NAS DEMAIS VERBAS", "Ftemp.STvresc", "Form_comissoes.Czerado",
         {nao("Form_comissoes.Cmesferias"), anexo("Reflexo das Comissões nas demais verbas", A6)}},
        {10, "REFLEXO DAS COMISSÕES NOS DSRs", "Ftemp.StInsalDSR", "Form_comissoes.Czerado",
         {anexo("Reflexo das Comissões nos DSRs", A6)}},
    }});

    // Two sections only. The reflection's grid comes from Form_VResc (STdescind), while the zero
    // box is Form_DescInd's.
    b.push_back({"B4", {item(4)}, {
        {11, "DESCONTOS INDEVIDOS", "Form_DescInd.Sprin", "Form_DescInd.Czerado", {anexo("Descontos Indevidos", A6)}},
        {12, "REFLEXO DOS DESCONTOS INDEVIDOS NAS DEMAIS VERBAS", "Form_VResc.STdescind", "Form_DescInd.Czerado",
         {nao("Form_DescInd.Cmesferias"), anexo("Reflexo dos Descontos Indevidos nas Demais Verbas", A6)}},
    }});

    // Here the DSR reflection comes before the "demais verbas" one (14, then 15). B6 and B7 list
    // them the other way round. The DSR section also needs the window's CheckBox3.
    b.push_back({"B5", {item(5)}, {
        {13, "EQUIPARAÇÃO SALARIAL", "Form_EquipSal.Sprin", "Form_EquipSal.Czerado",
         {anexo("Equiparação Salarial", A6)}},
        {14, "REFLEXO DA EQUIPARAÇÃO SALARIAL NOS DSRS", "Form_EquipSal.SEqsalDSR", "Form_EquipSal.Czerado",
         {se("Form_EquipSal.CheckBox3"), anexo("Reflexo da Equiparação Salarial nos DSRs", A6)}},
        {15, "REFLEXO DA EQUIPARAÇÃO SALARIAL NAS DEMAIS VERBAS", "Form_EquipSal.STvresc", "Form_EquipSal.Czerado",
         {nao("Form_EquipSal.Cmesferias"), anexo("Reflexo da Equiparação Salarial nas demais verbas", A6)}},
    }});

    // Gated by item 8. Its sections are listed in the same order as in B7.
    b.push_back({"B6", {item(8)}, {
        {16, "ADICIONAL DE PERICULOSIDADE", "Form_Peric.Sprin", "Form_Peric.Czerado",
         {anexo("Adicional de Periculosidade", A6)}},
        {17, "REFLEXO DO ADICIONAL DE PERICULOSIDADE NAS DEMAIS VERBAS", "Form_Peric.STvresc", "Form_Peric.Czerado",
         {nao("Form_Peric.Cmesferias"), anexo("Reflexo do Adicional de Periculosidade nas demais verbas", A6)}},
        {18, "REFLEXO DA PERICULOSIDADE NOS DSRs", "Form_Peric.StInsalDSR", "Form_Peric.Czerado",
         {se("Form_Peric.CheckBox3"), anexo("Reflexo da Periculosidade nos DSRs", A6)}},
    }});

    // Gated by item 7. That is the same number the unhealthy-work reflections in the overtime and
    // interval blocks test with item(7).
    b.push_back({"B7", {item(7)}, {
        {19, "ADICIONAL DE INSALUBRIDADE", "Form_Insal.Sprin", "Form_Insal.Czerado",
         {anexo("Adicional de Insalubridade", A6)}},
        {20, "REFLEXO DO ADICIONAL DE INSALUBRIDADE NAS DEMAIS VERBAS", "Form_Insal.STvresc", "Form_Insal.Czerado",
         {nao("Form_Insal.Cmesferias"), anexo("Reflexo do Adicional de Insalubridade nas demais verbas", A6)}},
        {21, "REFLEXO DA INSALUBRIDADE NOS DSRs", "Form_Insal.StInsalDSR", "Form_Insal.Czerado",
         {se("Form_Insal.CheckBox3"), anexo("Reflexo da Insalubridade nos DSRs", A6)}},
    }});

    // Section 24 also needs item 7 and Form_PerdasSal.Crinsal, so it is printed only when the
    // unhealthy-work premium is claimed as well.
    b.push_back({"B8", {item(6)}, {
        {22, "PERDAS SALARIAIS", "Form_PerdasSal.Sprin", "Form_PerdasSal.Czerado", {anexo("Perdas Salariais", A6)}},
        {23, "REFLEXO DAS PERDAS SALARIAIS NAS DEMAIS VERBAS", "Form_VResc.STperdas", "Form_PerdasSal.Czerado",
         {nao("Form_PerdasSal.Cmesferias"), anexo("Reflexo das Perdas Salariais nas demais verbas", A6)}},
        {24, "INSALUBRIDADE NAS PERDAS SALARIAIS", "Form_PerdasSal.SInsalDif", "Form_PerdasSal.Czerado",
         {se("Form_PerdasSal.Crinsal"), item(7), anexo("Insalubridade nas Perdas Salariais", A6)}},
    }});

    // A single section, gated by item 9 and its gate title.
    b.push_back({"B9", {item(9)}, {
        {25, "VALE TRANSPORTE", "Form_ValeT.Sprin", "Form_ValeT.Czerado", {anexo("Vale Transporte", A6)}},
    }});

    {
        // Number 26, printed when item 24 is claimed and FVNovas10.Rsomar is ticked. It is placed
        // before the FVNovas10 row, so it prints ahead of that item, while rows 14 to 23 precede
        // it.
        Secao soma(26, "SOMA (%)", "FVNovas10.Ssomar", "FVNovas10.Czerado", {item(24), se("FVNovas10.Rsomar")});
        soma.origem = "FVNovas10.Ev1";
        b.push_back({"B10", {}, {
            itemDoUsuario(14, "FVNovas", "Form_VResc.SNV0", {}),
            itemDoUsuario(15, "FVNovas1", "Form_VResc.SNV1", {}),
            itemDoUsuario(16, "FVNovas2", "Form_VResc.SNV2", "FVNovas2.Cexibirapenas"),
            itemDoUsuario(17, "FVNovas3", "Form_VResc.SNV3", "FVNovas3.Cexibirapenas"),
            itemDoUsuario(18, "FVNovas4", "Form_VResc.SNV4", "FVNovas4.Cexibirapenas"),
            itemDoUsuario(19, "FVNovas5", "Form_VResc.SNV5", "FVNovas5.Cexibirapenas"),
            itemDoUsuario(20, "FVNovas6", "Form_VResc.SNV6", "FVNovas6.Cexibirapenas"),
            itemDoUsuario(21, "FVNovas7", "Form_VResc.SNV7", "FVNovas7.Cexibirapenas"),
            itemDoUsuario(22, "FVNovas8", "Form_VResc.SNV8", "FVNovas8.Cexibirapenas"),
            itemDoUsuario(23, "FVNovas9", "Form_VResc.SNV9", "FVNovas9.Cexibirapenas"),
            soma,
            itemDoUsuario(24, "FVNovas10", "Form_VResc.SNV10", "FVNovas10.Cexibirapenas"),
        }});
    }

    // B11 to B14 each pair item 10 with a different F_HEs box (Rdvm, Rdvucp, Rdqtd, Rcart44).
    // Which overtime layout prints follows which of those boxes the reader reports ticked. The
    // night-overtime rows also need the reader's noturnas callback to return true.
    b.push_back({"B11", {item(10), se("F_HEs.Rdvm")}, mais({
        {27, "HORAS EXTRAS", "Ftemp.SrechnHEM", "F_HEs.Czerado", {anexo("Horas Extras", A6)}},
        {28, "CONVERSÃO DAS HORAS EXTRAS PARA HORAS CENTESIMAIS", "Ftemp.Stconvr", "F_HEs.Czerado",
         {anexo("Horas Extras", A6)}},
        {29, "DEMONSTRATIVO DAS DIFERENÇAS DAS HORAS EXTRAS", "F_HEs.Srechn2", "F_HEs.Czerado",
         {se("F_HEs.Cdemodif"), se("F_HEs.Rsim")}},
        {30, "REFLEXO DAS HORAS EXTRAS NOS DSRs", "Ftemp.SHEnsalDSRHEM", "F_HEs.Czerado",
         {anexo("Reflexo das Horas Extras nos DSRs", A6)}},
        {31, "REFLEXO DAS HORAS EXTRAS NAS DEMAIS VERBAS", "F_HEs.SHreflxs", "F_HEs.Czerado",
         {anexo("Reflexo das Horas Extras nas demais verbas", A6)}},
        {32, "HORAS EXTRAS NOTURNAS", "Ftemp.SrechntHEM", "F_HEs.Czerado",
         {noturnas(), anexo("Horas Extras Noturnas", A6)}},
        {33, "CONVERSÃO DAS HORAS EXTRAS NOTURNAS PARA HORAS CENTESIMAIS", "Ftemp.Stconvrn", "F_HEs.Czerado",
         {noturnas(), anexo("Horas Extras Noturnas", A6)}},
        {34, "DEMONSTRATIVO DAS DIFERENÇAS DAS HORAS EXTRAS NOTURNAS", "F_HEs.Srechnt2", "F_HEs.Czerado",
         {noturnas(), anexo("Horas Extras Noturnas", A6), se("F_HEs.Cdemodif"), se("F_HEs.Rsim")}},
        {35, "REFLEXO DAS HORAS EXTRAS NOTURNAS NOS DSRs", "Ftemp.SHEnsalDSRnHEM", "F_HEs.Czerado",
         {noturnas(), anexo("Reflexo das Horas Extras Noturnas nos DSRs", A6)}},
        {36, "REFLEXO DAS HORAS EXTRAS NOTURNAS NAS DEMAIS VERBAS", "F_HEs.SHreflxsn", "F_HEs.Czerado",
         {noturnas(), anexo("Reflexo das Horas Extras Noturnas nas demais verbas", A6)}},
    }, reflexosNasHorasExtras(37, {"Ftemp.SrechninsalHEM", "Ftemp.SHEnsalDSRInsalHEM",
                                   "Ftemp.SrechnpericHEM", "Ftemp.SHEnsalDSRPericHEM",
                                   "Ftemp.SrechncomHEM", "Ftemp.SHEnsalDSRComHEM"}))});

    // Starts with the time card (43). Its statement of differences reads F_CartM's boxes instead
    // of F_HEs's, and mais appends the premium reflections 54 to 59.
    b.push_back({"B12", {item(10), se("F_HEs.Rdvucp")}, mais({
        cartao(43, "Ftemp.Sprint", Escritor::Cartao),
        {44, "HORAS EXTRAS", "Ftemp.Srechn", "F_HEs.Czerado", {anexo("Horas Extras", A6)}},
        {45, "DEMONSTRATIVO DE CONVERSÃO DE HORAS EXTRAS", "Ftemp.SdemoHEd", "F_HEs.Czerado",
         {anexo("Horas Extras", A6)}},
        {46, "DEMONSTRATIVO DAS DIFERENÇAS DAS HORAS EXTRAS", "F_CartM.Srechn2", "F_HEs.Czerado",
         {se("F_CartM.Cdemodif"), se("F_CartM.Rsim")}},
        {47, "REFLEXO HORAS EXTRAS NOS DSRs", "Ftemp.SHEnsalDSR", "F_HEs.Czerado",
         {anexo("Reflexo das Horas Extras nos DSRs", A6)}},
        {48, "REFLEXO DAS HORAS EXTRAS NAS DEMAIS VERBAS", "F_CartM.SHreflxs", "F_HEs.Czerado",
         {anexo("Reflexo das Horas Extras nas demais verbas", A6)}},
        {49, "HORAS EXTRAS NOTURNAS", "Ftemp.Srechnt", "F_HEs.Czerado",
         {noturnas(), anexo("Horas Extras Noturnas", A6)}},
        {50, "DEMONSTRATIVO DE CONVERSÃO DE HORAS EXTRAS NOTURNAS", "Ftemp.SdemoHEn", "F_HEs.Czerado",
         {noturnas(), anexo("Horas Extras Noturnas", A6)}},
        {51, "DEMONSTRATIVO DAS DIFERENÇAS DAS HORAS EXTRAS NOTURNAS", "F_CartM.Srechnt2", "F_HEs.Czerado",
         {noturnas(), anexo("Horas Extras Noturnas", A6), se("F_CartM.Cdemodif"), se("F_CartM.Rsim")}},
        {52, "REFLEXO HORAS EXTRAS NOTURNAS NOS DSRs", "Ftemp.SHEnsalDSRn", "F_HEs.Czerado",
         {noturnas(), anexo("Reflexo das Horas Extras Noturnas nos DSRs", A6)}},
        {53, "REFLEXO DAS HORAS EXTRAS NOTURNAS NAS DEMAIS VERBAS", "F_CartM.SHreflxsn", "F_HEs.Czerado",
         {noturnas(), anexo("Reflexo das Horas Extras Noturnas nas demais verbas", A6)}},
    }, reflexosNasHorasExtras(54, {"Ftemp.Srechninsal", "Ftemp.SHEnsalDSRInsal",
                                   "Ftemp.Srechnperic", "Ftemp.SHEnsalDSRPeric",
                                   "Ftemp.Srechncom", "Ftemp.SHEnsalDSRCom"}))});

    // Same shape as B11, with every grid and difference box taken from FTotDir, and premium
    // reflections 70 to 75.
    b.push_back({"B13", {item(10), se("F_HEs.Rdqtd")}, mais({
        {60, "HORAS EXTRAS", "FTotDir.Srechn", "F_HEs.Czerado", {anexo("Horas Extras", A6)}},
        {61, "CONVERSÃO DAS HORAS EXTRAS DIARIAS PARA HORAS CENTESIMAIS", "FTotDir.Stconvr", "F_HEs.Czerado",
         {anexo("Horas Extras", A6)}},
        {62, "DEMONSTRATIVO DAS DIFERENÇAS DAS HORAS EXTRAS", "FTotDir.Srechn2", "F_HEs.Czerado",
         {se("FTotDir.Cdemodif"), se("FTotDir.Rsim")}},
        {63, "REFLEXO DAS HORAS EXTRAS NOS DSRs", "FTotDir.SHEnsalDSR", "F_HEs.Czerado",
         {anexo("Reflexo das Horas Extras nos DSRs", A6)}},
        {64, "REFLEXO DAS HORAS EXTRAS NAS DEMAIS VERBAS", "FTotDir.SHreflxs", "F_HEs.Czerado",
         {anexo("Reflexo das Horas Extras nas demais verbas", A6)}},
        {65, "HORAS EXTRAS NOTURNAS", "FTotDir.Srechnt", "F_HEs.Czerado",
         {noturnas(), anexo("Horas Extras Noturnas", A6)}},
        {66, "CONVERSÃO DAS HORAS EXTRAS NOTURNAS PARA HORAS CENTESIMAIS", "FTotDir.Stconvrn", "F_HEs.Czerado",
         {noturnas(), anexo("Horas Extras Noturnas", A6)}},
        {67, "DEMONSTRATIVO DAS DIFERENÇAS DAS HORAS EXTRAS NOTURNAS", "FTotDir.Srechnt2", "F_HEs.Czerado",
         {noturnas(), se("FTotDir.Cdemodif"), se("FTotDir.Rsim")}},
        {68, "REFLEXO DAS HORAS EXTRAS NOTURNAS NOS DSRs", "FTotDir.SHEnsalDSRn", "F_HEs.Czerado",
         {noturnas(), anexo("Reflexo das Horas Extras Noturnas nos DSRs", A6)}},
        {69, "REFLEXO DAS HORAS EXTRAS NOTURNAS NAS DEMAIS VERBAS", "FTotDir.SHreflxsn", "F_HEs.Czerado",
         {noturnas(), anexo("Reflexo das Horas Extras Noturnas nas demais verbas", A6)}},
    }, reflexosNasHorasExtras(70, {"FTotDir.Srechninsal", "FTotDir.SHEnsalDSRInsal",
                                   "FTotDir.Srechnperic", "FTotDir.SHEnsalDSRPeric",
                                   "FTotDir.Srechncom", "FTotDir.SHEnsalDSRCom"}))});

    // Weekly layout: the weekly time card, then compensation (77, only with FHEsemanal.R26) and
    // the hour bank (79, only with FHEsemanal.Cbanco). Its anexo gates use A4 where B11 to B13 use
    // A6.
    b.push_back({"B14", {item(10), se("F_HEs.Rcart44")}, mais({
        cartao(76, "FHEsemanal.SCPonto", Escritor::CartaoSemanal),
        {77, "HORAS SEMANAIS - COMPENSAÇÃO", "FHEsemanal.Stotsem", "F_HEs.Czerado", {se("FHEsemanal.R26")}},
        {78, "HORAS EXTRAS", "FHEsemanal.Srechn", "F_HEs.Czerado", {anexo("Horas Extras", A4)}},
        {79, "BANCO DE HORAS", "FHEsemanal.Sbanco", "F_HEs.Czerado",
         {anexo("Horas Extras", A4), se("FHEsemanal.Cbanco")}},
        {80, "CONVERSÃO DAS HORAS EXTRAS PARA HORAS CENTESIMAIS", "FHEsemanal.SdemoHEd", "F_HEs.Czerado",
         {anexo("Horas Extras", A4)}},
        {81, "DEMONSTRATIVO DAS DIFERENÇAS DAS HORAS EXTRAS", "FHEsemanal.Srechn2", "F_HEs.Czerado",
         {se("FHEsemanal.Cdemodif"), se("FHEsemanal.Rsim")}},
        {82, "REFLEXO DAS HORAS EXTRAS NOS DSRs", "FHEsemanal.SHEnsalDSR", "F_HEs.Czerado",
         {anexo("Reflexo das Horas Extras nos DSRs", A4)}},
        {83, "REFLEXO DAS HORAS EXTRAS NAS DEMAIS VERBAS", "FHEsemanal.SHreflxs", "F_HEs.Czerado",
         {anexo("Reflexo das Horas Extras nas demais verbas", A4)}},
    }, reflexosNasHorasExtras(84, {"FHEsemanal.Srechninsal", "FHEsemanal.SHEnsalDSRInsal",
                                   "FHEsemanal.Srechnperic", "FHEsemanal.SHEnsalDSRPeric",
                                   "FHEsemanal.Srechncom", "FHEsemanal.SHEnsalDSRCom"}))});

    // Nine rows numbered 90 to 98. Each maps item k from 16 to 24 onto window FVNovas(k-14) and
    // the grid SreflexHE, SreflexHE1, … SreflexHE8 in step, so adding a window means extending all
    // three sequences together.
    b.push_back({"B15", {item(10)}, {
        reflexoHE(90, 16, "FVNovas2", "FReflexHE.SreflexHE", "FVNovas2.Czerado", "FVNovas2.CheckHE",
                  "FVNovas2.CVisuAnexo"),
        reflexoHE(91, 17, "FVNovas3", "FReflexHE.SreflexHE1", "FVNovas3.Czerado", "FVNovas3.CheckHE",
                  "FVNovas3.CVisuAnexo"),
        reflexoHE(92, 18, "FVNovas4", "FReflexHE.SreflexHE2", "FVNovas4.Czerado", "FVNovas4.CheckHE",
                  "FVNovas4.CVisuAnexo"),
        reflexoHE(93, 19, "FVNovas5", "FReflexHE.SreflexHE3", "FVNovas5.Czerado", "FVNovas5.CheckHE",
                  "FVNovas5.CVisuAnexo"),
        reflexoHE(94, 20, "FVNovas6", "FReflexHE.SreflexHE4", "FVNovas6.Czerado", "FVNovas6.CheckHE",
                  "FVNovas6.CVisuAnexo"),
        reflexoHE(95, 21, "FVNovas7", "FReflexHE.SreflexHE5", "FVNovas7.Czerado", "FVNovas7.CheckHE",
                  "FVNovas7.CVisuAnexo"),
        reflexoHE(96, 22, "FVNovas8", "FReflexHE.SreflexHE6", "FVNovas8.Czerado", "FVNovas8.CheckHE",
                  "FVNovas8.CVisuAnexo"),
        reflexoHE(97, 23, "FVNovas9", "FReflexHE.SreflexHE7", "FVNovas9.Czerado", "FVNovas9.CheckHE",
                  "FVNovas9.CVisuAnexo"),
        reflexoHE(98, 24, "FVNovas10", "FReflexHE.SreflexHE8", "FVNovas10.Czerado", "FVNovas10.CheckHE",
                  "FVNovas10.CVisuAnexo"),
    }});

    // Gated by item 25 and FADnoturno.Rdvm. The six premium reflections need the window's Ccom,
    // CInsal or Cperic box and the matching item (3, 7, 8). Their DSR grids are read from Ftemp.
    b.push_back({"B16", {item(25), se("FADnoturno.Rdvm")}, {
        {99, "ADICIONAL NOTURNO", "FADnoturno.Srechnt", "FADnoturno.Czerado", {anexo("Adicional Noturno", A6)}},
        {100, "CONVERSÃO DAS HORAS NOTURNAS PARA HORAS CENTESIMAIS", "FADnoturno.Stconvrn", "FADnoturno.Czerado", {}},
        // The night premium's statement of differences reads the overtime
        // window's zero-values box.
        {101, "DEMONSTRATIVO DAS DIFERENÇAS DAS HORAS EXTRAS NOTURNAS", "FADnoturno.Srechnt2", "F_HEs.Czerado",
         {se("FADnoturno.Cdemodif"), se("FADnoturno.Radsim")}},
        {102, "REFLEXO DO ADICIONAL NOTURNO NOS DSRs", "FADnoturno.SHEnsalDSRn", "FADnoturno.Czerado",
         {anexo("Reflexo dO Adicional Noturno nos DSRs", A6)}},
        {103, "REFLEXO DO ADICIONAL NOTURNO NAS DEMAIS VERBAS", "FADnoturno.SHreflxsn", "FADnoturno.Czerado",
         {anexo("Reflexo do Adicional Noturno nas demais verbas", A6)}},
        {104, "REFLEXO DAS COMISSÕES NO ADICIONAL NOTURNO", "FADnoturno.Srechncom", "FADnoturno.Czerado",
         {se("FADnoturno.Ccom"), item(3), anexo("Reflexo das Comissões no Adicional Noturno", A4)}},
        {105, "REFLEXO DAS COMISSÕES NOS DSRS DO ADICIONAL NOTURNO", "Ftemp.SHEnsalDSRcomHEMuad", "FADnoturno.Czerado",
         {se("FADnoturno.Ccom"), item(3), anexo("Reflexo das Comissões nos DSRs do Adicional Noturno", A4)}},
        {106, "REFLEXO DA INSALUBRIDADE NO ADICIONAL NOTURNO", "FADnoturno.Srechninsal", "FADnoturno.Czerado",
         {se("FADnoturno.CInsal"), item(7), anexo("Reflexo da Insalubridade no Adicional Noturno", A4)}},
        {107, "REFLEXO DA INSALUBRIDADE NOS DSRS DO ADICIONAL NOTURNO", "Ftemp.SHEnsalDSRInsalHEMuad",
         "FADnoturno.Czerado",
         {se("FADnoturno.CInsal"), item(7), anexo("Reflexo da Insalubridade nos DSRs do Adicional Noturno", A4)}},
        {108, "REFLEXO DA PERICULOSIDADE NO ADICIONAL NOTURNO", "FADnoturno.Srechnperic", "FADnoturno.Czerado",
         {se("FADnoturno.Cperic"), item(8), anexo("Reflexo da Periculosidade no Adicional Noturno", A4)}},
        {109, "REFLEXO DA PERICULOSIDADE NOS DSRS DO ADICIONAL NOTURNO", "Ftemp.SHEnsalDSRPericHEMuad",
         "FADnoturno.Czerado",
         {se("FADnoturno.Cperic"), item(8), anexo("Reflexo da Periculosidade nos DSRs do Adicional Noturno", A4)}},
    }});

    // B17 to B20 share one ten-section shape. First come the claim, its conversion (no conditions
    // of its own), then its DSR and "demais verbas" reflections. Last come the reflections of
    // commissions, unhealthy work and dangerous work and their DSRs, each gated by the window's
    // box, the item (3, 7, 8) and an A4 gate.
    b.push_back({"B17", {item(26), se("F_IIJ.Rdvm")}, {
        {110, "INTRAJORNADA", "F_IIJ.Srechn", "F_IIJ.Czerado", {anexo("Intrajornada", A4)}},
        {111, "CONVERSÃO DAS HORAS EXTRAS DA INTRAJORNADA PARA HORAS CENTESIMAIS", "F_IIJ.Stconvr", "F_IIJ.Czerado",
         {}},
        {112, "REFLEXO DA INTRAJORNADA NOS DSRs", "F_IIJ.SHEnsalDSR", "F_IIJ.Czerado",
         {anexo("Reflexo da Intrajornada nos DSRs", A4)}},
        {113, "REFLEXO DA INTRAJORNADA NAS DEMAIS VERBAS", "F_IIJ.SHreflxs", "F_IIJ.Czerado",
         {anexo("Reflexo da Intrajornada nas demais verbas", A4)}},
        {114, "REFLEXO DAS COMISSÕES NA INTRAJORNADA", "F_IIJ.Srechncom", "F_IIJ.Czerado",
         {se("F_IIJ.Ccom"), item(3), anexo("Reflexo das Comissões na Intrajornada", A4)}},
        {115, "REFLEXO DAS COMISSÕES NOS DSRS DA INTRAJORNADA", "Ftemp.SHEnsalDSRcomHEMiij", "F_IIJ.Czerado",
         {se("F_IIJ.Ccom"), item(3), anexo("Reflexo das Comissões nos DSRs da Intrajornada", A4)}},
        {116, "REFLEXO DA INSALUBRIDADE NA INTRAJORNADA", "F_IIJ.Srechninsal", "F_IIJ.Czerado",
         {se("F_IIJ.CInsal"), item(7), anexo("Reflexo da Insalubridade na Intrajornada", A4)}},
        {117, "REFLEXO DA INSALUBRIDADE NOS DSRS DA INTRAJORNADA", "Ftemp.SHEnsalDSRInsalHEMiij", "F_IIJ.Czerado",
         {se("F_IIJ.CInsal"), item(7), anexo("Reflexo da Insalubridade nos DSRs da Intrajornada", A4)}},
        {118, "REFLEXO DA PERICULOSIDADE NA INTRAJORNADA", "F_IIJ.Srechnperic", "F_IIJ.Czerado",
         {se("F_IIJ.Cperic"), item(8), anexo("Reflexo da Periculosidade na Intrajornada", A4)}},
        {119, "REFLEXO DA PERICULOSIDADE NOS DSRS DA INTRAJORNADA", "Ftemp.SHEnsalDSRPericHEMiij", "F_IIJ.Czerado",
         {se("F_IIJ.Cperic"), item(8), anexo("Reflexo da Periculosidade nos DSRs da Intrajornada", A4)}},
    }});

    // Gated by item 27 and F_III.Rdvm. Its DSR premium grids carry the suffix "iii".
    b.push_back({"B18", {item(27), se("F_III.Rdvm")}, {
        {120, "HORAS IN ITINERE", "F_III.Srechn", "F_III.Czerado", {anexo("Horas In Itinere", A4)}},
        {121, "CONVERSÃO DAS HORAS EXTRAS IN ITINERE PARA HORAS CENTESIMAIS", "F_III.Stconvr", "F_III.Czerado", {}},
        {122, "REFLEXO DAS HORAS IN ITINERE NOS DSRs", "F_III.SHEnsalDSR", "F_III.Czerado",
         {anexo("Reflexo das Horas In Itinere nos DSRs", A4)}},
        {123, "REFLEXO DAS HORAS IN ITINERE NAS DEMAIS VERBAS", "F_III.SHreflxs", "F_III.Czerado",
         {anexo("Reflexo das Horas In Itinere nas demais verbas", A4)}},
        {124, "REFLEXO DAS COMISSÕES NAS HORAS IN ITINERE", "F_III.Srechncom", "F_III.Czerado",
         {se("F_III.Ccom"), item(3), anexo("Reflexo das Comissões nas Horas In Itinere", A4)}},
        {125, "REFLEXO DAS COMISSÕES NOS DSRS DAS HORAS IN ITINERE", "Ftemp.SHEnsalDSRcomHEMiii", "F_III.Czerado",
         {se("F_III.Ccom"), item(3), anexo("Reflexo das Comissões nos DSRs das Horas In Itinere", A4)}},
        // The only reflection of the interval claims printed without a gate.
        {126, "REFLEXO DA INSALUBRIDADE NAS HORAS IN ITINERE", "F_III.Srechninsal", "F_III.Czerado",
         {se("F_III.CInsal"), item(7)}},
        {127, "REFLEXO DA INSALUBRIDADE NOS DSRS DAS HORAS IN ITINERE", "Ftemp.SHEnsalDSRInsalHEMiii", "F_III.Czerado",
         {se("F_III.CInsal"), item(7), anexo("Reflexo da Insalubridade nos DSRs das Horas In Itinere", A4)}},
        {128, "REFLEXO DA PERICULOSIDADE NAS HORAS IN ITINERE", "F_III.Srechnperic", "F_III.Czerado",
         {se("F_III.Cperic"), item(8), anexo("Reflexo da Periculosidade nas Horas In Itinere", A4)}},
        {129, "REFLEXO DA PERICULOSIDADE NOS DSRS DAS HORAS IN ITINERE", "Ftemp.SHEnsalDSRPericHEMiii", "F_III.Czerado",
         {se("F_III.Cperic"), item(8), anexo("Reflexo da Periculosidade nos DSRs das Horas In Itinere", A4)}},
    }});

    // Gated by item 28 and F_IIE.Rdvm. Its DSR premium grids carry the suffix "iie".
    b.push_back({"B19", {item(28), se("F_IIE.Rdvm")}, {
        {130, "INTERJORNADA", "F_IIE.Srechn", "F_IIE.Czerado", {anexo("Interjornada", A4)}},
        {131, "CONVERSÃO DAS HORAS EXTRAS INTERJORNADA PARA HORAS CENTESIMAIS", "F_IIE.Stconvr", "F_IIE.Czerado", {}},
        {132, "REFLEXO DA INTERJORNADA NOS DSRs", "F_IIE.SHEnsalDSR", "F_IIE.Czerado",
         {anexo("Reflexo da Interjornada nos DSRs", A4)}},
        {133, "REFLEXO DA INTERJORNADA NAS DEMAIS VERBAS", "F_IIE.SHreflxs", "F_IIE.Czerado",
         {anexo("Reflexo da Interjornada nas demais verbas", A4)}},
        {134, "REFLEXO DAS COMISSÕES NA INTERJORNADA", "F_IIE.Srechncom", "F_IIE.Czerado",
         {se("F_IIE.Ccom"), item(3), anexo("Reflexo das Comissões na Interjornada", A4)}},
        {135, "REFLEXO DAS COMISSÕES NOS DSRS DA INTERJORNADA", "Ftemp.SHEnsalDSRcomHEMiie", "F_IIE.Czerado",
         {se("F_IIE.Ccom"), item(3), anexo("Reflexo das Comissões nos DSRs da Interjornada", A4)}},
        {136, "REFLEXO DA INSALUBRIDADE NA INTERJORNADA", "F_IIE.Srechninsal", "F_IIE.Czerado",
         {se("F_IIE.CInsal"), item(7), anexo("Reflexo da Insalubridade na Interjornada", A4)}},
        {137, "REFLEXO DA INSALUBRIDADE NOS DSRS DA INTERJORNADA", "Ftemp.SHEnsalDSRInsalHEMiie", "F_IIE.Czerado",
         {se("F_IIE.CInsal"), item(7), anexo("Reflexo da Insalubridade nos DSRs da Interjornada", A4)}},
        {138, "REFLEXO DA PERICULOSIDADE NA INTERJORNADA", "F_IIE.Srechnperic", "F_IIE.Czerado",
         {se("F_IIE.Cperic"), item(8), anexo("Reflexo da Periculosidade na Interjornada", A4)}},
        {139, "REFLEXO DA PERICULOSIDADE NOS DSRS DA INTERJORNADA", "Ftemp.SHEnsalDSRPericHEMiie", "F_IIE.Czerado",
         {se("F_IIE.Cperic"), item(8), anexo("Reflexo da Periculosidade nos DSRs da Interjornada", A4)}},
    }});

    // Gated by item 29 and F_ISA.Rdvm. Its DSR premium grids carry the suffix "isa".
    b.push_back({"B20", {item(29), se("F_ISA.Rdvm")}, {
        {140, "SOBREAVISO", "F_ISA.Srechn", "F_ISA.Czerado", {anexo("Sobreaviso", A4)}},
        {141, "CONVERSÃO DAS HORAS DE SOBREAVISO PARA HORAS CENTESIMAIS", "F_ISA.Stconvr", "F_ISA.Czerado", {}},
        {142, "REFLEXO DO SOBREAVISO NOS DSRs", "F_ISA.SHEnsalDSR", "F_ISA.Czerado",
         {anexo("Reflexo do Sobreaviso nos DSRs", A4)}},
        {143, "REFLEXO DO SOBREAVISO NAS DEMAIS VERBAS", "F_ISA.SHreflxs", "F_ISA.Czerado",
         {anexo("Reflexo do Sobreaviso nas demais verbas", A4)}},
        {144, "REFLEXO DAS COMISSÕES NO SOBREAVISO", "F_ISA.Srechncom", "F_ISA.Czerado",
         {se("F_ISA.Ccom"), item(3), anexo("Reflexo das Comissões no Sobreaviso", A4)}},
        {145, "REFLEXO DAS COMISSÕES NOS DSRS DO SOBREAVISO", "Ftemp.SHEnsalDSRcomHEMisa", "F_ISA.Czerado",
         {se("F_ISA.Ccom"), item(3), anexo("Reflexo das Comissões nos DSRs do Sobreaviso", A4)}},
        {146, "REFLEXO DA INSALUBRIDADE NO SOBREAVISO", "F_ISA.Srechninsal", "F_ISA.Czerado",
         {se("F_ISA.CInsal"), item(7), anexo("Reflexo da Insalubridade no Sobreaviso", A4)}},
        {147, "REFLEXO DA INSALUBRIDADE NOS DSRS DO SOBREAVISO", "Ftemp.SHEnsalDSRInsalHEMisa", "F_ISA.Czerado",
         {se("F_ISA.CInsal"), item(7), anexo("Reflexo da Insalubridade nos DSRs do Sobreaviso", A4)}},
        {148, "REFLEXO DA PERICULOSIDADE NO SOBREAVISO", "F_ISA.Srechnperic", "F_ISA.Czerado",
         {se("F_ISA.Cperic"), item(8), anexo("Reflexo da Periculosidade no Sobreaviso", A4)}},
        {149, "REFLEXO DA PERICULOSIDADE NOS DSRS DO SOBREAVISO", "Ftemp.SHEnsalDSRPericHEMisa", "F_ISA.Czerado",
         {se("F_ISA.Cperic"), item(8), anexo("Reflexo da Periculosidade nos DSRs do Sobreaviso", A4)}},
    }});

    // Printed when item 11 is claimed and Form1_INSS.RDetValor is unticked. The three "soma da
    // base" sections (151, 153, 155) appear only with Cinssacrescimo. The employer's section
    // appears only while Form1_INSS.Cemp is unticked.
    b.push_back({"B21", {item(11), nao("Form1_INSS.RDetValor")}, {
        {150, "INSS EMPREGADOR", "Form1_INSS.Sreclamada", "Form1_INSS.Czerado", {nao("Form1_INSS.Cemp")}},
        {151, "INSS - SOMA DA BASE DE CÁLCULO ORIGINAL E BASE APURADA", "Form1_INSS.Ssoma", "Form1_INSS.Czerado",
         {se("Form1_INSS.Cinssacrescimo")}},
        {152, "INSS EMPREGADO", "Form1_INSS.Sprin", "Form1_INSS.Czerado", {}},
        {153, "INSS 13º SAL. - SOMA DA BASE DE CÁLCULO ORIGINAL E BASE APURADA", "Form1_INSS.Ssoma13",
         "Form1_INSS.Czerado", {se("Form1_INSS.Cinssacrescimo")}},
        {154, "INSS - 13º SALÁRIO", "Form1_INSS.Sprin_decterc", "Form1_INSS.Czerado", {}},
        {155, "INSS FÉRIAS - SOMA DA BASE DE CÁLCULO ORIGINAL E BASE APURADA", "Form1_INSS.Ssomaf",
         "Form1_INSS.Czerado", {se("Form1_INSS.Cinssacrescimo")}},
        {156, "INSS - FÉRIAS", "Form1_INSS.Sprin_ferias", "Form1_INSS.Czerado", {}},
    }});

    // Exactly one of the three regimes.
    b.push_back({"B22", {item(12)}, {
        {157, "IRRF", "FIRRF.STcomp", "FIRRF.Czerado", {gradeDoIrrf(AnexoDoIrrf::Competencia)}},
        {158, "IRRF", "FIRRF.STfrb1127", "FIRRF.Czerado", {gradeDoIrrf(AnexoDoIrrf::Acumulados)}},
        {159, "DEMONS. APURAÇÃO IMPOSTO DE RENDA (LEI 7713/88, IN/RFB Nº 1.500, 29/10/2014)", "FFim.Sir",
         "FIRRF.Czerado", {gradeDoIrrf(AnexoDoIrrf::Acumulados)}},
        {160, "IRRF", "FIRRF.STcaixa", "FIRRF.Czerado", {gradeDoIrrf(AnexoDoIrrf::Caixa)}},
    }});

    // A single section, printed only when FFim.Cjam is ticked.
    b.push_back({"B23", {}, {
        {161, "ATUALIZAÇÃO DO FGTS PELO JAM ACUMULADO", "FFim.Stfgts", "FFim.Czerado", {se("FFim.Cjam")}},
    }});

    // The closing copy of the summaries. It is printed only when FormEV.Cprgeral is unticked, so
    // B1 and B24 never both appear.
    b.push_back({"B24", {nao("FormEV.Cprgeral")}, resumos(162)});

    // The weekly-rest reflex of overtime and the reflections that carry it
    // name the rule that decides, by date, whether the reflex reflects
    // (calc::parteDoDsrQueReflete); the IRRF by competence, the law of its
    // reduction.
    for (Bloco& bloco : b)
        for (Secao& secao : bloco.secoes) {
            // Titles are matched literally. B12 writes "REFLEXO HORAS EXTRAS …" without "DAS",
            // hence the two spellings of each. The premium reflections on overtime have different
            // titles and get no note. Renaming a section silently drops its note.
            const std::string_view t = secao.titulo;
            // The checks are exclusive else-ifs. No title in the catalogue matches both lists, and
            // the grid test only reaches sections left without a note, so the IRRF section is the
            // only one that gets the reduction note.
            if (t == "REFLEXO DAS HORAS EXTRAS NOS DSRs" || t == "REFLEXO HORAS EXTRAS NOS DSRs" ||
                t == "REFLEXO DAS HORAS EXTRAS NOTURNAS NOS DSRs" || t == "REFLEXO HORAS EXTRAS NOTURNAS NOS DSRs")
                secao.nota = kNotaDoDsr;
            else if (t == "REFLEXO DAS HORAS EXTRAS NAS DEMAIS VERBAS" ||
                     t == "REFLEXO DAS HORAS EXTRAS NOTURNAS NAS DEMAIS VERBAS")
                secao.nota = kNotaDosReflexos;
            // The monthly tax by competence has a column of the reduction.
            else if (secao.grade == "FIRRF.STcomp")
                secao.nota = kNotaDaReducao;
        }
    // After this the catalogue is never changed: blocosDoRelatorio hands it out read-only.
    return b;
}

}  // namespace

// The static is built on the first call, and C++ makes that initialisation thread-safe. It lives
// until the program ends, so the Secao pointers returned by secoesDoRelatorio remain valid for
// every run.
const std::vector<Bloco>& blocosDoRelatorio()
{
    static const std::vector<Bloco> blocos = montarBlocos();
    return blocos;
}

namespace {

// Which of the IRRF's grids a report prints, by the regime checked (the
// first of competence, the law's, RFB 1127, in this order; else cash).
bool anexoDoIrrf(AnexoDoIrrf a, const LeitorDeCondicoes& leitor)
{
    // Precedence by order of the checks: a ticked Rcomp hides Rrra and Rrfb, and a ticked Rrra
    // hides Rrfb. For example, with Rcomp and Rrfb both ticked, comp is true and rfb false, so
    // only the competence grid passes.
    const bool comp = leitor.marcado("FIRRF.Rcomp");
    const bool lei = !comp && leitor.marcado("FIRRF.Rrra");
    const bool rfb = !comp && !lei && leitor.marcado("FIRRF.Rrfb");
    // rendimentosAnteriores is called only in the law's regime and only when the reader sets it.
    // Rrra alone with prior income makes both Competencia (157) and Acumulados (158, 159) pass.
    // Without prior income only 157 passes.
    const bool anteriores = lei && leitor.rendimentosAnteriores && leitor.rendimentosAnteriores();
    switch (a) {
    case AnexoDoIrrf::Competencia: return comp || lei;
    case AnexoDoIrrf::Acumulados: return rfb || anteriores;
    // Cash is the fallback: it passes only when none of the three regime boxes is ticked.
    case AnexoDoIrrf::Caixa: return !comp && !lei && !rfb;
    }
    // Reached only for a numero that is none of the three enumerators after the cast in vale; such
    // a condition never passes.
    return false;
}

}  // namespace

// An AND over the list: an empty list passes, and the first false condition returns at once, so
// the reader is not asked about the rest. Noturnas fails when the reader leaves that callback
// unset.
bool vale(const std::vector<Condicao>& condicoes, const LeitorDeCondicoes& leitor)
{
    for (const Condicao& c : condicoes) {
        bool ok = false;
        switch (c.tipo) {
        case Condicao::Tipo::Marcado: ok = leitor.marcado(c.nome); break;
        case Condicao::Tipo::Desmarcado: ok = !leitor.marcado(c.nome); break;
        case Condicao::Tipo::Item: ok = leitor.item(c.numero); break;
        case Condicao::Tipo::Anexo: ok = leitor.anexo(c.nome, c.numero); break;
        case Condicao::Tipo::Noturnas: ok = leitor.noturnas && leitor.noturnas(); break;
        // The condition's numero is read as the IRRF regime and checked against the boxes through
        // anexoDoIrrf.
        case Condicao::Tipo::Irrf: ok = anexoDoIrrf(static_cast<AnexoDoIrrf>(c.numero), leitor); break;
        }
        if (!ok) return false;
    }
    return true;
}

// Returns pointers into the static catalogue, in print order. The caller must not outlive the
// program's statics, nor expect copies.
std::vector<const Secao*> secoesDoRelatorio(const LeitorDeCondicoes& leitor)
{
    std::vector<const Secao*> out;
    for (const Bloco& b : blocosDoRelatorio()) {
        // A block that fails skips all its sections without evaluating their conditions, so a
        // section's own list only adds to its block's.
        if (!vale(b.condicao, leitor)) continue;
        for (const Secao& s : b.secoes)
            if (vale(s.condicoes, leitor)) out.push_back(&s);
    }
    return out;
}

// Only the first row whose column 0 equals titulo (ignoring case) decides, and later rows with the
// same title are never read. Row 0 is searched too. A column outside the grid, a cell other than
// exactly "Sim" (e.g. "sim") or no matching row all give false.
bool veranexo(const core::Grid& incidencias, std::string_view titulo, int coluna)
{
    for (int r = 0; r < incidencias.rowCount(); ++r)
        if (core::sameTextNoCase(incidencias.cell(0, r), titulo))
            return coluna >= 0 && coluna < incidencias.colCount() && incidencias.cell(coluna, r) == "Sim";
    return false;
}

// Works on a copy, so the caller's card is untouched. The last column is dropped only when there
// are at least two. The header is renamed only if colunaHorasExtras is still inside the narrowed
// grid. For example, with eight columns and colunaHorasExtras 7, the copy keeps seven and nothing
// is renamed.
core::Grid cartaoJunto(const core::Grid& cartao, int colunaHorasExtras)
{
    core::Grid g = cartao;
    if (g.colCount() > 1) g.setColCount(g.colCount() - 1);
    if (colunaHorasExtras >= 0 && colunaHorasExtras < g.colCount() && g.rowCount() > 0)
        g.setCell(colunaHorasExtras, 0, "Horas Extras");
    return g;
}

}  // namespace calvora
