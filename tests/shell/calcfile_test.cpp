#include <csignal>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include "core/cp1252.h"
#include "platform/cursor.h"
#include "core/fileio.h"
#include "core/gridfile.h"
#include "core/ini.h"
#include "overtime/overtime.h"
#include "report/reportwindows.h"
#include "shell/appfixture.h"
#include "shell/calcfile.h"
#include "shell/caseform.h"
#include "shell/mainwindow.h"
#include "shell/smallwindows.h"
#include "taxes/incidence.h"

using namespace calvora;

namespace {

class Sample : public forms::Form {
public:
    Sample() : forms::Form("Sample", "Amostra") {}
    forms::Label label{*this, "Label1", nullptr, "não guardado"};
    forms::Edit edit{*this, "Edit1"};
    forms::ComboBox combo{*this, "Combo1"};
    forms::MaskEdit mask{*this, "Mask1", nullptr, "!99/99/9999;1;_"};
    forms::CheckBox check{*this, "Check1"};
    forms::RadioButton radio{*this, "Radio1"};
    forms::StringGrid grid{*this, "ST1", nullptr, 3, 3};
    forms::CheckListBox list{*this, "Lista"};
    forms::Memo memo{*this, "Memo1"};
};

std::vector<std::string> sectionsOf(const std::string& path)
{
    return core::IniFile::fromText(core::cp1252ToUtf8(testutil::readBytes(path)), false).sectionNames();
}

}  // namespace

TEST(CalculationFileKeys, EveryStoredKindInComponentOrder)
{
    Sample s;
    s.edit.setText("Verbas Rescisórias");
    s.combo.setText("Último Salário");
    s.mask.setText("15/03/2020");
    s.check.setChecked(true);
    s.grid.setCell(0, 0, "Data");
    s.grid.setCell(1, 0, "Salário");
    s.grid.setCell(2, 0, "Pago");
    s.grid.setCell(0, 1, "01/2020");
    s.grid.setCell(2, 1, "1.234,56");
    s.grid.setCell(0, 2, "diz \"sim\"");
    s.grid.setCell(1, 2, "1.234");
    s.grid.setCell(2, 2, "linha1\nlinha2");
    s.list.setItems({"Gorjeta", "Gratificação de função"});
    s.list.setChecked(1, true);
    s.memo.add("memos are not stored");
    KeyLines keys;
    for (forms::Component* c : s.components()) componentKeys(*c, keys);
    const KeyLines expected = {
        {"Edit1", "Verbas Rescisórias"},
        {"Combo1", "Último Salário"},
        {"Mask1", "15/03/2020"},
        {"Check1", "true"},
        {"Radio1", "false"},
        {"ST1@c", "3"},
        {"ST1", "3"},
        {"ST1@0", "Data,Salário,Pago"},
        {"ST1@1", "01/2020,,\"1.234,56\""},  // the comma forces the quotes, the point alone would not
        {"ST1@2", "\"diz \"\"sim\"\"\",1.234,\"linha1 linha2\""},  // no line break reaches the file
        {"Lista", "2"},
        {"Lista@0itc", "Gorjeta"},
        {"Lista@1itc", "Gratificação de função"},
        {"Lista@0", "false"},
        {"Lista@1", "true"},
    };
    EXPECT_EQ(keys, expected);
}

TEST(CalculationFileKeys, ReadingBackFollowsTheRulesOfEachKind)
{
    const core::IniFile ini = core::IniFile::fromText(
        "[sample]\r\nedit1=  com brancos  \r\nST1@c=2\r\nST1=0\r\nst1@1=\"Verbas Rescisórias\",\"diz \"\"sim\"\"\",extra\r\n"
        "Lista@1=true\r\nRadio1=TRUE\r\nCheck1=true\r\n",
        false);
    Sample s;
    s.combo.setText("antes");
    s.grid.setRowCount(4);
    s.grid.setCell(0, 2, "fica");
    s.list.setItems({"a", "b", "c"});
    s.list.setChecked(0, true);
    s.radio.setChecked(true);
    for (forms::Component* c : s.components()) readComponent(ini, "Sample", *c);
    EXPECT_EQ(s.edit.text(), "com brancos");  // blanks at both ends dropped
    EXPECT_EQ(s.combo.text(), "");            // a missing key empties the text
    EXPECT_EQ(s.grid.rowCount(), 4);          // a stored count of 0 leaves the grid
    EXPECT_EQ(s.grid.colCount(), 2);
    EXPECT_EQ(s.grid.cell(0, 1), "Verbas Rescisórias");
    EXPECT_EQ(s.grid.cell(1, 1), "diz \"sim\"");
    EXPECT_EQ(s.grid.cell(2, 1), "");  // beyond the column count: dropped
    EXPECT_EQ(s.grid.cell(0, 2), "fica");
    EXPECT_FALSE(s.list.checked(0));  // a missing key unchecks
    EXPECT_TRUE(s.list.checked(1));
    EXPECT_FALSE(s.radio.checked());  // only "true" checks
    EXPECT_TRUE(s.check.checked());
}

class CalculationFile : public AppFixture {
protected:
    App& begin()
    {
        App& a = start();
        a.FNCalc().Encalc.setText("teste.pre");
        a.Form1().windowsHoldWorkingFile = true;
        return a;
    }
    std::string working() { return app->Form1().workingFile(); }
};

TEST_F(CalculationFile, WholeFileWithNoRubricTicked)
{
    App& a = begin();
    a.run([&] { a.FormEV().salvarx(); });
    EXPECT_EQ(sectionsOf(working()),
              (std::vector<std::string>{"Inicio", "FormEV", "F_opcoes", "FFim", "Ffgts", "Fopsegdes", "Finc"}));
    const std::string bytes = testutil::readBytes(working());
    EXPECT_EQ(bytes.substr(0, 42), "[Inicio]\r\nVersao=Vers 2.2\r\n[FormEV]\r\nEdit_");
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    EXPECT_NE(bytes.find("Chverbas@2itc=Verbas Rescis\xF3rias\r\n"), std::string::npos);
    EXPECT_EQ(a.Form1().isalvx, 1);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(CalculationFile, RubricSectionsFollowTheTicksAndTheInputMode)
{
    App& a = begin();
    TFormEV& ev = a.FormEV();
    ev.Chverbas.setChecked(2, true);   // Form_VResc
    ev.Chverbas.setChecked(10, true);  // overtime, by time card
    ev.Chverbas.setChecked(17, true);  // Nova Verba 2 and its salary option
    ev.Chverbas.setChecked(26, true);  // intrajornada and its salary option
    a.F_HEs().Rdvucp.setChecked(true);
    a.run([&] { ev.salvarx(); });
    EXPECT_EQ(sectionsOf(working()),
              (std::vector<std::string>{"Inicio", "FormEV", "F_opcoes", "Form_VResc", "F_HEs", "F_CartM", "FFim",
                                        "FVNovas3", "FopsalNV3", "F_IIJ", "Ffgts", "Fopsegdes", "Finc", "Fopsal",
                                        "Fopsaliij"}));
}

TEST_F(CalculationFile, RoundTripGivesTheSameBytes)
{
    App& a = begin();
    TFormEV& ev = a.FormEV();
    ev.Edit_Reclamente.setText("José da Silva \"Zé\"");
    ev.Edit_ProcN.setText("0001234-56.2024.5.02.0001");
    ev.dtadmissao.setText("15/03/2020");
    ev.CCAPrevio.setText("Média dos Últimos 12 Salários");
    ev.REPnao.setChecked(true);
    ev.ST1.setRowCount(3);
    ev.ST1.setCell(0, 1, "03/2020");
    ev.ST1.setCell(1, 1, "1.500,00");
    ev.ST1.setCell(0, 2, "04/2020");
    ev.Chverbas.setChecked(10, true);
    a.F_HEs().Rcart44.setChecked(true);
    ev.C1.setChecked(2, true);
    a.Finc().Sinc.setCell(3, 5, "Não");
    a.run([&] { ev.salvarx(); });
    const std::string first = testutil::readBytes(working());

    a.Finc().Sinc.setCell(3, 5, "Sim");
    a.F_HEs().Rdvm.setChecked(true);
    a.run([&] {
        a.recreateCalculationWindows();
        a.FormEV().novox(working());
    });
    TFormEV& back = a.FormEV();
    EXPECT_EQ(back.Edit_Reclamente.text(), "José da Silva \"Zé\"");
    EXPECT_EQ(back.CCAPrevio.text(), "Média dos Últimos 12 Salários");
    EXPECT_TRUE(back.REPnao.checked());
    EXPECT_FALSE(back.REPsim.checked());
    EXPECT_EQ(back.ST1.cell(1, 1), "1.500,00");
    EXPECT_TRUE(back.C1.checked(2));
    EXPECT_TRUE(a.F_HEs().Rcart44.checked());
    EXPECT_EQ(a.Finc().Sinc.cell(3, 5), "Não");
    EXPECT_TRUE(back.visible());
    EXPECT_EQ(back.PageControl1.activePageIndex(), 0);
    EXPECT_FALSE(a.Form1().SpeedButton1.enabled());  // showing the case window locks the main window
    a.run([&] { back.salvarx(); });
    EXPECT_EQ(testutil::readBytes(working()), first);
}

TEST_F(CalculationFile, VersionRules)
{
    App& a = begin();
    const std::string path = dir.file("antigo.pre");
    // No header, but a case: read as an older file, the options are not read.
    testutil::writeBytes(path, "[FormEV]\r\ndtadmissao=01/02/2010\r\n[F_opcoes]\r\nCdtfgts=false\r\n");
    a.run([&] { a.FormEV().novox(path); });
    EXPECT_EQ(a.FormEV().dtadmissao.text(), "01/02/2010");
    EXPECT_TRUE(a.F_opcoes().Cdtfgts.checked());

    testutil::writeBytes(path, "[Inicio]\r\nVersao=Vers 2.2\r\n[F_opcoes]\r\nCdtfgts=false\r\n");
    a.run([&] { a.FormEV().novox(path); });
    EXPECT_FALSE(a.F_opcoes().Cdtfgts.checked());
    EXPECT_EQ(a.FormEV().dtadmissao.text(), "");  // a missing key empties an edit

    // Another version reads no window, but the titles are still repaired and
    // the case window shown.
    a.Finc().Sinc.setCell(0, 3, "Reflexos nas demais verbas");
    a.FormEV().hide();
    testutil::writeBytes(path, "[Inicio]\r\nVersao=Vers 2.3\r\n[FormEV]\r\ndtadmissao=05/05/2015\r\n");
    a.run([&] { a.FormEV().novox(path); });
    EXPECT_EQ(a.FormEV().dtadmissao.text(), "");
    EXPECT_EQ(a.Finc().Sinc.cell(0, 3), "Reflexo das demais verbas");
    EXPECT_TRUE(a.FormEV().visible());

    a.run([&] { a.FormEV().novox(dir.file("nao-existe.pre")); });  // nothing read, no message
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(CalculationFile, IncidenceTableKeepsItsRowCount)
{
    App& a = begin();
    const std::string path = dir.file("finc.pre");
    std::string text = "[Inicio]\r\nVersao=Vers 2.2\r\n[Finc]\r\nSinc@c=7\r\nSinc=60\r\nSinc@0=Anexos,FGTS\r\n"
                       "Sinc@1=\"Evolução Salarial\",Não\r\n";
    testutil::writeBytes(path, core::utf8ToCp1252(text));
    a.run([&] { a.FormEV().novox(path); });
    EXPECT_EQ(a.Finc().Sinc.rowCount(), 83);  // the count it had before
    EXPECT_EQ(a.Finc().Sinc.cell(1, 1), "Não");

    // A table of 82 rows or fewer is replaced by the user's table file.
    core::Grid user(7, 83);
    buildDefaultIncidenceTable(user);
    user.setCell(0, 1, "Da tabela do usuário");
    core::STF(program + "opcoes.dat", user);
    a.Finc().Sinc.setRowCount(50);
    a.run([&] { a.FormEV().novox(path); });
    EXPECT_EQ(a.Finc().Sinc.rowCount(), 83);
    EXPECT_EQ(a.Finc().Sinc.cell(0, 1), "Da tabela do usuário");
}

TEST_F(CalculationFile, BadFilesAreRefusedOrReadSafely)
{
    App& a = begin();
    a.FormEV().Edit_ProcN.setText("caso atual");
    const std::string path = dir.file("ruim.pre");
    auto refused = [&](const std::string& bytes, const char* fragment) {
        testutil::writeBytes(path, bytes);
        dialogs.shown.clear();
        a.run([&] { a.FormEV().novox(path); });
        ASSERT_EQ(dialogs.shown.size(), 1u) << fragment;
        EXPECT_NE(dialogs.texts()[0].find(fragment), std::string::npos) << dialogs.texts()[0];
        EXPECT_EQ(a.FormEV().Edit_ProcN.text(), "caso atual");  // nothing applied
    };
    refused("[Inicio]\r\nVersao=Vers 2.2\r\n[FormEV]\r\nEdit_ProcN=x\r\nST1@c=2\r\nST1=2000000000\r\n", "linhas");
    refused("[Inicio]\r\nVersao=Vers 2.2\r\n[FormEV]\r\nEdit_ProcN=x\r\nSdsr@c=99999\r\n", "colunas");
    refused(std::string("[Inicio]\r\nVersao=Vers 2.2\r\n\0\0\0", 30), "binários");

    // Unknown sections and keys are ignored; a truncated last line is read as it stands.
    testutil::writeBytes(path, "[Inicio]\r\nVersao=Vers 2.2\r\n[Desconhecida]\r\nx=1\r\n[FormEV]\r\nnada=1\r\n"
                               "ST1@c=abc\r\nST1=3\r\nST1@1=01/2020,\"1.00");
    dialogs.shown.clear();
    a.run([&] { a.FormEV().novox(path); });
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(a.FormEV().ST1.rowCount(), 3);
    EXPECT_EQ(a.FormEV().ST1.colCount(), 2);  // a non-numeric size counts as 0
    EXPECT_EQ(a.FormEV().ST1.cell(1, 1), "1.00");
}

TEST_F(CalculationFile, AFailedWholeWriteLeavesThePreviousFile)
{
    App& a = begin();
    testutil::writeBytes(working(), "[Inicio]\r\nVersao=Vers 2.2\r\n");
    // A file size limit makes the write fail, whoever runs the test.
    struct rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &small);
    a.Form1().isalvx = 0;
    a.run([&] { a.FormEV().salvarx(); });
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"linha: 39 - FormEV.salvarx"});
    EXPECT_EQ(testutil::readBytes(working()), "[Inicio]\r\nVersao=Vers 2.2\r\n");
    EXPECT_EQ(a.Form1().isalvx, 1);
    EXPECT_EQ(plat::cursor(), plat::Cursor::Default);
}

TEST_F(CalculationFile, OneSectionInPlaceAndTheReset)
{
    App& a = begin();
    TFormEV& ev = a.FormEV();
    a.run([&] { ev.salpx(); });
    EXPECT_EQ(testutil::readBytes(working()), "[Inicio]\r\nVersao=Vers 2.2\r\n");
    ev.Edit_ProcN.setText("111");
    a.run([&] { ev.salp(a.F_opcoes()); });
    a.run([&] { ev.salp(ev); });
    EXPECT_EQ(sectionsOf(working()), (std::vector<std::string>{"Inicio", "F_opcoes", "FormEV"}));
    ev.Edit_ProcN.setText("222");
    a.F_opcoes().Cfifgts.setChecked(true);
    a.run([&] { ev.salp(ev); });
    const core::IniFile ini = core::IniFile::fromText(core::cp1252ToUtf8(testutil::readBytes(working())), false);
    EXPECT_EQ(ini.readString("FormEV", "Edit_ProcN", ""), "222");
    EXPECT_EQ(ini.readString("F_opcoes", "Cfifgts", ""), "false");  // only the given window is written
    EXPECT_EQ(a.FDemoback().caption(), "Gravando...");              // and it stays so
    EXPECT_FALSE(a.FDemoback().visible());
    EXPECT_EQ(a.Form1().isalvx, 0);  // the one-section writer does not count as a whole write
}

// The titles of older files are put in the singular; a title the user wrote
// in the singular is not touched, so opening and saving change nothing more.
TEST_F(CalculationFile, TitleRepairTouchesOnlyOlderPlurals)
{
    App& a = begin();
    core::Grid& sinc = a.Finc().Sinc;
    sinc.setCell(0, 80, "REFLEXO NÃO INCIDE");
    sinc.setCell(0, 81, "Reflexo noturno");
    sinc.setCell(0, 82, "REFLEXOS NAS DEMAIS VERBAS");
    a.run([&] { a.FormEV().salvarx(); });
    a.run([&] { a.FormEV().novox(working()); });
    EXPECT_EQ(sinc.cell(0, 80), "REFLEXO NÃO INCIDE");
    EXPECT_EQ(sinc.cell(0, 81), "Reflexo noturno");
    EXPECT_EQ(sinc.cell(0, 82), "REFLEXO DAS DEMAIS VERBAS");
    a.run([&] { a.FormEV().salvarx(); });
    const std::string once = testutil::readBytes(working());
    a.run([&] { a.FormEV().novox(working()); });
    a.run([&] { a.FormEV().salvarx(); });
    EXPECT_EQ(testutil::readBytes(working()), once);
}

TEST_F(CalculationFile, OneSectionWrittenAgainKeepsNoStaleRows)
{
    App& a = begin();
    TFormEV& ev = a.FormEV();
    a.run([&] { ev.salpx(); });
    ev.ST1.setRowCount(10);
    ev.ST1.setCell(0, 9, "12/2020");
    a.run([&] { ev.salp(ev); });
    ev.ST1.setRowCount(3);
    a.run([&] { ev.salp(ev); });
    const std::string text = core::cp1252ToUtf8(testutil::readBytes(working()));
    EXPECT_EQ(text.find("ST1@9"), std::string::npos);
    EXPECT_NE(text.find("ST1@2="), std::string::npos);
    const std::string bytes = testutil::readBytes(working());
    a.run([&] { ev.salp(ev); });
    EXPECT_EQ(testutil::readBytes(working()), bytes);  // written again: the same file
}
