#include "shell/mainwindow.h"

#include <ctime>
#include <filesystem>

#include "core/errors.h"
#include "core/fileio.h"
#include "core/gridfile.h"
#include "core/text.h"
#include "core/typedvalue.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/holidays.h"
#include "shell/legaltables.h"
#include "shell/reportfont.h"
#include "shell/smallwindows.h"

namespace calvora {

namespace {

std::string withSlash(std::string p)
{
    if (p.empty() || p.back() != '/') p.push_back('/');
    return p;
}

}  // namespace

TForm1::TForm1(App& app) : Window(app, "Form1", "Calvora - Cálculos Trabalhistas")
{
    // Layout hints for the screen: the toolbar and the report page's bar.
    Toolbar.align = forms::Align::Top;
    Toolbar.bounds.height = 44;
    int left = 4;
    for (forms::SpeedButton* b : {&SpeedButton1, &SpeedButton3, &SpeedButton4, &SpeedButton6, &SpeedButton17,
                                  &SpeedButton18, &SpeedButton2, &SpeedButton7, &SpeedButton8, &Spvideos}) {
        const int width = b == &SpeedButton7 || b == &SpeedButton8 ? 134 : 84;
        b->bounds = {left, 4, width, 36};
        left += width + 4;
    }
    PageControl2.align = forms::Align::Client;
    PanelRelatorio.align = forms::Align::Top;
    PanelRelatorio.bounds.height = 34;
    SpeedButton9.bounds = {4, 4, 140, 26};
    SpeedButton5.bounds = {148, 4, 140, 26};
    Cnomefont.bounds = {300, 4, 220, 26};
    Cfont.bounds = {524, 4, 60, 26};
    ht.align = forms::Align::Client;
    Earq.setVisible(false);
    SpeedButton6.setEnabled(false);
    SpeedButton1.setHint("Inicia um novo cálculo.");
    SpeedButton3.setHint("Imprimir Formulário");
    SpeedButton4.setHint("Backup");
    SpeedButton6.setHint("Refazer");
    SpeedButton17.setHint("Salvar o cálculo");
    SpeedButton18.setHint("Abrir um cálculo salvo");
    SpeedButton2.setHint("Fechar o programa");
    SpeedButton7.setHint("Atualizar tabelas");
    SpeedButton8.setHint("Atualizar o software");
    nomeDaFonte_ = kNomePadrao;
    tamanhoDaFonte_ = kTamanhoPadrao;
    Cnomefont.setText(nomeDaFonte_);
    Cnomefont.setHint("Nome da Fonte");
    Cfont.setItems({"12", "11", "10", "9", "8", "7"});
    Cfont.setText(tamanhoDaFonte_);
    Cfont.setHint("Tamanho da Fonte");
    setWindowState(forms::WindowState::Maximized);

    auto on = [this](forms::Component& c, void (TForm1::*command)()) { c.OnClick = [this, command] { (this->*command)(); }; };
    SpeedButton1.OnClick = [this] { FNCalc(this->app()).gravar(); };
    on(SpeedButton3, &TForm1::SpeedButton3Click);
    on(SpeedButton4, &TForm1::SpeedButton4Click);
    on(SpeedButton6, &TForm1::SpeedButton6Click);
    on(SpeedButton17, &TForm1::SpeedButton17Click);
    on(SpeedButton18, &TForm1::SpeedButton18Click);
    SpeedButton2.OnClick = [this] { close(); };
    on(Spvideos, &TForm1::SpvideosClick);
    on(Aotrabalhista1, &TForm1::Aotrabalhista1Click);
    on(BackupAoTrabalhista1, &TForm1::BackupAoTrabalhista1Click);
    on(SpeedButton5, &TForm1::SpeedButton5Click);
    on(SpeedButton9, &TForm1::SpeedButton9Click);
    Cnomefont.OnSelect = [this] { fonteEscolhida(); };
    Cfont.OnSelect = [this] { fonteEscolhida(); };
    Cnomefont.OnExit = [this] { gravarFonte(); };
    Cfont.OnExit = [this] { gravarFonte(); };
    ht.OnBeforeNavigate = [this](const std::string& url, bool& cancel) { htBeforeNavigate2(url, cancel); };

    // A menu item that stands for a toolbar button runs its command even
    // while the button is disabled.
    NovoCalculo1.OnClick = [this] { FNCalc(this->app()).gravar(); };
    on(Refazer1, &TForm1::SpeedButton6Click);
    on(AbrirBackup1, &TForm1::SpeedButton4Click);
    on(Abrir1, &TForm1::SpeedButton18Click);
    on(Salvar1, &TForm1::SpeedButton17Click);
    on(uback, &TForm1::ubackClick);
    ConfigurarImpressao1.OnClick = [this] { WBConfigurarPagina(ht); };
    on(VisualizarImpressao1, &TForm1::SpeedButton3Click);
    Fechar1.OnClick = [this] { close(); };
    Selecionartudo1.OnClick = [this] {
        if (PageControl2.activePage() == &TabSheet6) WBselecionar(ht);
    };
    Copiar1.OnClick = [this] {
        if (PageControl2.activePage() == &TabSheet6) WBcopiar(ht);
    };
    on(AbrirarquivonoEditorPadrodoWindows1, &TForm1::AbrirarquivonoEditorPadrodoWindows1Click);
    Sobre2.OnClick = [this] { FRM_Splash(this->app()).show(); };
    Ajuda1.OnClick = [this] { ExecFile(meudirx2 + "ajuda.pdf"); };
    Feriados1.OnClick = [this] { Form8(this->app()).show(); };
    // The items that open another part of the program's windows get their
    // commands from that part when it registers.
}

std::string TForm1::GetMyDocuments()
{
    const std::string d = plat::system().documentsFolder();
    if (d.empty())
        throw core::Error("Não foi possível encontrar a localização da Pasta \"Meus Documentos\".");
    return d;
}

std::string TForm1::getdesktopdirectory() { return plat::system().appDataFolder(); }

std::string TForm1::GetEnvVarValue(const std::string& VarName) { return plat::system().envVar(VarName); }

std::string TForm1::GetVersion() { return plat::system().version(); }

std::string TForm1::EnDecryptString(const std::string& StrValue, unsigned char Chave)
{
    std::string out = StrValue;
    for (char& c : out) c = static_cast<char>(static_cast<unsigned char>(Chave - static_cast<unsigned char>(c) - 1));
    return out;
}

void TForm1::FormCreate()
{
    const std::int64_t inicio = std::time(nullptr);
    // C1: dropped files reach the drop handler of the GUI; C2: the number
    // and date formats are the program's own, fixed in the text routines.
    // C3: the backup folder. Without a documents folder the user is told and
    // the other candidates are still tried, so that no file of the program
    // ever lands in whatever folder the process happened to start in.
    std::string docs;
    try {
        docs = GetMyDocuments();
    } catch (const core::Error&) {
        app().handleException(std::current_exception());
    }
    const std::string appData = getdesktopdirectory();
    // The last fallback: the environment's application-data folder, or the
    // platform's own data folder when the environment names none, so that a
    // folder of the program never becomes a path at the root of the disk.
    std::string envAppData = GetEnvVarValue("APPDATA");
    if (envAppData.empty()) envAppData = appData;
    auto under = [](const std::string& base, const char* sub) { return base.empty() ? std::string() : base + sub; };
    bool found = false;
    if (!docs.empty()) {
        const std::string c = docs + "/CalvoraPelk/";
        if (!core::directoryExists(c)) plat::forceDirectories(c);
        if (core::directoryExists(c)) {
            meusdocs = c;
            found = true;
        }
    }
    if (!found && !appData.empty() && core::directoryExists(appData + "/Calvora/KDR/CalvoraPelk/")) {
        meusdocs = appData + "/Calvora/KDR/CalvoraPelk/";
        found = true;
    }
    if (!found) {
        meusdocs = under(envAppData, "/Calvora/KDR/CalvoraPelk/");
        if (!core::directoryExists(meusdocs))
            plat::ShowMessage("O diretório CalvoraPelk não existe ou não foi localizado.");
    }
    // C4, C5: the program folder; the data folder.
    meudirx2 = withSlash(plat::system().executableFolder());
    if (core::fileExists(meudirx2 + "win98.ini")) {
        meudir = meudirx2;
    } else if (!appData.empty() && core::directoryExists(appData + "/Calvora/KDR/")) {
        meudir = appData + "/Calvora/KDR/";
    } else {
        meudir = under(envAppData, "/Calvora/KDR/");
        if (!core::directoryExists(meudir)) {
            plat::ShowMessage("O diretório dos arquivos não existe ou não foi localizado.");
            return;
        }
    }
    // C6.
    setCaption("Calvora - Cálculos Trabalhistas " + GetVersion());
    openDialogFolder = saveDialogFolder = docs;
    // Saves cut short by a killed process leave their temporary files; the
    // files they were replacing are whole, so those copies are of no use.
    // The data folder also holds the journals of such a process: the renames
    // it had decided (the two report files) are finished first, and the
    // copies it was writing in folders of the user's choice are removed.
    if (!meudir.empty()) core::recoverDataFolder(meudir, inicio);
    if (!meusdocs.empty()) core::removeStaleTempFiles(meusdocs, inicio);
}

void TForm1::lerFonte()
{
    const std::string path = dataFile("font.ini");
    if (!core::fileExists(path)) return;
    const std::vector<std::string> lines = core::readTextLines(path, 1 << 20);
    // A file written by hand or by an older version may hold a font the
    // report cannot use: the default is read in its place, and said.
    const FonteLida lida = fonteGravada(lines.size() > 0 ? lines[0] : std::string(),
                                        lines.size() > 1 ? lines[1] : std::string());
    nomeDaFonte_ = lida.nome;
    tamanhoDaFonte_ = lida.tamanho;
    Cnomefont.setText(nomeDaFonte_);
    Cfont.setText(tamanhoDaFonte_);
    if (!lida.aviso.empty()) throw core::TypedValueError(lida.aviso);
}

void TForm1::FormShow()
{
    ht.acceptDrops = false;  // S1
    isalvx = 0;              // S2
    PageControl2.setActivePage(TabSheet6);  // S3
    for (forms::TabSheet* t : {&TabSheet7, &TabSheet8, &TabSheet9, &TabSheet11}) t->setTabVisible(false);
    if (core::fileExists(dataFile("ax.htm"))) ht.navigate(dataFile("ax.htm"));  // S4
    Cnomefont.setItems(plat::system().screenFonts());  // S5
    app().readOptional(dataFile("font.ini"), [&] { lerFonte(); });
    app().readOptional(dataFile("sgdes.tab"), [&] { Form12(app()).carregarSeguroDesemprego(); });  // S6
    app().runSteps(kMomentoMostrarPrincipal);  // S7: the user summaries and titles
    Form8(app()).carregar();  // S8
    // S9: a file that cannot be opened is reported; the main window still
    // appears.
    try {
        abrirLinhaDeComando();
    } catch (...) {
        app().handleException(std::current_exception());
    }
}

void TForm1::abrirLinhaDeComando()
{
    std::string joined;
    for (const auto& a : app().arguments) joined += a + " ";
    const std::string path = core::trim(joined);
    if (path.empty() || !core::fileExists(path)) return;
    const std::string folder = std::filesystem::path(path).parent_path().string();
    openDialogFolder = saveDialogFolder = folder;
    abrirCalculo(path);
}

std::string TForm1::workingFile() const { return meusdocs + FNCalc(app()).Encalc.text(); }

void TForm1::trancabotoes()
{
    for (forms::MenuItem* m : {&Iniciar1, &abelas1, &Opes1, &Sobre1, &Atualizar1}) m->setEnabled(false);
    for (forms::SpeedButton* b : {&SpeedButton1, &SpeedButton3, &SpeedButton4, &SpeedButton6, &SpeedButton17,
                                  &SpeedButton18})
        b->setEnabled(false);
}

void TForm1::liberabotoes()
{
    for (forms::MenuItem* m : {&Iniciar1, &abelas1, &Opes1, &Sobre1, &Atualizar1}) m->setEnabled(true);
    for (forms::SpeedButton* b : {&SpeedButton1, &SpeedButton3, &SpeedButton17, &SpeedButton18}) b->setEnabled(true);
    SpeedButton4.setEnabled(comeco != "0");
    SpeedButton6.setEnabled(!comeco.empty());
}

TForm1& Form1(const App& app) { return app.get<TForm1>("Form1"); }

}  // namespace calvora
