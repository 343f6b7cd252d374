// The HTML editor driven headless: its commands reach the document control,
// every change marks the document, the save question keeps what was typed,
// files are written in windows-1252, and the main window's report command
// opens its copy here.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "core/cp1252.h"
#include "core/fileio.h"
#include "editor/feditor.h"
#include "editor/htmlpage.h"
#include "shell/appfixture.h"
#include "shell/mainwindow.h"

using namespace calvora;

namespace {

// Each test calls start() before any helper reaches FEditor(*app); the helpers then drive the
// editor form through the app, with its document control's recording surface standing in for a
// real page.
class Editor : public AppFixture {
protected:
    TFEditor& ed() { return FEditor(*app); }
    // The recording surface is what the tests read and set: the commands executed with their
    // arguments, the document text, whether it is editable, the colour answers, the preview count
    // and a preview failure.
    RecordingSurface& wb() { return ed().WB.recording(); }
    // Clicks, show and close all go through app->run, so the handlers run the way the program runs
    // them and take the answers queued beforehand in dialogs and fileDialogs.
    void clicar(forms::Component& c) { app->run([&] { c.click(); }); }
    void mostrar() { app->run([&] { ed().show(); }); }
    // Closing is the SpeedButton1 click; with a modified document it is what asks "Deseja salvar
    // as modificações?" in the closing test below.
    void fechar() { app->run([&] { ed().SpeedButton1.click(); }); }
};

}  // namespace

TEST_F(Editor, EachCommandReachesTheDocumentAndMarksItModified)
{
    start();
    mostrar();
    // The editor is shown with nothing loaded, and the blank page is already in design mode, so it
    // can be typed into without a further step.
    EXPECT_TRUE(ed().WB.designMode());  // a blank form is edited at once
    EXPECT_EQ(ed().caption(), "Editor de texto");
    using C = EditorCommand;
    const struct {
        forms::Component* button;
        EditorCommand command;
    } cases[] = {
        {&ed().SpeedButton9, C::Bold},          {&ed().SpeedButton10, C::Italic},
        {&ed().SpeedButton11, C::Underline},    {&ed().btnAlignLeft, C::AlignLeft},
        {&ed().btnCenter, C::AlignCenter},      {&ed().btnAlignRight, C::AlignRight},
        {&ed().btnNumList, C::NumberedList},    {&ed().btnBullet, C::BulletList},
        {&ed().btnIncreaseIndent, C::Indent},   {&ed().btnDecreaseIndent, C::Outdent},
        {&ed().btnCut, C::Cut},                 {&ed().btnCopy, C::Copy},
        {&ed().btnPaste, C::Paste},
    };
    // Both the mark and the log are reset before every click, so each case shows that its own
    // button sent exactly one command and set the mark itself; the ASSERT stops at the first
    // button that sends none or two, and names it.
    for (const auto& c : cases) {
        ed().modificado = false;
        wb().executed.clear();
        clicar(*c.button);
        ASSERT_EQ(wb().executed.size(), 1u) << c.button->name();
        EXPECT_EQ(wb().executed[0].first, c.command) << c.button->name();
        EXPECT_TRUE(ed().modificado) << c.button->name();
    }

    // The sizes of the box are the HTML sizes 1 to 7, in order.
    wb().executed.clear();
    // Index i sends FontSize with the text of i + 1. For example, index 2, labelled "12", sends
    // "3".
    for (int i = 0; i < 7; ++i) app->run([&] { ed().ComboSize.userSelect(i); });
    std::vector<std::pair<EditorCommand, std::string>> sizes;
    for (int n = 1; n <= 7; ++n) sizes.emplace_back(C::FontSize, std::to_string(n));
    EXPECT_EQ(wb().executed, sizes);
    // The labels are the point sizes shown to the user, while the command carries the HTML size
    // number from the loop above.
    EXPECT_EQ(ed().ComboSize.items(), (std::vector<std::string>{"8,5", "10,5", "12", "14", "18", "24", "36"}));

    // The colour dialog: cancelled, nothing changes but the document counts
    // as modified all the same.
    wb().executed.clear();
    ed().modificado = false;
    // The colour answers are taken one per click, in order: the first click gets nullopt (the
    // dialog cancelled), the second gets red.
    wb().colors = {std::nullopt, std::string("#ff0000")};
    clicar(ed().SpeedButton12);
    EXPECT_TRUE(ed().modificado);
    EXPECT_TRUE(wb().executed.empty());
    clicar(ed().SpeedButton12);
    EXPECT_EQ(wb().executed.back(), std::make_pair(C::ForeColor, std::string("#ff0000")));

    ed().combofont.setItems({"Arial", "DejaVu Serif"});
    // userSelect(1) picks the second item, so the font command carries that item's text as it
    // stands.
    app->run([&] { ed().combofont.userSelect(1); });
    EXPECT_EQ(wb().executed.back(), std::make_pair(C::FontName, std::string("DejaVu Serif")));

    // The next file dialog returns this path; the picture command passes it on unchanged as the
    // InsertImage argument.
    fileDialogs.answer(program + "logo.png");
    clicar(ed().SpeedButton13);
    EXPECT_EQ(wb().executed.back(), std::make_pair(C::InsertImage, program + "logo.png"));

    // Typing is a change as much as a command.
    ed().modificado = false;
    // documentChanged is the change signal the page sends when typed into, and it alone sets the
    // mark.
    ed().WB.documentChanged();
    EXPECT_TRUE(ed().modificado);
}

TEST_F(Editor, AnOpenedFormIsOnlyShownUntilModoEditarTexto)
{
    start();
    mostrar();
    const std::string path = program + "form.html";
    // The page has no charset and its 0xE1 byte is not UTF-8, so it is read as windows-1252 and
    // arrives as "á".
    testutil::writeBytes(path, "<html><body><p>Cl\xE1usula</p></body></html>");
    // A nullopt answer is a cancelled open dialog: the blank page stays as it was, in design mode.
    fileDialogs.answer(std::nullopt);
    clicar(ed().SpeedButton15);  // cancelled: nothing happens
    EXPECT_TRUE(ed().WB.designMode());
    fileDialogs.answer(path);
    clicar(ed().SpeedButton15);
    EXPECT_EQ(fileDialogs.asked.back().filter, "Arquivos html|*.html");
    EXPECT_EQ(fileDialogs.asked.back().defaultExt, "html");
    EXPECT_EQ(wb().document, "<html><body><p>Cláusula</p></body></html>");
    EXPECT_FALSE(ed().WB.designMode());
    EXPECT_FALSE(wb().editable);
    // A page just opened is shown read-only and unmarked, so closing it at once asks nothing.
    EXPECT_FALSE(ed().modificado);
    // SpeedButton16 makes the page editable, and that alone counts as a change.
    clicar(ed().SpeedButton16);
    EXPECT_TRUE(wb().editable);
    EXPECT_TRUE(ed().modificado);
}

TEST_F(Editor, SavingWritesWindows1252ThroughATemporaryFile)
{
    start();
    mostrar();
    // The page names UTF-8, ends its line with a bare "\n" and holds "Ω", which windows-1252 has
    // no byte for.
    wb().document = "<html><head><meta charset=\"utf-8\" /></head>\n<body><p>Cálculo Ω</p></body></html>";
    ed().modificado = true;
    fileDialogs.answer(program + "peca");
    // The answer "peca" has no extension, and the file is written as "peca.html".
    clicar(ed().SpeedButton14);
    EXPECT_TRUE(fileDialogs.asked.back().overwritePrompt);
    // The UTF-8 meta gives way to one for windows-1252, "\n" becomes "\r\n", "á" becomes the
    // single byte 0xE1 and "Ω" becomes the reference "&#937;".
    EXPECT_EQ(testutil::readBytes(program + "peca.html"),
              "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\"></head>\r\n"
              "<body><p>C\xE1lculo &#937;</p></body></html>");
    EXPECT_FALSE(ed().modificado);

    // A write that fails is told and the document stays modified.
    ed().modificado = true;
    // The folder "sem" does not exist, so this save cannot write its file.
    fileDialogs.answer(program + "sem/pasta.html");
    clicar(ed().SpeedButton14);
    EXPECT_TRUE(ed().modificado);
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_NE(dialogs.shown.back().text.find("sem/pasta"), std::string::npos);
}

TEST_F(Editor, ClosingAsksOnlyForAModifiedDocumentAndNeverLosesIt)
{
    start();
    const std::string saved = program + "salvo.html";
    const struct {
        bool modified;
        std::vector<plat::ModalResult> answers;
        std::optional<std::string> file;  // the save dialog's answer, when asked
        bool closed;
        bool written;
    } cases[] = {
        {false, {}, std::nullopt, true, false},
        {true, {plat::mrNo}, std::nullopt, true, false},
        {true, {plat::mrYes}, saved, true, true},
        {true, {plat::mrYes}, std::nullopt, false, false},
    };
    for (const auto& c : cases) {
        // The file is removed before each case so that fileExists reports only what this case
        // wrote.
        std::filesystem::remove(saved);
        mostrar();
        dialogs.shown.clear();
        if (c.modified) ed().WB.documentChanged();
        for (auto a : c.answers) dialogs.answer(a);
        // A file answer is queued only when the question gets Yes. The fourth case answers
        // nullopt, which cancels the save, so the editor stays open.
        if (c.answers == std::vector<plat::ModalResult>{plat::mrYes}) fileDialogs.answer(c.file);
        fechar();
        EXPECT_EQ(dialogs.shown.size(), c.modified ? 1u : 0u);
        if (c.modified) {
            EXPECT_EQ(dialogs.shown[0].text, "Deseja salvar as modificações?");
        }
        EXPECT_EQ(ed().visible(), !c.closed);
        EXPECT_EQ(core::fileExists(saved), c.written);
        // Kept open after a cancelled save, it is still modified: closing asks again.
        if (!c.closed) {
            EXPECT_TRUE(ed().modificado);
            dialogs.answer(plat::mrNo);
            fechar();
            EXPECT_FALSE(ed().visible());
        }
    }
}

TEST_F(Editor, TheReportCommandOpensItsCleanedCopyHere)
{
    start();
    const std::string report = program + "calpelk.html";
    testutil::writeBytes(report, "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                                 "charset=windows-1252\"></head><body><table><thead><tr><td>Sal\xE1rio</td></tr>"
                                 "</thead><tbody><tr><td>1,00</td></tr></tbody></table></body></html>\r\n");
    // Earq holds the path of the report that the main window's command copies and opens.
    Form1(*app).Earq.setText(report);
    mostrar();
    // Edits left in an earlier document make the command ask first; the queued No drops them.
    ed().WB.documentChanged();  // unsaved edits of an earlier document
    dialogs.answer(plat::mrNo);
    // The copy is saved as docs/relatorio.html, and the editor's base folder follows it.
    fileDialogs.answer(docs + "/relatorio.html");
    clicar(Form1(*app).AbrirarquivonoEditorPadrodoWindows1);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Deseja salvar as modificações?"});
    // The copy may land on a file of the user's: the dialog asks first.
    EXPECT_TRUE(fileDialogs.asked.back().overwritePrompt);
    EXPECT_TRUE(ed().visible());
    EXPECT_NE(wb().document.find("<td>Salário</td>"), std::string::npos);
    // The copy's "thead" is gone and its 0xE1 byte reads as "á", so the page is the cleaned copy
    // and not the raw report.
    EXPECT_EQ(wb().document.find("thead"), std::string::npos);
    EXPECT_EQ(ed().WB.baseFolder(), docs + "/");
    EXPECT_FALSE(ed().WB.designMode());
    EXPECT_FALSE(ed().modificado);
    EXPECT_TRUE(app->session().documentoDoEditor.empty());
}

TEST_F(Editor, PrintPreviewErrorsAreShown)
{
    start();
    mostrar();
    clicar(ed().SpeedButton2);
    EXPECT_EQ(wb().previews, 1);
    // With a failure set, the next preview fails and its text is shown word for word in a message.
    wb().previewFailure = "Não foi possível abrir a visualização da impressão: não há impressora disponível.";
    clicar(ed().SpeedButton2);
    EXPECT_EQ(dialogs.texts().back(), wb().previewFailure);
    // Previews, even one that fails, leave the document unmarked.
    EXPECT_FALSE(ed().modificado);
}

TEST_F(Editor, WhatTheEditorOpensIsBounded)
{
    start();
    mostrar();
    wb().document = "<p>o que estava aberto</p>";
    ed().modificado = true;
    // The helper returns the last message shown for one attempt to open, or an empty string when
    // nothing was shown.
    const auto abrir = [&](const std::string& path) {
        fileDialogs.answer(path);
        dialogs.shown.clear();
        clicar(ed().SpeedButton15);
        return dialogs.shown.empty() ? std::string() : dialogs.shown.back().text;
    };
    // Tables 30 deep in 600 bytes (hours to lay out), elements 300 deep, a
    // device, a pipe with no writer, a page past the size ceiling: each is
    // refused at once with a message, and what was open stays, unasked.
    std::string tabelas, blocos;
    // Thirty tables, each inside the cell of the one before; the closing tags follow, so the depth
    // is the only thing refused.
    for (int i = 0; i < 30; ++i) tabelas += "<table><tr><td>";
    for (int i = 0; i < 30; ++i) tabelas += "</td></tr></table>";
    // Three hundred divs, none of them closed.
    for (int i = 0; i < 300; ++i) blocos += "<div>";
    testutil::writeBytes(program + "tabelas.html", tabelas);
    testutil::writeBytes(program + "blocos.html", blocos);
    const std::string pipe = program + "pipe.html";
    // The pipe must exist for its case; the ASSERT stops the test if it cannot be made.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    {
        std::ofstream grande(program + "grande.html", std::ios::binary);
        // Seeking 10 bytes past the ceiling and writing one byte gives a file of kTetoDaPagina +
        // 11 bytes, with zeros in the gap.
        grande.seekp(static_cast<std::streamoff>(kTetoDaPagina) + 10);
        grande << "x";
    }
    const struct {
        std::string path;
        const char* message;
    } cases[] = {
        {program + "tabelas.html", "tem tabelas dentro de tabelas em mais de 8 níveis e não pode ser aberta no editor."},
        {program + "blocos.html", "tem elementos dentro de elementos em mais de 200 níveis"},
        {"/dev/zero", "não é um arquivo comum."},
        {pipe, "não é um arquivo comum."},
        {program + "grande.html", "é grande demais para ser lido"},
    };
    for (const auto& c : cases) {
        // Each refusal's message must hold its text, and the open document and its mark must stay
        // as they were.
        EXPECT_NE(abrir(c.path).find(c.message), std::string::npos) << c.path << ": " << dialogs.texts().size();
        EXPECT_EQ(wb().document, "<p>o que estava aberto</p>") << c.path;
        EXPECT_TRUE(ed().modificado) << c.path;
    }
    // Within the ceilings a page opens: tables in cells of tables as a
    // report has them, cells and items a browser ends by itself.
    std::string relatorio = "<html><body>";
    // Three levels of tables in cells, each leaving td and tr open, stay under the limit of 8
    // levels.
    for (int i = 0; i < 3; ++i) relatorio += "<table><tr><td>a<td>b<tr><td>";
    relatorio += "<ul><li>um<li>dois</ul><p>x<p>y";
    for (int i = 0; i < 3; ++i) relatorio += "</table>";
    // Four hundred siblings make a long page but not a deep one, so the depth limit is not
    // reached.
    for (int i = 0; i < 400; ++i) relatorio += "<br><p>linha<img src=\"a.png\">";
    relatorio += "</body></html>";
    testutil::writeBytes(program + "relatorio.html", relatorio);
    // The mark is cleared first so that this open asks no save question, and an empty answer means
    // no message at all.
    ed().modificado = false;
    EXPECT_EQ(abrir(program + "relatorio.html"), "");
    EXPECT_EQ(wb().document, relatorio);

    // A picture that is a device is not inserted.
    app->run([&] { ed().SpeedButton16.click(); });
    wb().executed.clear();
    fileDialogs.answer(std::string("/dev/zero"));
    clicar(ed().SpeedButton13);
    // The device is refused before any command is sent, and the message names the 16,0 MB limit.
    EXPECT_TRUE(wb().executed.empty());
    EXPECT_NE(dialogs.texts().back().find("não é um arquivo comum de até 16,0 MB"), std::string::npos);
}

TEST(HtmlPage, APictureIsReadWithinTheCeilingWhateverSizeItsFileReports)
{
    testutil::TempDir dir;
    const std::string ponto = dir.file("ponto.png");
    testutil::writeBytes(ponto, "\x89PNG\r\n");
    // A small ordinary file is read back byte for byte.
    EXPECT_EQ(lerRecurso(ponto), std::optional<std::string>("\x89PNG\r\n"));
    // Reports 0 bytes, as many system files do, and runs to terabytes: the
    // size check lets it through, the read stops past the ceiling.
    ASSERT_TRUE(recursoLegivel("/proc/self/pagemap"));
    EXPECT_EQ(lerRecurso("/proc/self/pagemap"), std::nullopt);
    EXPECT_EQ(lerRecurso("/dev/zero"), std::nullopt);
    // A file that does not exist also gives nullopt.
    EXPECT_EQ(lerRecurso(dir.file("nada.png")), std::nullopt);
}

TEST(HtmlPage, ReadsTheCharsetThePageNames)
{
    // With no charset and bytes that are not UTF-8, the page is read as windows-1252.
    EXPECT_EQ(lerPaginaHtml("<p>Cl\xE1usula</p>"), "<p>Cláusula</p>");
    EXPECT_EQ(lerPaginaHtml("<meta charset=\"UTF-8\"><p>Cláusula</p>"), "<meta charset=\"UTF-8\"><p>Cláusula</p>");
    // A UTF-8 byte order mark is dropped from what is read.
    EXPECT_EQ(lerPaginaHtml("\xEF\xBB\xBF<p>Cláusula</p>"), "<p>Cláusula</p>");
    // A page that says UTF-8 but is not reads as windows-1252.
    EXPECT_EQ(lerPaginaHtml("<meta charset=utf-8><p>\xE1</p>"), "<meta charset=utf-8><p>á</p>");
}

TEST(HtmlPage, WritesOneMetaForWindows1252WhereverThePageHasItsHead)
{
    const std::string meta = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">";
    const struct {
        const char* html;
        std::string file;
    } cases[] = {
        {"<html><head><title>t</title></head></html>", "<html><head>" + meta + "<title>t</title></head></html>"},
        {"<HTML><HEAD><META CHARSET=\"utf-8\"><meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">"
         "<meta name=\"qrichtext\" content=\"1\"></HEAD></HTML>",
         "<HTML><HEAD>" + meta + "<meta name=\"qrichtext\" content=\"1\"></HEAD></HTML>"},
        {"<html><body>x</body></html>", "<html>" + meta + "<body>x</body></html>"},
        {"<p>€ “x” \xE2\x9C\x93</p>\r\nfim\rok", meta + "<p>\x80 \x93x\x94 &#10003;</p>\r\nfim\r\nok"},
    };
    // The new meta becomes the head's first child, and every charset meta is dropped whatever its
    // case, while other metas stay. Without a head, the meta goes right after "<html>", and
    // without either tag it goes first. "€", "“" and "”" become the windows-1252 bytes 0x80, 0x93
    // and 0x94, "✓" becomes "&#10003;", and a bare "\r" becomes "\r\n".
    for (const auto& c : cases) EXPECT_EQ(paginaParaArquivo(c.html), c.file) << c.html;
}
