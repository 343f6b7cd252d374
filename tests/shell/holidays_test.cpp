// The holidays window: the settings it hands the calendar, its settings
// file "feriados.tab" and its components. The calendar, the day counts and
// the hour routines are tested on core, in tests/core/calendar_test.cpp.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/errors.h"
#include "overtime/overtime.h"
#include "shell/appfixture.h"
#include "shell/caseform.h"
#include "shell/holidays.h"

using namespace calvora;

using Holidays = AppFixture;

// The window hands the calendar its switches, its other dates, the case
// window's day grid and the overtime window's option.
TEST_F(Holidays, CalendarTakesTheWindowsSettings)
{
    App& a = start();
    TForm8& f = Form8(a);
    EXPECT_EQ(f.feriados("Sex", "29/03/2024"), "Sex");
    f.CheckBox1.setChecked(true);  // Sexta-Feira Santa, read at once
    EXPECT_EQ(f.feriados("Sex", "29/03/2024"), "Feriado");
    f.CheckBox16.setChecked(true);
    EXPECT_EQ(f.feriados("Qua", "25/12/2024"), "Feriado");
    f.OutFer.setCell(0, 0, "20/11");
    f.OutFer.setCell(0, 2, "09/07");  // below an empty cell: not read
    EXPECT_EQ(f.feriados("Qua", "20/11/2024"), "Feriado");
    EXPECT_EQ(f.feriados("Ter", "09/07/2024"), "Ter");
    f.CheckBox9.setChecked(true);
    EXPECT_EQ(f.DiadaSemana("31/12/2023", 1), "Feriado");
    EXPECT_EQ(TForm8::DiadaSemanasf("01/01/2024"), "Seg");  // holidays not considered

    // The rest days are the ones the case window's day grid marks.
    core::Grid& s = FormEV(a).Sdsr;
    s.setRowCount(3);
    s.setCell(0, 1, "02/03/2024");
    s.setCell(0, 2, "03/03/2024");
    s.setCell(4, 2, "Sim");
    int dsr = -1;
    EXPECT_EQ(f.DifDateUtilsd("01/03/2024", "04/03/2024", dsr), 3);
    EXPECT_EQ(dsr, 1);

    // "Calcular apenas o adicional das Horas Extras" picks the premium only;
    // dvcsimo2 takes it from numx "0".
    F_HEs(a).Ccaa.setChecked(true);
    EXPECT_EQ(f.dvcsimo("10:30", "50", "1"), "05,25");
    F_HEs(a).Ccaa.setChecked(false);
    EXPECT_EQ(f.dvcsimo("10:30", "50", "0"), "15,75");
    EXPECT_EQ(TForm8::dvcsimo2("10:30", "50", "0"), "05,25");
    EXPECT_EQ(TForm8::dvcsimo2("10:30", "50", "1"), "15,75");
    EXPECT_EQ(TForm8::AdicionaHora("10:45", "02:30"), "13:15");
    EXPECT_EQ(TForm8::AdicionaHora2("01:59:50", "00:00:15"), "02:00:05");
}

TEST_F(Holidays, SettingsFileRoundTripsByteExact)
{
    App& a = start();
    TForm8& f = Form8(a);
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
    TForm8& f = Form8(a);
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
    EXPECT_EQ(f.OutFer.editMaskFor(0, 5), "!99/99;1");
    EXPECT_FALSE(f.Memo2.visible());
    EXPECT_EQ(f.Gravar.caption(), "Gravar");
    EXPECT_EQ(f.Button11.caption(), "Fechar");
}
