#pragma once
// "Adicional Noturno": the night premium claim. Month by month the user
// types (or takes from the time cards) the night hours worked; the premium
// is valued at each month's hour value, the salary base of its
// salary-option window ("Fopsalan") over the monthly divisor with the
// month's premium percentage, against what was paid, and reflected on the
// weekly rest, on the premium bases and on notice, 13th salary and
// vacation (calc/night_premium.h). The window shares its month grids and
// their editing with the interval claims (intervals/month_grids.h); it has
// one hours column, asks the percentage month by month on its own page and
// walks the pages 0, 2, 3, 4, 5, 6, 7, 8.
#include <string>

#include "intervals/paid_reflexes.h"
#include "shell/claimwindow.h"

namespace calvora {

class TFADnoturno : public ClaimWindow {
public:
    explicit TFADnoturno(App& app);

private:
    forms::TabSheet* pagina(int i);

public:
    // Page 0: the input mode and the options.
    forms::GroupBox GroupBox1{*this, "GroupBox1", pagina(0), "Escolha como será informado a quantidade de horas extras "};
    forms::RadioButton Rdvm{*this, "Rdvm", &GroupBox1, "Digitar os valores mensalmente", true};
    forms::RadioButton Rdvucp{*this, "Rdvucp", &GroupBox1, "Digitar os valores utilizando cartão de ponto"};
    forms::GroupBox GroupBox2{*this, "GroupBox2", pagina(0), "Opções"};
    forms::Button Button9{*this, "Button9", &GroupBox2, "Opção de salário"};
    forms::GroupBox GroupBox11{*this, "GroupBox11", &GroupBox2,
                               "Aplicar o fator de redução noturna nas horas digitadas? "};
    forms::RadioButton Rsim{*this, "Rsim", &GroupBox11, "Sim"};
    forms::RadioButton Rnao{*this, "Rnao", &GroupBox11, "Não", true};
    forms::CheckBox Cr1s{*this, "Cr1s", &GroupBox2, "Refletir em 13o. salário", true};
    forms::CheckBox Crf{*this, "Crf", &GroupBox2, "Refletir em férias", true};
    forms::CheckBox Cterco{*this, "Cterco", &GroupBox2, "Refletir no 1/3 de férias", true};
    forms::CheckBox Crap{*this, "Crap", &GroupBox2, "Refletir em Aviso Prévio", true};
    forms::CheckBox Ccom{*this, "Ccom", &GroupBox2, "Refletir em Comissões"};
    forms::CheckBox CInsal{*this, "CInsal", &GroupBox2, "Refletir em Insalubridade"};
    forms::CheckBox Cperic{*this, "Cperic", &GroupBox2, "Refletir em Periculosidade"};
    forms::CheckBox Cmesferias{*this, "Cmesferias", &GroupBox2, "Excluir férias duplicadas da verba"};
    // The night hour worked is paid with the day's hours: what the law owes
    // on it is the premium (CLT art. 73). The whole night hour, for night
    // hours never paid at all, is the choice.
    forms::CheckBox CDemoApAdnot{*this, "CDemoApAdnot", &GroupBox2, "Demonstrar apenas Adicional Noturno", true};
    forms::CheckBox Czerado{*this, "Czerado", &GroupBox2, "Não exibir valores zerados"};

    // Page 1, never shown: the one hours title.
    forms::GroupBox GroupBox3{*this, "GroupBox3", pagina(1), "Percentuais de horas extras "};
    forms::StringGrid Sphe{*this, "Sphe", &GroupBox3, 1, 2, 0, 1};
    forms::Button Button4{*this, "Button4", &GroupBox3, "Nova linha"};
    forms::Button Button6{*this, "Button6", &GroupBox3, "Remover linha"};
    // Page 2: the monthly divisor.
    forms::GroupBox GroupBox4{*this, "GroupBox4", pagina(2), "Divisor mensal "};
    forms::StringGrid Sdm{*this, "Sdm", &GroupBox4, 2, 2, 0, 1};
    forms::Button Button3{*this, "Button3", &GroupBox4, "Repetir"};
    // Page 3: the night period and the premium of each month.
    forms::GroupBox GroupBox5{*this, "GroupBox5", pagina(3), "Período e adicional noturno"};
    forms::StringGrid Span{*this, "Span", &GroupBox5, 4, 2, 1, 1};
    forms::Button Button1{*this, "Button1", &GroupBox5, "Repetir"};
    // Page 4: the night hours of each month.
    forms::GroupBox GroupBox6{*this, "GroupBox6", pagina(4), "Adicional Noturno - Digite as Horas Mensais"};
    forms::StringGrid Shemn{*this, "Shemn", &GroupBox6, 2, 2, 1, 1};
    forms::Button Button2{*this, "Button2", &GroupBox6, "Repetir"};
    forms::Button Bcartao{*this, "Bcartao", &GroupBox6, "Transferir do Cartão de Ponto"};
    // Page 5: what was paid, the premium and its weekly-rest reflex.
    forms::GroupBox GroupBox7{*this, "GroupBox7", pagina(5), "Adicional noturno pago "};
    forms::StringGrid Shenp{*this, "Shenp", &GroupBox7, 2, 2, 1, 1};
    forms::Button Button5{*this, "Button5", &GroupBox7, "Repetir"};
    forms::CheckBox Chnegativas{*this, "Chnegativas", &GroupBox7, "Zerar resultados negativos"};
    forms::GroupBox GroupBox8{*this, "GroupBox8", pagina(5), "Reflexos nos DSRs pagos "};
    forms::StringGrid Sdsrpago{*this, "Sdsrpago", &GroupBox8, 2, 2, 1, 1};
    forms::Button Button7{*this, "Button7", &GroupBox8, "Repetir"};
    forms::CheckBox Chnegativasdsr{*this, "Chnegativasdsr", &GroupBox8, "Zerar resultados negativos"};

    // Page 6: what was paid on the reflexes in the premiums, one tab each.
    ReflexosPagos reflexosPagos{*this, pagina(6)};

    // Page 7: the reflection sheet. The banner's trailing blanks keep its
    // text clear of the box at its right.
    forms::Panel Panel20{*this, "Panel20", pagina(7),
                         "Reflexos do Adicional Noturno nas demais verbas                    "};
    forms::CheckBox Cgravarn{*this, "Cgravarn", &Panel20, "Gravar modificações"};
    forms::Button Button8{*this, "Button8", &Panel20, "?"};
    forms::StringGrid SHreflxsn{*this, "SHreflxsn", pagina(7), 12, 2, 0, 1};
    // Page 8: only the differences, or the whole value, reflected.
    forms::GroupBox GroupBox9{*this, "GroupBox9", pagina(8), "Refletir apenas as diferenças de horas extras? "};
    forms::RadioButton Radsim{*this, "Radsim", &GroupBox9, "Sim - reflete subtraindo o valor pago"};
    forms::RadioButton Radnao{*this, "Radnao", &GroupBox9, "Não - reflete o valor total", true};
    forms::CheckBox Cdemodif{*this, "Cdemodif", &GroupBox9, "Demonstrar o formulário de cálculo das diferenças "};

    // Pages 9 on, never shown: the results of the computation.
    forms::StringGrid Stconvrn{*this, "Stconvrn", pagina(9)};
    forms::StringGrid Srechnt{*this, "Srechnt", pagina(9), 14, 2, 1, 1};
    forms::StringGrid Srechnt2{*this, "Srechnt2", pagina(10), 12, 2, 1, 1};
    forms::StringGrid Srechnt3{*this, "Srechnt3", pagina(10), 14, 2, 1, 1};
    forms::StringGrid Srechncom{*this, "Srechncom", pagina(11), 13, 2, 1, 1};
    forms::StringGrid Srechninsal{*this, "Srechninsal", pagina(11), 13, 2, 1, 1};
    forms::StringGrid Srechnperic{*this, "Srechnperic", pagina(11), 13, 2, 1, 1};
    forms::StringGrid SHEnsalDSRn{*this, "SHEnsalDSRn", pagina(12), 13, 2, 1, 1};
    forms::StringGrid Spag{*this, "Spag", pagina(12), 12, 2, 0, 1};
    // Snapshots of typed-value keeping.
    forms::StringGrid StempDM{*this, "StempDM", pagina(13)};
    forms::StringGrid StempPAN{*this, "StempPAN", pagina(13)};
    forms::StringGrid StempHN{*this, "StempHN", pagina(13)};
    forms::StringGrid StempHNp{*this, "StempHNp", pagina(13)};
    forms::StringGrid Stempdsrpago{*this, "Stempdsrpago", pagina(13)};
    forms::StringGrid Stemp2{*this, "Stemp2", pagina(14)};
    forms::StringGrid Stemp3{*this, "Stemp3", pagina(14)};
    forms::StringGrid Stemp2p{*this, "Stemp2p", pagina(14)};
    forms::StringGrid Stemp3p{*this, "Stemp3p", pagina(14)};
    forms::StringGrid Stemp2c{*this, "Stemp2c", pagina(14)};
    forms::StringGrid Stemp3c{*this, "Stemp3c", pagina(14)};
    // Stored with the window; no step reads or writes them.
    forms::StringGrid Srechn{*this, "Srechn", pagina(15), 13, 2, 1, 1};
    forms::StringGrid SHEnsalDSR{*this, "SHEnsalDSR", pagina(15), 13, 2, 1, 1};
    forms::StringGrid Stconvr{*this, "Stconvr", pagina(15)};
    forms::StringGrid StempHD{*this, "StempHD", pagina(15)};
    forms::StringGrid StempHDp{*this, "StempHDp", pagina(15)};

    // ---- The wizard.
    void BProximoClick() override;
    void BAnteriorClick() override;
    void FormShow() override;
    // "Opção de salário", "?", "Transferir do Cartão de Ponto".
    void Button9Click();
    void Button8Click();
    void BcartaoClick();

    // ---- Layout steps.
    // Leaving the options: a month without a digit stays empty (it becomes
    // "000:00"), it never takes another month's hours; hours typed with a
    // decimal comma stay as typed, for the hours page to refuse.
    void trocarvirgula(core::Grid& strecebe);
    // The one hours title, "Horas Noturnas"; page 2 is shown.
    void sbtn7();
    // The divisor grid on the months.
    void sbtn1();
    // Every divisor must read more than zero; the night period grid on the
    // months. False (and a message) when a divisor is missing.
    bool sbtn3();
    // The hours and paid grids on the months.
    void sbtn5();

    // "Repetir": the month grid of the page shown (Button3, Button1,
    // Button2, Button5) and the paid weekly-rest reflex (Button7).
    void Button3Click();
    void Button7Click();
    // The month grid of the page shown (nullptr on a page without one).
    forms::StringGrid* gradeDaPagina();

    // ---- The computation (calc/night_premium.h).
    // Every typed value the computation reads, on every page and in the
    // salary option it reads from, checked by its kind before anything is
    // written.
    void checaEntradas() const;
    // Stops, before anything is written, on a month without a divisor or
    // a premium percentage, or on any value its kind refuses.
    void sbtn17();
    // Every sheet computed, the reflection sheet's paid values read
    // before and after.
    void calculaFolhas();
    // The reflection sheet recomputed from the paid values typed in it;
    // they are kept aside in Spag.
    void VCom2(forms::StringGrid& gridrecebe, int nmx);
};

// The window of that name.
TFADnoturno& FADnoturno(const App& app);

}  // namespace calvora
