#pragma once
// The daily-totals overtime window "Horas Extras - Total Diário": the
// overtime typed as a total per day, per percentage, apart for day and
// night hours, on a card of every day of the claim period (Shemd). Its
// pages: the percentages, the monthly divisor, the night period and its
// premium, the daily card, the paid values, the reflection option and the
// two reflection sheets; the computed grids lie on a page never shown.
// Its components, in this order, are the keys of its section of the
// calculation file; the finalisation, the report and the free rubrics read
// its result grids by name.
//
// The computation sums the card per month and percentage (calcx) and hands
// the weighted monthly hours to the hour-rubric engine
// (calc/hour_rubric.h) with this window's own grids as its targets; the
// methods keep the names the rest of the program calls them by.
//
// The typed columns have the overtime window's kinds (timecards/hour_rubric_case.h);
// a cell of the card holds a day's hours, up to 24:00. "&Próximo" reads the
// page through them, and the computation every grid again, before anything
// is written; a refusal names the column and its month or day.
#include <string>

#include "shell/claimwindow.h"

namespace calvora {

class TFTotDir : public ClaimWindow {
public:
    explicit TFTotDir(App& app);

private:
    forms::TabSheet* pagina(int i) const { return PageControl1.page(i); }

public:
    // Page 0: the overtime percentages, one a row.
    forms::GroupBox GroupBox1{*this, "GroupBox1", pagina(0), "Percentuais de horas extras "};
    forms::StringGrid Sphe{*this, "Sphe", &GroupBox1, 1, 3, 0, 1};
    forms::Button Button4{*this, "Button4", &GroupBox1, "Nova linha"};
    forms::Button Button6{*this, "Button6", &GroupBox1, "Remover linha"};
    // Page 1: the month's hour divisor.
    forms::GroupBox GroupBox4{*this, "GroupBox4", pagina(1), "Divisor mensal "};
    forms::StringGrid Sdm{*this, "Sdm", &GroupBox4, 2, 2, 1, 1};
    forms::Button Button3{*this, "Button3", &GroupBox4, "Repetir"};
    // Page 2: the night period and its premium.
    forms::GroupBox GroupBox5{*this, "GroupBox5", pagina(2), "Período e adicional noturno"};
    forms::StringGrid Span{*this, "Span", &GroupBox5, 4, 2, 1, 1};
    forms::Button Button8{*this, "Button8", &GroupBox5, "Repetir"};
    // Page 3: the daily card; the day and its weekday stay fixed.
    forms::GroupBox GroupBox6{*this, "GroupBox6", pagina(3), "Horas extras diárias "};
    forms::StringGrid Shemd{*this, "Shemd", &GroupBox6, 2, 2, 2, 1};
    forms::Button Button9{*this, "Button9", &GroupBox6, "Repetir"};
    forms::Button Button1{*this, "Button1", &GroupBox6, "P. Automático"};
    // Page 4: day overtime already paid, and its weekly-rest reflex.
    forms::GroupBox GroupBox7{*this, "GroupBox7", pagina(4), "Horas extras pagas "};
    forms::StringGrid Shep{*this, "Shep", &GroupBox7, 2, 2, 1, 1};
    forms::Button Button11{*this, "Button11", &GroupBox7, "Repetir"};
    forms::CheckBox Chnegativas{*this, "Chnegativas", &GroupBox7, "Zerar resultados negativos"};
    forms::GroupBox GroupBox8{*this, "GroupBox8", pagina(4), "Reflexos nos DSRs pagos "};
    forms::StringGrid Sdsrpago{*this, "Sdsrpago", &GroupBox8, 2, 2, 1, 1};
    forms::Button Button14{*this, "Button14", &GroupBox8, "Repetir"};
    forms::CheckBox Chnegativasdsr{*this, "Chnegativasdsr", &GroupBox8, "Zerar resultados negativos"};
    // Page 5: night overtime already paid, and its weekly-rest reflex.
    forms::GroupBox GroupBox9{*this, "GroupBox9", pagina(5), "Horas extras noturnas pagas "};
    forms::StringGrid Shenp{*this, "Shenp", &GroupBox9, 2, 2, 1, 1};
    forms::Button Button12{*this, "Button12", &GroupBox9, "Repetir"};
    forms::CheckBox Chnegativasn{*this, "Chnegativasn", &GroupBox9, "Zerar resultados negativos"};
    forms::GroupBox GroupBox10{*this, "GroupBox10", pagina(5), "Reflexos nos DSRs pagos "};
    forms::StringGrid Sdsrpagon{*this, "Sdsrpagon", &GroupBox10, 2, 2, 1, 1};
    forms::Button Button7{*this, "Button7", &GroupBox10, "Repetir"};
    forms::CheckBox Chnegativasdsrn{*this, "Chnegativasdsrn", &GroupBox10, "Zerar resultados negativos"};
    // Page 6: whether the reflections subtract what was paid.
    forms::GroupBox GroupBox2{*this, "GroupBox2", pagina(6), "Opções de horas extras"};
    forms::GroupBox GroupBox3{*this, "GroupBox3", &GroupBox2, "Refletir apenas as diferenças de horas extras? "};
    forms::RadioButton Rsim{*this, "Rsim", &GroupBox3, "Sim - reflete subtraindo o valor pago"};
    forms::RadioButton Rnao{*this, "Rnao", &GroupBox3, "Não - reflete o valor total", true};
    forms::CheckBox Cdemodif{*this, "Cdemodif", &GroupBox2, "Demonstrar o formulário de cálculo das diferenças "};
    // Pages 7 and 8: the reflection sheets of day and night overtime.
    forms::Panel Panel1{*this, "Panel1", pagina(7),
                        "Reflexos das horas extras nas demais verbas" + std::string(72, ' ')};
    forms::StringGrid SHreflxs{*this, "SHreflxs", pagina(7), 12, 2, 1, 1};
    forms::CheckBox Cgravar{*this, "Cgravar", pagina(7), "Gravar modificações"};
    forms::CheckBox Chnegativasovd{*this, "Chnegativasovd", pagina(7), "Zerar resultados negativos"};
    forms::Button Button5{*this, "Button5", pagina(7), "?"};
    forms::Panel Panel2{*this, "Panel2", pagina(8),
                        "Reflexos das horas extras noturnas nas demais verbas" + std::string(65, ' ')};
    forms::StringGrid SHreflxsn{*this, "SHreflxsn", pagina(8), 12, 2, 1, 1};
    forms::CheckBox Cgravarn{*this, "Cgravarn", pagina(8), "Gravar modificações"};
    forms::CheckBox Chnegativasovn{*this, "Chnegativasovn", pagina(8), "Zerar resultados negativos"};
    forms::Button Button2{*this, "Button2", pagina(8), "?"};
    // Page 9, never shown: the monthly sums, the result, difference,
    // premium-base and weekly-rest sheets, the paid-value stores of the
    // reflection sheets, the snapshots of typed-value keeping, and four
    // grids nothing fills.
    forms::StringGrid Stconvr{*this, "Stconvr", pagina(9), 2, 2, 1, 1};
    forms::StringGrid Stconvrn{*this, "Stconvrn", pagina(9), 2, 2, 1, 1};
    forms::StringGrid Srechn{*this, "Srechn", pagina(9), 13, 2, 1, 1};
    forms::StringGrid Srechnt{*this, "Srechnt", pagina(9), 13, 2, 1, 1};
    forms::StringGrid Srechn2{*this, "Srechn2", pagina(9), 11, 2, 1, 1};
    forms::StringGrid Srechnt2{*this, "Srechnt2", pagina(9), 11, 2, 1, 1};
    forms::StringGrid Srechn3{*this, "Srechn3", pagina(9), 13, 2, 1, 1};
    forms::StringGrid Srechnt3{*this, "Srechnt3", pagina(9), 13, 2, 1, 1};
    forms::StringGrid SHEnsalDSR{*this, "SHEnsalDSR", pagina(9), 2, 2, 1, 1};
    forms::StringGrid SHEnsalDSRn{*this, "SHEnsalDSRn", pagina(9), 2, 2, 1, 1};
    forms::StringGrid Srechninsal{*this, "Srechninsal", pagina(9), 2, 2, 1, 1};
    forms::StringGrid Srechnperic{*this, "Srechnperic", pagina(9), 2, 2, 1, 1};
    forms::StringGrid Srechncom{*this, "Srechncom", pagina(9), 2, 2, 1, 1};
    forms::StringGrid SHEnsalDSRInsal{*this, "SHEnsalDSRInsal", pagina(9), 2, 2, 1, 1};
    forms::StringGrid SHEnsalDSRPeric{*this, "SHEnsalDSRPeric", pagina(9), 2, 2, 1, 1};
    forms::StringGrid SHEnsalDSRCom{*this, "SHEnsalDSRCom", pagina(9), 2, 2, 1, 1};
    forms::StringGrid Spag{*this, "Spag", pagina(9), 12, 2, 1, 1};
    forms::StringGrid Spagn{*this, "Spagn", pagina(9), 12, 2, 1, 1};
    forms::StringGrid StempSDM{*this, "StempSDM", pagina(9), 2, 2, 1, 1};
    forms::StringGrid StempSpan{*this, "StempSpan", pagina(9), 2, 2, 1, 1};
    forms::StringGrid StempShemd{*this, "StempShemd", pagina(9), 2, 2, 1, 1};
    forms::StringGrid StempShep{*this, "StempShep", pagina(9), 2, 2, 1, 1};
    forms::StringGrid StempShenp{*this, "StempShenp", pagina(9), 2, 2, 1, 1};
    forms::StringGrid Stempdsrpago{*this, "Stempdsrpago", pagina(9), 2, 2, 1, 1};
    forms::StringGrid Stempdsrpagon{*this, "Stempdsrpagon", pagina(9), 2, 2, 1, 1};
    forms::StringGrid Srechninsaln{*this, "Srechninsaln", pagina(9), 2, 2, 1, 1};
    forms::StringGrid Srechnpericn{*this, "Srechnpericn", pagina(9), 2, 2, 1, 1};
    forms::StringGrid SHEnsalDSRInsaln{*this, "SHEnsalDSRInsaln", pagina(9), 2, 2, 1, 1};
    forms::StringGrid SHEnsalDSRPericn{*this, "SHEnsalDSRPericn", pagina(9), 2, 2, 1, 1};

    // ---- The wizard.

    // Each page's step as the user leaves it; the last page recomputes the
    // night sheet and goes on to the next claimed item.
    void BProximoClick() override;
    // From page 0 back to the overtime window's first page.
    void BAnteriorClick() override;
    // "Nova linha" and "Remover linha" (one percentage stays at least).
    void Button4Click();
    void Button6Click();
    // "P. Automático": the filler over the daily card.
    void Button1Click();
    // The "?" of both reflection pages.
    void Button5Click();

    // ---- Layout steps.

    // Divisors, then the night period (every divisor filled first), then
    // the paid grids and the daily card over the card period.
    void sbtn1();
    void sbtn3();
    void sbtn5();
    // The card's hour cells as "00:00" times.
    void sbtn9();
    // The paid values as money.
    void sbtn13();
    void sbtn15();

    // ---- The computation.
    void sbtn17();
    // The card summed per month and percentage, weighted into centesimal
    // hours: Stconvr (day) and Stconvrn (night, with the night premium).
    void calcx();
    // Timesoma plus TimeAdd, day hours (core::AdicionaHora).
    static std::string AdicionaHora(const std::string& Timesoma, const std::string& TimeAdd);
    // colvl plays no part.
    void val(const core::Grid& stenvia, const core::Grid& sdmx, const core::Grid& shempx, core::Grid& strecebe,
             int cowcontx, int colvl, const std::string& nome, bool Chnegativas) const;
    void criadif(core::Grid& strecebe, core::Grid& strecebe2, const core::Grid& stenvia) const;
    // A reflection sheet (SHreflxs or SHreflxsn, each with its own store of
    // paid values); ckss plays no part, the thirds follow the overtime
    // window's "Refletir em 1/3 de férias". Neither sheet keeps a blank row
    // 1 without the notice row.
    void VCom(core::Grid& gridrecebe, const core::Grid& gridenvia, int nmx, const forms::CheckBox& ckap,
              const forms::CheckBox& ckss, const forms::CheckBox& ck13, const forms::CheckBox& ckfer,
              const forms::CheckBox& Chnegativas);
    void VCom2(core::Grid& gridrecebe, const core::Grid& gridenvia, int nmx, const forms::CheckBox& ckap,
               const forms::CheckBox& ckss, const forms::CheckBox& ck13, const forms::CheckBox& ckfer,
               const forms::CheckBox& Chnegativas);

private:
    void ligarGrades();
    void proximaPagina(int pagina);
    // The weighted monthly hours of the card, day and night.
    void somas(core::Grid& dia, core::Grid& noite) const;
    // The paid-value store of a reflection sheet.
    core::Grid& guardados(const core::Grid& gridrecebe);
    void selecionaPago(forms::StringGrid& g, int row);

    // The row last opened or typed in a paid grid (not saved).
    int linhaEditada_ = 0;
};

// The window of that name.
TFTotDir& FTotDir(const App& app);

}  // namespace calvora
