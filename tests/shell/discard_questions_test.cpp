// A question whose "Não" throws work away (the calculation in hand, the
// editor's page, the corrections of a 13th-salary list, the titles typed
// for this calculation) is put away by Escape or its own close without an
// answer: the command that asked stops and everything stays as it was,
// the window open, nothing saved, dropped, opened or asked next. "Não"
// still means "Não". The platform answers Cancel for those two gestures
// (plat::PerguntaQueDescarta); here the answer is given as the platform
// gives it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/cp1252.h"
#include "core/fileio.h"
#include "editor/feditor.h"
#include "premiums/contract_fixture.h"
#include "report/settingswindows.h"
#include "shell/mainwindow.h"

using namespace calvora;

namespace {

const std::string kCalculo = "[Inicio]\r\nVersao=Vers 2.2\r\n[FormEV]\r\nEdit_ProcN=aberto\r\n"
                             "dtadmissao=01/02/2010\r\ndtademissao=01/02/2012\r\n"
                             "dtaatual=01/02/2024\r\ndtapresc=01/02/2011\r\n";

class PerguntasQueDescartam : public Contrato {
protected:
    TForm1& main() { return Form1(*app); }
    TFEditor& ed() { return FEditor(*app); }
    std::string trabalho() { return main().workingFile(); }
    // A calculation begun, typed into and closed with "&Fechar": the next
    // command that ends it asks about it.
    void digitado()
    {
        start();
        click(main().SpeedButton1);
        ev().Edit_ProcN.setText("digitado");
        click(ev().BFechar);
    }
    // The calculation in hand as the user would find it, and its file.
    std::string calculoEmMaos()
    {
        return trabalho() + "|" + ev().Edit_ProcN.text() + "|" + testutil::readBytes(trabalho());
    }
    std::string outroCalculo()
    {
        const std::string path = dir.file("outro.pre");
        testutil::writeBytes(path, core::utf8ToCp1252(kCalculo));
        return path;
    }
};

}  // namespace

TEST_F(PerguntasQueDescartam, EscapeOrTheQuestionsCloseLeavesEverythingAsItWas)
{
    struct Caso {
        const char* comando;
        const char* pergunta;
        std::function<void()> prepara;
        std::function<void()> pede;
        std::function<std::string()> estado;
        // After "Não", the command went on as before.
        std::function<bool()> seguiu;
    };
    const auto calculo = [&] { return std::to_string(main().visible()) + "|" + calculoEmMaos(); };
    const auto editor = [&] {
        return std::to_string(ed().visible()) + "|" + std::to_string(ed().modificado) + "|" +
               ed().WB.recording().document;
    };
    const auto decimo = [&] {
        TForm_DecTerc& d = Form_DecTerc(*app);
        std::string s = std::to_string(d.visible()) + std::to_string(Form_Ferias(*app).visible()) +
                        std::to_string(d.Cgravar.checked()) + std::to_string(d.correcoesPorResponder());
        for (int r = 0; r < d.ST1.rowCount(); ++r) s += "|" + d.ST1.cell(0, r) + ";" + d.ST1.cell(2, r);
        return s;
    };
    const auto titulos = [&] {
        TFtitulos2& t = Ftitulos2(*app);
        return std::to_string(t.visible()) + std::to_string(t.Button1.enabled()) + t.Stitulos.cell(1, 3);
    };
    std::string antes;
    const Caso casos[] = {
        {"closing the program", "Deseja primeiro salvar o cálculo realizado?", [&] { digitado(); },
         [&] { app->run([&] { main().close(); }); }, calculo, [&] { return !main().visible(); }},
        {"Novo", "Deseja salvar o cálculo anterior?", [&] { digitado(); }, [&] { click(main().SpeedButton1); },
         calculo, [&] { return ev().Edit_ProcN.text().empty() && ev().visible(); }},
        {"Abrir", "Deseja salvar o cálculo anterior?", [&] { digitado(); },
         [&] {
             fileDialogs.answer(outroCalculo());
             click(main().SpeedButton18);
         },
         calculo, [&] { return ev().Edit_ProcN.text() == "aberto"; }},
        {"the pop-up Novo", "Deseja salvar o cálculo anterior?", [&] { digitado(); },
         [&] { click(main().Aotrabalhista1); }, calculo, [&] { return ev().Edit_ProcN.text().empty(); }},
        {"Backup Ação Trabalhista", "Deseja salvar o cálculo anterior?",
         [&] {
             digitado();
             testutil::writeBytes(program + "pelk.back", core::utf8ToCp1252(kCalculo));
         },
         [&] { click(main().BackupAoTrabalhista1); }, calculo, [&] { return ev().Edit_ProcN.text() == "aberto"; }},
        {"a file dropped", "Deseja salvar o cálculo anterior?", [&] { digitado(); },
         [&] { app->run([&] { main().dropFiles({outroCalculo()}); }); }, calculo,
         [&] { return ev().Edit_ProcN.text() == "aberto"; }},
        {"a link of the program's page", "Deseja salvar o cálculo anterior?",
         [&] {
             digitado();
             main().ht.navigate(program + "calpelk.html");
         },
         [&] {
             bool cancela = false;
             app->run([&] { main().htBeforeNavigate2("file://" + outroCalculo(), cancela); });
         },
         calculo, [&] { return ev().Edit_ProcN.text() == "aberto"; }},
        {"closing the editor", "Deseja salvar as modificações?",
         [&] {
             start();
             app->run([&] { ed().show(); });
             ed().WB.documentChanged();
         },
         [&] { app->run([&] { ed().closeBox(); }); }, editor, [&] { return !ed().visible(); }},
        {"a page opened in the editor", "Deseja salvar as modificações?",
         [&] {
             start();
             app->run([&] { ed().show(); });
             ed().WB.documentChanged();
             testutil::writeBytes(dir.file("pagina.html"), "<html><body>outra</body></html>");
         },
         [&] { app->run([&] { ed().abrirDocumento(dir.file("pagina.html")); }); }, editor,
         [&] { return ed().WB.recording().document.find("outra") != std::string::npos; }},
        {"the 13th salary's corrections", "Deseja gravar as modificações?",
         [&] {
             semJustaCausa();
             click(Form_DecTerc(*app).BModificar);
             app->run([&] { Form_DecTerc(*app).ST1.userEdit(2, 2, "9"); });
         },
         [&] { proximo(Form_DecTerc(*app)); }, decimo, [&] { return Form_Ferias(*app).visible(); }},
        {"closing this calculation's titles", "Deseja Aplicar as modificações? Para Aplicar escolha SIM e clique no "
                                              "botão \"Aplicar\", para continuar sem aplicar escolha não.",
         [&] {
             start();
             click(main().SpeedButton1);
             click(ev().Button9);
             app->run([&] { Ftitulos2(*app).Stitulos.userEdit(1, 3, "Do usuário"); });
         },
         [&] { app->run([&] { Ftitulos2(*app).closeBox(); }); }, titulos, [&] { return !Ftitulos2(*app).visible(); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comando);
        app.reset();
        c.prepara();
        antes = c.estado();
        dialogs.shown.clear();
        fileDialogs.answers.clear();
        const std::size_t arquivos = fileDialogs.asked.size();
        dialogs.answer(plat::mrCancel);  // Escape, or the question's own close
        c.pede();
        EXPECT_EQ(dialogs.texts(), std::vector<std::string>{c.pergunta});
        EXPECT_EQ(c.estado(), antes);
        EXPECT_EQ(fileDialogs.asked.size(), arquivos);  // nothing saved or opened
        // Asked again, "Não" goes on as it always did.
        dialogs.shown.clear();
        dialogs.answers.clear();
        dialogs.answer(plat::mrNo);
        c.pede();
        EXPECT_EQ(dialogs.texts().front(), c.pergunta);
        EXPECT_TRUE(c.seguiu());
        dialogs.answers.clear();
    }
}
