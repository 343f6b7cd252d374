// The holiday calendar, the day counts and hour routines of the holidays
// window, and its settings file "feriados.tab".
#include <gtest/gtest.h>

#include <filesystem>

#include "core/errors.h"
#include "overtime/overtime.h"
#include "shell/appfixture.h"
#include "shell/caseform.h"
#include "shell/holidays.h"

using namespace calvora;

using Holidays = AppFixture;

TEST(Easter, MeeusAlgorithm)
{
    // Known Easter Sundays, including the earliest and latest possible dates.
    const char* const cases[][2] = {{"1818", "22/03/1818"}, {"1943", "25/04/1943"}, {"2000", "23/04/2000"},
                                     {"2008", "23/03/2008"}, {"2024", "31/03/2024"}, {"2025", "20/04/2025"},
                                     {"2038", "25/04/2038"}, {"2285", "22/03/2285"}};
    for (const auto& c : cases) EXPECT_EQ(core::DateToStr(TForm8::pascoa(std::stoi(c[0]))), c[1]);
}

TEST_F(Holidays, EnabledHolidaysOnly)
{
    App& a = start();
    TForm8& f = a.Form8();
    struct Case {
        forms::CheckBox* box;
        const char* data;
    };
    const Case cases[] = {
        {&f.CheckBox1, "29/03/2024"},  // Sexta-Feira Santa
        {&f.CheckBox2, "31/03/2024"},  // Pascoa
        {&f.CheckBox3, "30/05/2024"},  // Corpus Christi
        {&f.CheckBox4, "09/02/2024"},  {&f.CheckBox5, "10/02/2024"}, {&f.CheckBox6, "11/02/2024"},
        {&f.CheckBox7, "12/02/2024"},  {&f.CheckBox8, "13/02/2024"}, {&f.CheckBox8, "04/03/2025"},
        {&f.CheckBox9, "01/01/2024"},  {&f.CheckBox10, "21/04/2024"}, {&f.CheckBox11, "01/05/1999"},
        {&f.CheckBox12, "07/09/2024"}, {&f.CheckBox13, "12/10/2024"}, {&f.CheckBox14, "02/11/2024"},
        {&f.CheckBox15, "15/11/2024"}, {&f.CheckBox16, "25/12/2024"}, {&f.CheckBox16, "25/12/1995"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box->caption() + " " + c.data);
        EXPECT_EQ(f.feriados("x", c.data), "x");  // nothing enabled
        c.box->setChecked(true);
        EXPECT_EQ(f.feriados("x", c.data), "Feriado");
        for (forms::CheckBox* other : f.chaves())
            if (other != c.box) other->setChecked(true);
        c.box->setChecked(false);
        EXPECT_EQ(f.feriados("x", c.data), "x");  // only its own switch counts
        for (forms::CheckBox* b : f.chaves()) b->setChecked(false);
    }
    f.CheckBox16.setChecked(true);
    EXPECT_EQ(f.feriados("Ter", "24/12/2024"), "Ter");
    EXPECT_EQ(f.feriados("Seg", ""), "Seg");  // no date
    EXPECT_THROW(f.feriados("Seg", "25/12/20x4"), core::ConvertError);
}

TEST_F(Holidays, OtherHolidaysStopAtTheFirstEmptyCell)
{
    App& a = start();
    TForm8& f = a.Form8();
    f.OutFer.setCell(0, 0, "20/11");
    f.OutFer.setCell(0, 2, "09/07");
    EXPECT_EQ(f.feriados("Qua", "20/11/2024"), "Feriado");
    EXPECT_EQ(f.feriados("Qui", "20/11/2025"), "Feriado");
    EXPECT_EQ(f.feriados("Ter", "09/07/2024"), "Ter");  // below the empty row 1
    f.OutFer.setCell(0, 1, "25/01");
    EXPECT_EQ(f.feriados("Ter", "09/07/2024"), "Feriado");
    EXPECT_EQ(f.OutFer.editMaskFor(0, 5), "!99/99;1");
}

TEST_F(Holidays, WeekdayTexts)
{
    App& a = start();
    TForm8& f = a.Form8();
    EXPECT_EQ(f.DiadaSemana("01/01/2024", 0), "Seg");
    EXPECT_EQ(f.DiadaSemana("01/01/2024", 5), "Sáb");
    EXPECT_EQ(f.DiadaSemana("01/01/2024", 6), "Dom");
    EXPECT_EQ(f.DiadaSemana("28/02/2024", 1), "Qui");  // 29/02
    f.CheckBox9.setChecked(true);
    EXPECT_EQ(f.DiadaSemana("01/01/2024", 0), "Feriado");
    EXPECT_EQ(f.DiadaSemana("31/12/2023", 1), "Feriado");
    EXPECT_EQ(TForm8::DiadaSemanasf("01/01/2024"), "Seg");
    EXPECT_THROW(f.DiadaSemana("32/01/2024", 0), core::ConvertError);
}

TEST_F(Holidays, WorkingAndRestDaysFromTheDayGrid)
{
    App& a = start();
    TForm8& f = a.Form8();
    // March 2024 in the case window's day grid; four of its five Sundays
    // are marked as rest days.
    core::Grid& s = a.FormEV().Sdsr;
    s.setRowCount(32);
    for (int d = 1; d <= 31; ++d) {
        const std::string day = (d < 10 ? "0" : "") + std::to_string(d) + "/03/2024";
        s.setCell(0, d, day);
        s.setCell(4, d, "Não");
    }
    for (int d : {3, 10, 17, 24}) s.setCell(4, d, d == 17 ? " Sim " : "Sim");
    int dsr = -1;
    EXPECT_EQ(f.DifDateUtilsd("01/03/2024", "31/03/2024", dsr), 27);
    EXPECT_EQ(dsr, 4);
    EXPECT_EQ(f.DifDateUtilsd("10/03/2024", "10/03/2024", dsr), 0);
    EXPECT_EQ(dsr, 1);
    EXPECT_EQ(f.DifDateUtilsd("01/04/2024", "30/04/2024", dsr), 30);  // days the grid lacks
    EXPECT_EQ(dsr, 0);
    dsr = 7;
    EXPECT_EQ(f.DifDateUtilsd("31/03/2024", "01/03/2024", dsr), 0);
    EXPECT_EQ(dsr, 7);  // untouched

    // Mondays to Fridays after the first day up to the last one.
    EXPECT_EQ(TForm8::DifDateUtil("01/01/2024", "05/01/2024"), 4);
    EXPECT_EQ(TForm8::DifDateUtil("01/01/2024", "31/01/2024"), 22);
    EXPECT_EQ(TForm8::DifDateUtil("05/01/2024", "08/01/2024"), 1);  // Fri to Mon
    EXPECT_EQ(TForm8::DifDateUtil("01/01/2024", "31/12/2024"), 261);
    EXPECT_EQ(TForm8::DifDateUtil("05/01/2024", "01/01/2024"), 0);
}

TEST_F(Holidays, HourRoutines)
{
    App& a = start();
    TForm8& f = a.Form8();
    EXPECT_EQ(TForm8::dvcsimo2("10:30", "50", "1"), "15,75");
    EXPECT_EQ(TForm8::dvcsimo2("10:30", "50", "0"), "05,25");
    EXPECT_EQ(TForm8::dvcsimo2("01:10", "100", "1"), "02,34");  // 10 minutes are 0,17 hours
    EXPECT_EQ(TForm8::dvcsimo2("08:05", "50%", "0"), "04,04");  // 8,08 hours
    a.F_HEs().Ccaa.setChecked(true);
    EXPECT_EQ(f.dvcsimo("10:30", "50", "1"), "05,25");  // the premium only
    a.F_HEs().Ccaa.setChecked(false);
    EXPECT_EQ(f.dvcsimo("10:30", "50", "0"), "15,75");

    EXPECT_EQ(TForm8::ObterTermo(2, ":", "10"), "");
    EXPECT_EQ(TForm8::ObterTermo(1, ":", "10:30"), "10");
    EXPECT_EQ(TForm8::ObterTermo(2, ":", "10:30"), "30");

    EXPECT_EQ(TForm8::AdicionaHora("10:45", "02:30"), "13:15");
    EXPECT_EQ(TForm8::AdicionaHora("23:30", "01:45"), "25:15");
    EXPECT_EQ(TForm8::AdicionaHora("0:5", "0:5"), "00:10");
    EXPECT_EQ(TForm8::AdicionaHora2("01:59:50", "00:00:15"), "02:00:05");
}

TEST_F(Holidays, SettingsFileRoundTripsByteExact)
{
    App& a = start();
    TForm8& f = a.Form8();
    const std::string path = program + "feriados.tab";
    ASSERT_FALSE(std::filesystem::exists(path));  // nothing supplied: no holiday until the user says
    f.CheckBox2.setChecked(true);
    f.CheckBox16.setChecked(true);
    f.OutFer.setCell(0, 0, "20/11");
    f.OutFer.setCell(0, 1, "São João");
    f.OutFer.setCell(0, 3, "linha\r\nquebrada");
    a.run([&] { f.Gravar.click(); });
    std::string expected = "Nao\r\nSim\r\n";
    for (int i = 3; i <= 15; ++i) expected += "Nao\r\n";
    expected += "Sim\r\n20/11\r\nS\xE3o Jo\xE3o\r\n\r\nlinha  quebrada\r\n";
    for (int i = 4; i < 20; ++i) expected += "\r\n";
    const std::string bytes = testutil::readBytes(path);
    EXPECT_EQ(bytes, expected);

    // Unsaved changes go when the file is read again; the saved ones return.
    f.CheckBox2.setChecked(false);
    f.CheckBox5.setChecked(true);
    f.OutFer.setCell(0, 0, "");
    f.lerFeriados();
    EXPECT_TRUE(f.CheckBox2.checked());
    EXPECT_FALSE(f.CheckBox5.checked());
    EXPECT_EQ(f.OutFer.cell(0, 1), "São João");
    a.run([&] { f.Gravar.click(); });
    EXPECT_EQ(testutil::readBytes(path), bytes);

    // A short file: the missing lines count as empty.
    testutil::writeBytes(path, "Sim\r\nSim\r\nNao\r\n");
    f.lerFeriados();
    EXPECT_TRUE(f.CheckBox1.checked() && f.CheckBox2.checked());
    EXPECT_FALSE(f.CheckBox16.checked());
    EXPECT_EQ(f.OutFer.cell(0, 0), "");
    // No file: nothing enabled.
    std::filesystem::remove(path);
    f.lerFeriados();
    for (forms::CheckBox* b : f.chaves()) EXPECT_FALSE(b->checked());

    // "Fechar" only hides the window.
    f.show();
    f.Button11.click();
    EXPECT_FALSE(f.visible());
    EXPECT_TRUE(a.created("Form8"));
}

TEST_F(Holidays, WindowComponents)
{
    App& a = start();
    TForm8& f = a.Form8();
    EXPECT_EQ(f.caption(), "Feriados");
    const char* const captions[16] = {"Sexta-Feira Santa",   "Pascoa",              "Corpus Christi",
                                      "Sexta de Carnaval",   "Sábado de Carnaval",  "Domingo de Carnaval",
                                      "Segunda de Carnaval", "Terça de Carnaval",   "01/01",
                                      "21/04",               "01/05",               "07/09",
                                      "12/10",               "02/11",               "15/11",
                                      "25/12"};
    const auto boxes = f.chaves();
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(boxes[i]->name(), "CheckBox" + std::to_string(i + 1));
        EXPECT_EQ(boxes[i]->caption(), captions[i]);
        EXPECT_FALSE(boxes[i]->checked());
    }
    EXPECT_EQ(f.OutFer.colCount(), 1);
    EXPECT_EQ(f.OutFer.rowCount(), 20);
    EXPECT_FALSE(f.Memo2.visible());
    EXPECT_EQ(f.Gravar.caption(), "Gravar");
    EXPECT_EQ(f.Button11.caption(), "Fechar");
}
