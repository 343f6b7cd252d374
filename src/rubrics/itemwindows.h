#pragma once
// The free-form rubric windows of the chain of claimed items: "Verbas
// Diversas"; the two fixed-name additional items, "Adicional por Tempo de
// Serviço" and "Adicional de Transferência" (one model configured twice);
// and the nine user-defined items "Nova Verba 1" ... "Nova Verba 9" (one
// model configured nine times from the member table). Each additional or
// user-defined item computes its free rubric result grid Sprin with the
// engine (rubrics/rubricengine.h) and its reflections on notice, 13th
// salary and vacation into Soutras, whose paid values the user types.
#include <memory>
#include <string>
#include <utility>

#include "rubrics/rubricengine.h"
#include "shell/claimwindow.h"

namespace calvora {

class TFopsal;

// A component only some windows of a model have: made when tem.
template <class T, class... A>
std::unique_ptr<T> seHouver(bool tem, A&&... args)
{
    return tem ? std::make_unique<T>(std::forward<A>(args)...) : nullptr;
}

// "Verbas Diversas" (rubric index 13): free lines of month, description,
// value and "Aplicar correção" ("Sim"/"Não", changed by a click). The window
// computes nothing; the summaries turn each line into a row (TFFim::devvb).
class TFVDiv : public ClaimWindow {
public:
    explicit TFVDiv(App& app);
    forms::StringGrid SVdiv{*this, "SVdiv", findComponent("TabSheet1"), 4, 2, 0, 1};
    forms::Button Button1{*this, "Button1", findComponent("TabSheet1"), "Nova linha"};
    forms::Button Button2{*this, "Button2", findComponent("TabSheet1"), "Excluir linha"};

    void FormCreate() override;
    void SVdivSelectCell(int col, int row, bool& canSelect);
    void SVdivClick();
    void SVdivGetEditMask(int col, int row, std::string& mask);
    void SVdivExit();
    void Button1Click();
    void Button2Click();
    // The lines are free, several may share a month: a value or month that
    // does not read is named by its line ("Data da linha 2"), before the
    // step's own check, which refuses a line to be corrected without its
    // month.
    void conferePagina() override;
    void confereLinhas() const;
};

// ---- Fixed-name additional items

// What sets the two additional items apart.
struct ConfiguracaoAdicional {
    const char* nome;     // the window and its file section
    const char* titulo;   // the item's name
    int indice;           // rubric index; the wizard goes back with indice + 2, on from indice + 1
    const char* repetir;  // caption of Button4
    // "Adicional por Tempo de Serviço" also has "Repetir 2ª coluna", the
    // hidden group of overtime options, three pages of paid reflexes the
    // wizard never shows, and, leaving the reflections, drops the undated
    // rows of Soutras and rewrites its paid values as numbers.
    bool completo;
};

// "Adicional por Tempo de Serviço" (FVNovas) and "Adicional de
// Transferência" (FVNovas1): a percentage of the month's salary or a
// typed value, month by month.
class TFVNovas : public ClaimWindow {
public:
    TFVNovas(App& app, const ConfiguracaoAdicional& c);
    const ConfiguracaoAdicional& configuracao;

private:
    forms::TabSheet* pagina(int i) const { return PageControl1.page(i); }

public:
    // ---- Page 0: the options.
    forms::GroupBox GroupBox1{*this, "GroupBox1", pagina(0), "Opção de cálculo "};
    forms::RadioButton Ropcomissao{*this, "Ropcomissao", &GroupBox1,
                                   "Calcular o valor por Porcentagem sobre o salário", true};
    forms::RadioButton RDigvalor{*this, "RDigvalor", &GroupBox1, "Digitar o valor"};
    // Never shown: the window computes the typed value unless Ropcomissao.
    forms::RadioButton Rmulti{*this, "Rmulti", &GroupBox1, "Multiplicar um valor por dias úteis no mês"};
    forms::RadioButton Rmultidsrs{*this, "Rmultidsrs", &GroupBox1, "Multiplicar um valor pelos DSRs"};
    forms::CheckBox CheckBox1{*this, "CheckBox1", pagina(0), "Refletir em 13o. salário", true};
    forms::CheckBox CheckBox2{*this, "CheckBox2", pagina(0), "Refletir em férias", true};
    forms::CheckBox CheckBox4{*this, "CheckBox4", pagina(0), "Refletir em Aviso Prévio", true};
    forms::CheckBox ChDSR{*this, "ChDSR", pagina(0), "Refletir em DSR", true};
    forms::CheckBox CrefDV{*this, "CrefDV", pagina(0), "Refletir nas Demais Verbas", true};
    forms::CheckBox Cmesferias{
        *this, "Cmesferias", pagina(0),
        "Juntar o formulário dessa Verba com Reflexos no 13º, férias, 1/3 (Excluir férias duplicadas)", true};
    forms::CheckBox CMedia{*this, "CMedia", pagina(0), "Calcular  13º e Férias pela média anual"};
    forms::CheckBox Catmedia{*this, "Catmedia", pagina(0), "Atualizar salários para o cálculo da média"};
    forms::CheckBox CMediaap{*this, "CMediaap", pagina(0), "Calcular  Aviso Prévio pela média anual"};
    forms::CheckBox Catmediaap{*this, "Catmediaap", pagina(0), "Atualizar salários para o cálculo da média"};
    forms::CheckBox Czerado{*this, "Czerado", pagina(0), "Não exibir valores zerados"};
    // "Adicional por Tempo de Serviço" only, never shown.
    struct OpcoesDeHorasExtras {
        OpcoesDeHorasExtras(forms::Form& f, forms::Component* pagina);
        forms::GroupBox GroupBox2;
        forms::CheckBox CheckHE;
        forms::CheckBox CVisuAnexo;
        forms::CheckBox CIfgts;
        forms::CheckBox CIinss;
        forms::CheckBox CIirrf;
        forms::RadioButton CSomarResumo;
        forms::RadioButton CVisuResumo;
    };
    const std::unique_ptr<OpcoesDeHorasExtras> horasExtras;

    // ---- Page 1: month, percentage or value, paid value.
    forms::StringGrid ST1{*this, "ST1", pagina(1), 3, 2, 1, 1};
    forms::Button Button4{*this, "Button4", pagina(1), configuracao.repetir};
    const std::unique_ptr<forms::Button> Button6;  // "Repetir 2ª coluna"
    forms::CheckBox Czerar{*this, "Czerar", pagina(1), "Zerar resultados negativos"};

    // ---- Page 2: the reflections and what was paid on them.
    forms::Label Label1{*this, "Label1", pagina(2), "Reflexos em Outras Verbas Pagos"};
    forms::StringGrid Soutras{*this, "Soutras", pagina(2), 4, 2, 2, 1};
    forms::CheckBox Cgravar{*this, "Cgravar", pagina(2), "Gravar modificações"};
    forms::CheckBox Czeraroutras{*this, "Czeraroutras", pagina(2), "Zerar resultados negativos"};
    forms::Button Baj{*this, "Baj", pagina(2), "?"};

    // ---- Never shown: the result grid, the DSR reflex (written by the
    // finalisation), the input grid's snapshot; and, in "Adicional por Tempo
    // de Serviço", the paid reflexes on the weekly rest, on overtime and on
    // the weekly rest of overtime.
    forms::StringGrid Sprin{*this, "Sprin", pagina(3), 11, 2, 0, 1};
    forms::StringGrid Sdsr{*this, "Sdsr", pagina(3), 11};
    forms::StringGrid StInsalDSR{*this, "StInsalDSR", pagina(3)};
    forms::StringGrid StempST1{*this, "StempST1", pagina(3)};
    const std::unique_ptr<forms::StringGrid> SdsrPago;
    const std::unique_ptr<forms::StringGrid> SreflxHEPagas;
    const std::unique_ptr<forms::StringGrid> SReflxDSRsHE;

    // The input grid on the month list, typed values kept by month and title.
    void sbtn7();
    // The result grid Sprin.
    void sbtn1();
    // Sprin, then the reflections from it unless "Gravar modificações"
    // keeps them.
    void calculaReflexos();

    void FormCreate() override;
    void FormShow() override;
    void BProximoClick() override;
    void BFecharClick() override;
    void CMediaClick();
    void CMediaapClick();
    void Button4Click();
    void Button6Click();
    void BajClick();
    void ST1Exit();
    void SoutrasExit();

private:
    // Soutras rebuilt from Sprin with the window's options.
    void reflexos();
    // Leaving the reflections: rows without a date dropped (but the last),
    // every paid value a number.
    void limpaOutras();
};

// ---- User-defined items

// A line of the member table.
struct MembroNovaVerba {
    int k;                   // Nova Verba k
    const char* janela;      // FVNovas2 ... FVNovas10
    int indice;              // rubric index 15 + k; back with indice + 2, on from indice + 1
    const char* nome;        // the default name
    const char* opcao;       // the salary-option window
    const char* folhaPaga;   // its paid reflection sheet on Form_VResc
    const char* folhaHE;     // its rubric overtime sheet on FReflexHE
    int formatoST1;          // the reformatting of ST1 when it is left (TFtd.fmta)
    // Nova Verba 9: no operation choice; "Somar Resultados" and the page of
    // the items whose results it sums as its salary base.
    bool soma;
};

// The member of window FVNovas2 ... FVNovas10.
const MembroNovaVerba& membroNovaVerba(int janela);

// "Nova Verba 1" ... "Nova Verba 9" (FVNovas2 ... FVNovas10).
class TFVNovasN : public ClaimWindow {
public:
    // janela: 2 to 10, the number in the window's name.
    TFVNovasN(App& app, int janela);
    const MembroNovaVerba& membro;

private:
    forms::TabSheet* pagina(int i) const { return PageControl1.page(i); }

public:
    forms::PageControl PageControl2{*this, "PageControl2", pagina(0)};
    forms::TabSheet TabSheet21{*this, "TabSheet21", PageControl2, "Opções de cálculo"};
    forms::TabSheet TabSheet22{*this, "TabSheet22", PageControl2, "Reflexos"};
    forms::TabSheet TabSheet23{*this, "TabSheet23", PageControl2, "Outros"};
    forms::TabSheet TabSheet24{*this, "TabSheet24", PageControl2, "Reflexos em Horas Extras "};
    const std::unique_ptr<forms::TabSheet> TabSheet25;  // Nova Verba 9: the items it sums

    // ---- Inner page 0: name, mode, operation.
    forms::Label Label1{*this, "Label1", &TabSheet21, "Nome da verba"};
    forms::ComboBox Ev1{*this, "Ev1", &TabSheet21};
    forms::GroupBox GroupBox1{*this, "GroupBox1", &TabSheet21, "Opção de cálculo "};
    forms::RadioButton Ropcomissao{*this, "Ropcomissao", &GroupBox1,
                                   "Calcular o valor por Porcentagem sobre o salário", true};
    forms::RadioButton RDigvalor{*this, "RDigvalor", &GroupBox1, "Digitar o valor"};
    forms::RadioButton Rmulti{*this, "Rmulti", &GroupBox1, "Multiplicar um valor por dias úteis no mês"};
    forms::RadioButton Rmultidsrs{*this, "Rmultidsrs", &GroupBox1, "Multiplicar um valor pelos DSRs"};
    forms::CheckBox Cusar{*this, "Cusar", &TabSheet21, "Usar do Cartão de Ponto"};
    forms::CheckBox Cdigidata{*this, "Cdigidata", &TabSheet21, "Acrescentar e digitar datas"};
    // Nova Verba 1-8: the operation of the percentage mode.
    struct Operacoes {
        Operacoes(forms::Form& f, forms::Component* pagina);
        forms::GroupBox GroupBox2;
        forms::CheckBox Capo;
        forms::CheckBox Csomar;
        forms::CheckBox Csub;
        forms::CheckBox Cdividir;
        forms::CheckBox Cmulti;
    };
    const std::unique_ptr<Operacoes> operacoes;
    // Nova Verba 9: its salary base the sum of other items' results.
    const std::unique_ptr<forms::CheckBox> Rsomar;
    forms::Button Button8{*this, "Button8", &TabSheet21, "Opção de salário"};
    // Nova Verba 1-8: the formula the operation writes; never shown.
    const std::unique_ptr<forms::Edit> Eformula;

    // ---- Inner page 1: the reflections.
    forms::GroupBox GroupBox3{*this, "GroupBox3", &TabSheet22, "Reflexos da Verba"};
    forms::CheckBox CheckBox1{*this, "CheckBox1", &GroupBox3, "Refletir em 13o. salário", true};
    forms::CheckBox CheckBox2{*this, "CheckBox2", &GroupBox3, "Refletir em férias", true};
    forms::CheckBox CheckBox4{*this, "CheckBox4", &GroupBox3, "Refletir em Aviso Prévio", true};
    forms::CheckBox ChDSR{*this, "ChDSR", &GroupBox3, "Refletir em DSR", true};
    forms::CheckBox CrefDV{*this, "CrefDV", &GroupBox3, "Refletir nas Demais Verbas", true};
    forms::CheckBox CMedia{*this, "CMedia", &GroupBox3, "Calcular  13º e Férias pela média anual"};
    forms::CheckBox Catmedia{*this, "Catmedia", &GroupBox3, "Atualizar salários para o cálculo da média"};
    forms::CheckBox CMediaap{*this, "CMediaap", &GroupBox3, "Calcular  Aviso Prévio pela média anual"};
    forms::CheckBox Catmediaap{*this, "Catmediaap", &GroupBox3, "Atualizar salários para o cálculo da média"};

    // ---- Inner page 2: the item's options.
    forms::GroupBox GroupBox4{*this, "GroupBox4", &TabSheet23, "Opções da Verba"};
    forms::CheckBox Cexibirapenas{*this, "Cexibirapenas", &GroupBox4, "Exibir apenas os formulários de reflexos"};
    forms::CheckBox Czerado{*this, "Czerado", &GroupBox4, "Não exibir valores zerados"};
    forms::CheckBox Cmesferias{
        *this, "Cmesferias", &GroupBox4,
        "Juntar o formulário dessa Verba com Reflexos no 13º, férias, 1/3 (Excluir férias duplicadas)", true};
    forms::RadioButton CSomarResumo{*this, "CSomarResumo", &GroupBox4, "Somar ao Resumo Geral (e visualizar)",
                                    true};
    forms::RadioButton CVisuResumo{*this, "CVisuResumo", &GroupBox4, "Visualizar no Resumo Geral (s/ somar)"};

    // ---- Inner page 3: the form, the overtime reflex and its incidences.
    forms::GroupBox GroupBox5{*this, "GroupBox5", &TabSheet24,
                              "Formulário, Reflexos e Incidência da Verba nas Horas Extras "};
    forms::CheckBox CVisuAnexo{*this, "CVisuAnexo", &GroupBox5, "Visualizar o Anexo", true};
    forms::CheckBox CheckHE{*this, "CheckHE", &GroupBox5, "Refletir em Horas Extras", true};
    forms::CheckBox CIinss{*this, "CIinss", &GroupBox5, "Incindir em INSS", true};
    forms::CheckBox CIfgts{*this, "CIfgts", &GroupBox5, "Incindir em FGTS", true};
    forms::CheckBox CIirrf{*this, "CIirrf", &GroupBox5, "Incindir em IRRF", true};

    // ---- Inner page 4 (Nova Verba 9): the items whose results it sums.
    struct FontesDaSoma {
        FontesDaSoma(forms::Form& f, forms::Component* pagina);
        forms::GroupBox GroupBox6;
        forms::CheckBox CNVcomissoes;
        forms::CheckBox CNVdescontos;
        forms::CheckBox CNVequiparacao;
        forms::CheckBox CNVperdas;
        forms::CheckBox CNVinsalubridade;
        forms::CheckBox CNVpericulosidade;
        forms::CheckBox CNVadicional;
        forms::CheckBox CNVadicionaltrans;
        forms::CheckBox CNV1;
        forms::CheckBox CNV2;
        forms::CheckBox CNV3;
        forms::CheckBox CNV4;
        forms::CheckBox CNV5;
        forms::CheckBox CNV6;
        forms::CheckBox CNV7;
        forms::CheckBox CNV8;
        // CNV1 ... CNV8 by the number of their item.
        forms::CheckBox& CNV(int k);
    };
    const std::unique_ptr<FontesDaSoma> fontes;

    // ---- Outer page 1: the input grid.
    forms::StringGrid ST1{*this, "ST1", pagina(1), 3, 2, 1, 1};
    forms::Button Button4{*this, "Button4", pagina(1), "Repetir"};
    forms::Button Bacres{*this, "Bacres", pagina(1), "Acrescentar linha"};
    forms::Button Bacresm{*this, "Bacresm", pagina(1), "Remover linha"};
    forms::CheckBox Czerar{*this, "Czerar", pagina(1), "Zerar resultados negativos"};

    // ---- Outer page 2: what was paid in the overtime reflexes.
    forms::Label Label2{*this, "Label2", pagina(2), "Valores Pagos nos Reflexos das Horas Extras"};
    forms::StringGrid SValRHE{*this, "SValRHE", pagina(2), 2, 2, 1, 1};
    forms::Button Button1{*this, "Button1", pagina(2), "Repetir"};
    forms::CheckBox Chnegativas{*this, "Chnegativas", pagina(2), "Zerar resultados negativos"};

    // ---- Outer page 3: the reflections and what was paid on them.
    forms::Label Label3{*this, "Label3", pagina(3), "Reflexos em Outras Verbas Pagos"};
    forms::StringGrid Soutras{*this, "Soutras", pagina(3), 4, 2, 2, 1};
    forms::CheckBox Cgravar{*this, "Cgravar", pagina(3), "Gravar modificações"};
    forms::CheckBox Czeraroutras{*this, "Czeraroutras", pagina(3), "Zerar resultados negativos"};
    forms::Button Baj{*this, "Baj", pagina(3), "?"};

    // ---- Never shown: the DSR reflex (written by the finalisation), the
    // result grid, the snapshots, and Nova Verba 9's sum.
    forms::StringGrid Sdsr{*this, "Sdsr", pagina(4), 11};
    forms::StringGrid Sprin{*this, "Sprin", pagina(4), 11, 2, 0, 1};
    forms::StringGrid StempST1{*this, "StempST1", pagina(4)};
    forms::StringGrid StempST2{*this, "StempST2", pagina(4)};
    forms::StringGrid StInsalDSR{*this, "StInsalDSR", pagina(4)};
    const std::unique_ptr<forms::StringGrid> Ssomar;

    // The item's salary-option window.
    TFopsal& opcaoDeSalario() const;
    // The first of the item's three rows in the incidence table.
    int linhaDoTitulo() const;

    // The input grids laid out (and the operation's title).
    void sbtn7();
    // The result grid Sprin; in the working-day mode with "Usar do Cartão de
    // Ponto", the worked days are counted first from the card of the
    // overtime input mode.
    void sbtn1();
    // Sprin, then the reflections from it unless "Gravar modificações"
    // keeps them.
    void calculaReflexos();
    // Nova Verba 9: the captions of the user-defined sources, and the sum.
    void marcax();
    void somarx();

    void FormCreate() override;
    void FormShow() override;
    void BProximoClick() override;
    // A month of the input grid that does not read is answered with the
    // window's own message and its row selected, before the check of the
    // values typed on the page.
    void conferePagina() override;
    void BAnteriorClick() override;
    void BFecharClick() override;
    void CdigidataClick();
    void CMediaClick();
    void CMediaapClick();
    void Button4Click();
    void Button1Click();
    void BacresClick();
    void BacresmClick();
    void BajClick();
    void ST1Exit();
    void SValRHEExit();
    void SoutrasExit();
    void ST1GetEditMask(int col, int row, std::string& mask);
    // Nova Verba 9: "Somar Resultados" only with the percentage mode.
    void habilitaSoma();
    void RsomarClick();

    void readSection(const core::IniFile& ini, const std::function<void(int)>& step,
                     core::GridStaging* staging) override;

private:
    // Steps of "&Próximo".
    // Every row's month reads: the first that does not is refused with the
    // window's own message, its row selected and, where the months are
    // typed, the keys on its month.
    void confereDatas();
    bool deixaOpcoes();
    void contaDias();
    void reflexos();
    void avanca();
    // The input grid's value column: the operand of the percentage mode
    // under its operation's title, or "Valor", which the typed value of the
    // month and the value per working day or rest day share. What is typed
    // in it is kept under its mode (ColunaDoValor), and each operation of
    // the percentage mode keeps its own operand.
    ColunaDoValor colunaDoValor();
    // The mode of "Valor" chosen: RDigvalor, Rmulti or Rmultidsrs.
    std::string modoDoValor() const;
    std::string nomeDoValor(const std::string& titulo, const std::string& modo) const;
    // The mode whose "Valor" the grid holds as it stands: the one of its
    // last layout, or of the file it was read from.
    std::string valorSob_ = "RDigvalor";
};

// The reflections of an additional or user-defined item on notice, 13th
// salary and vacation, rebuilt into Soutras from its result grid Sprin with
// the item's reflection, mode and average options (the paid values typed
// stay with their rows).
void refleteNasOutrasVerbas(ClaimWindow& item, core::Grid& Soutras, const core::Grid& Sprin, const core::Grid& ST1);

// The window of that name.
TFVDiv& FVDiv(const App& app);
TFVNovas& FVNovas(const App& app);
TFVNovas& FVNovas1(const App& app);
// The window of Nova Verba k (1 to 9).
TFVNovasN& novaVerba(const App& app, int k);

// The two additional items' configurations.
extern const ConfiguracaoAdicional kAdicionalTempoDeServico;
extern const ConfiguracaoAdicional kAdicionalTransferencia;

}  // namespace calvora
