// The severance-parcel table and the unemployment-insurance salary options,
// driven as a user does.
#include <gtest/gtest.h>

#include "core/cp1252.h"
#include "premiums/parcels.h"
#include "premiums/unemployment.h"
#include "shell/appfixture.h"
#include "shell/mainwindow.h"

using namespace calvora;

class SeveranceOptions : public AppFixture {};

// A click on a flag: empty or "Sim" becomes "Não", "Não" becomes "Sim".
// "Gravar" writes the table where the user says; cancelled, nothing.
TEST_F(SeveranceOptions, ParcelsTable)
{
    start();
    app->run([&] { Form1(*app).Parcelas1.click(); });
    TF_OPAPrev& w = F_OPAPrev(*app);
    ASSERT_TRUE(w.visible());
    for (const char* esperado : {"Não", "Sim", "Não"}) {
        app->run([&] {
            w.Sinc.userSelect(2, 3);
            w.Sinc.click();
        });
        EXPECT_EQ(w.Sinc.cell(2, 3), esperado);
    }
    app->run([&] {
        w.Sinc.userSelect(1, 1);
        w.Sinc.click();
    });
    fileDialogs.answer(std::nullopt);
    app->run([&] { w.Button1.click(); });
    EXPECT_FALSE(std::filesystem::exists(program + "opresc.dat"));
    fileDialogs.answer(program + "opresc");
    app->run([&] { w.Button1.click(); });
    const plat::FileDialogOptions& o = fileDialogs.asked.back();
    EXPECT_EQ(o.filter, "Calvora (*.dat)|*.dat");
    EXPECT_EQ(o.fileName, "opresc.dat");
    EXPECT_EQ(o.initialDir, program);
    EXPECT_TRUE(o.overwritePrompt);  // the saved parcels are not replaced without a word
    EXPECT_EQ(testutil::readBytes(program + "opresc.dat"),
              core::utf8ToCp1252("Parcela / Iniciativa\tJusta Causa\tS/ Justa Causa\t\r\n"
                                 "Décimo Terceiro / Empregador\tNão\t\t\r\n"
                                 "Décimo Terceiro / Empregado\t\t\t\r\n"
                                 "Férias / Empregador\t\tNão\t\r\n"
                                 "Férias / Empregado\t\t\t\r\n"
                                 "Aviso Prévio / Empregador\t\t\t\r\n"
                                 "Aviso Prévio / Empregado\t\t\t\r\n"));
    app->run([&] { w.Button2.click(); });
    EXPECT_FALSE(w.visible());
}

TEST_F(SeveranceOptions, UnemploymentInsuranceSalaries)
{
    start();
    TFopsegdes& w = Fopsegdes(*app);
    EXPECT_EQ(w.mediaDosSalarios(), std::nullopt);
    app->run([&] { w.show(); });
    EXPECT_FALSE(w.Es1.enabled());
    EXPECT_FALSE(w.Datax.visible());
    app->run([&] { w.Caplicar.click(); });
    EXPECT_TRUE(w.Es1.enabled() && w.Cmedia.enabled());
    // No salary: "Fechar" refuses.
    app->run([&] { w.Button1.click(); });
    EXPECT_EQ(dialogs.texts().back(),
              "Lance pelo menos um dos salários ou desmarque a opção \"Aplicar ao seguro desemprego as opções "
              "abaixo\".");
    EXPECT_TRUE(w.visible());
    app->run([&] {
        w.Es1.type("100000");
        w.Es2.type("200000");
        w.Cmedia.userSelect(1);
    });
    EXPECT_EQ(core::ft("r", *w.mediaDosSalarios()), "1.500,00");
    // A divisor that reads 0 is 3, and shown as 3 again.
    w.Cmedia.setText("0");
    EXPECT_EQ(core::ft("r", *w.mediaDosSalarios()), "1.000,00");
    app->run([&] { w.Button1.click(); });
    EXPECT_FALSE(w.visible());
    app->run([&] { w.show(); });
    EXPECT_EQ(w.Cmedia.text(), "3");

    // The month of the hidden edit: digits repaired into mm/yyyy; digits
    // that make no month stay as typed, to be refused.
    struct Caso {
        const char* digitado;
        const char* mostrado;
    };
    for (const Caso c : {Caso{"0710", "07/2010"}, Caso{"072010", "07/2010"}, Caso{"", "__/____"},
                         Caso{"13", "13"}, Caso{"132010", "132010"}}) {
        w.Datax.setText("__/____");
        app->run([&] { w.Datax.setFocus(); });
        EXPECT_EQ(w.Datax.text(), "");  // the blank mask is emptied on entry
        app->run([&] {
            w.Datax.setText(c.digitado);
            w.setActiveControl(nullptr);
        });
        EXPECT_EQ(w.Datax.text(), c.mostrado) << c.digitado;
    }
}

// The salaries are money and the month a month that exists: a paste that is
// no number is refused naming its salary; a month the repair does not make
// is refused when the window is closed, never emptied.
TEST_F(SeveranceOptions, UnemploymentInsuranceValuesAreReadAsTheySay)
{
    start();
    TFopsegdes& w = Fopsegdes(*app);
    app->run([&] { w.show(); });
    app->run([&] { w.Caplicar.click(); });
    struct Caso {
        const char* colado;
        const char* mensagem;
    };
    for (const Caso c : {Caso{"1-2", "'1-2' não é um número válido (Salário 2)"},
                         Caso{"dez", "'dez' não é um número válido (Salário 2)"},
                         Caso{"-100", "'-100' não pode ser negativo (Salário 2)"}}) {
        app->run([&] { w.Es2.setText(c.colado); });
        EXPECT_EQ(dialogs.texts().back(), c.mensagem);
        EXPECT_EQ(w.Es2.text(), "0,00");
    }
    app->run([&] { w.Es2.setText("1.000,00"); });
    EXPECT_EQ(w.Es2.text(), "1.000,00");

    w.Datax.setVisible(true);  // shown, as the window could show it
    app->run([&] {
        w.Datax.setFocus();
        w.Datax.setText("1399");
        w.setActiveControl(nullptr);
    });
    app->run([&] { w.Button1.click(); });
    EXPECT_EQ(dialogs.texts().back(), "'1399' não é um mês válido (Data da época de apuração)");
    EXPECT_TRUE(w.visible());
    w.Datax.setText("03/2013");
    app->run([&] { w.Button1.click(); });
    EXPECT_FALSE(w.visible());
}
