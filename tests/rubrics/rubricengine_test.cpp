// The free rubric engine's routines as a user-defined item window calls them:
// the result grid with the case's dates and correction table, the worked
// days of the time card, the input grids' layout, the operation boxes, the
// typed-dates switch and its incidence question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/date.h"
#include "core/numtext.h"
#include "rubrics/rubricengine.h"
#include "shell/appfixture.h"
#include "shell/caseform.h"
#include "shell/legaltables.h"
#include "shell/salaryoptions.h"
#include "shell/scratch.h"
#include "shell/window.h"

using namespace calvora;

namespace {

// The components of a user-defined item that the engine's routines take.
class Item : public Window {
public:
    explicit Item(App& app) : Window(app, "FVNovasTeste", "Gratificação")
    {
        const CaixasDeOperacao op = operacoes();
        Capo.OnClick = [this, op] { marcaporcentagem(op, Eformula); };
        Csomar.OnClick = [this, op] { marcasomar(op, Eformula); };
        Csub.OnClick = [this, op] { marcasubtrair(op, Eformula); };
        Cdividir.OnClick = [this, op] { marcadividir(op, Eformula); };
        Cmulti.OnClick = [this, op] { marcamultiplicar(op, Eformula); };
    }
    CaixasDeOperacao operacoes() { return {Capo, Csomar, Csub, Cdividir, Cmulti, Ropcomissao}; }

    forms::RadioButton Ropcomissao{*this, "Ropcomissao", nullptr, "Calcular o valor por Porcentagem sobre o salário",
                                   true};
    forms::RadioButton RDigvalor{*this, "RDigvalor"};
    forms::RadioButton Rmulti{*this, "Rmulti"};
    forms::RadioButton Rmultidsrs{*this, "Rmultidsrs"};
    forms::CheckBox Capo{*this, "Capo", nullptr, "Porcentagem", true};
    forms::CheckBox Csomar{*this, "Csomar"};
    forms::CheckBox Csub{*this, "Csub"};
    forms::CheckBox Cdividir{*this, "Cdividir"};
    forms::CheckBox Cmulti{*this, "Cmulti"};
    forms::Edit Eformula{*this, "Eformula"};
    forms::CheckBox Cusar{*this, "Cusar"};
    forms::CheckBox Czerar{*this, "Czerar"};
    forms::CheckBox Chop1{*this, "Chop1"};
    forms::CheckBox Cdigidata{*this, "Cdigidata"};
    forms::CheckBox Cmesferias{*this, "Cmesferias", nullptr, "", true};
    forms::CheckBox CheckBox1{*this, "CheckBox1", nullptr, "", true};
    forms::CheckBox CheckBox2{*this, "CheckBox2", nullptr, "", true};
    forms::CheckBox CheckBox4{*this, "CheckBox4", nullptr, "", true};
    forms::CheckBox ChDSR{*this, "ChDSR", nullptr, "", true};
    forms::CheckBox CrefDV{*this, "CrefDV", nullptr, "", true};
    forms::CheckBox CMedia{*this, "CMedia"};
    forms::CheckBox Catmedia{*this, "Catmedia"};
    forms::CheckBox CMediaap{*this, "CMediaap", nullptr, "", true};
    forms::CheckBox Catmediaap{*this, "Catmediaap", nullptr, "", true};
    forms::CheckBox CheckHE{*this, "CheckHE", nullptr, "", true};
    forms::Button Bacres{*this, "Bacres"};
    forms::StringGrid ST1{*this, "ST1", nullptr, 3, 2};
    forms::StringGrid SValRHE{*this, "SValRHE", nullptr, 2, 2};
    forms::StringGrid Sprin{*this, "Sprin"};
    core::Grid StempST1;
    core::Grid StempST2;
    core::Grid opcao{2, 2};
    core::Grid opcaoCopia;
};

std::vector<std::string> coluna(const core::Grid& g, int c)
{
    std::vector<std::string> out;
    for (int r = 1; r < g.rowCount(); ++r) out.push_back(g.cell(c, r));
    return out;
}

}  // namespace

class ItemEngine : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        start();
        item_ = std::make_unique<Item>(*app);
        TFormEV& ev = FormEV(*app);
        ev.dtadmissao.setText("15/03/2023");
        ev.dtademissao.setText("10/05/2023");
        ev.dtaatual.setText("01/03/2024");
        // "Aplicar tabela baseada na TR".
        ev.Ctr.setChecked(true);
        ASSERT_TRUE(Form12(*app).carregarTabelaTR());
        meses({"03/2023", "04/2023", "05/2023"});
    }

    // The month list and the salary history over these months, 2.000,00 each.
    void meses(const std::vector<std::string>& lista)
    {
        core::Grid& m = Ftemp(*app).SSalInd;
        core::Grid& h = FormEV(*app).ST1;
        m.setRowCount(static_cast<int>(lista.size()) + 1);
        h.setRowCount(m.rowCount());
        m.setCell(0, 0, "Data");
        m.setCell(1, 0, "Salário");
        h.setCell(0, 0, "Data");
        for (std::size_t i = 0; i < lista.size(); ++i) {
            m.setCell(0, static_cast<int>(i) + 1, lista[i]);
            m.setCell(1, static_cast<int>(i) + 1, "2.000,00");
            h.setCell(0, static_cast<int>(i) + 1, lista[i]);
        }
    }

    // The grids laid out for the mode checked, as a user-defined item lays
    // them out: the value column keeps what was typed under its mode.
    void montar(bool datasDigitadas = false)
    {
        const bool porcentagem = item().Ropcomissao.checked();
        const std::string titulo = porcentagem ? cabecalhooperacao(item().operacoes()) : "Valor";
        const std::string digitado = item().ST1.cell(1, 0) == "Valor" ? "Valor" : "Porcentagem";
        app->run([&] {
            montagrade(*app, digitado, {titulo, porcentagem ? "Porcentagem" : "Valor"}, datasDigitadas,
                       item().StempST2, item().StempST1, Ftemp(*app).SSalInd, item().SValRHE, item().ST1);
        });
    }

    void calcular()
    {
        const TFormEV& ev = FormEV(*app);
        app->run([&] {
            calculaverba(*app, item().Sprin, item().ST1, item().opcao, item().Eformula.text(), ev.dtaatual.text(),
                         ev.dtademissao.text(), ev.dtapresc.text(), ev.dtadmissao.text(), item().Cusar, item().Czerar,
                         item().Chop1, item().RDigvalor, item().Ropcomissao, item().Rmulti, item().Rmultidsrs,
                         Ftemp(*app).SSalInd);
        });
    }

    std::unique_ptr<Item> item_;
    Item& item() { return *item_; }
};

TEST_F(ItemEngine, EachMonthIsCorrectedToTheUpdateDateByTheCorrectionTable)
{
    montar();
    item().ST1.setCell(1, 1, "10");
    item().Eformula.setText("x*(y/100)");
    calcular();
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts()[0];
    EXPECT_EQ(item().Sprin.cell(3, 1), "200,00");
    EXPECT_EQ(item().Sprin.cell(6, 1), "1,013189270");
    EXPECT_EQ(item().Sprin.cell(7, 1), "202,64");
    EXPECT_EQ(item().Sprin.cell(2, 0), "Porcentagem");
    EXPECT_EQ(coluna(item().Sprin, 3), (std::vector<std::string>{"200,00", "0,00", "0,00"}));
}

TEST_F(ItemEngine, ThePeriodStartsAtTheLaterOfAdmissionAndLimitation)
{
    // The case's day grid: the Sundays of 03/2023 to 05/2023 are rest days.
    core::Grid& sdsr = FormEV(*app).Sdsr;
    int r = 1;
    for (core::Date d = core::StrToDate("01/03/2023"); d <= core::StrToDate("31/05/2023"); d = d.addDays(1), ++r) {
        sdsr.setRowCount(r + 1);
        sdsr.setCell(0, r, core::DateToStr(d));
        sdsr.setCell(4, r, d.dayOfWeek() == 1 ? "Sim" : "Não");
    }
    item().Rmultidsrs.setChecked(true);
    montar();
    calcular();
    EXPECT_EQ(coluna(item().Sprin, 2), (std::vector<std::string>{"2", "5", "1"}));  // 19 and 26/03 ... 07/05
    FormEV(*app).dtapresc.setText("20/03/2023");
    calcular();
    EXPECT_EQ(coluna(item().Sprin, 2), (std::vector<std::string>{"1", "5", "1"}));
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts()[0];
}

TEST_F(ItemEngine, WhatDoesNotReadIsNamedAndNothingChanges)
{
    montar();
    item().ST1.setCell(1, 2, "10");
    item().Eformula.setText("x/(y-10)");
    calcular();
    ASSERT_EQ(dialogs.texts(),
              std::vector<std::string>{"Não foi possível calcular \"Gratificação\" no mês 04/2023: A fórmula divide "
                                       "por zero."});
    EXPECT_EQ(item().Sprin.rowCount(), 5);  // never computed
    EXPECT_EQ(item().ST1.cell(2, 1), "0,00");

    // A case date the day modes need.
    dialogs.shown.clear();
    item().Rmultidsrs.setChecked(true);
    FormEV(*app).dtademissao.setText("31/13/2023");
    calcular();
    ASSERT_EQ(dialogs.texts(), std::vector<std::string>{"Não foi possível calcular \"Gratificação\": a data de "
                                                        "demissão \"31/13/2023\" não é uma data válida."});
}

TEST_F(ItemEngine, WorkedDaysComeFromTheCardOfTheOvertimeInputMode)
{
    EXPECT_EQ(cartaoDaContagem(*app, false), nullptr);  // overtime typed per month
    EXPECT_EQ(cartaoDaContagem(*app, true), &componente<forms::StringGrid>(*app, "FHEsemanal", "ST1"));
    componente<forms::RadioButton>(*app, "F_HEs", "Rdvucp").setChecked(true);
    const core::Grid* cartao = cartaoDaContagem(*app, false);
    ASSERT_EQ(cartao, &componente<forms::StringGrid>(*app, "F_CartM", "S2T"));

    // The card starts in May: March and April have no worked day.
    auto& s2t = componente<forms::StringGrid>(*app, "F_CartM", "S2T");
    s2t.setRowCount(4);
    const char* dias[][5] = {{"02/05/2023", "Ter", "08:00", "17:00", "01:00"},
                             {"03/05/2023", "Qua", "00:00", "00:00", "00:00"},
                             {"04/05/2023", "Qui", "08:00", "17:00", "01:00"}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 0; c < 5; ++c) s2t.setCell(c, r, dias[r - 1][c]);
    Fcontagem(*app).contagem(*cartao, FormEV(*app).ST1);

    item().Rmulti.setChecked(true);
    montar();
    for (int r = 1; r <= 3; ++r) item().ST1.setCell(1, r, "50,00");
    item().Cusar.setChecked(true);
    calcular();
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts()[0];
    EXPECT_EQ(coluna(item().Sprin, 2), (std::vector<std::string>{"0", "0", "2"}));
    EXPECT_EQ(coluna(item().Sprin, 3), (std::vector<std::string>{"0,00", "0,00", "100,00"}));
    // Without the card, the working days of the case's day grid.
    item().Cusar.setChecked(false);
    calcular();
    EXPECT_EQ(item().Sprin.cell(2, 0), "Dias Úteis");
    EXPECT_EQ(item().ST1.cell(1, 0), "Valor");
}

TEST_F(ItemEngine, InputGridsKeepTypedValuesByMonthAndTitle)
{
    app->session().comeco = "1";
    app->session().calculo.gradesDispostas.clear();
    item().ST1.setCell(1, 1, "leftover");
    montar();  // the first layout of a new calculation: keyed only
    EXPECT_EQ(coluna(item().ST1, 0), (std::vector<std::string>{"03/2023", "04/2023", "05/2023"}));
    EXPECT_EQ(item().ST1.cell(1, 1), "leftover");
    EXPECT_EQ(item().ST1.cell(1, 0), "Porcentagem");
    EXPECT_EQ(item().SValRHE.cell(1, 0), "Valor Pago");

    item().ST1.setCell(1, 1, "10");
    item().ST1.setCell(2, 2, "5,00");
    item().SValRHE.setCell(1, 3, "7,00");
    meses({"04/2023", "05/2023", "06/2023"});
    montar();
    // The months that stay keep what they held (typed or left empty); a new
    // month starts at "0,00"; March's 10 is gone with March.
    EXPECT_EQ(coluna(item().ST1, 0), (std::vector<std::string>{"04/2023", "05/2023", "06/2023"}));
    EXPECT_EQ(coluna(item().ST1, 1), (std::vector<std::string>{"", "", "0,00"}));
    EXPECT_EQ(coluna(item().ST1, 2), (std::vector<std::string>{"5,00", "", "0,00"}));
    EXPECT_EQ(coluna(item().SValRHE, 1), (std::vector<std::string>{"", "7,00", "0,00"}));

    // Another mode is another column: the percentage typed is not taken for
    // an amount, nor the amount for a percentage; each comes back with its
    // mode. The paid value is the month's in every mode.
    item().ST1.setCell(1, 1, "10");
    item().RDigvalor.setChecked(true);
    montar();
    EXPECT_EQ(item().ST1.cell(1, 0), "Valor");
    EXPECT_EQ(item().ST1.cell(1, 1), "0,00");
    EXPECT_EQ(item().ST1.cell(2, 1), "5,00");
    item().ST1.setCell(1, 1, "150,00");
    for (forms::RadioButton* modo : {&item().Ropcomissao, &item().RDigvalor}) {
        modo->setChecked(true);
        montar();
        EXPECT_EQ(item().ST1.cell(1, 1), modo == &item().Ropcomissao ? "10" : "150,00");
    }

    // Typed dates: the input grid is the user's.
    item().ST1.setRowCount(5);
    item().ST1.setCell(0, 4, "12/2023");
    montar(true);
    EXPECT_EQ(item().ST1.rowCount(), 5);
    EXPECT_EQ(item().ST1.cell(0, 4), "12/2023");
}

TEST_F(ItemEngine, OperationBoxesWriteFormulaCaptionAndTitle)
{
    const CaixasDeOperacao op = item().operacoes();
    app->run([&] {
        formulapadrao(op, item().Eformula);
        ajustaoperacao(op, item().Eformula);
    });
    EXPECT_EQ(item().Eformula.text(), "x*(y/100)");
    EXPECT_EQ(item().Ropcomissao.caption(), "Calcular o valor por porcentagem sobre o salário");

    item().Csomar.click();
    EXPECT_FALSE(item().Capo.checked());
    EXPECT_EQ(item().Eformula.text(), "x+y");
    EXPECT_EQ(item().Ropcomissao.caption(), "Somar um valor ao salário");
    montar();
    EXPECT_EQ(item().ST1.cell(1, 0), "Adição");
    // A box clicked off gives back the operation and the formula it
    // replaced.
    item().Csomar.click();
    EXPECT_TRUE(item().Capo.checked());
    EXPECT_EQ(item().Eformula.text(), "x*(y/100)");

    struct Caso {
        forms::CheckBox* caixa;
        const char* formula;
        const char* titulo;
    };
    for (const Caso& c : {Caso{&item().Csub, "x-y", "Subtração"}, Caso{&item().Cdividir, "x/y", "Divisor"},
                          Caso{&item().Cmulti, "x*y", "Multiplicador"}, Caso{&item().Capo, "x*(y/100)", "Porcentagem"}}) {
        c.caixa->click();
        EXPECT_EQ(item().Eformula.text(), c.formula);
        EXPECT_EQ(cabecalhooperacao(op), c.titulo);
    }

    // A file left several boxes checked and a formula of its own: the show
    // step keeps "Multiplicar" and its formula.
    for (forms::CheckBox* c : {&item().Capo, &item().Csomar, &item().Csub, &item().Cdividir, &item().Cmulti}) c->OnClick = nullptr;
    for (forms::CheckBox* c : {&item().Csomar, &item().Cmulti, &item().Cdividir}) c->setChecked(true);
    item().Eformula.setText("x*x*x");
    formulapadrao(op, item().Eformula);
    ajustaoperacao(op, item().Eformula);
    EXPECT_EQ(item().Eformula.text(), "x*y");
    EXPECT_TRUE(item().Cmulti.checked());
    EXPECT_FALSE(item().Cdividir.checked() || item().Csomar.checked() || item().Capo.checked());
}

// Two operations ticked one after the other: the second unticks the first
// itself, so unticking the second gives back the first with its formula
// (what it replaced), and unticking that one gives back the percentage.
TEST_F(ItemEngine, AnOperationReplacedByAnotherComesBackWhenTheOtherIsUnticked)
{
    const CaixasDeOperacao op = item().operacoes();
    app->run([&] {
        formulapadrao(op, item().Eformula);
        ajustaoperacao(op, item().Eformula);
    });
    struct Caso {
        forms::CheckBox* primeira;
        forms::CheckBox* segunda;
        const char* formula;
    };
    for (const Caso& c : {Caso{&item().Csomar, &item().Csub, "x+y"}, Caso{&item().Csub, &item().Cdividir, "x-y"},
                          Caso{&item().Cdividir, &item().Cmulti, "x/y"}}) {
        SCOPED_TRACE(c.formula);
        c.primeira->click();
        c.segunda->click();
        EXPECT_FALSE(c.primeira->checked());
        c.segunda->click();
        EXPECT_TRUE(c.primeira->checked());
        EXPECT_FALSE(item().Capo.checked());
        EXPECT_EQ(item().Eformula.text(), c.formula);
        c.primeira->click();
        EXPECT_TRUE(item().Capo.checked());
        EXPECT_EQ(item().Eformula.text(), "x*(y/100)");
    }
}

TEST_F(ItemEngine, TypedDatesOnlyInTheTypedValueMode)
{
    auto mudar = [&] {
        app->run([&] {
            mudardata(item().Cdigidata, item().Cmesferias, item().CheckBox1, item().Bacres, item().SValRHE, item().ST1,
                      item().RDigvalor, item().CheckHE, item().Catmediaap, item().CMediaap, item().Catmedia, item().CMedia,
                      item().CrefDV, item().ChDSR, item().CheckBox4, item().CheckBox2);
        });
    };
    const std::vector<forms::CheckBox*> opcoes = {&item().Cmesferias, &item().CheckBox1, &item().CheckBox2,
                                                  &item().CheckBox4,  &item().ChDSR,     &item().CrefDV,
                                                  &item().CMedia,     &item().Catmedia,  &item().CMediaap,
                                                  &item().Catmediaap, &item().CheckHE};
    item().Cdigidata.setChecked(true);
    mudar();  // the percentage mode
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Mudar a Data e Acrescentar Linhas só está disponível se "
                                                        "escolher a opção \"Digitar Valor\"."});
    EXPECT_FALSE(item().Cdigidata.checked());
    EXPECT_EQ(item().ST1.fixedCols(), 1);
    EXPECT_TRUE(item().CheckBox1.checked());

    item().RDigvalor.setChecked(true);
    std::vector<bool> antes;
    for (forms::CheckBox* c : opcoes) antes.push_back(c->checked());
    item().Cdigidata.setChecked(true);
    mudar();
    EXPECT_EQ(item().ST1.fixedCols(), 0);
    EXPECT_TRUE(item().Bacres.visible());
    EXPECT_FALSE(item().SValRHE.enabled());
    for (forms::CheckBox* c : opcoes) EXPECT_FALSE(c->checked() || c->enabled()) << c->name();

    item().Cdigidata.setChecked(false);
    mudar();
    EXPECT_EQ(item().ST1.fixedCols(), 1);
    EXPECT_FALSE(item().Bacres.visible());
    EXPECT_TRUE(item().SValRHE.enabled());
    // The options come back enabled, each as it was before the typed dates.
    for (std::size_t i = 0; i < opcoes.size(); ++i) {
        EXPECT_TRUE(opcoes[i]->enabled()) << opcoes[i]->name();
        EXPECT_EQ(opcoes[i]->checked(), antes[i]) << opcoes[i]->name();
    }
}

TEST_F(ItemEngine, TypedDatesSwitchTheItemsIncomeTaxesOffWhenTheUserAgrees)
{
    core::Grid& sinc = componente<forms::StringGrid>(*app, "Finc", "Sinc");
    const int linha = 38;  // "Nova Verba 2"
    bool fica = true;
    EXPECT_TRUE(confirmaincidencia(*app, item().Cdigidata, linha));  // no typed dates: no question
    item().Cdigidata.setChecked(true);
    dialogs.answer(plat::mrNo);
    app->run([&] { fica = !confirmaincidencia(*app, item().Cdigidata, linha); });
    EXPECT_TRUE(fica);
    ASSERT_EQ(dialogs.texts(), std::vector<std::string>{"As configurações de INSS/IRRF para Nova Verba 2 serão "
                                                        "desabilitadas para, deseja continuar?"});
    EXPECT_EQ(sinc.cell(2, linha), "Sim");
    dialogs.answer(plat::mrYes);
    EXPECT_TRUE(confirmaincidencia(*app, item().Cdigidata, linha));
    EXPECT_EQ(sinc.cell(2, linha), "Não");
    EXPECT_EQ(sinc.cell(3, linha), "Não");
    EXPECT_EQ(sinc.cell(1, linha), "Sim");  // FGTS stays
    EXPECT_TRUE(confirmaincidencia(*app, item().Cdigidata, linha));  // already off: no question
    EXPECT_EQ(dialogs.shown.size(), 2u);

    // The typed dates taken back give the item its INSS and IRRF back: they
    // were switched off for the typed dates only (the walk found them "Não"
    // with the box unticked, 174.311,66 of a subtotal grown to 174.327,70).
    item().RDigvalor.setChecked(true);
    item().Cdigidata.setChecked(false);
    app->run([&] {
        mudardata(item().Cdigidata, item().Cmesferias, item().CheckBox1, item().Bacres, item().SValRHE, item().ST1,
                  item().RDigvalor, item().CheckHE, item().Catmediaap, item().CMediaap, item().Catmedia, item().CMedia,
                  item().CrefDV, item().ChDSR, item().CheckBox4, item().CheckBox2);
    });
    EXPECT_EQ(sinc.cell(2, linha), "Sim");
    EXPECT_EQ(sinc.cell(3, linha), "Sim");
}

TEST_F(ItemEngine, SalaryOptionGridFollowsTheMonths)
{
    // Values typed in the item's salary-option window ("Digitarei o valor").
    TFopsal& janela = app->get<TFopsal>("FopsalNV2");
    app->run([&] { janela.recebeValores(); });
    janela.ST1.setRowCount(3);
    janela.ST1.setCell(0, 1, "02/2023");
    janela.ST1.setCell(1, 1, "9,00");
    janela.ST1.setCell(0, 2, "04/2023");
    janela.ST1.setCell(1, 2, "1.234,00");
    app->run([&] { montaopcaosalario(item().CMedia, item().Catmedia, item().CMediaap, janela, item().Catmediaap); });
    EXPECT_EQ(coluna(janela.ST1, 0), (std::vector<std::string>{"03/2023", "04/2023", "05/2023"}));
    EXPECT_EQ(coluna(janela.ST1, 1), (std::vector<std::string>{"0,00", "1.234,00", "0,00"}));
    item().opcao = janela.ST1;
    EXPECT_FALSE(item().Catmedia.enabled());
    EXPECT_TRUE(item().Catmediaap.enabled() && item().Catmediaap.checked());

    // The option's salary is x while "Usar essa opção de salário no cálculo" is checked.
    montar();
    item().ST1.setCell(1, 2, "10");
    item().Chop1.setChecked(true);
    calcular();
    EXPECT_EQ(item().Sprin.cell(3, 2), "123,40");
}

TEST(AvaliaFormula, GivesTheValueTextOrTheReason)
{
    EXPECT_EQ(avaliaformula("x/y", 2000, 3), "666,666666666667");
    EXPECT_EQ(avaliaformula("x/y", 2000, 0), "A fórmula divide por zero.");
}
