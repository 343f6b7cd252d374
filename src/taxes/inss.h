#pragma once
// The INSS window (rubric 11): the options of the social-security
// computation, the INSS the employee already had retained and the bases
// already declared, typed month by month, and the month grids into which
// the finalisation posts the INSS bases of every item: the employee's
// contribution by month (taxes/inss_calc.h) and the employer's base.
//
// Four wizard pages: the employee's options; the employer's, the Selic and
// the fines; the retained INSS; the declared bases. The month grids and the
// snapshots of the typed grids are on pages the wizard never shows.
#include <memory>

#include "shell/claimwindow.h"
#include "taxes/inss_calc.h"

namespace calvora {

class TForm1_INSS : public ClaimWindow {
public:
    explicit TForm1_INSS(App& app);

private:
    forms::TabSheet& pagina(int i) { return *PageControl1.page(i); }
    forms::TabSheet& empregado_ = pagina(0);
    forms::TabSheet& empregador_ = pagina(1);
    forms::TabSheet& retido_ = pagina(2);
    forms::TabSheet& declarado_ = pagina(3);
    forms::TabSheet& meses_ = pagina(4);
    forms::TabSheet& copias_ = pagina(5);

public:
    // ---- The employee.
    forms::RadioButton Rmesames{*this, "Rmesames", &empregado_, "Calcular mês a mês", true};
    forms::RadioButton RDetValor{*this, "RDetValor", &empregado_, "Determinar o valor"};
    forms::Edit EDetValor{*this, "EDetValor", &empregado_, "0,00"};
    forms::CheckBox Caliquota{*this, "Caliquota", &empregado_, "Aplicar a seginte alíquota em todos os meses"};
    forms::Edit Ealiquota{*this, "Ealiquota", &empregado_, "0,00"};
    forms::CheckBox Cteto{*this, "Cteto", &empregado_, "Desconsiderar o teto do INSS"};
    forms::CheckBox Czerado{*this, "Czerado", &empregado_, "Não exibir valores zerados"};
    forms::Label Label1{*this, "Label1", &empregado_, "Digite a nova data"};
    forms::Edit dtaini{*this, "dtaini", &empregado_, "__/__/____"};
    forms::Label Label2{*this, "Label2", &empregado_, "Data do cálculo"};
    forms::Edit Edata{*this, "Edata", &empregado_, "__/__/____"};
    forms::Button Button7{*this, "Button7", &empregado_, "Ajuda"};

    // ---- The employer.
    forms::CheckBox CheckBox2{*this, "CheckBox2", &empregador_, "Calcular INSS da Reclamada", true};
    forms::Label Label3{*this, "Label3", &empregador_, "% do Empregador"};
    forms::Edit Eempregador{*this, "Eempregador", &empregador_, "20,00"};
    forms::Label Label4{*this, "Label4", &empregador_, "% de Terceiros"};
    forms::Edit Eterceiros{*this, "Eterceiros", &empregador_, "5,80"};
    forms::Label Label5{*this, "Label5", &empregador_, "% do SAT"};
    forms::Edit ESAT{*this, "ESAT", &empregador_, "1,00"};
    forms::CheckBox Cemp{*this, "Cemp", &empregador_,
                         "Não exibir formulário de cálculo mensal do valor devido pelo Empregador"};
    forms::CheckBox RnaoRG{*this, "RnaoRG", &empregador_,
                           "Aplicar à base de cálculo da reclamada o INSS das verbas excluidas do Resumo Geral"};
    forms::Button Button8{*this, "Button8", &empregador_, "Ajuda"};
    forms::Button Button9{*this, "Button9", &empregador_, "?"};

    // ---- The Selic and the fines.
    forms::PageControl PageControl2{*this, "PageControl2", &empregador_};
    forms::TabSheet TabSheet7{*this, "TabSheet7", PageControl2, "Juro Selic e Multa"};
    forms::TabSheet TabSheet8{*this, "TabSheet8", PageControl2, "Configuração das Multas por competência "};
    forms::CheckBox Cselic{*this, "Cselic", &TabSheet7, "Atualizar usando a Selic"};
    forms::CheckBox Crecvinculo{*this, "Crecvinculo", &TabSheet7, "Digitar um percentual para multa"};
    forms::Edit Emultave{*this, "Emultave", &TabSheet7, "0,00"};
    forms::CheckBox Cmulta{*this, "Cmulta", &TabSheet7, "Aplicar multa mês a mês para o empregador"};
    forms::CheckBox Cmultaemp{*this, "Cmultaemp", &TabSheet7, "Aplicar multa mês a mês para o empregado"};
    forms::Label Label6{*this, "Label6", &TabSheet7, "Dia do recolhimento da contribuição"};
    forms::ComboBox CBr1{*this, "CBr1", &TabSheet7};
    forms::Button Bajudainss{*this, "Bajudainss", &TabSheet7, "Ajuda"};
    forms::Label Label7{*this, "Label7", &TabSheet8, "De dezembro de 1991 até março de 1997 "};
    forms::ComboBox C1991a1997{*this, "C1991a1997", &TabSheet8};
    forms::Label Label8{*this, "Label8", &TabSheet8, "De abril de 1997 até outubro de 1999"};
    forms::ComboBox C1997a1999{*this, "C1997a1999", &TabSheet8};
    forms::Label Label9{*this, "Label9", &TabSheet8, "A partir da competência novembro de 1999 "};
    forms::ComboBox Cap1999{*this, "Cap1999", &TabSheet8};
    forms::Label Label10{*this, "Label10", &TabSheet8, "A partir da competência dezembro de 2008 "};
    forms::Label Label11{*this, "Label11", &TabSheet8, "0,33% por dia de atraso até 20% no máximo"};

    // ---- The typed grids.
    forms::CheckBox Cinssacrescimo{*this, "Cinssacrescimo", &declarado_,
                                   "Acrescentar os valores lançados abaixo à base de cálculo do empregado"};
    // INSS already retained: monthly, 13th salary, vacation.
    forms::StringGrid ST1{*this, "ST1", &retido_, 4, 2, 1, 1};
    forms::Button Button2{*this, "Button2", &retido_, "Repetir 1ª Linha"};
    forms::Button Button3{*this, "Button3", &retido_, "Repetir 2ª Linha"};
    forms::Button Button4{*this, "Button4", &retido_, "Repetir 3ª Linha"};
    forms::Button Button5{*this, "Button5", &retido_, "Repetir todas"};
    // The bases already declared: monthly, 13th salary, vacation.
    forms::StringGrid Sinssacrescimo{*this, "Sinssacrescimo", &declarado_, 4, 2, 1, 1};
    forms::Button Button1{*this, "Button1", &declarado_, "Repetir"};
    forms::Button Button6{*this, "Button6", &declarado_, "Ajuda"};

    // ---- The month grids: monthly items, 13th-salary items, vacation items
    // (9 columns each), the employer's base, and the split of the bases
    // with the declared ones.
    forms::StringGrid Sprin{*this, "Sprin", &meses_, 9, 2, 1, 1};
    forms::StringGrid Sprin_decterc{*this, "Sprin_decterc", &meses_, 9, 2, 1, 1};
    forms::StringGrid Sprin_ferias{*this, "Sprin_ferias", &meses_, 9, 2, 1, 1};
    forms::StringGrid Sreclamada{*this, "Sreclamada", &meses_, 5, 2, 1, 1};
    forms::StringGrid Ssoma{*this, "Ssoma", &meses_, 4, 2, 1, 1};
    forms::StringGrid Ssoma13{*this, "Ssoma13", &meses_, 4, 2, 1, 1};
    forms::StringGrid Ssomaf{*this, "Ssomaf", &meses_, 4, 2, 1, 1};
    // Snapshots of ST1 and Sinssacrescimo for typed-value keeping.
    forms::StringGrid Stempinss{*this, "Stempinss", &copias_, 4, 2, 1, 1};
    forms::StringGrid Stemp2{*this, "Stemp2", &copias_, 4, 2, 1, 1};

    // "Salvar Backup", in the button bar.

    void FormCreate() override;
    void FormShow() override;
    void BProximoClick() override;
    void BAnteriorClick() override;
    void CaliquotaClick();
    void CrecvinculoClick();
    void CinssacrescimoClick();
    // The help texts of the data folder, in the help or the message window.
    void ajuda(const char* arquivo, bool naJanelaDeAjuda);

    // The month grids from the start date (dtaini, or the calculation's
    // start Edata) to the dismissal, keeping the typed values by month.
    void sbtn7();
    // Columns 2 to 8 of one INSS month grid.
    void aliquotax(forms::StringGrid& Sprin_tipo);
    // The fine of competence data, number text.
    std::string devolvemulta(const std::string& data, const std::string& vlr);
    // The fine from 12/2008 for payment date data.
    std::string multa122008(const std::string& data, const std::string& valor);

    // The options the computation reads, at the case's update date.
    tributos::OpcoesInss opcoes() const;
    tributos::OpcoesMulta opcoesMulta() const;
    tributos::TabelasInss tabelas() const;

    // The computed columns and totals rows of the month grids emptied and
    // their bases set to "0,00", the typed grids left: the state in which
    // the finalisation posts the bases afresh.
    void limparBases();
};

TForm1_INSS& Form1_INSS(const App& app);

}  // namespace calvora
