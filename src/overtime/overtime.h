#pragma once
// The overtime window "Horas Extras": the overtime options and the four ways
// of entering overtime on its first page, read by name by every window that
// counts overtime; in the monthly mode its own pages (percentages, divisors,
// night period, day and night hours, paid values, the reflection option and
// the two reflection sheets) and the computation. It is made once and lives
// for the whole run: its options and mode outlive a calculation, its grids
// are emptied when another calculation is started or opened. Its components,
// in this order, are the keys of its section of the calculation file.
//
// The computation is the hour-rubric engine's (calc/hour_rubric.h); the
// methods here keep the names the rest of the program calls them by, read
// the window's components and the case's once, call it and write the grids.
//
// Every typed column has a kind (timecards/hour_rubric_case.h): percentages,
// divisors, the night period's times, hours of a month ("HHH:MM", minutes
// 00 to 59), paid amounts. "&Próximo" reads the page's columns through them
// before its step, and the computation reads every grid again before it
// writes anything; a refusal names the column and its month or row.
#include <string>
#include <vector>

#include "calc/hour_rubric.h"
#include "shell/claimwindow.h"

namespace calvora {

class TF_HEs : public ClaimWindow {
public:
    explicit TF_HEs(App& app);

private:
    forms::TabSheet* pagina(int i) const { return PageControl1.page(i); }

public:
    // Page 0: the input mode and the options.
    forms::GroupBox GroupBox1{*this, "GroupBox1", pagina(0),
                              "Escolha como será informado a quantidade de horas extras "};
    forms::RadioButton Rdvm{*this, "Rdvm", &GroupBox1, "Digitar os valores mensalmente", true};
    forms::RadioButton Rdvucp{*this, "Rdvucp", &GroupBox1, "Digitar os valores utilizando cartão de ponto"};
    forms::RadioButton Rdqtd{*this, "Rdqtd", &GroupBox1, "Digitar a quantidade total diariamente"};
    forms::RadioButton Rcart44{*this, "Rcart44", &GroupBox1,
                               "Horas Extras Semanais (44hs) e Horas extras mensais (12/36, 5/1 ou outra)"};
    forms::GroupBox GroupBox2{*this, "GroupBox2", pagina(0), "Opções"};
    // What the reflection sheets of every input mode reflect on.
    forms::CheckBox Cr1s{*this, "Cr1s", &GroupBox2, "Refletir em 13o. salário", true};
    forms::CheckBox Crf{*this, "Crf", &GroupBox2, "Refletir em férias", true};
    forms::CheckBox Crap{*this, "Crap", &GroupBox2, "Refletir em Aviso Prévio", true};
    forms::CheckBox Cterco{*this, "Cterco", &GroupBox2, "Refletir em 1/3 de férias", true};
    // Unpaid overtime owes the hour and its premium (CF art. 7 XVI; CLT art.
    // 59 § 1): the premium alone, for hours already paid simply (Súmulas 85
    // III-IV and 340 TST), is the choice.
    forms::CheckBox Ccaa{*this, "Ccaa", &GroupBox2, "Calcular apenas o adicional das Horas Extras"};
    forms::CheckBox CdemoHN{*this, "CdemoHN", &GroupBox2, "Demonstrar Horas Noturnas"};
    forms::CheckBox Cmesferias{*this, "Cmesferias", &GroupBox2, "Excluir férias duplicadas da verba"};
    forms::CheckBox Cexibirform{*this, "Cexibirform", &GroupBox2, "Não exibir o cartão de ponto no formulário"};
    forms::CheckBox Czerado{*this, "Czerado", &GroupBox2, "Não exibir valores zerados"};
    forms::CheckBox Hered{*this, "Hered", &GroupBox2, "Usar horas noturnas reduzidas", true};
    forms::CheckBox Chdhn{*this, "Chdhn", &GroupBox2, "Juntar para exibição HE Diurnas e HE Noturnas", true};
    // Kept for the calculation file; never shown.
    forms::CheckBox Crdsr{*this, "Crdsr", &GroupBox2, "Refletir em DSR", true};
    forms::CheckBox Ckss{*this, "Ckss", &GroupBox2, "Refletir em Saldo Salarial", true};
    forms::Button Button8{*this, "Button8", &GroupBox2, "Opção de salário"};

    // Page 1: the overtime percentages, one a row.
    forms::GroupBox GroupBox3{*this, "GroupBox3", pagina(1), "Percentuais de horas extras "};
    forms::StringGrid Sphe{*this, "Sphe", &GroupBox3, 1, 3, 0, 1};
    forms::Button Button1{*this, "Button1", &GroupBox3, "Nova linha"};
    forms::Button Button2{*this, "Button2", &GroupBox3, "Remover linha"};
    // Page 2: the month's hour divisor.
    forms::GroupBox GroupBox4{*this, "GroupBox4", pagina(2), "Divisor mensal "};
    forms::StringGrid Sdm{*this, "Sdm", &GroupBox4, 2, 2, 1, 1};
    forms::Button Button3{*this, "Button3", &GroupBox4, "Repetir"};
    // Page 3: the night period and its premium.
    forms::GroupBox GroupBox5{*this, "GroupBox5", pagina(3), "Período e adicional noturno"};
    forms::StringGrid Span{*this, "Span", &GroupBox5, 4, 2, 1, 1};
    forms::Button Button4{*this, "Button4", &GroupBox5, "Repetir"};
    // Pages 4 and 5: day and night overtime hours per percentage.
    forms::GroupBox GroupBox6{*this, "GroupBox6", pagina(4), "Horas extras mensais diurnas "};
    forms::StringGrid Shemd{*this, "Shemd", &GroupBox6, 2, 2, 1, 1};
    forms::Button Button9{*this, "Button9", &GroupBox6, "Repetir"};
    forms::GroupBox GroupBox7{*this, "GroupBox7", pagina(5), "Horas extras mensais noturnas "};
    forms::StringGrid Shemn{*this, "Shemn", &GroupBox7, 2, 2, 1, 1};
    forms::Button Button10{*this, "Button10", &GroupBox7, "Repetir"};
    // Page 6: day overtime already paid, and its weekly-rest reflex.
    forms::GroupBox GroupBox8{*this, "GroupBox8", pagina(6), "Horas extras pagas "};
    forms::StringGrid Shep{*this, "Shep", &GroupBox8, 2, 2, 1, 1};
    forms::Button Button11{*this, "Button11", &GroupBox8, "Repetir"};
    forms::CheckBox Chnegativas{*this, "Chnegativas", &GroupBox8, "Zerar resultados negativos"};
    forms::GroupBox GroupBox9{*this, "GroupBox9", pagina(6), "Reflexos nos DSRs pagos "};
    forms::StringGrid Sdsrpago{*this, "Sdsrpago", &GroupBox9, 2, 2, 1, 1};
    forms::Button Button14{*this, "Button14", &GroupBox9, "Repetir"};
    forms::CheckBox Chnegativasdsr{*this, "Chnegativasdsr", &GroupBox9, "Zerar resultados negativos"};
    // Page 7: night overtime already paid, and its weekly-rest reflex.
    forms::GroupBox GroupBox10{*this, "GroupBox10", pagina(7), "Horas extras noturnas pagas "};
    forms::StringGrid Shenp{*this, "Shenp", &GroupBox10, 2, 2, 1, 1};
    forms::Button Button12{*this, "Button12", &GroupBox10, "Repetir"};
    forms::CheckBox Chnegativasn{*this, "Chnegativasn", &GroupBox10, "Zerar resultados negativos"};
    forms::GroupBox GroupBox11{*this, "GroupBox11", pagina(7), "Reflexos nos DSRs pagos "};
    forms::StringGrid Sdsrpagon{*this, "Sdsrpagon", &GroupBox11, 2, 2, 1, 1};
    forms::Button Button5{*this, "Button5", &GroupBox11, "Repetir"};
    forms::CheckBox Chnegativasdsrn{*this, "Chnegativasdsrn", &GroupBox11, "Zerar resultados negativos"};
    // Page 8: whether the reflections subtract what was paid.
    forms::GroupBox GroupBox12{*this, "GroupBox12", pagina(8), "Opções de horas extras"};
    forms::GroupBox GroupBox13{*this, "GroupBox13", &GroupBox12, "Refletir apenas as diferenças de horas extras? "};
    forms::RadioButton Rsim{*this, "Rsim", &GroupBox13, "Sim - reflete subtraindo o valor pago"};
    forms::RadioButton Rnao{*this, "Rnao", &GroupBox13, "Não - reflete o valor total", true};
    forms::CheckBox Cdemodif{*this, "Cdemodif", &GroupBox12, "Demonstrar o formulário de cálculo das diferenças "};
    // Pages 9 and 10: the reflection sheets of day and night overtime.
    forms::Panel Panel1{*this, "Panel1", pagina(9), "Reflexos das horas extras nas demais verbas"};
    forms::StringGrid SHreflxs{*this, "SHreflxs", pagina(9), 12, 2, 1, 1};
    forms::CheckBox Cgravar{*this, "Cgravar", pagina(9), "Gravar modificações"};
    forms::Button Button7{*this, "Button7", pagina(9), "?"};
    forms::CheckBox Chnegativasovd{*this, "Chnegativasovd", pagina(9), "Zerar resultados negativos"};
    forms::Panel Panel2{*this, "Panel2", pagina(10), "Reflexos das horas extras Noturnas nas demais verbas"};
    forms::StringGrid SHreflxsn{*this, "SHreflxsn", pagina(10), 12, 2, 1, 1};
    forms::CheckBox Cgravarn{*this, "Cgravarn", pagina(10), "Gravar modificações"};
    forms::Button Button6{*this, "Button6", pagina(10), "?"};
    forms::CheckBox Chnegativasovn{*this, "Chnegativasovn", pagina(10), "Zerar resultados negativos"};
    // Page 11, never shown: the difference sheets and their copies.
    forms::StringGrid Srechn2{*this, "Srechn2", pagina(11), 11, 2, 1, 1};
    forms::StringGrid Srechn3{*this, "Srechn3", pagina(11), 13, 2, 1, 1};
    forms::StringGrid Srechnt3{*this, "Srechnt3", pagina(11), 13, 2, 1, 1};
    forms::StringGrid Srechnt2{*this, "Srechnt2", pagina(11), 11, 2, 1, 1};

    // ---- The wizard.

    // The joined-columns rule and the input-mode rule, the salary-option
    // window laid out again on the months of the case, the titles.
    void FormShow() override;
    // Page 0 hands over by input mode; the pages of the monthly mode run
    // their layout steps; the last page recomputes the night sheet and goes
    // on to the next claimed item.
    void BProximoClick() override;
    // "Opção de salário".
    void Button8Click();
    // "Nova linha" and "Remover linha" (two percentages stay at least).
    void Button1Click();
    void Button2Click();
    // The "?" of both reflection pages.
    void Button7Click();
    // The joined columns leave no room for the separate night options, here
    // and on the card.
    void ChdhnClick();
    void CdemoHNClick();
    // One rule for the four input modes.
    void modoClick();
    // The weekly window's percentages and divisors, before it is shown.
    void sbtnsemanais();

    // ---- Layout steps of the monthly mode.
    void sbtn1();
    void sbtn3();
    void sbtn5();
    // The default percentages of the window that computes.
    void sbtn7();
    void sbtn9();
    void sbtn13();
    void sbtn15();

    // ---- The computation.
    void sbtn17();
    void hEhD(core::Grid& stc, const core::Grid& sh) const;
    void hEhN(core::Grid& stc, const core::Grid& sh) const;
    // colvl plays no part.
    void val(const core::Grid& stenvia, const core::Grid& sdmx, const core::Grid& shempx, core::Grid& strecebe,
             int cowcontx, int colvl, const std::string& nome, bool Chnegativas) const;
    void criadif(core::Grid& strecebe, core::Grid& strecebe2, const core::Grid& stenvia) const;
    // The reflection sheets; ckss plays no part, the thirds follow Cterco.
    // The day sheet keeps a blank row 1 without the notice row.
    void VCom(core::Grid& gridrecebe, const core::Grid& gridenvia, int nmx, const forms::CheckBox& ckap,
              const forms::CheckBox& ckss, const forms::CheckBox& ck13, const forms::CheckBox& ckfer,
              const forms::CheckBox& Chnegativas);
    void VComn(core::Grid& gridrecebe, const core::Grid& gridenvia, int nmx, const forms::CheckBox& ckap,
               const forms::CheckBox& ckss, const forms::CheckBox& ck13, const forms::CheckBox& ckfer,
               const forms::CheckBox& Chnegativas);
    // The money columns recomputed after the user's edits; the paid values
    // kept aside.
    void VCom2(core::Grid& gridrecebe, const core::Grid& gridenvia, int nmx, const forms::CheckBox& ckap,
               const forms::CheckBox& ckss, const forms::CheckBox& ck13, const forms::CheckBox& ckfer,
               const forms::CheckBox& Chnegativas);
    void VCom2n(core::Grid& gridrecebe, const core::Grid& gridenvia, int nmx, const forms::CheckBox& ckap,
                const forms::CheckBox& ckss, const forms::CheckBox& ck13, const forms::CheckBox& ckfer,
                const forms::CheckBox& Chnegativas);


private:
    void ligarGrades();
    std::string mascara(const forms::StringGrid& g, int col) const;
    void selecionaHoras(forms::StringGrid& g);
    void selecionaPago(forms::StringGrid& g, int row);
    void abreSpan(int col, int row);
    // The step of each page of the monthly mode as the user leaves it.
    void proximaPagina(int pagina);
    void entregar(forms::Form& janela);
    // The months of the case: rows 1 on of the month list.
    std::vector<std::string> meses() const;
    // Typed-value keeping around a layout of g on the months.
    void dispoe(forms::StringGrid& g, core::Grid& copia, const calc::GradeDoMes& modelo);

    // The cell last opened or typed in the hours and paid grids (not saved).
    int linhaEditada_ = 0;
    int colunaEditada_ = 0;
};

// The window of that name.
TF_HEs& F_HEs(const App& app);

}  // namespace calvora
