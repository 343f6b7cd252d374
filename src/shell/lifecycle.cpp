// The calculation lifecycle: new, open, save, reload and close, the working
// files in the backup folder, and the main window's commands around them.
#include <algorithm>
#include <ctime>
#include <filesystem>

#include "core/cp1252.h"
#include "core/errors.h"
#include "core/fileio.h"
#include "core/gridfile.h"
#include "core/ini.h"
#include "core/numtext.h"
#include "core/text.h"
#include "core/typedvalue.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/filedialogs.h"
#include "platform/system.h"
#include "shell/app.h"
#include "shell/calcfile.h"
#include "shell/caseform.h"
#include "shell/ftd.h"
#include "shell/holidays.h"
#include "shell/legaltables.h"
#include "shell/mainwindow.h"
#include "shell/reportfont.h"
#include "shell/smallwindows.h"

namespace calvora {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFilter = "Calvora (*.pre)|*.pre";

// The questions about the calculation in hand, whose "Não" lets it go:
// Escape or the question's own close answers neither, and the command
// that asked stops with everything as it was.
enum class Resposta { sim, nao, desiste };

Resposta ask(const std::string& question)
{
    switch (plat::PerguntaQueDescarta(question)) {
    case plat::mrYes: return Resposta::sim;
    case plat::mrNo: return Resposta::nao;
    default: return Resposta::desiste;
    }
}

std::string lower(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string extensionOf(const std::string& path) { return fs::path(path).extension().string(); }

bool sameFolder(const std::string& a, const std::string& b)
{
    std::error_code ec1, ec2;
    const fs::path pa = fs::weakly_canonical(fs::path(a), ec1);
    const fs::path pb = fs::weakly_canonical(fs::path(b), ec2);
    if (ec1 || ec2) return false;
    return pa == pb;
}

// "back" + the local time as yyyymmddhhnnss + ".pre", one second later for
// every name already taken, so two new calculations never share a file.
std::string newWorkingName(const std::string& folder)
{
    std::time_t t = std::time(nullptr);
    for (;;) {
        std::tm local{};
        localtime_r(&t, &local);
        char buf[32];
        std::strftime(buf, sizeof buf, "back%Y%m%d%H%M%S.pre", &local);
        if (!core::fileExists(folder + buf)) return buf;
        ++t;
    }
}

// A calculation file has its header or at least the case window's section.
bool looksLikeCalculation(const core::IniFile& ini)
{
    return ini.sectionExists("Inicio") || ini.sectionExists("FormEV");
}

// The main open dialog for calculation files.
std::optional<std::string> openDialog(const std::string& folder)
{
    plat::FileDialogOptions o;
    o.filter = kFilter;
    o.defaultExt = "pre";
    o.initialDir = folder;
    return plat::fileDialogs().open(o);
}

// The progress window over a step, closed however the step ends.
class ProgressScope {
public:
    explicit ProgressScope(TFDemoback& p) : p_(p) { p_.show(); }
    ~ProgressScope() { p_.close(); }

private:
    TFDemoback& p_;
};

}  // namespace

// ---- New calculation

void TFNCalc::gravar()
{
    TForm1& main = Form1(app());
    // Asked only when the calculation in hand changed since it was saved,
    // begun or opened: one just saved, or left as it was, has nothing to
    // lose.
    if (main.carregado() && main.isalvx == 1) {
        const Resposta r = ask("Deseja salvar o cálculo anterior?");
        if (r == Resposta::desiste) return;
        if (r == Resposta::sim) {
            main.branco();
            return;
        }
    }
    main.trocarCalculo([&main] {
        main.novoArquivoDeTrabalho();
        main.abrirNC();
    });
    // Only a new calculation that was made is remembered as the last one.
    core::Ginifilex(main.dataFile("Topcoes.ini"), "MainMenu", "ultimo", main.workingFile());
}

void TForm1::branco()
{
    setActiveControl(nullptr);
    if (!salvarCopia(false)) return;
    trocarCalculo([this] {
        novoArquivoDeTrabalho();
        abrirNC();
    });
}

void TForm1::novoArquivoDeTrabalho()
{
    if (meusdocs.empty()) throw core::FileError("O diretório CalvoraPelk não existe ou não foi localizado.");
    // The name changes only once the file is there; trocarCalculo puts the
    // previous name back when a later step fails.
    const std::string name = newWorkingName(meusdocs);
    core::writeFileAtomic(meusdocs + name, "");
    FNCalc(app()).Encalc.setText(name);
    // A new working file holds no change to save yet.
    isalvx = 0;
}

void TForm1::trocarCalculo(const std::function<void()>& step)
{
    forms::Edit& encalc = FNCalc(app()).Encalc;
    const std::string previousName = encalc.text();
    const std::string previousState = comeco;
    const int previousChanged = isalvx;
    const std::optional<std::string> previousSaved = session().calculoSalvo;
    const bool held = windowsHoldWorkingFile;
    const bool shown = FormEV(app()).visible();
    // What the windows hold, as the working file would: read back on failure.
    const std::string snapshot = held ? FormEV(app()).textoDoCalculo() : std::string();
    try {
        step();
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        // Only a new working file changes the name inside a step: it was
        // made by the failed step under a fresh name, and goes again.
        if (encalc.text() != previousName && !core::trim(encalc.text()).empty()) {
            std::error_code ec;
            std::filesystem::remove(workingFile(), ec);
        }
        try {
            encalc.setText(previousName);
            apagar();
            if (held) {
                const core::IniFile ini = core::IniFile::fromText(snapshot, false);
                FormEV(app()).novoxLoaded(&ini);
                windowsHoldWorkingFile = true;
            }
            comeco = previousState;
            isalvx = previousChanged;
            session().calculoSalvo = previousSaved;
            TFormEV& ev = FormEV(app());
            ev.BAnterior.setEnabled(false);
            if (!shown) {
                // Hidden without "&Fechar": nothing is written.
                ev.hide();
                Formlpx();
            }
        } catch (...) {
            // The first failure is the one the user must read; the windows
            // stay unbound, so nothing blank is ever written.
        }
        std::rethrow_exception(error);
    }
}

void TForm1::abrirNC()
{
    if (!core::trim(FNCalc(app()).Encalc.text()).empty()) FormEV(app()).salpx();
    calculoEmBranco();
}

void TForm1::calculoEmBranco()
{
    apagar();
    // The blank windows belong to the working file in hand, when there is one.
    windowsHoldWorkingFile = !core::trim(FNCalc(app()).Encalc.text()).empty();
    if (windowsHoldWorkingFile) calculoComoSalvo();
}

void TForm1::calculoComoSalvo()
{
    session().calculoSalvo = core::utf8ToCp1252(FormEV(app()).textoDoCalculo());
    isalvx = 0;
}

void TForm1::apagar()
{
    windowsHoldWorkingFile = false;
    session().novoCalculo();
    app().runSteps(kMomentoAntesDeRecriar);  // D1-D3
    Form12(app()).recarregarTabelasDoCalculo();
    app().readOptional(dataFile("font.ini"), [&] { lerFonte(); });
    Form8(app()).carregar();
    app().recreateCalculationWindows();
    comeco = "1";
    TFormEV& ev = FormEV(app());
    ev.PageControl1.setActivePageIndex(0);
    ev.show();
    app().runSteps(kMomentoDepoisDeMostrar);  // D9, D10
    ht.navigate(dataFile("branco.htm"));
    // The report file shown before belongs to the calculation that ended:
    // the editor's command finds none until this one shows its own.
    Earq.setText("");
}

// ---- Opening

bool TForm1::inBackupFolder(const std::string& path) const
{
    return sameFolder(fs::path(path).parent_path().string(), meusdocs);
}

std::string TForm1::workingNameFor(const std::string& opened)
{
    const fs::path p(opened);
    if (inBackupFolder(opened)) return p.filename().string();
    // A calculation opened from elsewhere gets its own working file in the
    // backup folder at once, never over the backup of another calculation.
    std::string name = p.filename().string();
    const std::string stem = p.stem().string();
    const std::string ext = p.extension().string();
    for (int n = 2; core::fileExists(meusdocs + name); ++n) name = stem + " (" + std::to_string(n) + ")" + ext;
    return name;
}

void TForm1::abrirCalculo(const std::string& path)
{
    ProgressScope progress(FDemoback(app()));
    const core::IniFile ini = loadCalculationFile(path, app().windows());
    if (!looksLikeCalculation(ini))
        throw core::FileFormatError("O arquivo \"" + path + "\" não é um arquivo de cálculo.");
    // All or nothing: the working-file name changes only after a complete
    // read; a read that fails brings the previous calculation back.
    std::string aviso;
    try {
        trocarCalculo([&] {
            apagar();
            FormEV(app()).novoxLoaded(&ini);
            aviso = regrasEmVigor();
        });
    } catch (const core::SilentAbort&) {
        throw;
    } catch (const core::Error& e) {
        if (std::string(e.what()).find(path) != std::string::npos) throw;
        throw core::FileFormatError("O arquivo \"" + path + "\" não pode ser lido: " + e.what());
    } catch (const std::exception& e) {
        throw core::FileFormatError("O arquivo \"" + path + "\" não pode ser lido: " + e.what());
    }
    const std::string name = workingNameFor(path);
    FNCalc(app()).Encalc.setText(name);
    if (!inBackupFolder(path)) {
        try {
            core::writeFileAtomic(meusdocs + name, core::readFileBytes(path));
        } catch (...) {
            app().handleException(std::current_exception());
        }
    }
    windowsHoldWorkingFile = true;
    comeco = "0";
    // The calculation as opened: nothing changed yet, though its first
    // write gives the file the program's own layout (and the holidays in
    // force, which every reading of it gives again).
    calculoComoSalvo();
    avisaRegrasEmVigor(aviso);
}

std::string TForm1::regrasEmVigor()
{
    std::string texto;
    const std::optional<TForm8::DiasMudados> dias = Form8(app()).diasSeguem();
    if (dias && !dias->empty()) texto = TForm8::avisoDosDiasMudados(*dias);
    if (const std::string aviso = FormEV(app()).avisoDaLeiEmVigor(); !aviso.empty())
        texto += (texto.empty() ? "" : "\r\n\r\n") + aviso;
    if (const std::string aviso = FormEV(app()).avisoDasListas(); !aviso.empty())
        texto += (texto.empty() ? "" : "\r\n\r\n") + aviso;
    return texto;
}

void TForm1::avisaRegrasEmVigor(const std::string& aviso)
{
    if (!aviso.empty()) plat::ShowMessage(aviso);
}

void TForm1::SpeedButton18Click()
{
    setActiveControl(nullptr);
    gravarJanelasDoMenu();
    if (isalvx == 1) {
        const Resposta r = ask("Deseja salvar o cálculo anterior?");
        if (r == Resposta::desiste) return;
        if (r == Resposta::sim) {
            SpeedButton17Click();
            return;
        }
    }
    const auto chosen = openDialog(openDialogFolder);
    if (!chosen) return;
    abrirCalculo(*chosen);
    core::Ginifilex(dataFile("Topcoes.ini"), "MainMenu", "ultimo", workingFile());
    FormEV(app()).BAnterior.setEnabled(false);
    openDialogFolder = fs::path(*chosen).parent_path().string();
}

void TForm1::SpeedButton4Click()
{
    setActiveControl(nullptr);
    const auto chosen = openDialog(meusdocs);
    if (!chosen) return;
    abrirCalculo(*chosen);
    FormEV(app()).BAnterior.setEnabled(false);
    openDialogFolder = plat::system().documentsFolder();
}

bool TForm1::encerrarCalculo(bool mesmoArquivo)
{
    setActiveControl(nullptr);
    if (windowsHoldWorkingFile && janelaDoCalculoAberta()) FormEV(app()).salvarx();
    const bool perguntar = mesmoArquivo ? windowsHoldWorkingFile : isalvx == 1;
    if (!perguntar) return true;
    switch (ask("Deseja salvar o cálculo anterior?")) {
    case Resposta::sim: return salvarCopia(false);
    case Resposta::nao: return true;
    case Resposta::desiste: break;
    }
    return false;
}

void TForm1::dropFiles(const std::vector<std::string>& files)
{
    // The calculation in hand ends with the first file opened: its typing
    // is written, and the user asked, once, as "Abrir" asks.
    bool encerrado = false;
    for (const std::string& f : files) {
        const std::string name = core::trim(f);
        if (!core::fileExists(name)) continue;
        if (lower(extensionOf(name)) != ".pre") {
            plat::ShowMessage("Não é possível abrir este arquivo.");
            continue;
        }
        if (!encerrado) {
            bool seguir = false;
            app().run([&] { seguir = encerrarCalculo(false); });
            if (!seguir) return;
            encerrado = true;
        }
        // A file that cannot be read is reported; the others are still opened.
        app().run([&] { abrirCalculo(name); });
    }
}

void TForm1::htBeforeNavigate2(const std::string& url, bool& cancel)
{
    // A link to a place in the page shown only moves the view: the page stays.
    if (core::startsWith(url, "#")) {
        cancel = true;
        return;
    }
    std::string target = url;
    if (core::startsWith(target, "file://")) target = target.substr(7);
    // Any other scheme ("mailto:", "https:", ...) is never a page of the
    // report view. Web and mail addresses go to the desktop; the rest is
    // ignored. A single letter before ":" is a drive, not a scheme.
    const std::size_t colon = target.find(':');
    const std::string scheme = lower(target.substr(0, colon == std::string::npos ? 0 : colon));
    const auto letter = [](char c) { return c >= 'a' && c <= 'z'; };
    const bool isScheme = scheme.size() > 1 && letter(scheme[0]) &&
                          std::all_of(scheme.begin(), scheme.end(), [&](char c) {
                              return letter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
                          });
    if (isScheme && url != "about:blank") {
        cancel = true;
        if (scheme == "http" || scheme == "https" || scheme == "mailto") plat::desktop().openUrl(url);
        return;
    }
    // A calculation file is never shown as a page; only an exact ".pre" link
    // opens it.
    if (lower(extensionOf(target)) == ".pre") cancel = true;
    if (extensionOf(target) != ".pre") return;
    // Only the program's own pages may open a calculation by a link.
    const std::string shown = ht.location();
    if (!(sameFolder(fs::path(shown).parent_path().string(), meudir) ||
          sameFolder(fs::path(shown).parent_path().string(), meusdocs)))
        return;
    if (isalvx == 1) {
        const Resposta r = ask("Deseja salvar o cálculo anterior?");
        if (r == Resposta::desiste) return;
        if (r == Resposta::sim) SpeedButton17Click();
    }
    const std::string name = core::trim(target);
    if (!core::fileExists(name) || lower(extensionOf(name)) != ".pre") return;
    abrirCalculo(name);
    DocumentoEmBranco(ht);
}

void TForm1::ubackClick()
{
    const std::string path = core::Linifilex(dataFile("Topcoes.ini"), "MainMenu", "ultimo");
    if (path == "Erro") {
        plat::ShowMessage("Não item incluído.");
        return;
    }
    if (!core::fileExists(path)) {
        plat::ShowMessage("O arquivo não foi localizado.");
        return;
    }
    // abrirCalculo names the working file once the file was read whole.
    FNCalc(app()).abrirmeuitem(path);
    FormEV(app()).BAnterior.setEnabled(false);
}

void TFNCalc::abrirmeuitem(const std::string& item)
{
    if (core::fileExists(item)) Form1(app()).abrirCalculo(item);
}

// ---- Saving

bool TForm1::salvarCopia(bool untilSaved)
{
    setActiveControl(nullptr);
    gravarJanelasDoMenu();
    if (!core::fileExists(workingFile()) || core::trim(FNCalc(app()).Encalc.text()).empty()) {
        plat::ShowMessage("Não existe cálculo para salvar.");
        return false;
    }
    for (;;) {
        plat::FileDialogOptions o;
        o.filter = kFilter;
        o.defaultExt = "pre";
        o.initialDir = saveDialogFolder;
        const auto chosen = plat::fileDialogs().save(o);
        if (!chosen) return false;
        const std::string target = plat::withDefaultExtension(*chosen, "pre");
        if (inBackupFolder(target)) {
            plat::ShowMessage(
                "Não é possivel salvar o arquivo na pasta de Backup, escolha outra pasta para salvar o arquivo.");
            if (untilSaved) continue;
            salvarCopia(true);
            return false;
        }
        try {
            // A folder of the user's choice: the copy under way is noted in the
            // data folder, so that a killed save leaves nothing there for good.
            std::string copia = core::readFileBytes(workingFile());
            core::writeFileAtomic(target, copia, meudir);
            isalvx = 0;
            session().calculoSalvo = std::move(copia);
        } catch (const core::Error&) {
            plat::ShowMessage("Erro ao copiar para " + target);
        }
        return true;
    }
}

void TForm1::SpeedButton17Click() { salvarCopia(true); }

// ---- Reload, clear, fixed backup, close

void TForm1::SpeedButton6Click()
{
    // The test comes first: without a calculation in hand the windows stay
    // as they are, so no blank window can later be written over a working
    // file that holds a calculation.
    if (!carregado()) {
        plat::ShowMessage("Não existe cálculo carregado");
        return;
    }
    gravarJanelasDoMenu();
    TFormEV& before = FormEV(app());
    const std::string dates[4] = {before.dtadmissao.text(), before.dtademissao.text(), before.dtaatual.text(),
                                  before.dtapresc.text()};
    // "Refazer" goes on with the calculation in hand: its windows are made
    // anew from its working file, and what it keeps beyond them (the values
    // typed under another choice, what a choice forced, the grids laid out,
    // the windows' own integers) is kept, so that a choice taken back after
    // a finalisation gives back what it gave back before one. The file's
    // read runs on a record of its own (its boxes fire their clicks), which
    // the calculation's replaces once the windows hold the file.
    const Session::Calculo emCurso = session().calculo;
    // The windows the working file leaves out (a claim unticked, another
    // overtime mode) are kept as they stand and read back after it, so that
    // a claim unticked across a finalisation and ticked again gives back
    // what was typed in it, as it does before one (its section is not
    // written to the file while it is unticked).
    const core::IniFile guardadas = core::IniFile::fromText(before.textoDasJanelas(), false);
    std::string aviso;
    try {
        trocarCalculo([&] {
            apagar();
            TFormEV& ev = FormEV(app());
            ev.dtadmissao.setText(dates[0]);
            ev.dtademissao.setText(dates[1]);
            ev.dtaatual.setText(dates[2]);
            ev.dtapresc.setText(dates[3]);
            ev.BAnterior.setEnabled(false);
            backpNC(&guardadas);
            session().calculo = emCurso;
            // With the calculation's own record: a day the holidays changed
            // since the file was written takes the marks kept for its kind.
            aviso = regrasEmVigor();
        });
    } catch (...) {
        // The calculation in hand came back whole, with what it kept.
        session().calculo = emCurso;
        throw;
    }
    avisaRegrasEmVigor(aviso);
}

void TForm1::backpNC(const core::IniFile* guardadas)
{
    FormEV(app()).BAnterior.setEnabled(false);
    {
        ProgressScope progress(FDemoback(app()));
        if (core::fileExists(workingFile())) {
            FormEV(app()).novox(workingFile(), guardadas);
            comeco = "0";
        }
        windowsHoldWorkingFile = !core::trim(FNCalc(app()).Encalc.text()).empty();
    }
    for (forms::MenuItem* m : {&Iniciar1, &abelas1, &Opes1, &Sobre1, &Atualizar1}) m->setEnabled(false);
    SpeedButton4.setEnabled(false);
}

void TForm1::Aotrabalhista1Click()
{
    // A blank calculation in the same working file: the calculation in hand
    // is lost unless saved elsewhere first, so the user is asked as "Novo"
    // asks. Nothing of it, options included, reaches the blank one.
    const bool held = windowsHoldWorkingFile;
    if (!encerrarCalculo(true)) return;
    trocarCalculo([this] { apagar(); });
    windowsHoldWorkingFile = held;
    // A blank calculation begun, as "Novo" begins one.
    if (held) calculoComoSalvo();
}

void TForm1::BackupAoTrabalhista1Click()
{
    // The backup is read into the same working file, which the next write
    // gives to it: the calculation in hand is asked about first, as the
    // pop-up "Novo" asks.
    const bool held = windowsHoldWorkingFile;
    if (!encerrarCalculo(true)) return;
    ProgressScope progress(FDemoback(app()));
    // Read into fresh windows: nothing of the calculation in hand survives
    // where the file has no section; a file that fails brings it back as it
    // was.
    std::string aviso;
    trocarCalculo([&] {
        apagar();
        const std::string backup = dataFile("pelk.back");
        const bool lido = core::fileExists(backup);
        FormEV(app()).novox(backup);
        // A calculation read from a file, as one opened.
        if (lido) comeco = "0";
        if (lido) aviso = regrasEmVigor();
    });
    windowsHoldWorkingFile = held;
    if (held) calculoComoSalvo();
    avisaRegrasEmVigor(aviso);
}

void TForm1::FormCloseQuery(bool& canClose)
{
    // A calculation window still open holds what was typed since it was
    // last written: it is written now, as its "&Fechar" would, so that the
    // question below covers it and "Não" drops nothing typed.
    if (windowsHoldWorkingFile && janelaDoCalculoAberta()) FormEV(app()).salvarx();
    if (isalvx != 1) return;
    const Resposta r = ask("Deseja primeiro salvar o cálculo realizado?");
    if (r == Resposta::nao) return;
    canClose = false;
    if (r == Resposta::sim) SpeedButton17Click();
}

TFsalvar::TFsalvar(App& app) : Window(app, "Fsalvar", "Deseja salvar o cálculo?")
{
    stayOnTop = true;
    sizeable = false;
    Memo1.setVisible(false);
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
}

void TFsalvar::lembrar()
{
    if (CB1.checked()) core::writeFileAtomic(Form1(app()).dataFile("xsalv.ini"), "sim\r\n");
    close();
}

void TFsalvar::Button1Click()
{
    Form1(app()).SpeedButton17Click();
    lembrar();
}

void TFsalvar::Button2Click() { lembrar(); }

// ---- Report page, menus and the lock

bool TForm1::carregado() const
{
    // One answer for every command: a calculation begun with "Novo" or
    // opened is in hand, in its working file, until another takes its
    // place, however much of it was typed. "Novo" asks about it; "Refazer"
    // takes it up again, the header or a few dates typed as they were.
    return !core::trim(FNCalc(app()).Encalc.text()).empty();
}

void TForm1::SpeedButton3Click()
{
    if (!carregado()) {
        plat::ShowMessage("Não existe cálculo carregado");
        return;
    }
    if (PageControl2.activePage() == &TabSheet6) WBvisualizar(ht);
}

void TForm1::SpeedButton5Click() { mostrarRelatorioDoCalculo("calpelk.html", false); }

void TForm1::SpeedButton9Click() { mostrarRelatorioDoCalculo("calpelkq.html", true); }

void TForm1::mostrarRelatorioDoCalculo(const char* arquivo, bool paginado)
{
    // The report files stay in the data folder from one calculation to the
    // next: only the ones this calculation's finalisation wrote, as it left
    // them, are its report.
    if (!carregado()) {
        plat::ShowMessage("Não existe cálculo carregado");
        return;
    }
    const std::string caminho = dataFile(arquivo);
    const std::optional<Session::Calculo::Relatorio>& r = session().calculo.relatorio;
    bool deste = false;
    if (r && core::fileExists(caminho)) {
        try {
            deste = r->deste(core::readFileBytes(caminho), paginado);
        } catch (const core::Error&) {
            // A file that cannot be read is no report to show.
        }
    }
    if (!deste) {
        plat::ShowMessage("Não existe relatório deste cálculo: finalize o cálculo para gerá-lo.");
        return;
    }
    ht.navigate(caminho);
    Earq.setText(caminho);
}

bool TForm1::gravarFonte()
{
    const std::string recusaDoNome = recusaDoNomeDaFonte(Cnomefont.text());
    const std::string recusaDoTamanho = recusaDoTamanhoDaFonte(Cfont.text());
    if (!recusaDoNome.empty() || !recusaDoTamanho.empty()) {
        // A slip in a box never reaches the report: the box goes back to the
        // font in use and nothing is written.
        if (!recusaDoNome.empty()) Cnomefont.setText(nomeDaFonte_);
        if (!recusaDoTamanho.empty()) Cfont.setText(tamanhoDaFonte_);
        plat::ShowMessage(recusaDoNome.empty() ? recusaDoTamanho : recusaDoNome);
        return false;
    }
    nomeDaFonte_ = core::trim(Cnomefont.text());
    tamanhoDaFonte_ = tamanhoDaFonte(Cfont.text());
    if (Cnomefont.text() != nomeDaFonte_) Cnomefont.setText(nomeDaFonte_);
    if (Cfont.text() != tamanhoDaFonte_) Cfont.setText(tamanhoDaFonte_);
    core::writeFileAtomic(dataFile("font.ini"),
                          core::utf8ToCp1252(core::oneLine(nomeDaFonte_) + "\r\n" + tamanhoDaFonte_ + "\r\n"));
    return true;
}

void TForm1::conferirFonte() const
{
    for (const std::string& recusa : {recusaDoNomeDaFonte(Cnomefont.text()), recusaDoTamanhoDaFonte(Cfont.text())})
        if (!recusa.empty()) throw core::TypedValueError(recusa);
}

void TForm1::fonteEscolhida()
{
    if (!gravarFonte()) return;
    if (!carregado()) {
        plat::ShowMessage("Não existe cálculo carregado");
        return;
    }
    app().runSteps(kMomentoRefazerRelatorio);
}

std::string TForm1::RemoverPalavras(const std::string& Frase, const std::string& Palavra_Remover)
{
    if (Palavra_Remover.empty()) return Frase;
    std::string out;
    std::size_t start = 0;
    for (;;) {
        const auto p = Frase.find(Palavra_Remover, start);
        out += Frase.substr(start, p == std::string::npos ? std::string::npos : p - start);
        if (p == std::string::npos) return out;
        start = p + Palavra_Remover.size();
    }
}

std::string TForm1::RemoveChar(const std::string& Texto)
{
    std::string out;
    for (char c : Texto)
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) out.push_back(c);
    return out;
}

void TForm1::criatudo2(core::Grid& st, int icol, int irow)
{
    st.setColCount(icol);
    st.setRowCount(irow);
}

void TForm1::AbrirarquivonoEditorPadrodoWindows1Click()
{
    const std::string path = core::trim(Earq.text());
    if (path.empty()) {
        plat::ShowMessage("Não há arquivo carregado.");
        return;
    }
    if (!core::fileExists(path)) return;
    std::string text = core::readFileBytes(path);
    for (const char* tag : {"<thead>", "</thead>", "<tbody>", "</tbody>"}) text = RemoverPalavras(text, tag);
    plat::FileDialogOptions o;
    o.filter = "html|*.html";
    o.defaultExt = "html";
    const auto chosen = plat::fileDialogs().save(o);
    if (!chosen) return;
    const std::string target = plat::withDefaultExtension(*chosen, "html");
    core::writeFileAtomic(target, text, meudir);
    session().documentoDoEditor = target;
    app().runSteps(kMomentoAbrirNoEditor);
    app().window("FEditor").show();
}

void TForm1::SpvideosClick()
{
    // A computer without a browser is told so on screen, as a missing help
    // file is.
    const std::string pagina = std::string(kSiteHost) + "/videos/pelk.php";
    if (!plat::desktop().openUrl(pagina))
        plat::ShowMessage("Nenhum navegador deste computador abre a página dos vídeos: não foi possível abrir \"" +
                          pagina + "\".");
}

void TForm1::ExecFile(const std::string& F)
{
    // The shell's results reach the user in Portuguese, naming the file and
    // where it was looked for.
    const fs::path p(F);
    if (!core::fileExists(F)) {
        plat::ShowMessage("O arquivo \"" + p.filename().string() + "\" não foi encontrado na pasta " +
                          p.parent_path().string() + ".");
        return;
    }
    if (!plat::desktop().openDocument(F))
        plat::ShowMessage("Nenhum programa deste computador abre arquivos \"" + p.extension().string() +
                          "\": não foi possível abrir \"" + p.filename().string() + "\".");
}

void TForm1::ExecutePrograma(const std::string& Nome, const std::string& Parametros)
{
    std::vector<std::string> parameters;
    core::sBreakApart(Parametros, " ", parameters);
    parameters.erase(std::remove(parameters.begin(), parameters.end(), std::string()), parameters.end());
    plat::desktop().startProgram(Nome, parameters);
}

void TForm1::gravarJanelasDoMenu()
{
    std::vector<std::string> abertas;
    for (const char* nome : {"Finc", "F_opcoes"})
        if (app().created(nome) && app().window(nome).visible()) abertas.emplace_back(nome);
    if (!abertas.empty()) FormEV(app()).gravarMudancaDoMenu(abertas);
}

bool TForm1::janelaDoCalculoAberta() const
{
    for (const std::string& name : TFormEV::secoesDoArquivo())
        if (app().created(name) && app().window(name).visible()) return true;
    return false;
}

void TForm1::Formlpx()
{
    for (const std::string& name : janelasQueTrancam())
        if (app().created(name) && app().window(name).visible()) return;
    liberabotoes();
}

const std::vector<std::string>& TForm1::janelasQueTrancam()
{
    static const std::vector<std::string> list = {
        "F_CartM",   "F_HEs",     "FormEV",     "Form1_INSS",  "FFim",         "F_ISA",         "F_IIJ",
        "F_III",     "F_IIE",     "FTotDir",    "FVNovas",     "FVNovas1",     "FVNovas2",      "FVNovas3",
        "FVNovas4",  "FVNovas5",  "FVNovas6",   "FVNovas7",    "FVNovas8",     "FVNovas9",      "FVNovas10",
        "FADnoturno", "FHEsemanal", "Form_VResc", "Form_Ferias", "Form_DecTerc", "FVDiv",        "Form_Peric",
        "Form_PerdasSal", "Form_comissoes", "Form_DescInd", "Form_EquipSal", "Form_Insal", "FEditor"};
    return list;
}

}  // namespace calvora
