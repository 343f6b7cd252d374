#pragma once
// The unhealthy-work premium, dangerous-work premium and commission windows.
// Each walks the same pages: its options; its entry grid, whose monthly
// sheet it computes on leaving; the reflections of that sheet on notice,
// 13th salary and vacation with what was paid on them, whose paid
// reflection sheet it computes on leaving; and what was paid on its reflex
// on the weekly rest, on overtime and on the weekly rest of overtime. The
// overtime-like claims read the base and percentage of each premium (or
// each month's commission), "Refletir em Horas Extras", the paid values on
// overtime and their "Zerar resultados negativos" options by name.
//
// The two premium windows are one window configured twice: the names of
// their salary-source box, reflection grid and buttons, their help text and
// whether their sheet carries the premium on the salary losses are data.
// The commissions keep their results on the scratch-grid window.
#include <array>
#include <string>

#include "calc/reflections.h"
#include "shell/claimwindow.h"

namespace calvora {

// Page i of a claim window's PageControl1.
forms::TabSheet* paginaDoPremio(forms::Form& janela, int i);

// The page flow the premium windows and the commissions share: the three
// pages of paid values (each grid formatted as money when left, with a
// "Repetir" that copies the value of the keys' row into the row after it),
// and the average options, each enabling its "update" box.
class TJanelaComPagos : public ClaimWindow {
public:
    TJanelaComPagos(App& app, std::string name, std::string caption, int indice, int paginas);

    void FormShow() override;
    void CMediaClick();
    void CMediaapClick();

protected:
    struct Pagos {
        forms::StringGrid* grade;
        forms::Button* repetir;
    };
    struct Medias {
        forms::CheckBox* CMedia;
        forms::CheckBox* Catmedia;
        forms::CheckBox* CMediaap;
        forms::CheckBox* Catmediaap;
    };
    // Wires the paid-value pages and the average options; called once the
    // window's own components exist.
    void ligarPagos(const std::array<Pagos, 3>& pagos, const Medias& medias);

private:
    Medias medias_{};
};

// What sets the two premium windows apart.
struct ConfiguracaoDoPremio {
    const char* nome;
    const char* titulo;
    int indice;
    const char* fonte;     // the salary-source box
    const char* fontePadrao;  // what it reads in a new calculation
    const char* reflexos;  // the reflection entry grid
    // "Repetir Salário", "Repetir Percentual", "Repetir Valor Pago",
    // "Repetir todas", "Escolher itens de remuneração".
    std::array<const char*, 5> botoesDaBase;
    // "Repetir" of the pages of paid values on the weekly rest, on overtime
    // and on the weekly rest of overtime.
    std::array<const char*, 3> botoesDosPagos;
    const char* legendaDoDsr;  // of cvldsrpg
    const char* ajuda;         // the text of "?"
    bool perdas;               // its sheet carries the premium on the salary losses
};

class TJanelaDePremio : public TJanelaComPagos {
public:
    TJanelaDePremio(App& app, const ConfiguracaoDoPremio& c);

    const ConfiguracaoDoPremio& configuracao;

private:
    forms::TabSheet* const opcoes_ = paginaDoPremio(*this, 0);
    forms::TabSheet* const base_ = paginaDoPremio(*this, 1);
    forms::TabSheet* const outras_ = paginaDoPremio(*this, 2);
    forms::TabSheet* const pagosDsr_ = paginaDoPremio(*this, 3);
    forms::TabSheet* const pagosHE_ = paginaDoPremio(*this, 4);
    forms::TabSheet* const pagosDSR_ = paginaDoPremio(*this, 5);
    forms::TabSheet* const folha_ = paginaDoPremio(*this, 6);
    forms::TabSheet* const dsr_ = paginaDoPremio(*this, 7);
    forms::TabSheet* const copias_ = paginaDoPremio(*this, 8);
    forms::TabSheet* const pagas_ = paginaDoPremio(*this, 9);

public:
    // ---- The options.
    forms::Label Label1{*this, "Label1", opcoes_, "Salário a ser aplicado no cálculo"};
    forms::ComboBox fonte{*this, configuracao.fonte, opcoes_};
    forms::Button Button1{*this, "Button1", opcoes_, "?"};
    forms::CheckBox CheckBox1{*this, "CheckBox1", opcoes_, "Refletir em 13o. salário", true};
    forms::CheckBox CheckBox2{*this, "CheckBox2", opcoes_, "Refletir em férias", true};
    forms::CheckBox CheckBox4{*this, "CheckBox4", opcoes_, "Refletir em Aviso Prévio", true};
    forms::CheckBox CheckHE{*this, "CheckHE", opcoes_, "Refletir em Horas Extras", true};
    forms::CheckBox Czerado{*this, "Czerado", opcoes_, "Não exibir valores zerados"};
    forms::CheckBox Cmesferias{
        *this, "Cmesferias", opcoes_,
        "Juntar o formulário dessa Verba com Reflexos no 13º, férias, 1/3 (Excluir férias duplicadas)", true};
    forms::CheckBox CMedia{*this, "CMedia", opcoes_, "Calcular  13º e Férias pela média anual"};
    forms::CheckBox Catmedia{*this, "Catmedia", opcoes_, "Atualizar salários para o cálculo da média"};
    forms::CheckBox CMediaap{*this, "CMediaap", opcoes_, "Calcular  Aviso Prévio pela média anual"};
    forms::CheckBox Catmediaap{*this, "Catmediaap", opcoes_, "Atualizar salários para o cálculo da média"};
    // The weekly-rest reflex of the premium: a monthly premium owes none,
    // the monthly pay already paying the weekly rests (Lei 605/49 art. 7
    // § 2; OJ 103 SDI-1 TST for the unhealthy-work premium), so it is
    // unticked in a new calculation; ticked where the pay is by the hour or
    // the day. A calculation opened from its file keeps what it holds.
    forms::CheckBox CheckBox3{*this, "CheckBox3", opcoes_, "Refletir em DSR"};
    // Kept in the calculation file, without effect.
    forms::CheckBox CheckBox5{*this, "CheckBox5", opcoes_, "Refletir verba no FGTS", true};
    forms::CheckBox CheckBox6{*this, "CheckBox6", opcoes_, "Digitar valores pagos", true};

    // ---- The entry grid: month, base, percentage, paid value.
    forms::StringGrid ST1{*this, "ST1", base_, 4, 2, 1, 1};
    forms::Button repetirSalario{*this, configuracao.botoesDaBase[0], base_, "Repetir Salário"};
    forms::Button repetirPercentual{*this, configuracao.botoesDaBase[1], base_, "Repetir Percentual"};
    forms::Button repetirPago{*this, configuracao.botoesDaBase[2], base_, "Repetir Valor Pago"};
    forms::Button repetirTodas{*this, configuracao.botoesDaBase[3], base_, "Repetir todas"};
    forms::Button escolherItens{*this, configuracao.botoesDaBase[4], base_, "Escolher itens de remuneração"};
    forms::CheckBox cvldsrpg{*this, "cvldsrpg", base_, configuracao.legendaDoDsr};
    forms::CheckBox Czerar{*this, "Czerar", base_, "Zerar resultados negativos"};

    // ---- The reflections on notice, 13th salary and vacation, and what was
    // paid on them.
    forms::StringGrid STreflexos{*this, configuracao.reflexos, outras_, 4, 2, 0, 1};
    forms::Label Label2{*this, "Label2", outras_, "Reflexos em Outras Verbas Pagos"};
    forms::CheckBox Cgravar{*this, "Cgravar", outras_, "Gravar modificações"};
    forms::CheckBox Czeraroutras{*this, "Czeraroutras", outras_, "Zerar resultados negativos"};

    // ---- What was paid on the weekly rest, on overtime, on the weekly rest
    // of overtime.
    forms::StringGrid SdsrPago{*this, "SdsrPago", pagosDsr_, 2, 2, 1, 1};
    forms::Label Label3{*this, "Label3", pagosDsr_, "Reflexos nos DSRs Pagos"};
    forms::Button repetirDsr{*this, configuracao.botoesDosPagos[0], pagosDsr_, "Repetir"};
    forms::CheckBox Czeradsr{*this, "Czeradsr", pagosDsr_, "Zerar resultados negativos"};
    forms::StringGrid SreflxHEPagas{*this, "SreflxHEPagas", pagosHE_, 2, 2, 1, 1};
    forms::Label Label4{*this, "Label4", pagosHE_, "Valor Pago nos Reflexos nas Horas Extras"};
    forms::Button repetirHE{*this, configuracao.botoesDosPagos[1], pagosHE_, "Repetir"};
    forms::CheckBox Chnegativas{*this, "Chnegativas", pagosHE_, "Zerar resultados negativos"};
    forms::StringGrid SReflxDSRsHE{*this, "SReflxDSRsHE", pagosDSR_, 2, 2, 1, 1};
    forms::Label Label5{*this, "Label5", pagosDSR_, "Valor Pago nos Reflexos dos DSRs das Horas Extras"};
    forms::Button repetirDsrHE{*this, configuracao.botoesDosPagos[2], pagosDSR_, "Repetir"};
    forms::CheckBox Chnegativasdsr{*this, "Chnegativasdsr", pagosDSR_, "Zerar resultados negativos"};

    // ---- Never shown: the monthly sheet, its DSR reflex (written at the
    // finalisation), the snapshots of the entry and paid-value grids, the
    // paid reflection sheet.
    forms::StringGrid Sprin{*this, "Sprin", folha_, 11, 2, 0, 1};
    forms::StringGrid StInsalDSR{*this, "StInsalDSR", dsr_};
    forms::StringGrid Stemp{*this, "Stemp", copias_};
    forms::StringGrid Stemp1{*this, "Stemp1", copias_};
    forms::StringGrid Stemp2{*this, "Stemp2", copias_};
    forms::StringGrid Stemp3{*this, "Stemp3", copias_};
    forms::StringGrid STvresc{*this, "STvresc", pagas_, 10, 2, 0, 1};

    // The entry grid and the paid-value grids laid out on the month list,
    // column 1 from the salary source, what was typed kept by month.
    void sbtn7();
    // The monthly sheet Sprin (and, on the unhealthy-work premium with
    // "Perdas Salariais" claimed, the premium on the losses).
    void sbtn1();
    // sbtn1, then the reflection entry grid from the sheet unless
    // "Gravar modificações" keeps it.
    void calculaReflexos();
    // Typed-value keeping of the entry grid and the paid-value grids: the
    // snapshot of columns 0-4, and the restore by month of the typed
    // columns (the entry grid's base only while it is typed).
    void MdataGrid(forms::StringGrid& vb, core::Grid& recebe);
    void MdataGridpos(forms::StringGrid& vb, const core::Grid& recebe);
    // The reflection entry grid from the sheet, with the window's boxes and
    // average options.
    void VComIns(core::Grid& gridrecebe, const core::Grid& gridenvia, const core::Grid& gridst1, bool ckap, bool ckss,
                 bool ck13, bool ckfer);
    // The means the reflections take, as the window's boxes say.
    calc::MediasDeReflexo mediasDosReflexos() const;
    // The salary source computes no base ("Digitarei o valor"): it is typed.
    bool baseDigitada() const;
    void readSection(const core::IniFile& ini, const std::function<void(int)>& step,
                     core::GridStaging* staging) override;

    void BProximoClick() override;
    // "?".
    void Button1Click();
    // "Escolher itens de remuneração": the remuneration items dialog fills
    // the base of each month.
    void escolherItensClick();

private:
    // The source the entry grid's base was laid out with (or read from the
    // file under): the base is kept by month as the user's only when it was
    // typed, so that a source tried and taken back gives the typed bases
    // back, never the computed ones.
    std::string fonteDaBase_;
};

// "Insalubridade".
class TForm_Insal : public TJanelaDePremio {
public:
    explicit TForm_Insal(App& app);
    forms::ComboBox& Csalinsal = fonte;
    forms::StringGrid& STinsal = STreflexos;
    forms::Button& Button4 = repetirSalario;
    forms::Button& Button6 = repetirPercentual;
    forms::Button& Button7 = repetirPago;
    forms::Button& Button3 = repetirTodas;
    forms::Button& Button9 = escolherItens;
    forms::Button& Button2 = repetirDsr;
    forms::Button& Button5 = repetirHE;
    forms::Button& Button8 = repetirDsrHE;
    void Button9Click() { escolherItensClick(); }
};

// "Periculosidade".
class TForm_Peric : public TJanelaDePremio {
public:
    explicit TForm_Peric(App& app);
    forms::ComboBox& Cpersal = fonte;
    forms::StringGrid& STperic = STreflexos;
    forms::Button& Button2 = repetirSalario;
    forms::Button& Button4 = repetirPercentual;
    forms::Button& Button6 = repetirPago;
    forms::Button& Button7 = repetirTodas;
    forms::Button& Button8 = escolherItens;
    forms::Button& Button3 = repetirDsr;
    forms::Button& Button5 = repetirHE;
    forms::Button& Button9 = repetirDsrHE;
    void Button8Click() { escolherItensClick(); }
};

// "Comissões": by percentage of the month's pay or by amounts typed month
// by month; its sheets stand on the scratch-grid window (Ftemp.Sprin,
// Ftemp.STcom, Ftemp.STvresc), the commission of each month in column 3 of
// Ftemp.Sprin by percentage, in column 1 of ST1 typed.
class TForm_comissoes : public TJanelaComPagos {
public:
    explicit TForm_comissoes(App& app);

private:
    forms::TabSheet* const opcoes_ = paginaDoPremio(*this, 0);
    forms::TabSheet* const base_ = paginaDoPremio(*this, 1);
    forms::TabSheet* const outras_ = paginaDoPremio(*this, 2);
    forms::TabSheet* const pagosDsr_ = paginaDoPremio(*this, 3);
    forms::TabSheet* const pagosHE_ = paginaDoPremio(*this, 4);
    forms::TabSheet* const pagosDSR_ = paginaDoPremio(*this, 5);

public:
    // ---- The options.
    forms::GroupBox GroupBox1{*this, "GroupBox1", opcoes_, "Opção de cálculo "};
    forms::RadioButton Ropcomissao{*this, "Ropcomissao", &GroupBox1, "Calcular a comissão por Porcentagem", true};
    forms::RadioButton RDigvalor{*this, "RDigvalor", &GroupBox1, "Digitar o valor da comissão"};
    forms::CheckBox CheckBox1{*this, "CheckBox1", opcoes_, "Refletir em 13o. salário", true};
    forms::CheckBox Chferias{*this, "Chferias", opcoes_, "Refletir em férias", true};
    forms::CheckBox CheckBox4{*this, "CheckBox4", opcoes_, "Refletir em Aviso Prévio", true};
    forms::CheckBox CheckHE{*this, "CheckHE", opcoes_, "Refletir em Horas Extras", true};
    forms::CheckBox Cmesferias{
        *this, "Cmesferias", opcoes_,
        "Juntar o formulário dessa Verba com Reflexos no 13º, férias, 1/3 (Excluir férias duplicadas)"};
    forms::CheckBox Czerado{*this, "Czerado", opcoes_, "Não exibir valores zerados"};
    forms::GroupBox GroupBox2{*this, "GroupBox2", opcoes_, "Opções - reflexos OJ-SDI1-181 TST "};
    forms::CheckBox CMedia{*this, "CMedia", &GroupBox2, "Calcular 13º e Férias pela média anual", true};
    forms::CheckBox Catmedia{*this, "Catmedia", &GroupBox2, "Atualizar salários para o cálculo da média", true};
    forms::CheckBox CMediaap{*this, "CMediaap", &GroupBox2, "Calcular  Aviso Prévio pela média anual", true};
    forms::CheckBox Catmediaap{*this, "Catmediaap", &GroupBox2, "Atualizar Aviso Prévio  para o cálculo da média",
                               true};
    // Kept in the calculation file, without effect.
    forms::CheckBox CheckBox3{*this, "CheckBox3", opcoes_, "Refletir em DSR", true};
    forms::CheckBox CheckBox5{*this, "CheckBox5", opcoes_, "Refletir verba no FGTS", true};
    forms::CheckBox CheckBox6{*this, "CheckBox6", opcoes_, "Digitar valores pagos", true};

    // ---- The entry grid: month, percentage or commission, paid value.
    forms::StringGrid ST1{*this, "ST1", base_, 3, 2, 1, 1};
    forms::Button Button4{*this, "Button4", base_, "Repetir 1ª coluna"};
    forms::Button Button6{*this, "Button6", base_, "Repetir 2ª coluna"};
    forms::CheckBox Czerar{*this, "Czerar", base_, "Zerar resultados negativos"};

    // ---- The reflections (from Ftemp.STcom) and what was paid on them.
    forms::StringGrid SrfxHE{*this, "SrfxHE", outras_, 4, 2, 0, 1};
    forms::Label Label1{*this, "Label1", outras_, "Reflexos em Outras Verbas Pagos"};
    forms::CheckBox Cgravar{*this, "Cgravar", outras_, "Gravar modificações"};
    forms::CheckBox Czeraroutras{*this, "Czeraroutras", outras_, "Zerar resultados negativos"};

    // ---- What was paid on the weekly rest, on overtime, on the weekly rest
    // of overtime.
    forms::StringGrid SdsrPago{*this, "SdsrPago", pagosDsr_, 2, 2, 1, 1};
    forms::Label Label2{*this, "Label2", pagosDsr_, "Reflexos nos DSRs Pagos"};
    forms::Button Button3{*this, "Button3", pagosDsr_, "Repetir"};
    forms::CheckBox Czeradsr{*this, "Czeradsr", pagosDsr_, "Zerar resultados negativos"};
    forms::StringGrid SreflxHEPagas{*this, "SreflxHEPagas", pagosHE_, 2, 2, 1, 1};
    forms::Label Label3{*this, "Label3", pagosHE_, "Valor Pago nos Reflexos nas Horas Extras"};
    forms::Button Button5{*this, "Button5", pagosHE_, "Repetir"};
    forms::CheckBox Chnegativas{*this, "Chnegativas", pagosHE_, "Zerar resultados negativos"};
    forms::StringGrid SReflxDSRsHE{*this, "SReflxDSRsHE", pagosDSR_, 2, 2, 1, 1};
    forms::Label Label4{*this, "Label4", pagosDSR_, "Valor Pago nos Reflexos dos DSRs das Horas Extras"};
    forms::Button Button9{*this, "Button9", pagosDSR_, "Repetir"};
    forms::CheckBox Chnegativasdsr{*this, "Chnegativasdsr", pagosDSR_, "Zerar resultados negativos"};

    // The entry grid and the paid-value grids laid out on the month list;
    // what was typed kept by month and title (a switch of mode retitles
    // column 1, whose values then start empty).
    void sbtn7();
    // The monthly sheet Ftemp.Sprin of the mode chosen.
    void sbtn1();
    // sbtn1, its reflections, and the reflection entry grid from them
    // unless "Gravar modificações" keeps it.
    void calculaReflexos();
    // Typed-value keeping: the whole grid, restored by month and title.
    void MdataGrid(forms::StringGrid& vb, core::Grid& stempx);
    void MdataGridpos(forms::StringGrid& vb, const core::Grid& stempx);

    void BProximoClick() override;
    void ST1Exit();

private:
    // The kind of the entry grid's column 1 in the mode chosen.
    void tipoDaComissao();
};

// The window of that name.
TForm_Insal& Form_Insal(const App& app);
TForm_Peric& Form_Peric(const App& app);
TForm_comissoes& Form_comissoes(const App& app);

}  // namespace calvora
