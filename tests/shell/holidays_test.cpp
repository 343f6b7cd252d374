// The holidays window: the settings it hands the calendar, its settings
// file "feriados.tab" and its components. The calendar, the day counts and
// the hour routines are tested on core, in tests/core/calendar_test.cpp.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/errors.h"
#include "core/text.h"
#include "core/typedvalue.h"
#include "overtime/overtime.h"
#include "premiums/case_walk.h"
#include "shell/appfixture.h"
#include "shell/caseform.h"
#include "shell/holidays.h"
#include "shell/scratch.h"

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
    f.OutFer.setCell(0, 2, "09/07");  // below an empty cell: read all the same
    EXPECT_EQ(f.feriados("Qua", "20/11/2024"), "Feriado");
    EXPECT_EQ(f.feriados("Ter", "09/07/2024"), "Feriado");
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
    ASSERT_FALSE(std::filesystem::exists(path));  // nothing supplied: the law's holidays
    f.CheckBox2.setChecked(true);
    f.CheckBox13.setChecked(false);
    f.CheckBox17.setChecked(false);
    f.OutFer.setCell(0, 0, "19/03");
    f.OutFer.setCell(0, 1, "24/06");
    f.OutFer.setCell(0, 3, "02/07");
    a.run([&] { f.Gravar.click(); });
    std::string expected = "Nao\r\nSim\r\n";
    for (int i = 3; i <= 8; ++i) expected += "Nao\r\n";
    expected += "Sim\r\nSim\r\nSim\r\nSim\r\nNao\r\nSim\r\nSim\r\nSim\r\n";
    expected += "19/03\r\n24/06\r\n\r\n02/07\r\n";
    for (int i = 4; i < 20; ++i) expected += "\r\n";
    expected += "Nao\r\n";  // 20/11, after the other dates
    const std::string bytes = testutil::readBytes(path);
    EXPECT_EQ(bytes, expected);

    // Unsaved changes go when the file is read again; the saved ones return.
    f.CheckBox2.setChecked(false);
    f.CheckBox5.setChecked(true);
    f.CheckBox17.setChecked(true);
    f.OutFer.setCell(0, 0, "");
    f.lerFeriados();
    EXPECT_TRUE(f.CheckBox2.checked());
    EXPECT_FALSE(f.CheckBox5.checked());
    EXPECT_FALSE(f.CheckBox13.checked());
    EXPECT_FALSE(f.CheckBox17.checked());
    EXPECT_EQ(f.OutFer.cell(0, 1), "24/06");
    a.run([&] { f.Gravar.click(); });
    EXPECT_EQ(testutil::readBytes(path), bytes);

    // A file is read as windows-1252; what it holds that is no day of the
    // year is shown as it is and refused by row, the file left as it was.
    std::string escrito = bytes;
    escrito.replace(escrito.find("24/06"), 5, "S\xE3o Jo\xE3o");
    testutil::writeBytes(path, escrito);
    f.lerFeriados();
    EXPECT_EQ(f.OutFer.cell(0, 1), "São João");
    dialogs.shown.clear();
    a.run([&] { f.Gravar.click(); });
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"'São João' não é um dia do ano válido: digite o dia e o mês, "
                                                        "dd/mm (Outros Feriados da linha 2)"});
    EXPECT_EQ(testutil::readBytes(path), escrito);

    // A file saved before the switch of 20/11 (36 lines) keeps every
    // choice it holds and reads 20/11 enabled, which it could not choose
    // against.
    testutil::writeBytes(path, expected.substr(0, expected.size() - 5));
    f.lerFeriados();
    EXPECT_TRUE(f.CheckBox2.checked());
    EXPECT_FALSE(f.CheckBox13.checked());
    EXPECT_TRUE(f.CheckBox17.checked());
    EXPECT_EQ(f.OutFer.cell(0, 3), "02/07");
    // A short file: the missing lines count as empty.
    testutil::writeBytes(path, "Sim\r\nSim\r\nNao\r\n");
    f.lerFeriados();
    EXPECT_TRUE(f.CheckBox1.checked() && f.CheckBox2.checked());
    EXPECT_FALSE(f.CheckBox16.checked());
    EXPECT_EQ(f.OutFer.cell(0, 0), "");
    // No file: the national holidays.
    std::filesystem::remove(path);
    f.lerFeriados();
    for (forms::CheckBox* b : f.chaves()) EXPECT_EQ(b->checked(), b->caption().find('/') != std::string::npos);
    EXPECT_TRUE(f.CheckBox17.checked());

    // "Fechar" only hides the window.
    f.show();
    dialogs.shown.clear();
    f.Button11.click();
    EXPECT_FALSE(f.visible());
    EXPECT_TRUE(a.created("Form8"));
}

// The other holidays are days of the year "dd/mm": what is not one would
// never match a day, so it is refused by row where the user meets it (the
// window's two buttons) and by every computation that asks the calendar,
// before anything is saved, closed or computed.
TEST_F(Holidays, OtherHolidaysAreDaysOfTheYearOrRefused)
{
    App& a = start();
    TForm8& f = Form8(a);
    const std::string path = program + "feriados.tab";
    struct Caso {
        const char* typed;
        bool refused;
    };
    const Caso casos[] = {{"31/02", true}, {"29/02", false}, {"30/04", false}, {"31/04", true}, {"00/05", true},
                          {"15/13", true}, {"3O/12", true},  {"1/5", true},    {"1 /05", true}, {"20/11/2024", true},
                          {" 20/11 ", false}, {"  /  ", false}};
    for (const Caso& c : casos) {
        f.OutFer.setCell(0, 0, "01/05");
        f.OutFer.setCell(0, 1, c.typed);
        std::filesystem::remove(path);
        f.show();
        dialogs.shown.clear();
        a.run([&] { f.Gravar.click(); });
        a.run([&] { f.Button11.click(); });
        if (!c.refused) {
            EXPECT_TRUE(dialogs.shown.empty()) << c.typed;
            EXPECT_TRUE(std::filesystem::exists(path)) << c.typed;
            EXPECT_FALSE(f.visible()) << c.typed;
            continue;
        }
        const std::string recusa = "'" + core::trim(c.typed) +
                                   "' não é um dia do ano válido: digite o dia e o mês, dd/mm (Outros Feriados da "
                                   "linha 2)";
        EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{recusa, recusa})) << c.typed;
        EXPECT_FALSE(std::filesystem::exists(path)) << c.typed;
        EXPECT_TRUE(f.visible()) << c.typed;
        // The calendar refuses it too rather than never matching the day.
        EXPECT_THROW(f.feriados("Sex", "01/05/2024"), core::TypedValueError) << c.typed;
    }
    // Blanks around an entry are no part of it: the day matches.
    f.OutFer.setCell(0, 1, " 20/11 ");
    EXPECT_EQ(f.feriados("Qua", "20/11/2024"), "Feriado");
}

// A row of "Outros Feriados" emptied between two holidays: the holiday
// below it still counts, in the day texts and rest days of the case window's
// day grid, and "Gravar" keeps it.
TEST_F(Holidays, AHolidayBelowAnEmptiedRowStillCounts)
{
    App& a = start();
    TForm8& f = Form8(a);
    a.run([&] {
        f.show();
        f.OutFer.userEdit(0, 0, "19/03");
        f.OutFer.userEdit(0, 1, "01/04");
        f.OutFer.userEdit(0, 2, "21/05");
        f.OutFer.userEdit(0, 1, "");
        f.Gravar.click();
        f.Button11.click();
    });
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    f.lerFeriados();
    EXPECT_EQ(f.OutFer.cell(0, 2), "21/05");

    caso::abre(a, {"01/03/2021", "31/05/2021"});
    TFormEV& ev = FormEV(a);
    a.run([&] {
        ev.BProximo.click();  // -> the claimed items
        ev.BProximo.click();  // -> the day grid
    });
    ASSERT_EQ(ev.PageControl1.activePageIndex(), 4);
    auto dia = [&](const std::string& data) {
        for (int r = 1; r < ev.Sdsr.rowCount(); ++r)
            if (ev.Sdsr.cell(0, r) == data) return ev.Sdsr.cell(1, r) + " " + ev.Sdsr.cell(4, r);
        return "(sem " + data + ")";
    };
    EXPECT_EQ(dia("19/03/2021"), "Feriado Sim");
    EXPECT_EQ(dia("01/04/2021"), "Qui Não");
    EXPECT_EQ(dia("21/05/2021"), "Feriado Sim");
    int dsr = 0;
    EXPECT_EQ(f.DifDateUtilsd("01/05/2021", "31/05/2021", dsr), 24);
    EXPECT_EQ(dsr, 7);  // five Sundays, 01/05 and the holiday typed
}

// A holiday taken off after the day grid kept the user's marks: the day
// shows its weekday again (and is no holiday rest day), whatever the grid
// kept. Before, the kept "Feriado" came back over the calendar's "Sex".
TEST_F(Holidays, AHolidayTakenOffShowsItsWeekdayAgainInTheDayGrid)
{
    App& a = start();
    TForm8& f = Form8(a);
    // Typed after "Novo", which reads the saved holidays again.
    caso::abre(a, {"01/03/2021", "31/05/2021"});
    f.OutFer.setCell(0, 0, "19/03");
    TFormEV& ev = FormEV(a);
    a.run([&] {
        ev.BProximo.click();  // -> the claimed items
        ev.BProximo.click();  // -> the day grid
        ev.Cminha.setChecked(true);
    });
    ASSERT_EQ(ev.PageControl1.activePageIndex(), 4);
    auto dia = [&](const std::string& data) {
        for (int r = 1; r < ev.Sdsr.rowCount(); ++r)
            if (ev.Sdsr.cell(0, r) == data) return ev.Sdsr.cell(1, r);
        return "(sem " + data + ")";
    };
    ASSERT_EQ(dia("19/03/2021"), "Feriado");
    auto marcas = [&](const std::string& data) {
        for (int r = 1; r < ev.Sdsr.rowCount(); ++r)
            if (ev.Sdsr.cell(0, r) == data) return ev.Sdsr.cell(4, r) + " " + ev.Sdsr.cell(5, r);
        return "(sem " + data + ")";
    };
    ASSERT_EQ(marcas("19/03/2021"), "Sim Sim");
    f.OutFer.setCell(0, 0, "");
    a.run([&] {
        ev.BAnterior.click();
        ev.BProximo.click();
    });
    ASSERT_EQ(ev.PageControl1.activePageIndex(), 4);
    EXPECT_EQ(dia("19/03/2021"), "Sex");
    // Nor does it keep the rest-day marks only the holiday gave it.
    EXPECT_EQ(marcas("19/03/2021"), "Não Não");
    EXPECT_EQ(marcas("21/03/2021"), "Sim Sim");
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
    }
    EXPECT_EQ(f.CheckBox17.caption(), "20/11 (a partir de 2024)");
    EXPECT_EQ(f.OutFer.colCount(), 1);
    EXPECT_EQ(f.OutFer.rowCount(), 20);
    EXPECT_EQ(f.OutFer.editMaskFor(0, 5), "!99/99;1");
    EXPECT_FALSE(f.Memo2.visible());
    EXPECT_EQ(f.Gravar.caption(), "Gravar");
    EXPECT_EQ(f.Button11.caption(), "Fechar");
}

namespace {

// The case window walked forward to its day grid.
void aGradeDeDias(App& a)
{
    TFormEV& ev = FormEV(a);
    for (int i = 0; i < 8 && ev.PageControl1.activePageIndex() != 4; ++i) a.run([&] { ev.BProximo.click(); });
    ASSERT_EQ(ev.PageControl1.activePageIndex(), 4);
}

// A day of the case's day grid: its weekday, "DSR?" and "Escalas Especiais".
std::vector<std::string> diaDaGrade(App& a, const std::string& data)
{
    const core::Grid& g = FormEV(a).Sdsr;
    for (int r = 1; r < g.rowCount(); ++r)
        if (g.cell(0, r) == data) return {g.cell(1, r), g.cell(4, r), g.cell(5, r)};
    return {"(sem " + data + ")"};
}

// Working days and rest days of September 2022 as the weekly-rest reflexes
// count them.
std::pair<int, int> setembro(App& a)
{
    int dsr = 0;
    const int uteis = Form8(a).DifDateUtilsd("01/09/2022", "30/09/2022", dsr);
    return {uteis, dsr};
}

}  // namespace

// The holidays are the live settings. 07/09 is a national holiday: a
// new calculation rests on it, and September counts 25 working days and 5
// rest days. Unticked in "Feriados" while the day grid is shown, the day is
// a Wednesday as a layout made then would show it (26 and 4); ticked again,
// a holiday (it stayed "Qua", "Não", 26 and 4). With the user's marks kept
// ("Gravar modificações"), a mark the user made on the day before the
// holiday comes back when the holiday is taken back.
TEST_F(Holidays, AHolidayTickedReachesTheDayGridShown)
{
    App& a = start();
    caso::abre(a, {"01/08/2022", "30/09/2022"});
    aGradeDeDias(a);
    using Dia = std::vector<std::string>;
    ASSERT_EQ(diaDaGrade(a, "07/09/2022"), (Dia{"Feriado", "Sim", "Sim"}));
    ASSERT_EQ(setembro(a), std::make_pair(25, 5));
    TForm8& f = Form8(a);
    a.run([&] { f.show(); });
    a.run([&] { f.CheckBox12.click(); });  // "07/09"
    EXPECT_EQ(diaDaGrade(a, "07/09/2022"), (Dia{"Qua", "Não", "Não"}));
    EXPECT_EQ(setembro(a), std::make_pair(26, 4));
    a.run([&] { f.CheckBox12.click(); });
    EXPECT_EQ(diaDaGrade(a, "07/09/2022"), (Dia{"Feriado", "Sim", "Sim"}));
    EXPECT_EQ(setembro(a), std::make_pair(25, 5));
    a.run([&] { f.CheckBox12.click(); });
    EXPECT_EQ(diaDaGrade(a, "07/09/2022"), (Dia{"Qua", "Não", "Não"}));
    EXPECT_EQ(setembro(a), std::make_pair(26, 4));

    // Another date typed: the grid follows once it reads as a day.
    a.run([&] { f.OutFer.userEdit(0, 0, "02/0"); });
    EXPECT_EQ(diaDaGrade(a, "02/09/2022")[0], "Sex");
    a.run([&] { f.OutFer.userEdit(0, 0, "02/09"); });
    EXPECT_EQ(diaDaGrade(a, "02/09/2022"), (Dia{"Feriado", "Sim", "Sim"}));
    a.run([&] { f.OutFer.userEdit(0, 0, ""); });
    EXPECT_EQ(diaDaGrade(a, "02/09/2022"), (Dia{"Sex", "Não", "Não"}));

    // The user's own mark on the day: kept under the kind of day it was.
    TFormEV& ev = FormEV(a);
    int linha = 0;
    for (int r = 1; r < ev.Sdsr.rowCount(); ++r)
        if (ev.Sdsr.cell(0, r) == "07/09/2022") linha = r;
    a.run([&] {
        ev.Sdsr.userSelect(4, linha);
        ev.Sdsr.click();
    });
    ASSERT_EQ(diaDaGrade(a, "07/09/2022"), (Dia{"Qua", "Sim", "Não"}));
    ASSERT_TRUE(ev.Cminha.checked());
    a.run([&] { f.CheckBox12.click(); });
    EXPECT_EQ(diaDaGrade(a, "07/09/2022"), (Dia{"Feriado", "Sim", "Sim"}));
    a.run([&] { f.CheckBox12.click(); });
    EXPECT_EQ(diaDaGrade(a, "07/09/2022"), (Dia{"Qua", "Sim", "Não"}));
}

// A holiday changed while the day grid is put away reaches it at the next
// layout, also over the marks the grid keeps: a Sunday marked (which keeps
// the marks), "&Fechar", 07/09 unticked and saved in "Feriados", "Refazer"
// and the case walked again give 07/09/2022 a Wednesday, and September 26
// working days and 4 rest days. Ticked again the same way, 07/09/2022 is
// "Feriado" with "Sim" in "DSR?" and "Escalas Especiais" as a fresh
// calculation has it, and September 25 and 5 (it kept "Não": 26 and 4).
TEST_F(Holidays, AHolidayTickedWhileTheGridIsPutAwayReachesItAfterRefazer)
{
    App& a = start();
    caso::abre(a, {"01/08/2022", "30/09/2022"});
    aGradeDeDias(a);
    TFormEV& ev = FormEV(a);
    int domingo = 0;
    for (int r = 1; r < ev.Sdsr.rowCount(); ++r)
        if (ev.Sdsr.cell(0, r) == "04/09/2022") domingo = r;
    a.run([&] {
        ev.Sdsr.userSelect(2, domingo);
        ev.Sdsr.click();
    });
    ASSERT_TRUE(ev.Cminha.checked());
    using Dia = std::vector<std::string>;
    for (const bool feriado : {false, true}) {
        SCOPED_TRACE(feriado ? "ticked" : "taken back");
        a.run([&] { FormEV(a).BFechar.click(); });
        TForm8& f = Form8(a);
        a.run([&] { f.show(); });
        a.run([&] {
            f.CheckBox12.setChecked(feriado);
            f.Gravar.click();
            f.Button11.click();
        });
        a.run([&] { Form1(a).SpeedButton6.click(); });  // "Refazer"
        aGradeDeDias(a);
        EXPECT_EQ(diaDaGrade(a, "07/09/2022"), feriado ? (Dia{"Feriado", "Sim", "Sim"}) : (Dia{"Qua", "Não", "Não"}));
        EXPECT_EQ(setembro(a), feriado ? std::make_pair(25, 5) : std::make_pair(26, 4));
        EXPECT_EQ(FormEV(a).Sdsr.cell(2, domingo), "Sim");  // the Sunday's mark stays
    }
}

// The marks a day held before the holidays changed its kind belong to the
// calculation: saved and opened in a program started again between a
// holiday ticked and its taking back, they come back as after "Refazer".
// 07/09 unticked, 07/09/2022 (a Wednesday then) marked "DSR?" by the user,
// 07/09 ticked again (a holiday: "Sim", "Sim"); "&Fechar", "Salvar", the
// program started again on the same holidays and the file opened with
// "Abrir": 07/09 unticked there gives back the user's mark.
TEST_F(Holidays, AMarkKeptUnderAnotherKindOfDayGoesWithTheFile)
{
    using Dia = std::vector<std::string>;
    {
        App& a = start();
        caso::Contrato contrato;
        contrato.admissao = "01/08/2022";
        contrato.demissao = "30/09/2022";
        caso::abre(a, contrato);
        aGradeDeDias(a);
        TForm8& f = Form8(a);
        a.run([&] { f.show(); });
        a.run([&] { f.CheckBox12.click(); });  // "07/09"
        TFormEV& ev = FormEV(a);
        for (int r = 1; r < ev.Sdsr.rowCount(); ++r)
            if (ev.Sdsr.cell(0, r) == "07/09/2022") a.run([&] {
                ev.Sdsr.userSelect(4, r);
                ev.Sdsr.click();
            });
        ASSERT_EQ(diaDaGrade(a, "07/09/2022"), (Dia{"Qua", "Sim", "Não"}));
        a.run([&] { f.CheckBox12.click(); });
        ASSERT_EQ(diaDaGrade(a, "07/09/2022"), (Dia{"Feriado", "Sim", "Sim"}));
        a.run([&] { f.Button11.click(); });
        a.run([&] { ev.BFechar.click(); });
        fileDialogs.answer(dir.file("feriado.pre"));
        click(Form1(a).SpeedButton17);  // "Salvar"
        ASSERT_TRUE(std::filesystem::exists(dir.file("feriado.pre")));
    }
    App& b = start();
    fileDialogs.answer(dir.file("feriado.pre"));
    const std::size_t mostradas = dialogs.shown.size();
    click(Form1(b).SpeedButton18);  // "Abrir"
    EXPECT_EQ(dialogs.shown.size(), mostradas) << "the holidays are those of the file: nothing to tell";
    aGradeDeDias(b);
    EXPECT_EQ(diaDaGrade(b, "07/09/2022"), (Dia{"Feriado", "Sim", "Sim"}));
    TForm8& f = Form8(b);
    b.run([&] { f.show(); });
    b.run([&] { f.CheckBox12.click(); });
    EXPECT_EQ(diaDaGrade(b, "07/09/2022"), (Dia{"Qua", "Sim", "Não"}));
}

// A calculation read from a file written under other holidays shows the
// holidays in force at once, in every day grid (the weekday column, and
// the marks a new layout gives a day of its new kind), and the user reads
// which days changed and why their figures will: the file saved, then
// 02/09 typed as another holiday and 07/09 unticked, both saved with
// "Gravar", and the file opened with "Abrir" in the program started again;
// then "&Fechar" (the working file written under them), the holidays
// taken back and "Refazer".
TEST_F(Holidays, AFileWrittenUnderOtherHolidaysOpensUnderTheHolidaysInForce)
{
    auto mudaFeriados = [](App& a) {
        TForm8& f = Form8(a);
        a.run([&] {
            f.show();
            f.CheckBox12.click();  // "07/09"
            f.OutFer.userEdit(0, 0, f.CheckBox12.checked() ? "" : "02/09");
            f.Gravar.click();
            f.Button11.click();
        });
    };
    {
        App& a = start();
        caso::Contrato contrato;
        contrato.admissao = "01/08/2022";
        contrato.demissao = "30/09/2022";
        caso::abre(a, contrato);
        aGradeDeDias(a);
        a.run([&] { FormEV(a).BFechar.click(); });
        fileDialogs.answer(dir.file("antigo.pre"));
        click(Form1(a).SpeedButton17);  // "Salvar"
        mudaFeriados(a);
    }
    App& b = start();
    const std::string inicio =
        "Os feriados em vigor (Tabelas > Feriados) não são os que este cálculo tinha quando foi gravado. Estes "
        "dias passam a seguir os feriados em vigor:\r\n";
    const std::string fim =
        "\r\nOs repousos, as jornadas e os valores que dependem deles mudam quando o cálculo for finalizado de novo.";
    using Dia = std::vector<std::string>;
    fileDialogs.answer(dir.file("antigo.pre"));
    click(Form1(b).SpeedButton18);  // "Abrir"
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{inicio +
                                                        "02/09/2022: era Sex, agora Feriado\r\n"
                                                        "07/09/2022: era Feriado, agora Qua" +
                                                        fim});
    EXPECT_EQ(diaDaGrade(b, "02/09/2022"), (Dia{"Feriado", "Sim", "Sim"}));
    EXPECT_EQ(diaDaGrade(b, "07/09/2022"), (Dia{"Qua", "Não", "Não"}));
    EXPECT_EQ(setembro(b), std::make_pair(25, 5));

    click(FormEV(b).BFechar);
    mudaFeriados(b);
    dialogs.shown.clear();
    click(Form1(b).SpeedButton6);  // "Refazer"
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{inicio +
                                                        "02/09/2022: era Feriado, agora Sex\r\n"
                                                        "07/09/2022: era Qua, agora Feriado" +
                                                        fim});
    EXPECT_EQ(diaDaGrade(b, "02/09/2022"), (Dia{"Sex", "Não", "Não"}));
    EXPECT_EQ(diaDaGrade(b, "07/09/2022"), (Dia{"Feriado", "Sim", "Sim"}));
    EXPECT_EQ(setembro(b), std::make_pair(25, 5));
}

// A fresh installation has saved no holidays: the national holidays of
// federal law are paid rest days (Lei 605/1949 arts. 1 and 9), so a new
// calculation rests on them without the user finding the window. 20/11 is
// one from 2024 on (Lei 14.759/2023), a switch of its own: 20/11/2023 stays
// a Monday. Carnival, Good Friday and Corpus Christi stay off.
// April 2025 then has 25 working days and 5 rest days (four Sundays and
// 21/04), and a weekly-rest reflex of 780,00 of overtime (52 hours at 50 %
// on 2.200,00 / 220 = 15,00 an hour) is 780,00 / 25 x 5 = 156,00, where a
// calendar without holidays gave 780,00 / 26 x 4 = 120,00.
TEST_F(Holidays, TheNationalHolidaysAreRestDaysOfANewCalculation)
{
    App& a = start();
    ASSERT_FALSE(std::filesystem::exists(program + "feriados.tab"));
    TForm8& f = Form8(a);
    for (forms::CheckBox* b : f.chaves())
        EXPECT_EQ(b->checked(), b->caption().find('/') != std::string::npos) << b->caption();
    EXPECT_TRUE(f.CheckBox17.checked());
    EXPECT_EQ(f.feriados("Seg", "20/11/2023"), "Seg");
    EXPECT_EQ(f.feriados("Qua", "20/11/2024"), "Feriado");
    EXPECT_EQ(f.feriados("Sex", "18/04/2025"), "Sex");  // Good Friday

    caso::abre(a, {"01/04/2025", "30/04/2025", false, "30", "Último Salário", "01/01/2020", "01/05/2025"});
    caso::salarios(a, [](int) { return "2.200,00"; });
    caso::termina(a, {10});
    EXPECT_EQ(diaDaGrade(a, "21/04/2025"), (std::vector<std::string>{"Feriado", "Sim", "Sim"}));
    int dsr = 0;
    EXPECT_EQ(f.DifDateUtilsd("01/04/2025", "30/04/2025", dsr), 25);
    EXPECT_EQ(dsr, 5);

    TF_HEs& he = F_HEs(a);
    ASSERT_TRUE(he.visible());
    ASSERT_FALSE(he.Ccaa.checked());  // the hour and its premium
    auto ate = [&](int p) {
        for (int i = 0; i < 20 && he.visible() && he.PageControl1.activePageIndex() < p; ++i)
            a.run([&] { he.BProximo->click(); });
    };
    ate(4);
    ASSERT_EQ(he.PageControl1.activePageIndex(), 4);
    he.Shemd.setCell(1, 1, "052:00");
    ate(9);
    ASSERT_EQ(he.PageControl1.activePageIndex(), 9) << (dialogs.texts().empty() ? "" : dialogs.texts().back());
    const core::Grid& reflexo = Ftemp(a).SHEnsalDSRHEM;
    ASSERT_EQ(reflexo.rowCount(), 2);
    EXPECT_EQ(reflexo.cell(0, 1), "01/04/2025");
    EXPECT_EQ(reflexo.cell(2, 1), "780,00");
    EXPECT_EQ(reflexo.cell(3, 1), "25");
    EXPECT_EQ(reflexo.cell(4, 1), "5");
    EXPECT_EQ(reflexo.cell(5, 1), "156,00");
}
