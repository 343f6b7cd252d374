// What the case window owes as a user walks it: a contract inside one month
// owes its days once in the salary history and the summary, the URV
// conversion of the salaries of 1994 is made once and undone to what was
// typed, and a caption left blank in "Mude o texto " keeps its caption.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "premiums/contract_fixture.h"
#include "report/reportwindows.h"
#include "shell/app.h"
#include "shell/casedialogs.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "shell/scratch.h"

using namespace calvora;

class CaseMoney : public Contrato {
protected:
    // The amount of the summary row titled titulo, "" when none.
    std::string doResumo(const std::string& titulo)
    {
        const core::Grid& resumo = FFim(*app).STresumo;
        for (int r = 1; r < resumo.rowCount(); ++r)
            if (resumo.cell(0, r) == titulo) return resumo.cell(2, r);
        return "";
    }
};

// Admission 10/03/2021, dismissal 20/03/2021, 3.100,00 a month: the 11 days
// from the 10th to the 20th of a 31-day month, 1.100,00. Before, the month
// was reduced from admission (22/31) and then again to dismissal (20/31):
// 1.419,35.
TEST_F(CaseMoney, AContractInsideOneMonthOwesItsDaysOnce)
{
    novo({"10/03/2021", "20/03/2021"});
    salarios([](int) { return "3.100,00"; });
    termina({});
    TFFim& f = FFim(*app);
    ASSERT_TRUE(f.visible());
    for (int i = 0; i < 6; ++i) proximo(f);
    dialogs.shown.clear();
    click(f.Bfinalizar);
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    const core::Grid& historico = Ftemp(*app).ST1print;
    ASSERT_EQ(historico.cell(0, 1), "03/2021");
    EXPECT_EQ(historico.cell(1, 1), "1.100,00");
    EXPECT_EQ(historico.cell(3, 1), "1.100,00");
    EXPECT_EQ(doResumo("Evolução Salarial"), "1.100,00");
}

// 100,00 typed for 03/1994, paid on day 1 (URV 647,50): converted once it is
// 64.750,00, and the button stays off until the undo, which gives back the
// 100,00 typed even with the payment day changed meanwhile. Before, a second
// press made it 41.925.625,00 and the undo went back only to 64.750,00.
TEST_F(CaseMoney, TheUrvConversionIsMadeOnceAndUndoneToWhatWasTyped)
{
    caso::Contrato c{"01/01/1994", "31/03/1994"};
    c.prescricao = "01/01/1990";
    novo(c);
    TFormEV& w = ev();
    ASSERT_EQ(w.ST1.cell(0, 3), "03/1994");
    w.ST1.setCell(1, 3, "100,00");
    w.ST1.setCell(1, 2, "100");
    w.Rxurv.setText("1");
    click(w.Burv);
    const std::string marco = w.ST1.cell(1, 3);
    EXPECT_EQ(marco, "64.750,00");
    EXPECT_FALSE(w.Burv.enabled());
    EXPECT_TRUE(w.Button6.enabled());
    click(w.Burv);
    EXPECT_EQ(w.ST1.cell(1, 3), "64.750,00");
    // Asked for again all the same, it is refused and changes nothing.
    dialogs.shown.clear();
    app->run([&] { w.urvx(); });
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{
                                   "Os salários já foram convertidos: desfaça a conversão antes de converter de novo."}));
    EXPECT_EQ(w.ST1.cell(1, 3), "64.750,00");
    w.Rxurv.setText("2");
    click(w.Button6);
    EXPECT_EQ(w.ST1.cell(1, 3), "100,00");
    EXPECT_EQ(w.ST1.cell(1, 2), "100");
    EXPECT_TRUE(w.Burv.enabled());
    EXPECT_FALSE(w.Button6.enabled());
    // Converted again after the undo, from what was typed.
    w.Rxurv.setText("1");
    click(w.Burv);
    EXPECT_EQ(w.ST1.cell(1, 3), "64.750,00");
}

// The same conversion, the case window closed with "&Fechar" and the
// calculation made again with "Refazer": the conversion still stands, kept
// in the file under a key of its own, so that converting again is refused
// and the undo gives back the 100,00 typed; once undone, the key is gone
// and the file opened again converts from what was typed. Before, the file
// forgot the conversion and a second press made it 64.750,00 x 647,50 =
// 41.925.625,00.
TEST_F(CaseMoney, TheUrvConversionSurvivesRefazerAndAbrir)
{
    caso::Contrato c{"01/01/1994", "31/03/1994"};
    c.prescricao = "01/01/1990";
    novo(c);
    ev().ST1.setCell(1, 3, "100,00");
    ev().Rxurv.setText("1");
    click(ev().Burv);
    ASSERT_EQ(ev().ST1.cell(1, 3), "64.750,00");
    click(ev().BFechar);
    EXPECT_NE(testutil::readBytes(Form1(*app).workingFile()).find("ConversaoURV=03/1994,\"100,00\",\"64.750,00\""),
              std::string::npos);
    click(Form1(*app).SpeedButton6);
    TFormEV& w = ev();
    ASSERT_EQ(w.ST1.cell(1, 3), "64.750,00");
    EXPECT_FALSE(w.Burv.enabled());
    EXPECT_TRUE(w.Button6.enabled());
    dialogs.shown.clear();
    app->run([&] { w.urvx(); });
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{
                                   "Os salários já foram convertidos: desfaça a conversão antes de converter de novo."}));
    EXPECT_EQ(w.ST1.cell(1, 3), "64.750,00");
    click(w.Button6);
    EXPECT_EQ(w.ST1.cell(1, 3), "100,00");

    click(ev().BFechar);
    fileDialogs.answer(Form1(*app).workingFile());
    click(Form1(*app).SpeedButton18);
    EXPECT_EQ(testutil::readBytes(Form1(*app).workingFile()).find("ConversaoURV"), std::string::npos);
    EXPECT_TRUE(ev().Burv.enabled());
    EXPECT_FALSE(ev().Button6.enabled());
    ev().Rxurv.setText("1");
    click(ev().Burv);
    EXPECT_EQ(ev().ST1.cell(1, 3), "64.750,00");
}

// Only the dismissal's new text typed: the admission keeps its caption (also
// "Dispensa" when its box was ticked) and the report its label; a blank
// typed alone changes neither. Before, "Aplicar" blanked the admission's
// caption and the report printed its date with no label.
TEST_F(CaseMoney, ACaptionLeftBlankKeepsItsCaption)
{
    novo({"01/01/2024", "31/03/2024"});
    TFormEV& w = ev();
    TFadmdem& d = Fadmdem(*app);
    struct Caso {
        bool dispensa;     // "Dispensa" ticked before
        const char* adm;   // typed into the admission's edit
        const char* dem;   // into the dismissal's
        const char* capAdm;
        const char* capDem;
    };
    const Caso casos[] = {
        {false, "", "Desligamento", "Admissão", "Desligamento"},
        {true, "  ", "Saída", "Dispensa", "Saída"},
        {false, "Ingresso", "", "Ingresso", "Demissão"},
    };
    for (const Caso& c : casos) {
        click(w.Bmude);
        click(d.Button3);  // "Desfazer": both captions standard
        app->run([&] { w.Cadm.setChecked(c.dispensa); });
        click(w.Bmude);
        d.Edit1.setText(c.adm);
        d.Edit2.setText(c.dem);
        click(d.Button1);
        EXPECT_EQ(w.Cadm.caption(), c.capAdm) << c.dem;
        EXPECT_EQ(w.Cdemi.caption(), c.capDem) << c.dem;
        EXPECT_EQ(w.Cadm.checked(), c.dispensa) << c.dem;
    }
    // The first forward step puts back what was applied, and the report
    // labels both dates.
    salarios([](int) { return "3.000,00"; });
    termina({});
    EXPECT_EQ(w.Cadm.caption(), "Ingresso");
    EXPECT_EQ(w.Cdemi.caption(), "Demissão");
    TFFim& f = FFim(*app);
    for (int i = 0; i < 6; ++i) proximo(f);
    click(f.Bfinalizar);
    const std::string relatorio = testutil::readBytes(program + "calpelk.html");
    EXPECT_NE(relatorio.find("Ingresso: "), std::string::npos);
    EXPECT_EQ(relatorio.find("Data de : "), std::string::npos);
}
