// The HTML editor and the update window on the offscreen platform: the
// editing widget carries out each command on the text, a form opened is
// only shown until "Modo Editar Texto", a report goes through the editor
// and back to windows-1252 unchanged, and "Imprimir" opens the preview.
#include <QApplication>
#include <QKeyEvent>
#include <QClipboard>
#include <QPrintPreviewDialog>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextList>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include <QImage>
#include <QUrl>

#include "settled.h"
#include "core/fileio.h"
#include "editor/feditor.h"
#include "editor/htmlpage.h"
#include "platform/dialogs.h"
#include "platform/filedialogs.h"
#include "platform/network.h"
#include "programfolder.h"
#include "testutil.h"
#include "shell/mainwindow.h"
#include "ui/editor_window.h"
#include "ui/form_window.h"
#include "ui/program.h"

namespace {

// Saves a picture of a window when CALVORA_SHOTS names a folder.
void shot(QWidget* w, const char* name)
{
    // `assenta()` runs whether or not a folder is named, so a test sees the same state either way.
    // Only the grab and save depend on `CALVORA_SHOTS`.
    assenta();
    // The picture goes to folder/name.png. For example, CALVORA_SHOTS=/tmp/s with name
    // "editor_relatorio" writes /tmp/s/editor_relatorio.png.
    if (const char* folder = std::getenv("CALVORA_SHOTS")) w->grab().save(QString(folder) + "/" + name + ".png");
}

// A report as the program writes it: windows-1252, named entities, tables.
const char* kRelatorio =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n"
    "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\r\n"
    "<title>C&aacute;lculo</title></head><body>\r\n"
    "<span><b>RESUMO GERAL DOS HAVERES</b></span><br><br>\r\n"
    "<table id=\"para2\"><thead><tr>\r\n<td><div align=Left>Descri\xE7\xE3o</div></td>"
    "<td><div align=Right>Valor</div></td></thead>\r\n</tr>"
    "<tbody></b><tr><td><div align=Left>13&ordm; sal&aacute;rio</div></td>"
    "<td><div align=Right>1.234,56</div></td></tbody>\r\n</tr></table><p>&nbsp;</p></body></html>\r\n";

// Each test gets a new program, the headless platform services and the editor on screen, with
// `text` pointing at its editing widget.
class EditorOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The system, dialogs and file dialogs are set before `program.start` so that the program
        // it starts uses them.
        plat::setSystem(&folders.system);
        plat::setDialogs(&dialogs);
        plat::setFileDialogs(&fileDialogs);
        program.start({});
        plat::setNetwork(&network);  // after the views installed the system's
        app().run([&] { ed().show(); });
        assenta();
        // The editing widget is found by object name on the editor's window. The `ASSERT` ends
        // `SetUp` so that no test body runs with `text` null.
        text = windowOf(ed())->findChild<ui::EditorWidget*>(QStringLiteral("WBtexto"));
        ASSERT_NE(text, nullptr);
    }
    void TearDown() override
    {
        // The services are cleared in the reverse order of `SetUp`, so no platform pointer is left
        // on members of this fixture once they are destroyed.
        plat::setNetwork(nullptr);
        plat::setFileDialogs(nullptr);
        plat::setDialogs(nullptr);
        plat::setSystem(nullptr);
    }
    calvora::App& app() { return program.app(); }
    calvora::TFEditor& ed() { return calvora::FEditor(app()); }
    ui::FormWindow* windowOf(forms::Form& f) { return program.host().window(f); }
    // The click runs inside `app().run`, like the form calls elsewhere here, and `assenta` follows
    // before the test looks at the widgets.
    void clicar(forms::Component& c)
    {
        app().run([&] { c.click(); });
        assenta();
    }
    // The editor's text with "Cálculo trabalhista" selected in its first block.
    void textoSelecionado()
    {
        // This replaces the whole document with two blocks, so earlier formatting and lists are
        // gone.
        text->setPlainText(QStringLiteral("Cálculo trabalhista\nsegunda linha"));
        QTextCursor c(text->document());
        // Moving from position 0 to the end of the block with `KeepAnchor` selects the 19
        // characters of "Cálculo trabalhista" but not the line break.
        c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        text->setTextCursor(c);
    }
    QTextCharFormat formatoDoInicio() const
    {
        QTextCursor c(text->document());
        // `charFormat` gives the format of the character before the cursor, so position 1 reads
        // the first character. Position 0 would give the block's format.
        c.setPosition(1);
        return c.charFormat();
    }

    // These members are declared before `program`, so they are built before it and destroyed after
    // it.
    ProgramFolder folders{"editor"};
    plat::HeadlessDialogs dialogs;
    plat::HeadlessFileDialogs fileDialogs;
    plat::HeadlessNetwork network;
    ui::Program program;
    ui::EditorWidget* text = nullptr;
};

}  // namespace

TEST_F(EditorOnScreen, EachCommandFormatsTheSelectedText)
{
    textoSelecionado();
    // As the checks below show, these three buttons set bold, italic and underline on the
    // selection.
    clicar(ed().SpeedButton9);
    clicar(ed().SpeedButton10);
    clicar(ed().SpeedButton11);
    EXPECT_EQ(formatoDoInicio().fontWeight(), QFont::Bold);
    EXPECT_TRUE(formatoDoInicio().fontItalic());
    EXPECT_TRUE(formatoDoInicio().fontUnderline());
    clicar(ed().SpeedButton9);  // the same button again takes it off
    EXPECT_EQ(formatoDoInicio().fontWeight(), QFont::Normal);

    // The command is given straight to the editing surface with a colour string. "#c00000" is red
    // 0xc0 with no green or blue.
    ed().WB.surface().execute(calvora::EditorCommand::ForeColor, "#c00000");
    EXPECT_EQ(formatoDoInicio().foreground().color(), QColor(0xc0, 0, 0));
    ed().combofont.setItems({"DejaVu Serif", "DejaVu Sans"});
    // `userSelect` acts as the user picking item 0, "DejaVu Serif", so the change reaches the
    // selection just as a click in the list would.
    app().run([&] { ed().combofont.userSelect(0); });
    EXPECT_EQ(formatoDoInicio().fontFamilies().toStringList(), QStringList{QStringLiteral("DejaVu Serif")});
    // Item i of `ComboSize` must give `points[i]`. For example, item 0 gives 8.5 points. A failure
    // prints the item's text.
    const double points[] = {8.5, 10.5, 12, 14, 18, 24, 36};
    for (int i = 0; i < 7; ++i) {
        app().run([&] { ed().ComboSize.userSelect(i); });
        EXPECT_EQ(formatoDoInicio().fontPointSize(), points[i]) << ed().ComboSize.items()[i];
    }

    const QTextBlock first = text->document()->firstBlock();
    clicar(ed().btnCenter);
    // The mask drops any vertical flags, so only the horizontal alignment is compared.
    EXPECT_EQ(first.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    clicar(ed().btnAlignRight);
    EXPECT_TRUE(text->document()->firstBlock().blockFormat().alignment() & Qt::AlignRight);
    // Starting from indent 0, two increases and one decrease must leave 1.
    clicar(ed().btnIncreaseIndent);
    clicar(ed().btnIncreaseIndent);
    clicar(ed().btnDecreaseIndent);
    EXPECT_EQ(text->document()->firstBlock().blockFormat().indent(), 1);
    // Numbering makes the first block part of a decimal list. The bullet button then switches that
    // list to discs, and pressing it again takes the block out of any list.
    clicar(ed().btnNumList);
    ASSERT_NE(text->document()->firstBlock().textList(), nullptr);
    EXPECT_EQ(text->document()->firstBlock().textList()->format().style(), QTextListFormat::ListDecimal);
    clicar(ed().btnBullet);
    EXPECT_EQ(text->document()->firstBlock().textList()->format().style(), QTextListFormat::ListDisc);
    clicar(ed().btnBullet);
    EXPECT_EQ(text->document()->firstBlock().textList(), nullptr);

    // The text is set afresh so that the clipboard checks do not depend on the formatting and list
    // steps above.
    textoSelecionado();
    clicar(ed().btnCopy);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Cálculo trabalhista"));
    clicar(ed().btnCut);
    // Only the selected 19 characters go, so the line break and the second line stay.
    EXPECT_EQ(text->toPlainText(), QStringLiteral("\nsegunda linha"));
    clicar(ed().btnPaste);
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Cálculo trabalhista\nsegunda linha"));
    EXPECT_TRUE(ed().modificado);
}

TEST_F(EditorOnScreen, AReportIsOnlyShownUntilModoEditarTextoAndComesBackInWindows1252)
{
    const std::string report = (folders.root / "prog" / "calpelk.html").string();
    core::writeFileAtomic(report, kRelatorio);
    // The headless file dialog is given this path to return when `SpeedButton15` asks for a file.
    fileDialogs.answer(report);
    clicar(ed().SpeedButton15);
    EXPECT_TRUE(text->isReadOnly());
    // The named entities of the report, `&ordm;` and `&aacute;`, must come out as the characters
    // they name.
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("13º salário")));
    const QString shown = text->toPlainText();
    text->setFocus();
    QTest::keyClicks(text, "xyz");
    EXPECT_EQ(text->toPlainText(), shown);  // nothing typed into a form only shown
    EXPECT_FALSE(ed().modificado);
    shot(windowOf(ed())->window(), "editor_relatorio");

    clicar(ed().SpeedButton16);
    EXPECT_FALSE(text->isReadOnly());
    // This is cleared so that the check below sees only the change made by typing.
    ed().modificado = false;
    QTextCursor end(text->document());
    end.movePosition(QTextCursor::End);
    text->setTextCursor(end);
    QTest::keyClicks(text, " ");
    // A key event carrying only text inserts Ω, which has no windows-1252 byte. The save must
    // therefore write it as the character reference `&#937;`.
    QKeyEvent omega(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("Ω"));
    QApplication::sendEvent(text, &omega);
    EXPECT_TRUE(ed().modificado);  // typing is a change

    const std::string saved = (folders.root / "docs" / "editado.html").string();
    fileDialogs.answer(saved);
    clicar(ed().SpeedButton14);
    const std::string bytes = core::readFileBytes(saved);
    EXPECT_NE(bytes.find("charset=windows-1252"), std::string::npos);
    EXPECT_EQ(bytes.find("utf-8"), std::string::npos);
    // "13º salário" must be stored as single windows-1252 bytes, not as UTF-8 sequences.
    EXPECT_NE(bytes.find("13\xBA sal\xE1rio"), std::string::npos);
    EXPECT_NE(bytes.find("&#937;"), std::string::npos);
    for (std::size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1))
        ASSERT_EQ(bytes[at - 1], '\r');  // CR LF line ends

    const QString edited = text->toPlainText();
    fileDialogs.answer(saved);
    clicar(ed().SpeedButton15);
    // Reopening the saved file must show the same text, so the save and the reading agree.
    EXPECT_EQ(text->toPlainText(), edited);
}

TEST_F(EditorOnScreen, APictureIsReadOnlyFromARegularFileOfSaneSize)
{
    // A picture past the ceiling (a sparse file, nothing written), a device,
    // a pipe and a system file that reports 0 bytes but runs to terabytes
    // are shown empty; a picture file of its size is read.
    const std::string pasta = folders.root.string() + "/";
    {
        std::ofstream grande(pasta + "grande.png", std::ios::binary);
        // Seeking 10 bytes past the ceiling and writing one byte gives a file of `kTetoDoRecurso`
        // + 11 bytes with almost nothing written.
        grande.seekp(static_cast<std::streamoff>(calvora::kTetoDoRecurso) + 10);
        grande << "x";
    }
    // This makes a named pipe with no writer, which a plain open for reading would wait on.
    ASSERT_EQ(::mkfifo((pasta + "cano.png").c_str(), 0600), 0);
    QImage ponto(2, 2, QImage::Format_RGB32);
    ponto.fill(Qt::red);
    ASSERT_TRUE(ponto.save(QString::fromStdString(pasta + "ponto.png")));
    // As the document asks for them: it reads a file itself when the view
    // gives no answer.
    const auto recurso = [&](const std::string& path) {
        // The document is asked directly for each picture, as it does when it lays out an image.
        return text->document()->resource(QTextDocument::ImageResource,
                                          QUrl::fromLocalFile(QString::fromStdString(path)));
    };
    for (const std::string& path :
         {pasta + "grande.png", pasta + "cano.png", std::string("/dev/zero"), std::string("/proc/self/pagemap")})
        EXPECT_TRUE(recurso(path).toByteArray().isEmpty()) << path;
    // The page that names them opens, and so does the good picture.
    testutil::writeBytes(pasta + "figuras.html", "<p><img src=\"grande.png\"><img src=\"file:///dev/zero\">"
                                                 "<img src=\"cano.png\"><img src=\"ponto.png\"></p>");
    // Opening the page that names the bad pictures must return and must not stop the good one from
    // loading below.
    app().run([&] { ed().abrirDocumento(pasta + "figuras.html"); });
    assenta();
    EXPECT_FALSE(recurso(pasta + "ponto.png").isNull());
}

TEST_F(EditorOnScreen, ImprimirOpensThePrintPreview)
{
    textoSelecionado();
    bool previewed = false;
    // The single-shot is queued before the click, so it runs in the event loop of the modal
    // preview. It rejects the preview so that `clicar` returns. If no preview is open, `previewed`
    // stays false.
    QTimer::singleShot(0, [&] {
        if (auto* p = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
            previewed = true;
            p->reject();
        }
    });
    clicar(ed().SpeedButton2);
    EXPECT_TRUE(previewed);
    // Printing must not go through any message dialog.
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(EditorOnScreen, TheUpdateWindowShowsItsTwoPages)
{
    forms::Form& upd = app().window("Fatualizacao");
    // As the checks show, `SpeedButton7` opens the update window on page 0 and `SpeedButton8`
    // switches it to page 1.
    app().run([&] { calvora::Form1(app()).SpeedButton7.click(); });
    assenta();
    auto* tabs = windowOf(upd)->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_FALSE(tabs->isTabVisible(2));  // "Localizar arquivo" is never offered
    shot(windowOf(upd)->window(), "atualizacao_tabelas");
    app().run([&] { calvora::Form1(app()).SpeedButton8.click(); });
    assenta();
    EXPECT_EQ(tabs->currentIndex(), 1);
    shot(windowOf(upd)->window(), "atualizacao_software");
}
