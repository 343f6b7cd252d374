/*
 * Builds the text editor window. Each toolbar button or list becomes one EditorCommand sent
 * through WB.surface(), which is the live editing widget or the control's recording surface, and
 * marks the document modified. Opening a page reads a bounded number of bytes, decodes them with
 * lerPaginaHtml and checks them with verificarPagina. Saving and closing share salvarSeModificado,
 * so only a finished save or the answer No lets the window close or another page load. Saved pages
 * go through paginaParaArquivo and an atomic write.
 */
#include "editor/feditor.h"

#include <cmath>
#include <filesystem>

#include "core/fileio.h"
#include "editor/htmlpage.h"
#include "platform/dialogs.h"
#include "platform/filedialogs.h"
#include "platform/system.h"
#include "shell/app.h"

namespace calvora {

namespace {

// The label and the pattern are separated by "|". Both the open and the save dialogs use it
// through dialogoHtml.
constexpr const char* kFiltroHtml = "Arquivos html|*.html";

// The sizes offered, in the order of the HTML font sizes 1 to 7.
const std::vector<std::string>& tamanhos()
{
    // The index plus one is the HTML size that tamanhoHtml gives, so "12" is size 3. The decimal
    // comma matches the text formatoNoCursor builds, so 8.5 points shows as the entry "8,5".
    static const std::vector<std::string> t = {"8,5", "10,5", "12", "14", "18", "24", "36"};
    return t;
}

plat::FileDialogOptions dialogoHtml()
{
    plat::FileDialogOptions o;
    o.defaultExt = "html";
    o.filter = kFiltroHtml;
    return o;
}

}  // namespace

TFEditor::TFEditor(App& app) : Window(app, "FEditor", "Editor de texto")
{
    stayOnTop = true;
    WB.align = forms::Align::Client;
    SpeedButton9.setHint("Negrito");
    SpeedButton10.setHint("Itálico");
    SpeedButton11.setHint("Sublinhado");
    SpeedButton12.setHint("Selecione a cor para o Texto");
    btnNumList.setHint("Lista numerada");
    btnBullet.setHint("Lista com marcadores");
    btnDecreaseIndent.setHint("Diminuir o recuo");
    btnIncreaseIndent.setHint("Aumentar o recuo");
    btnAlignLeft.setHint("Alinhar à esquerda");
    btnCenter.setHint("Centralizar");
    btnAlignRight.setHint("Alinhar à direita");
    SpeedButton13.setHint("Inserir Figura");
    SpeedButton16.setHint("Modo Editar Texto");
    SpeedButton15.setHint("Abrir Formulário");
    SpeedButton14.setHint("Salvar Formulário");
    SpeedButton1.setHint("Fechar janela");
    btnCut.setHint("Recortar ...");
    btnCopy.setHint("Copiar ...");
    btnPaste.setHint("Colar ...");
    combofont.style = forms::ComboBox::Style::DropDownList;
    ComboSize.style = forms::ComboBox::Style::DropDownList;
    ComboSize.setItems(tamanhos());

    SpeedButton9.OnClick = [this] { SpeedButton9Click(); };
    SpeedButton10.OnClick = [this] { SpeedButton10Click(); };
    SpeedButton11.OnClick = [this] { SpeedButton11Click(); };
    SpeedButton12.OnClick = [this] { SpeedButton12Click(); };
    combofont.OnChange = [this] { combofontChange(); };
    ComboSize.OnChange = [this] { ComboSizeChange(); };
    btnAlignLeft.OnClick = [this] { btnAlignLeftClick(); };
    btnCenter.OnClick = [this] { btnCenterClick(); };
    btnAlignRight.OnClick = [this] { btnAlignRightClick(); };
    btnNumList.OnClick = [this] { btnNumListClick(); };
    btnBullet.OnClick = [this] { btnBulletClick(); };
    btnIncreaseIndent.OnClick = [this] { btnIncreaseIndentClick(); };
    btnDecreaseIndent.OnClick = [this] { btnDecreaseIndentClick(); };
    btnCut.OnClick = [this] { btnCutClick(); };
    btnCopy.OnClick = [this] { btnCopyClick(); };
    btnPaste.OnClick = [this] { btnPasteClick(); };
    SpeedButton13.OnClick = [this] { SpeedButton13Click(); };
    SpeedButton16.OnClick = [this] { SpeedButton16Click(); };
    SpeedButton15.OnClick = [this] { SpeedButton15Click(); };
    SpeedButton14.OnClick = [this] { SpeedButton14Click(); };
    SpeedButton2.OnClick = [this] { SpeedButton2Click(); };
    SpeedButton1.OnClick = [this] { SpeedButton1Click(); };
    // Typing counts as a change as much as any command does.
    WB.OnChange = [this] { modificado = true; };
}

void TFEditor::FormCreate()
{
    // A blank document whose pictures resolve from the data folder. Design mode is turned on at
    // once so the blank form can be typed into, unlike a page opened by abrirDocumento.
    WB.load({}, session().meudir);
    WB.setDesignMode(true);
    combofont.setItems(plat::system().screenFonts());
}

void TFEditor::FormShow() { modificado = false; }

void TFEditor::FormActivate()
{
    // On top only until it is first seen, then a window like any other.
    if (!ativado_) stayOnTop = false;
    ativado_ = true;
}

void TFEditor::FormCloseQuery(bool& canClose) { canClose = salvarSeModificado(); }

bool TFEditor::salvarSeModificado()
{
    if (!modificado) return true;
    // "Não" drops the page's changes; Escape or the question's close keeps
    // the editor as it is.
    switch (plat::PerguntaQueDescarta("Deseja salvar as modificações?")) {
    // The answer Yes returns the save's own result as this method's result.
    case plat::mrYes: return SpeedButton14Click();
    case plat::mrNo: return true;
    // Any other answer keeps the document and refuses the close or the open that asked.
    default: return false;
    }
}

// surface() picks the attached widget while it lives, else the recording surface, so commands
// still land when no screen is attached.
void TFEditor::comando(EditorCommand c, const std::string& value) { WB.surface().execute(c, value); }

void TFEditor::formatoNoCursor(const std::string& fonte, long double pontos)
{
    // Shown, not chosen: setting a list's text by code runs no change.
    if (combofont.text() != fonte) combofont.setText(fonte);
    // The size is rounded to tenths and split at a decimal comma. 11.5 points gives 115 tenths,
    // shown as "11,5". 12 points gives 120 tenths, shown as "12" with no comma.
    const long double decimos = std::round(pontos * 10);
    std::string tamanho = std::to_string(static_cast<long long>(decimos / 10));
    if (const auto resto = static_cast<long long>(decimos) % 10) tamanho += "," + std::to_string(resto);
    // A zero or negative size shows an empty box instead.
    if (pontos <= 0) tamanho.clear();
    if (ComboSize.text() != tamanho) ComboSize.setText(tamanho);
}

int TFEditor::tamanhoHtml(const std::string& item)
{
    const auto& t = tamanhos();
    // The text must match exactly, so "8.5" with a point, or any size outside the list, gives 0.
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i] == item) return static_cast<int>(i) + 1;
    return 0;
}

// ---------------------------------------------------------------- formatting

void TFEditor::SpeedButton9Click()
{
    // The same pattern holds for each formatting button below: the command goes to the surface,
    // then the document counts as modified.
    comando(EditorCommand::Bold);
    modificado = true;
}

void TFEditor::SpeedButton10Click()
{
    comando(EditorCommand::Italic);
    modificado = true;
}

void TFEditor::SpeedButton11Click()
{
    comando(EditorCommand::Underline);
    modificado = true;
}

void TFEditor::SpeedButton12Click()
{
    modificado = true;
    // On the recording surface this takes the next queued answer. An empty answer, a cancelled
    // dialog, sends no command.
    const auto cor = WB.surface().chooseColor();
    if (!cor) return;
    comando(EditorCommand::ForeColor, *cor);
}

void TFEditor::combofontChange()
{
    modificado = true;
    comando(EditorCommand::FontName, combofont.text());
}

void TFEditor::ComboSizeChange()
{
    modificado = true;
    // A size shown by formatoNoCursor that is not in the list, such as "9", maps to 0 and sends no
    // command.
    const int n = tamanhoHtml(ComboSize.text());
    if (n > 0) comando(EditorCommand::FontSize, std::to_string(n));
}

void TFEditor::btnAlignLeftClick()
{
    comando(EditorCommand::AlignLeft);
    modificado = true;
}

void TFEditor::btnCenterClick()
{
    comando(EditorCommand::AlignCenter);
    modificado = true;
}

void TFEditor::btnAlignRightClick()
{
    comando(EditorCommand::AlignRight);
    modificado = true;
}

void TFEditor::btnNumListClick()
{
    comando(EditorCommand::NumberedList);
    modificado = true;
}

void TFEditor::btnBulletClick()
{
    comando(EditorCommand::BulletList);
    modificado = true;
}

void TFEditor::btnIncreaseIndentClick()
{
    comando(EditorCommand::Indent);
    modificado = true;
}

void TFEditor::btnDecreaseIndentClick()
{
    comando(EditorCommand::Outdent);
    modificado = true;
}

void TFEditor::btnCutClick()
{
    comando(EditorCommand::Cut);
    modificado = true;
}

void TFEditor::btnCopyClick()
{
    comando(EditorCommand::Copy);
    modificado = true;
}

void TFEditor::btnPasteClick()
{
    comando(EditorCommand::Paste);
    modificado = true;
}

void TFEditor::SpeedButton13Click()
{
    plat::FileDialogOptions o;
    o.filter = "Imagens|*.png;*.jpg;*.jpeg;*.gif;*.bmp";
    // The dialog opens in the document's base folder, the folder its pictures are found from.
    o.initialDir = WB.baseFolder();
    const auto escolhida = plat::fileDialogs().open(o);
    modificado = true;
    if (!escolhida) return;
    // A device or a pipe is never read as a picture (one that is missing is
    // told by the editor when it cannot read it).
    std::error_code ec;
    // The error_code form keeps exists from throwing. A path it cannot examine counts as missing
    // and is passed on to the editor.
    if (std::filesystem::exists(*escolhida, ec) && !recursoLegivel(*escolhida))
        throw core::FileError("A figura \"" + *escolhida + "\" não é um arquivo comum de até " +
                              core::byteSizeText(kTetoDoRecurso) + " e não foi inserida.");
    comando(EditorCommand::InsertImage, *escolhida);
}

void TFEditor::SpeedButton16Click()
{
    // This only turns editing on. In this window, only opening a page turns it off again.
    WB.setDesignMode(true);
    modificado = true;
}

// ---------------------------------------------------------------- files

bool TFEditor::abrirDocumento(const std::string& path)
{
    // A page past the editor's ceilings is refused before anything changes.
    const std::string html = lerPaginaHtml(core::readFileBytes(path, kTetoDaPagina));
    verificarPagina(html, path);
    // The question comes only after the new page has passed its checks, so the user is never asked
    // to save for a page that then fails.
    if (!salvarSeModificado()) return false;
    // The page's folder gets a trailing "/", as EditorSurface::load expects. For example,
    // "/docs/laudo.html" gives "/docs/". A bare file name gives an empty folder, which is left
    // empty.
    std::string pasta = std::filesystem::path(path).parent_path().string();
    if (!pasta.empty() && pasta.back() != '/') pasta += '/';
    WB.load(html, pasta);
    // A document just opened is shown; "Modo Editar Texto" makes it editable.
    WB.setDesignMode(false);
    modificado = false;
    return true;
}

void TFEditor::SpeedButton15Click()
{
    const auto escolhido = plat::fileDialogs().open(dialogoHtml());
    if (!escolhido) return;
    // The result is dropped here: a kept document just leaves the window as it was.
    abrirDocumento(*escolhido);
}

bool TFEditor::SpeedButton14Click()
{
    const std::string html = WB.surface().html();
    plat::FileDialogOptions o = dialogoHtml();
    const auto escolhido = plat::fileDialogs().save(o);
    // A cancelled dialog leaves the document modified and returns false to the close or open that
    // asked.
    if (!escolhido) return false;
    // The user's folder is cleaned by no start: the copy under way is noted
    // in the data folder, whose next start removes it after a crash.
    core::writeFileAtomic(plat::withDefaultExtension(*escolhido, "html"), paginaParaArquivo(html), session().meudir);
    // Reached only after the write returns. A write that throws leaves the document modified.
    modificado = false;
    return true;
}

void TFEditor::SpeedButton2Click() { WB.surface().printPreview(); }

void TFEditor::SpeedButton1Click() { close(); }

TFEditor& FEditor(const App& app) { return app.get<TFEditor>("FEditor"); }

}  // namespace calvora
