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

std::vector<std::string> sectionsOf(const std::string& path)
{
    return core::IniFile::fromText(core::cp1252ToUtf8(testutil::readBytes(path)), false).sectionNames();
}

}  // namespace

class CalculationFile : public AppFixture {
protected:
    App& begin()
    {
        App& a = start();
        FNCalc(a).Encalc.setText("teste.pre");
        Form1(a).windowsHoldWorkingFile = true;
        return a;
    }
    std::string working() { return Form1(*app).workingFile(); }
};

TEST_F(CalculationFile, WholeFileWithNoRubricTicked)
{
    App& a = begin();
    a.run([&] { FormEV(a).salvarx(); });
    EXPECT_EQ(sectionsOf(working()),
              (std::vector<std::string>{"Inicio", "FormEV", "F_opcoes", "FFim", "Ffgts", "Fopsegdes", "Finc"}));
    const std::string bytes = testutil::readBytes(working());
    EXPECT_EQ(bytes.substr(0, 42), "[Inicio]\r\nVersao=Vers 2.2\r\n[FormEV]\r\nEdit_");
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    EXPECT_NE(bytes.find("Chverbas@2itc=Verbas Rescis\xF3rias\r\n"), std::string::npos);
    EXPECT_EQ(Form1(a).isalvx, 1);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(CalculationFile, RubricSectionsFollowTheTicksAndTheInputMode)
{
    App& a = begin();
    TFormEV& ev = FormEV(a);
    ev.Chverbas.setChecked(2, true);   // Form_VResc
    ev.Chverbas.setChecked(10, true);  // overtime, by time card
    ev.Chverbas.setChecked(17, true);  // Nova Verba 2 and its salary option
    ev.Chverbas.setChecked(26, true);  // intrajornada and its salary option
    F_HEs(a).Rdvucp.setChecked(true);
    a.run([&] { ev.salvarx(); });
    EXPECT_EQ(sectionsOf(working()),
              (std::vector<std::string>{"Inicio", "FormEV", "F_opcoes", "Form_VResc", "F_HEs", "F_CartM", "FFim",
                                        "FVNovas3", "FopsalNV3", "F_IIJ", "Ffgts", "Fopsegdes", "Finc", "Fopsal",
                                        "Fopsaliij"}));
}

TEST_F(CalculationFile, RoundTripGivesTheSameBytes)
{
    App& a = begin();
    TFormEV& ev = FormEV(a);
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
    F_HEs(a).Rcart44.setChecked(true);
    ev.C1.setChecked(2, true);
    Finc(a).Sinc.setCell(3, 5, "Não");
    a.run([&] { ev.salvarx(); });
    const std::string first = testutil::readBytes(working());

    Finc(a).Sinc.setCell(3, 5, "Sim");
    F_HEs(a).Rdvm.setChecked(true);
    a.run([&] {
        a.recreateCalculationWindows();
        FormEV(a).novox(working());
    });
    TFormEV& back = FormEV(a);
    EXPECT_EQ(back.Edit_Reclamente.text(), "José da Silva \"Zé\"");
    EXPECT_EQ(back.CCAPrevio.text(), "Média dos Últimos 12 Salários");
    EXPECT_TRUE(back.REPnao.checked());
    EXPECT_FALSE(back.REPsim.checked());
    EXPECT_EQ(back.ST1.cell(1, 1), "1.500,00");
    EXPECT_TRUE(back.C1.checked(2));
    EXPECT_TRUE(F_HEs(a).Rcart44.checked());
    EXPECT_EQ(Finc(a).Sinc.cell(3, 5), "Não");
    EXPECT_TRUE(back.visible());
    EXPECT_EQ(back.PageControl1.activePageIndex(), 0);
    EXPECT_FALSE(Form1(a).SpeedButton1.enabled());  // showing the case window locks the main window
    a.run([&] { back.salvarx(); });
    EXPECT_EQ(testutil::readBytes(working()), first);
}

// A file that holds no item texts is read by position, as files always
// were; the claimed items are their rubric indexes, whatever name this
// calculation gave a user-defined one.
TEST_F(CalculationFile, TicksWithoutTextsAndClaimedItemsGoBackByPosition)
{
    App& a = begin();
    std::string text = "[Inicio]\r\nVersao=Vers 2.2\r\n[FormEV]\r\nC1@2=true\r\nChverbas=30\r\n";
    for (int i = 0; i < 30; ++i)
        text += "Chverbas@" + std::to_string(i) + "itc=" +
                (i == 16 ? std::string("Prêmio Assiduidade") : FormEV(a).Chverbas.items()[i]) + "\r\n";
    text += "Chverbas@16=true\r\n";
    const std::string path = dir.file("antigo.pre");
    testutil::writeBytes(path, core::utf8ToCp1252(text));
    a.run([&] { FormEV(a).novox(path); });
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    TFormEV& ev = FormEV(a);
    EXPECT_TRUE(ev.C1.checked(2));
    EXPECT_FALSE(ev.C1.checked(0) || ev.C1.checked(1));
    EXPECT_TRUE(ev.Chverbas.checked(16));
    EXPECT_EQ(ev.Chverbas.items()[16], "Nova Verba 1");
}

TEST_F(CalculationFile, VersionRules)
{
    App& a = begin();
    const std::string path = dir.file("antigo.pre");
    // No header, but a case: read as an older file, the options are not read.
    testutil::writeBytes(path, "[FormEV]\r\ndtadmissao=01/02/2010\r\n[F_opcoes]\r\nCdtfgts=false\r\n");
    a.run([&] { FormEV(a).novox(path); });
    EXPECT_EQ(FormEV(a).dtadmissao.text(), "01/02/2010");
    EXPECT_TRUE(F_opcoes(a).Cdtfgts.checked());

    testutil::writeBytes(path, "[Inicio]\r\nVersao=Vers 2.2\r\n[F_opcoes]\r\nCdtfgts=false\r\n");
    a.run([&] { FormEV(a).novox(path); });
    EXPECT_FALSE(F_opcoes(a).Cdtfgts.checked());
    EXPECT_EQ(FormEV(a).dtadmissao.text(), "");  // a missing key empties an edit

    // Another version reads no window, but the titles are still repaired and
    // the case window shown.
    Finc(a).Sinc.setCell(0, 3, "Reflexos nas demais verbas");
    FormEV(a).hide();
    testutil::writeBytes(path, "[Inicio]\r\nVersao=Vers 2.3\r\n[FormEV]\r\ndtadmissao=05/05/2015\r\n");
    a.run([&] { FormEV(a).novox(path); });
    EXPECT_EQ(FormEV(a).dtadmissao.text(), "");
    EXPECT_EQ(Finc(a).Sinc.cell(0, 3), "Reflexo das demais verbas");
    EXPECT_TRUE(FormEV(a).visible());

    a.run([&] { FormEV(a).novox(dir.file("nao-existe.pre")); });  // nothing read, no message
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(CalculationFile, IncidenceTableKeepsItsRowCount)
{
    App& a = begin();
    const std::string path = dir.file("finc.pre");
    std::string text = "[Inicio]\r\nVersao=Vers 2.2\r\n[Finc]\r\nSinc@c=7\r\nSinc=60\r\nSinc@0=Anexos,FGTS\r\n"
                       "Sinc@1=\"Evolução Salarial\",Não\r\n";
    testutil::writeBytes(path, core::utf8ToCp1252(text));
    a.run([&] { FormEV(a).novox(path); });
    EXPECT_EQ(Finc(a).Sinc.rowCount(), kLinhasDaTabela);  // the count it had before
    EXPECT_EQ(Finc(a).Sinc.cell(1, 1), "Não");

    // A table of 82 rows or fewer is replaced by the user's table file.
    core::Grid user(7, 83);
    buildDefaultIncidenceTable(user);
    user.setCell(0, 1, "Da tabela do usuário");
    core::STF(program + "opcoes.dat", user);
    Finc(a).Sinc.setRowCount(50);
    a.run([&] { FormEV(a).novox(path); });
    EXPECT_EQ(Finc(a).Sinc.rowCount(), kLinhasDaTabela);  // 83, and the titles added after them
    EXPECT_EQ(Finc(a).Sinc.cell(0, 1), "Da tabela do usuário");
}

TEST_F(CalculationFile, BadFilesAreRefusedOrReadSafely)
{
    App& a = begin();
    FormEV(a).Edit_ProcN.setText("caso atual");
    const std::string path = dir.file("ruim.pre");
    auto refused = [&](const std::string& bytes, const char* fragment) {
        testutil::writeBytes(path, bytes);
        dialogs.shown.clear();
        a.run([&] { FormEV(a).novox(path); });
        ASSERT_EQ(dialogs.shown.size(), 1u) << fragment;
        EXPECT_NE(dialogs.texts()[0].find(fragment), std::string::npos) << dialogs.texts()[0];
        EXPECT_EQ(FormEV(a).Edit_ProcN.text(), "caso atual");  // nothing applied
    };
    refused("[Inicio]\r\nVersao=Vers 2.2\r\n[FormEV]\r\nEdit_ProcN=x\r\nST1@c=2\r\nST1=2000000000\r\n", "linhas");
    refused("[Inicio]\r\nVersao=Vers 2.2\r\n[FormEV]\r\nEdit_ProcN=x\r\nSdsr@c=99999\r\n", "colunas");
    refused(std::string("[Inicio]\r\nVersao=Vers 2.2\r\n\0\0\0", 30), "binários");

    // Unknown sections and keys are ignored; a truncated last line is read as it stands.
    testutil::writeBytes(path, "[Inicio]\r\nVersao=Vers 2.2\r\n[Desconhecida]\r\nx=1\r\n[FormEV]\r\nnada=1\r\n"
                               "ST1@c=abc\r\nST1=3\r\nST1@1=01/2020,\"1.00");
    dialogs.shown.clear();
    a.run([&] { FormEV(a).novox(path); });
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(FormEV(a).ST1.rowCount(), 3);
    EXPECT_EQ(FormEV(a).ST1.colCount(), 2);  // a non-numeric size counts as 0
    EXPECT_EQ(FormEV(a).ST1.cell(1, 1), "1.00");
}

// The grids a read lays out from the file's own (the FGTS months follow the
// salary history) count against the cell ceiling too: a file that opens
// opens again once saved, and one that would not is refused at once.
TEST_F(CalculationFile, GridsLaidOutFromTheFileCountAgainstTheCeiling)
{
    App& a = begin();
    FormEV(a).Edit_ProcN.setText("caso atual");
    a.run([&] { FormEV(a).salvarx(); });
    const std::string before = testutil::readBytes(working());
    // 7 999 000 cells of salary history: within the ceiling alone, beyond it
    // with the FGTS months the program lays out from them.
    const std::string path = dir.file("grande.pre");
    testutil::writeBytes(path, "[Inicio]\r\nVersao=Vers 2.2\r\n[FormEV]\r\nST1@c=1000\r\nST1=7999\r\n");
    dialogs.answer(plat::mrNo);  // "Deseja salvar o cálculo anterior?"
    fileDialogs.answer(path);
    click(Form1(a).SpeedButton18);
    ASSERT_EQ(dialogs.shown.size(), 2u) << testing::PrintToString(dialogs.texts());
    EXPECT_EQ(dialogs.texts()[1], "O arquivo \"" + path +
                                      "\" não pode ser lido: as grades somam mais células do que um cálculo pode ter "
                                      "(8016764 células).");
    EXPECT_EQ(FNCalc(a).Encalc.text(), "teste.pre");
    EXPECT_EQ(FormEV(a).Edit_ProcN.text(), "caso atual");
    EXPECT_EQ(FormEV(a).ST1.rowCount(), 2);
    EXPECT_EQ(testutil::readBytes(working()), before);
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
    Form1(a).isalvx = 0;
    a.run([&] { FormEV(a).salvarx(); });
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"linha: 39 - FormEV.salvarx"});
    EXPECT_EQ(testutil::readBytes(working()), "[Inicio]\r\nVersao=Vers 2.2\r\n");
    EXPECT_EQ(Form1(a).isalvx, 1);
    EXPECT_EQ(plat::cursor(), plat::Cursor::Default);
}

TEST_F(CalculationFile, OneSectionInPlaceAndTheReset)
{
    App& a = begin();
    TFormEV& ev = FormEV(a);
    a.run([&] { ev.salpx(); });
    EXPECT_EQ(testutil::readBytes(working()), "[Inicio]\r\nVersao=Vers 2.2\r\n");
    ev.Edit_ProcN.setText("111");
    a.run([&] { ev.salp(F_opcoes(a)); });
    a.run([&] { ev.salp(ev); });
    EXPECT_EQ(sectionsOf(working()), (std::vector<std::string>{"Inicio", "F_opcoes", "FormEV"}));
    ev.Edit_ProcN.setText("222");
    F_opcoes(a).Cfifgts.setChecked(true);
    a.run([&] { ev.salp(ev); });
    const core::IniFile ini = core::IniFile::fromText(core::cp1252ToUtf8(testutil::readBytes(working())), false);
    EXPECT_EQ(ini.readString("FormEV", "Edit_ProcN", ""), "222");
    EXPECT_EQ(ini.readString("F_opcoes", "Cfifgts", ""), "false");  // only the given window is written
    EXPECT_EQ(FDemoback(a).caption(), "Gravando...");              // and it stays so
    EXPECT_FALSE(FDemoback(a).visible());
    // The one-section writer rewrote the working file as a whole write does:
    // the calculation is asked about before it is closed or replaced.
    EXPECT_EQ(Form1(a).isalvx, 1);
}

// The titles of older files are put in the singular; a title the user wrote
// in the singular is not touched, so opening and saving change nothing more.
TEST_F(CalculationFile, TitleRepairTouchesOnlyOlderPlurals)
{
    App& a = begin();
    core::Grid& sinc = Finc(a).Sinc;
    sinc.setCell(0, 80, "REFLEXO NÃO INCIDE");
    sinc.setCell(0, 81, "Reflexo noturno");
    sinc.setCell(0, 82, "REFLEXOS NAS DEMAIS VERBAS");
    a.run([&] { FormEV(a).salvarx(); });
    a.run([&] { FormEV(a).novox(working()); });
    EXPECT_EQ(sinc.cell(0, 80), "REFLEXO NÃO INCIDE");
    EXPECT_EQ(sinc.cell(0, 81), "Reflexo noturno");
    EXPECT_EQ(sinc.cell(0, 82), "REFLEXO DAS DEMAIS VERBAS");
    a.run([&] { FormEV(a).salvarx(); });
    const std::string once = testutil::readBytes(working());
    a.run([&] { FormEV(a).novox(working()); });
    a.run([&] { FormEV(a).salvarx(); });
    EXPECT_EQ(testutil::readBytes(working()), once);
}

TEST_F(CalculationFile, OneSectionWrittenAgainKeepsNoStaleRows)
{
    App& a = begin();
    TFormEV& ev = FormEV(a);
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
