#pragma once
// The four interval claim windows ("Intervalo Intrajornada", "Horas In
// Itineri", "Interjornada", "Sobreaviso").
//
// The four interval claims are one window made four times: the same
// components under the same names, the same pages and handlers. What tells
// them apart (caption, rubric index, salary-option window, default
// percentages, filler buttons, banner, the on-call duty's rules, the
// scratch grids of their premium DSR reflexes ...) is one row of a table
// of members, never a copy of code. Each asks, page by page, the overtime
// percentages, the monthly divisor, the hours per month and percentage and
// what was already paid; leaving the page of paid premium reflexes
// computes the claim, and the last page shows its reflections on notice,
// 13th salary and vacation, where the user types what was paid on them.
// The night-side grids are laid out and stored with the window; no page
// of the wizard shows them and nothing computes them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "intervals/paid_reflexes.h"
#include "shell/claimwindow.h"

namespace calvora {

// Page i of a claim window's PageControl1.
forms::TabSheet* paginaDoIntervalo(forms::Form& janela, int i);

// What one interval claim window is: the row of the table of members.
struct MembroDeIntervalo {
    const char* nome;            // window object and section of the calculation file
    const char* caption;
    int indice;                  // rubric index: the chain goes on at indice + 1, back at indice + 2
    const char* opcaoDeSalario;  // its salary-option window
    const char* sufixo;          // of its premium DSR reflex grids on Ftemp ("SHEnsalDSRcomHEM" + sufixo)
    const char* banner;          // over the reflection sheet
    std::vector<std::string> percentuais;  // the default percentages of a new list
    // The daily-hours filler button of the hours page ("" none), and the
    // text the filler shows.
    const char* preenchimento;
    const char* digite;
    bool cartaoDePonto;          // "Preenchimento usando o Cartão de Ponto" (Button19)
    const char* backup;          // the "Salvar Backup" button
    const char* ajuda;           // the "?" button of the reflection sheet
    const char* ajudaNoturna;    // the "?" button of the night reflection sheet
    bool soAdicional;            // hours always count at percentage / 100: Ccaa hidden and kept on
    bool adicionalPorPadrao;     // "Calcular apenas o adicional" ticked in a new calculation
    // From 11/11/2017 the time is an indemnity that reflects on nothing and
    // bears no FGTS, INSS or IRRF (calc/intrajornada.h).
    bool indenizadaAposReforma;
    // Before 11/11/2017 the hours owe the hour and its premium whatever
    // "Calcular apenas o adicional" says, while the box Csum90 holds.
    bool horaAntesDaReforma;
    bool comComissoes;           // the month's commissions join the salary
    const char* tituloHoras;     // the result sheet's columns 4 and 5
    const char* tituloValor;
    bool reflexosOcultos;        // the hidden boxes Crdsr and Crvfgts exist
    const char* tituloPagoNoturno;  // column 1 of Shenp
    bool pagoNoturno;            // the night paid-value store Spagn exists
    bool dsrInsalubridade;       // the extra stored grid SHEnsalDSRInsal
    bool edicaoInsalubridade;    // editing SreflxHEPagas moves the edit and repeat rows
    bool comissaoAcima;          // selecting a row of SreflxHEPagasc formats the one above
};

// The four members, in the order of the chain.
const std::vector<MembroDeIntervalo>& membrosDeIntervalo();

class TJanelaDeIntervalo : public ClaimWindow {
public:
    TJanelaDeIntervalo(App& app, const MembroDeIntervalo& membro);

    const MembroDeIntervalo& membro;

private:
    forms::TabSheet* pagina(int i) { return paginaDoIntervalo(*this, i); }
    template <class C, class... A>
    std::unique_ptr<C> se(bool existe, A&&... args)
    {
        return existe ? std::make_unique<C>(*this, std::forward<A>(args)...) : nullptr;
    }

public:
    // Page 0: the input mode (only typing month by month is offered) and
    // the options.
    forms::GroupBox GroupBox1{*this, "GroupBox1", pagina(0), "Escolha como será informado a quantidade de horas extras "};
    forms::RadioButton Rdvm{*this, "Rdvm", &GroupBox1, "Digitar os valores mensalmente", true};
    forms::RadioButton Rdvucp{*this, "Rdvucp", &GroupBox1, "Digitar os valores utilizando cartão de ponto"};
    forms::RadioButton Rdqtd{*this, "Rdqtd", &GroupBox1, "Digitar a quantidade total diariamente"};
    forms::GroupBox GroupBox2{*this, "GroupBox2", pagina(0), "Opções"};
    forms::Button Button8{*this, "Button8", &GroupBox2, "Opção de salário"};
    forms::CheckBox Cr1s{*this, "Cr1s", &GroupBox2, "Refletir em 13o. salário", true};
    forms::CheckBox Crf{*this, "Crf", &GroupBox2, "Refletir em férias", true};
    forms::CheckBox Cterco{*this, "Cterco", &GroupBox2, "Refletir no 1/3 de férias", true};
    forms::CheckBox Crap{*this, "Crap", &GroupBox2, "Refletir em Aviso Prévio", true};
    forms::CheckBox Ccom{*this, "Ccom", &GroupBox2, "Refletir em Comissões"};
    forms::CheckBox CInsal{*this, "CInsal", &GroupBox2, "Refletir em Insalubridade"};
    forms::CheckBox Cperic{*this, "Cperic", &GroupBox2, "Refletir em Periculosidade"};
    forms::CheckBox Ccaa{*this, "Ccaa", &GroupBox2, "Calcular apenas o adicional", membro.adicionalPorPadrao};
    // Time in itinere before 11/11/2017 is time at the employer's disposal,
    // and what passes the day's hours is overtime: the hour and its premium
    // (Súmula 90 I and V TST). Ticked in a new calculation; a calculation
    // saved before it has no key and counts as "Calcular apenas o
    // adicional" says for every month, as it did.
    std::unique_ptr<forms::CheckBox> Csum90 =
        se<forms::CheckBox>(membro.horaAntesDaReforma, "Csum90", &GroupBox2,
                            "Até 10/11/2017, calcular a hora e o adicional (Súmula 90, V, do TST)", true);
    forms::CheckBox Cmesferias{*this, "Cmesferias", &GroupBox2, "Excluir férias duplicadas da verba"};
    forms::CheckBox Czerado{*this, "Czerado", &GroupBox2, "Não exibir valores zerados"};
    std::unique_ptr<forms::CheckBox> Crdsr =
        se<forms::CheckBox>(membro.reflexosOcultos, "Crdsr", &GroupBox2, "Refletir em DSR", true);
    std::unique_ptr<forms::CheckBox> Crvfgts =
        se<forms::CheckBox>(membro.reflexosOcultos, "Crvfgts", &GroupBox2, "Refletir verba no FGTS", true);
    forms::CheckBox CdemoHN{*this, "CdemoHN", &GroupBox2, "Demonstrar Horas Noturnas"};

    // Page 1: the overtime percentages.
    forms::GroupBox GroupBox3{*this, "GroupBox3", pagina(1), "Percentuais de horas extras "};
    forms::StringGrid Sphe{*this, "Sphe", &GroupBox3, 1, 3, 0, 1};
    forms::Button Button1{*this, "Button1", &GroupBox3, "Nova linha"};
    forms::Button Button2{*this, "Button2", &GroupBox3, "Remover linha"};
    // Page 2: the monthly divisor.
    forms::GroupBox GroupBox4{*this, "GroupBox4", pagina(2), "Divisor mensal "};
    forms::StringGrid Sdm{*this, "Sdm", &GroupBox4, 2, 2, 0, 1};
    forms::Button Button3{*this, "Button3", &GroupBox4, "Repetir"};
    // Page 3, never shown: the night period and premium per month.
    forms::GroupBox GroupBox5{*this, "GroupBox5", pagina(3), "Período e adicional noturno"};
    forms::StringGrid Span{*this, "Span", &GroupBox5, 4, 2, 1, 1};
    forms::Button Button4{*this, "Button4", &GroupBox5, "Repetir"};
    // Page 4: the hours per month and percentage, and their fillers.
    forms::GroupBox GroupBox6{*this, "GroupBox6", pagina(4), "Horas extras mensais"};
    forms::StringGrid Shemd{*this, "Shemd", &GroupBox6, 3, 2, 1, 1};
    forms::Button Button9{*this, "Button9", &GroupBox6, "Repetir"};
    std::unique_ptr<forms::Button> Bpreenchimento =
        se<forms::Button>(*membro.preenchimento != '\0', membro.preenchimento, &GroupBox6, "Preenchimento automático");
    std::unique_ptr<forms::Button> Button19 = se<forms::Button>(membro.cartaoDePonto, "Button19", &GroupBox6,
                                                                "Preenchimento usando o Cartão de Ponto");
    // Page 5, never shown: the night hours.
    forms::GroupBox GroupBox7{*this, "GroupBox7", pagina(5), "Horas extras mensais noturnas "};
    forms::StringGrid Shemn{*this, "Shemn", &GroupBox7, 3, 2, 1, 1};
    forms::Button Button10{*this, "Button10", &GroupBox7, "Repetir"};
    // Page 6: the amounts already paid.
    forms::GroupBox GroupBox8{*this, "GroupBox8", pagina(6), "Horas extras pagas"};
    forms::StringGrid Shep{*this, "Shep", &GroupBox8, 2, 2, 1, 1};
    forms::Button Button11{*this, "Button11", &GroupBox8, "Repetir"};
    forms::CheckBox Chnegativas{*this, "Chnegativas", &GroupBox8, "Zerar resultados negativos"};
    // Page 7: the weekly-rest reflex already paid.
    forms::GroupBox GroupBox9{*this, "GroupBox9", pagina(7), "Reflexos nos DSRs pagos:"};
    forms::StringGrid Sdsrpago{*this, "Sdsrpago", &GroupBox9, 2, 2, 1, 1};
    forms::Button Button5{*this, "Button5", &GroupBox9, "Repetir"};
    forms::CheckBox Chnegativasdsr{*this, "Chnegativasdsr", &GroupBox9, "Zerar resultados negativos"};

    // Page 8: what was paid on the reflexes in the premiums, one tab each.
    ReflexosPagos reflexosPagos{*this, pagina(8)};

    // Page 9: the reflection sheet. The banner's trailing blanks keep its
    // text clear of the box at its right.
    forms::Panel Panel19{*this, "Panel19", pagina(9), std::string(membro.banner) + "                    "};
    forms::CheckBox Cgravar{*this, "Cgravar", &Panel19, "Gravar modificações"};
    forms::Button BAjuda{*this, membro.ajuda, &Panel19, "?"};
    forms::StringGrid SHreflxs{*this, "SHreflxs", pagina(9), 12, 2, 0, 1};
    // Page 10, never shown: the night reflection sheet.
    forms::Panel Panel20{*this, "Panel20", pagina(10),
                         "Reflexos das horas extras Noturnas nas demais verbas                    "};
    forms::CheckBox Cgravarn{*this, "Cgravarn", &Panel20, "Gravar modificações"};
    forms::Button BAjudaNoturna{*this, membro.ajudaNoturna, &Panel20, "?"};
    forms::StringGrid SHreflxsn{*this, "SHreflxsn", pagina(10), 12, 2, 0, 1};

    // Page 25, never shown: the night amounts paid.
    forms::StringGrid Shenp{*this, "Shenp", pagina(25), 2, 2, 1, 1};
    forms::Button Button12{*this, "Button12", pagina(25), "Repetir"};

    // Snapshots of typed-value keeping, never shown.
    forms::StringGrid StempDM{*this, "StempDM", pagina(11)};
    forms::StringGrid StempPAN{*this, "StempPAN", pagina(11)};
    forms::StringGrid StempHD{*this, "StempHD", pagina(11)};
    forms::StringGrid StempHN{*this, "StempHN", pagina(11)};
    forms::StringGrid StempHDp{*this, "StempHDp", pagina(11)};
    forms::StringGrid StempHNp{*this, "StempHNp", pagina(11)};
    forms::StringGrid Stempdsrpago{*this, "Stempdsrpago", pagina(11)};
    forms::StringGrid Stemp2{*this, "Stemp2", pagina(11)};
    forms::StringGrid Stemp3{*this, "Stemp3", pagina(11)};
    forms::StringGrid Stemp2p{*this, "Stemp2p", pagina(11)};
    forms::StringGrid Stemp3p{*this, "Stemp3p", pagina(11)};
    forms::StringGrid Stemp2c{*this, "Stemp2c", pagina(11)};
    forms::StringGrid Stemp3c{*this, "Stemp3c", pagina(11)};

    // Results of the computation, never shown but SHreflxs.
    forms::StringGrid Stconvr{*this, "Stconvr", pagina(12)};
    forms::StringGrid Srechn{*this, "Srechn", pagina(12), 13, 2, 1, 1};
    forms::StringGrid Srechninsal{*this, "Srechninsal", pagina(12), 13, 2, 1, 1};
    forms::StringGrid Srechnperic{*this, "Srechnperic", pagina(12), 13, 2, 1, 1};
    forms::StringGrid Srechncom{*this, "Srechncom", pagina(12), 13, 2, 1, 1};
    forms::StringGrid SHEnsalDSR{*this, "SHEnsalDSR", pagina(12), 13, 2, 1, 1};
    forms::StringGrid Spag{*this, "Spag", pagina(12), 12, 2, 0, 1};
    // Their night counterparts: stored, never computed.
    forms::StringGrid Stconvrn{*this, "Stconvrn", pagina(13)};
    forms::StringGrid Srechnt{*this, "Srechnt", pagina(13), 13, 2, 1, 1};
    forms::StringGrid SHEnsalDSRn{*this, "SHEnsalDSRn", pagina(13), 13, 2, 1, 1};
    std::unique_ptr<forms::StringGrid> Spagn = se<forms::StringGrid>(membro.pagoNoturno, "Spagn", pagina(13), 12, 2, 0, 1);
    std::unique_ptr<forms::StringGrid> SHEnsalDSRInsal =
        se<forms::StringGrid>(membro.dsrInsalubridade, "SHEnsalDSRInsal", pagina(25), 13, 2, 1, 1);

    // ---- The wizard.
    void BProximoClick() override;
    void BAnteriorClick() override;
    void FormShow() override;
    // "Opção de salário".
    void Button8Click();
    // "Preenchimento automático": the daily hours times the working days.
    void BpreenchimentoClick();
    // "Preenchimento usando o Cartão de Ponto".
    void Button19Click();
    // "?" of the reflection sheets.
    void ajudaClick();

    // ---- The month grids.
    // Leaving page 0: the default percentages (or, in the card mode, the
    // card's month grids).
    void sbtn7();
    // Leaving page 1: the divisor grid on the months.
    void sbtn1();
    // Leaving page 2: every divisor must read more than zero; the night
    // period grid on the months. False (and a message) when a divisor is
    // missing.
    bool sbtn3();
    // Leaving pages 0 and 2: every month grid on the months.
    void sbtn5();
    // Leaving page 4: the hours typed made "hhh:mm".
    void sbtn9();
    // Leaving pages 6 and 7: the paid amounts as money.
    void sbtn13();
    void sbtn15();
    // "Nova linha", "Remover linha" of the percentages.
    void Button1Click();
    void Button2Click();
    // "Repetir" of the month grids: the grid of the page shown filled down.
    void Button3Click();
    // That grid (nullptr on a page without one).
    forms::StringGrid* gradeDaPagina();

    // ---- The computation.
    // Leaving the page of paid premium reflexes: the hours, the result
    // sheet, the premium reflex sheets, the DSR reflexes and the
    // reflection sheet.
    void sbtn17();
    // The hours grid stc: the typed hours sh and their weighted sum
    // ("Horas Normais").
    void hEhN(core::Grid& stc, const core::Grid& sh) const;
    // Leaving the reflection sheet: its differences from the paid values
    // typed there (nmx: the hourly-wage column of the result sheet).
    void VCom2(forms::StringGrid& gridrecebe, int nmx);

    // The two integers of the window that outlive it (a new calculation
    // makes the window anew): the row and column of the cell last edited.
    int linhaEdicao() const;
    int colunaEdicao() const;

private:
    int& estado(const char* qual) const;
    void ligarGrades();
    void ligarEdicao(forms::StringGrid& g, bool comColuna);
    void ligarPago(forms::StringGrid& g);
    void ligarReflexo(forms::StringGrid& g, forms::Button& repetir, const std::string& nome);
    // Every typed value the computation reads, on every page and in the
    // windows it reads from (the salary base, the commissions), checked by
    // its kind before anything is written.
    void checaEntradas(const core::Grid& salarios) const;
    // The on-call duty's salary: each month's commission added when
    // commissions are claimed and reflect on overtime.
    void salarioComComissoes(core::Grid& salarios) const;
};

// The window of that name.
TJanelaDeIntervalo& janelaDeIntervalo(const App& app, std::string_view nome);
TJanelaDeIntervalo& F_IIJ(const App& app);
TJanelaDeIntervalo& F_III(const App& app);
TJanelaDeIntervalo& F_IIE(const App& app);
TJanelaDeIntervalo& F_ISA(const App& app);

}  // namespace calvora
