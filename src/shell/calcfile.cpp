#include "shell/calcfile.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string_view>

#include "core/commatext.h"
#include "core/cp1252.h"
#include "core/errors.h"
#include "core/fileio.h"
#include "core/gridops.h"
#include "core/gridfile.h"
#include "core/numtext.h"
#include "core/text.h"
#include "forms/controls.h"
#include "forms/persistence.h"
#include "platform/dialogs.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/keptstate.h"
#include "shell/mainwindow.h"
#include "shell/smallwindows.h"

namespace calvora {

namespace {

// A file the program accepts is one it can save and open again: every grid
// the file sizes (with or without its column key) stays within the grid
// ceilings, and all of them together within a cell ceiling, so that neither
// reading nor the next save can grow without bound from a few bytes. The
// reason a file breaks them, or "" when it does not.
std::string gridSizeFault(const core::IniFile& ini, const std::vector<forms::Form*>& windows, std::size_t fileBytes)
{
    std::uint64_t cells = 0;
    std::uint64_t lines = 0;
    std::uint64_t bytes = fileBytes;
    for (const forms::Form* w : windows) {
        const std::string& section = w->name();
        if (!ini.sectionExists(section)) continue;
        for (const forms::Component* c : w->components()) {
            if (c->kind() != forms::Kind::StringGrid) continue;
            const auto& g = static_cast<const forms::StringGrid&>(*c);
            const int fileCols = forms::storedSize(ini, section, g.name() + "@c");
            const int fileRows = forms::storedSize(ini, section, g.name());
            const std::uint64_t cols = fileCols > 0 ? fileCols : g.colCount();
            const std::uint64_t rows = fileRows > 0 ? fileRows : g.rowCount();
            if (cols > static_cast<std::uint64_t>(core::kMaxFileCols) ||
                rows > static_cast<std::uint64_t>(core::kMaxFileRows))
                return "a grade " + g.name() + " da seção " + section + " tem tamanho inválido (" +
                       std::to_string(rows) + " linhas, " + std::to_string(cols) + " colunas)";
            cells += rows * cols;
            lines += rows + 2;
            // A saved row: its key, "=", a comma between cells, CR LF.
            bytes += rows * (cols + g.name().size() + 10);
        }
    }
    if (cells > kMaxCalculationCells || bytes > core::kMaxFileBytes ||
        lines > static_cast<std::uint64_t>(core::kMaxIniLines))
        return "as grades somam mais células do que um cálculo pode ter (" + std::to_string(cells) + " células)";
    return "";
}

void checkGridSizes(const core::IniFile& ini, const std::vector<forms::Form*>& windows, const std::string& path,
                    std::size_t fileBytes)
{
    const std::string fault = gridSizeFault(ini, windows, fileBytes);
    if (!fault.empty()) throw core::FileFormatError("O arquivo \"" + path + "\" não pode ser lido: " + fault + ".");
}

// The remuneration items of a calculation opened that the list of items
// no longer holds, named as they were saved.
std::string mensagemDeItensAusentes(const std::vector<std::string>& itens)
{
    std::string nomes;
    for (std::size_t i = 0; i < itens.size(); ++i)
        nomes += (i == 0 ? "" : i + 1 == itens.size() ? " e " : ", ") + ("\"" + itens[i] + "\"");
    if (itens.size() == 1)
        return "O item de remuneração " + nomes +
               ", marcado neste cálculo, não existe mais na lista de itens de remuneração. Para manter seus "
               "valores na Evolução Salarial, insira-o novamente e marque-o antes de avançar.";
    return "Os itens de remuneração " + nomes +
           ", marcados neste cálculo, não existem mais na lista de itens de remuneração. Para manter seus "
           "valores na Evolução Salarial, insira-os novamente e marque-os antes de avançar.";
}

}  // namespace

core::IniFile loadCalculationFile(const std::string& path, const std::vector<forms::Form*>& windows)
{
    std::size_t bytes = 0;
    core::IniFile ini;
    {
        const std::string raw = core::readFileBytes(path);
        bytes = raw.size();
        ini = core::IniFile::fromText(core::decodeTextFile(path, raw), false, path);
    }
    // Grid sizes beyond any real calculation are refused before anything is
    // read into the windows.
    checkGridSizes(ini, windows, path, bytes);
    return ini;
}

// ---- The case window's file operations

namespace {

// The windows of rubric indexes 0 to 9.
const char* const kRubricWindows[] = {"Form_DecTerc",   "Form_Ferias", "Form_VResc", "Form_comissoes",
                                      "Form_DescInd",   "Form_EquipSal", "Form_PerdasSal", "Form_Insal",
                                      "Form_Peric",     "Form_ValeT"};
const char* const kIntervalWindows[] = {"FADnoturno", "F_IIJ", "F_III", "F_IIE", "F_ISA"};  // 25 to 29
const std::pair<int, const char*> kSalaryOptionWindows[] = {{10, "Fopsal"},    {25, "Fopsalan"},
                                                            {26, "Fopsaliij"}, {27, "Fopsaliii"},
                                                            {28, "Fopsaliie"}, {29, "Fopsalisa"}};

}  // namespace

std::vector<std::string> TFormEV::secoesDoArquivo()
{
    std::vector<std::string> out = {"FormEV", "F_opcoes", "Form1_INSS", "F_HEs", "F_CartM", "FTotDir",
                                    "FHEsemanal", "FIRRF", "FFim", "FVNovas", "FVNovas1", "FVDiv", "Ffgts",
                                    "Fopsegdes", "Finc"};
    out.insert(out.end(), std::begin(kRubricWindows), std::end(kRubricWindows));
    out.insert(out.end(), std::begin(kIntervalWindows), std::end(kIntervalWindows));
    for (int k = 2; k <= 10; ++k) {
        out.push_back("FVNovas" + std::to_string(k));
        out.push_back("FopsalNV" + std::to_string(k));
    }
    for (const auto& [rubric, name] : kSalaryOptionWindows) out.push_back(name);
    return out;
}

namespace {

std::string linhaMessage(int step) { return "linha: " + std::to_string(step) + " - FormEV.salvarx"; }

}  // namespace

void TFormEV::cadaComponente(forms::Form& fmx, const std::function<void(const forms::Component&)>& f)
{
    TFDemoback& progress = FDemoback(app());
    progress.PB.setMax(fmx.componentCount() - 1);
    progress.Label1.setCaption("Anexo: " + fmx.caption());
    int index = 0;
    for (forms::Component* c : fmx.components()) {
        progress.step(index++);
        f(*c);
    }
}

void TFormEV::eachKey(forms::Form& fmx, const std::function<void(const std::string&, const std::string&)>& write)
{
    forms::KeyLines keys;
    cadaComponente(fmx, [&](const forms::Component& c) {
        keys.clear();
        componentKeys(c, keys);
        for (const auto& [k, v] : keys) write(k, v);
    });
    if (&fmx == this)
        for (const auto& [k, v] : chavesProprias()) write(k, v);
}

void TFormEV::gravar_edit(forms::Form& fmx)
{
    // The section's text is written straight into the file's text: a
    // calculation of years has thousands of grid rows.
    std::string& buffer = Form1(app()).Rgrava;
    buffer += "[" + fmx.name() + "]\r\n";
    cadaComponente(fmx, [&buffer](const forms::Component& c) { forms::appendKeyLines(c, buffer); });
    if (&fmx == this)
        for (const auto& [k, v] : chavesProprias()) {
            buffer += k;
            buffer += '=';
            buffer += v;
            buffer += "\r\n";
        }
}

std::string TFormEV::textoDoCalculo()
{
    int step = 0;
    return textoDoCalculo(step);
}

namespace {

// Every section the calculation file may hold after the case window's, in
// the file's order, each with whether the calculation uses it: the claims'
// windows while they are ticked, the overtime mode's window while it is the
// mode chosen (asked when its section is reached, so that a reader sees the
// overtime window just read), the finalisation and incidence windows
// always. `passo` counts the steps the "linha: N" message names.
void secoesDoCalculo(const App& app, const forms::CheckListBox& verbas,
                     const std::function<void(const char*, bool usada)>& secao, const std::function<void()>& passo)
{
    auto ticked = [&verbas](int i) { return verbas.checked(i); };
    secao("F_opcoes", true);
    passo();  // 4
    for (int i = 0; i < 10; ++i) {
        secao(kRubricWindows[i], ticked(i));
        passo();  // 5-14
    }
    secao("Form1_INSS", ticked(11));
    passo();  // 15
    secao("F_HEs", ticked(10));
    passo();  // 16
    secao("F_CartM", ticked(10) && marcado(app, "F_HEs", "Rdvucp"));
    passo();  // 17
    secao("FTotDir", ticked(10) && marcado(app, "F_HEs", "Rdqtd"));
    passo();  // 18
    secao("FHEsemanal", ticked(10) && marcado(app, "F_HEs", "Rcart44"));
    passo();  // 19
    secao("FIRRF", ticked(12));
    passo();  // 20
    secao("FFim", true);
    passo();  // 21
    secao("FVNovas", ticked(14));
    passo();  // 22
    secao("FVNovas1", ticked(15));
    passo();  // 23
    for (int k = 2; k <= 10; ++k) {
        secao(("FVNovas" + std::to_string(k)).c_str(), ticked(14 + k));
        secao(("FopsalNV" + std::to_string(k)).c_str(), ticked(14 + k));
        passo();  // 24-32
    }
    secao("FVDiv", ticked(13));
    passo();  // 33
    for (int i = 0; i < 5; ++i) {
        secao(kIntervalWindows[i], ticked(25 + i));
        passo();  // 34-38
    }
    secao("Ffgts", true);
    secao("Fopsegdes", true);
    secao("Finc", true);
    for (const auto& [rubric, name] : kSalaryOptionWindows) secao(name, ticked(rubric));
    passo();  // 39
}

}  // namespace

std::string TFormEV::textoDoCalculo(int& step)
{
    TForm1& main = Form1(app());
    auto done = [&] { ++step; };
    // The section of a window the calculation uses; and of one it no
    // longer uses (a claim unticked, another mode chosen) that the user
    // typed or chose something in, so that the claim ticked again gives it
    // back, also after "Refazer" and "Abrir" (ruling 15). A claim merely
    // ticked and unticked leaves the file as it was; a reader that knows
    // only the sections in use reads it as before.
    const std::set<std::string>& digitadas = session().calculo.janelasDigitadas;
    main.Rgrava.clear();
    done();  // 1
    done();  // 2
    main.Rgrava += "[Inicio]\r\nVersao=" + std::string(kVersion) + "\r\n";
    done();  // 3
    gravar_edit(*this);
    std::set<std::string> gravadas = {name()};
    secoesDoCalculo(
        app(), Chverbas,
        [&](const char* name, bool usada) {
            if (!usada && !digitadas.count(name)) return;
            gravar_edit(app().window(name));
            gravadas.insert(name);
        },
        done);
    // What the calculation keeps beyond its windows, after them.
    const forms::KeyLines guardadas = chavesGuardadas(app(), gravadas);
    if (!guardadas.empty()) {
        std::string& buffer = main.Rgrava;
        buffer += "[" + std::string(kSecaoGuardada) + "]\r\n";
        for (const auto& [k, v] : guardadas) {
            buffer += k;
            buffer += '=';
            buffer += v;
            buffer += "\r\n";
        }
    }
    return std::move(main.Rgrava);
}

std::set<std::string> TFormEV::secoesGravadas() const
{
    const std::set<std::string>& digitadas = session().calculo.janelasDigitadas;
    std::set<std::string> out = {name()};
    secoesDoCalculo(
        app(), Chverbas,
        [&](const char* name, bool usada) {
            if (usada || digitadas.count(name)) out.insert(name);
        },
        [] {});
    return out;
}

std::vector<TFormEV::ListaForaDosItens> TFormEV::listasForaDosItens() const
{
    std::set<std::string> emUso = {name()};
    secoesDoCalculo(
        app(), Chverbas, [&emUso](const char* nome, bool usada) { if (usada) emUso.insert(nome); }, [] {});
    std::vector<ListaForaDosItens> out;
    for (const std::string& nome : secoesDoArquivo()) {
        if (!emUso.count(nome)) continue;
        const forms::Form& janela = app().window(nome);
        for (const forms::Component* c : janela.components())
            if (const auto* lista = dynamic_cast<const forms::ComboBox*>(c);
                lista && forms::reachable(*lista) && !lista->refusal().empty())
                out.push_back({&janela, lista});
    }
    return out;
}

std::string TFormEV::avisoDasListas() const
{
    // Windows of one caption (the user-defined items' salary options) that
    // hold the same text are named once.
    std::vector<std::string> linhas;
    for (const auto& [janela, lista] : listasForaDosItens()) {
        std::string linha = "A lista \"" + lista->listName() + "\" da janela \"" + janela->caption() +
                            "\" tem no arquivo o texto '" + lista->text() +
                            "', que não é um dos seus itens: escolha um deles antes de finalizar o cálculo.";
        if (std::find(linhas.begin(), linhas.end(), linha) == linhas.end()) linhas.push_back(std::move(linha));
    }
    std::string aviso;
    for (const std::string& linha : linhas) aviso += (aviso.empty() ? "" : "\r\n") + linha;
    return aviso;
}

void TFormEV::salvarx()
{
    TForm1& main = Form1(app());
    // Blank windows that belong to no file are never written over one.
    if (!main.windowsHoldWorkingFile) return;
    int step = 0;
    try {
        const std::string bytes = core::utf8ToCp1252(textoDoCalculo(step));
        // What is written must open again: a file above the reader's ceiling
        // is not written, and the previous working file stays whole.
        if (bytes.size() > core::kMaxFileBytes ||
            std::count(bytes.begin(), bytes.end(), '\n') > core::kMaxIniLines)
            throw core::FileFormatError("O cálculo ficou grande demais para ser gravado (" +
                                        core::byteSizeText(bytes.size()) +
                                        "); o arquivo de trabalho não foi alterado.");
        // A working file that holds these bytes already stays as it is: a
        // finalisation run again writes what changed. Only a change since
        // the calculation was saved, begun or opened counts as one (also
        // when its write then fails): a calculation left as it was, or
        // brought back to it, is not asked about.
        const bool mudaArquivo = !core::fileHolds(main.workingFile(), bytes);
        if (const std::optional<std::string>& salvo = session().calculoSalvo)
            main.isalvx = bytes != *salvo ? 1 : 0;
        else if (mudaArquivo)
            main.isalvx = 1;
        if (mudaArquivo) core::writeFileAtomic(main.workingFile(), bytes);
    } catch (const core::FileFormatError& e) {
        main.isalvx = 1;
        plat::ShowMessage(e.what());
    } catch (...) {
        main.isalvx = 1;
        plat::ShowMessage(linhaMessage(step));
    }
}

bool TFormEV::arquivoEmDia(const std::vector<std::string>& secoes) const
{
    const std::string path = Form1(app()).workingFile();
    if (!core::fileExists(path)) return false;
    const std::string raw = core::readFileBytes(path);
    const core::IniFile ini = core::IniFile::fromText(core::decodeTextFile(path, raw), false, path);
    forms::KeyLines keys;
    for (const std::string& secao : secoes) {
        if (!ini.sectionExists(secao)) return false;
        for (const forms::Component* c : app().window(secao).components()) {
            keys.clear();
            componentKeys(*c, keys);
            std::string lido;
            for (const auto& [k, v] : keys)
                if (!ini.read(secao, k, lido) || lido != core::trim(core::oneLine(v))) return false;
        }
    }
    return true;
}

void TFormEV::gravarMudancaDoMenu(const std::vector<std::string>& secoes)
{
    if (!Form1(app()).windowsHoldWorkingFile) return;
    bool emDia = false;
    try {
        emDia = arquivoEmDia(secoes);
    } catch (const core::Error&) {
        // A working file that cannot be read is written again whole.
    }
    if (!emDia) salvarx();
}

void TFormEV::gravar_editx(forms::Form& fmx)
{
    // The window's section is written whole: row keys of a longer grid
    // written earlier do not stay behind in the working file.
    forms::KeyLines keys;
    eachKey(fmx, [&keys](const std::string& k, const std::string& v) { keys.emplace_back(k, v); });
    writer_->replaceSection(fmx.name(), keys);
    // What the calculation keeps beyond its windows goes with every write,
    // so that the working file never holds a window without it.
    const forms::KeyLines guardadas = chavesGuardadas(app(), secoesGravadas());
    if (guardadas.empty())
        writer_->eraseSection(kSecaoGuardada);
    else
        writer_->replaceSection(kSecaoGuardada, guardadas);
}

void TFormEV::salp(forms::Form& F)
{
    if (!Form1(app()).windowsHoldWorkingFile) return;
    // The working file changes as it does under a whole write: in the mode
    // "Salvar backup durante o cálculo" this is the only writer a calculation
    // may ever see, and a calculation kept only in the backup folder is
    // asked about before it is closed or another is opened, once a write
    // changed it.
    TFDemoback& progress = FDemoback(app());
    int step = 0;
    try {
        progress.setCaption("Gravando...");
        step = 1;
        step = 2;
        progress.show();
        const std::string path = Form1(app()).workingFile();
        core::IniFile writer = core::IniFile::load(path, false);
        const std::string antes = writer.text();
        writer_ = &writer;
        step = 3;
        gravar_editx(F);
        step = 4;
        if (writer.text() != antes) Form1(app()).isalvx = 1;
        writer_ = nullptr;
        writer.save(path);
        step = 5;
    } catch (...) {
        writer_ = nullptr;
        Form1(app()).isalvx = 1;
        plat::ShowMessage(linhaMessage(step));
    }
    progress.close();
}

void TFormEV::salpx()
{
    int step = 0;
    try {
        FDemoback(app()).setCaption("Gravando...");
        step = 1;
        step = 2;
        REap.clear();
        step = 3;
        // The header replaces the whole file in one write, so a failure
        // leaves the previous working file whole.
        const std::string path = Form1(app()).workingFile();
        step = 4;
        core::IniFile writer;
        step = 5;
        writer.writeString("Inicio", "Versao", kVersion);
        step = 6;
        step = 7;
        writer.save(path);
        step = 8;
    } catch (...) {
        plat::ShowMessage(linhaMessage(step));
    }
}

void TFormEV::abrir_edit(forms::Form& fmx)
{
    TFDemoback& progress = FDemoback(app());
    progress.PB.setMax(fmx.componentCount() - 1);
    progress.Label1.setCaption("Anexo: " + fmx.caption());
    fmx.readSection(*reader_, [&progress](int i) { progress.step(i); }, staging_);
}

void TFormEV::novox(const std::string& s, const core::IniFile* guardadas)
{
    if (!core::fileExists(s)) {
        novoxLoaded(nullptr);
        return;
    }
    const core::IniFile ini = loadCalculationFile(s, app().windows());
    novoxLoaded(&ini, guardadas);
}

std::string TFormEV::textoDasJanelas()
{
    std::set<std::string> emUso = {name()};
    secoesDoCalculo(
        app(), Chverbas, [&emUso](const char* nome, bool usada) { if (usada) emUso.insert(nome); }, [] {});
    std::string& buffer = Form1(app()).Rgrava;
    buffer.clear();
    for (const std::string& nome : secoesDoArquivo())
        if (!emUso.count(nome)) gravar_edit(app().window(nome));
    return std::move(buffer);
}

void TFormEV::novoxLoaded(const core::IniFile* file, const core::IniFile* guardadas)
{
    std::vector<std::string> itensAusentes;
    {
        if (file) {
            const core::IniFile& ini = *file;
            // The grids are read into working copies and change together
            // once the whole file was read.
            core::GridStaging staging;
            reader_ = &ini;
            staging_ = &staging;
            struct Reset {
                TFormEV& ev;
                ~Reset()
                {
                    ev.reader_ = nullptr;
                    ev.staging_ = nullptr;
                }
            } reset{*this};
            std::string version = ini.readString("Inicio", "Versao", "");
            if (version.empty() && !ini.readString("FormEV", "dtadmissao", "").empty()) version = "Vers 2.1";
            if (version == "Vers 2.2") {
                abrir_edit(app().window("F_opcoes"));
                version = "Vers 2.1";
            }
            if (version == "Vers 2.0" || version == "Vers 2.1") {
                std::set<std::string> lidas;
                abrir_edit(*this);
                itensAusentes = C1.missingOnRead();
                // A section the calculation uses is read as always; one the
                // file keeps for a claim unticked or a mode not chosen holds
                // what was typed there (textoDoCalculo), read too so that
                // the claim or the mode chosen again finds it. The options
                // window of the menus was read before the case window, from
                // a file that holds it.
                secoesDoCalculo(
                    app(), Chverbas,
                    [&](const char* name, bool usada) {
                        if (std::string_view(name) == "F_opcoes") return;
                        if (!usada && !ini.sectionExists(name)) return;
                        abrir_edit(app().window(name));
                        lidas.insert(name);
                        session().calculo.janelasDigitadas.insert(name);
                    },
                    [] {});
                // A window the file leaves out (a claim unticked with nothing
                // typed in it, another overtime mode) takes what it held from
                // the sections kept for it by "Refazer", so that ticking the
                // claim again gives back what it showed, as it does before a
                // finalisation.
                if (guardadas) {
                    reader_ = guardadas;
                    for (const std::string& name : secoesDoArquivo())
                        if (!lidas.count(name) && guardadas->sectionExists(name))
                            abrir_edit(app().window(name));
                    reader_ = &ini;
                }
            }
            staging.commit();
            // The user-defined items carry the names this calculation gave
            // them: the list of claimed items shows them from the start.
            nomearItens();
            // The boxes and radios read fired their clicks, which forced
            // what the file then set anyway: nothing the user had before a
            // choice. What the calculation's own choices forced, and what
            // it keeps beyond its windows, the file holds.
            leGuardados(app(), ini);
        }
    }
    app().runSteps(kMomentoCalculoLido);
    // The read lays out grids from the file's own (the FGTS months follow
    // the salary history): what the windows now hold is what the next save
    // writes, and it must open again, so it is held to the same ceilings.
    if (file) {
        const std::string text = textoDoCalculo();
        const std::size_t bytes = core::utf8ToCp1252(text).size();
        std::string fault = gridSizeFault(core::IniFile::fromText(text, false), app().windows(), bytes);
        if (fault.empty() && (bytes > core::kMaxFileBytes ||
                              std::count(text.begin(), text.end(), '\n') > core::kMaxIniLines))
            fault = "o cálculo ficaria grande demais para ser gravado (" + core::byteSizeText(bytes) + ")";
        if (!fault.empty()) throw core::FileFormatError(fault + ".");
    }
    PageControl1.setActivePageIndex(0);
    show();
    // A remuneration item this calculation ticked that the user's list no
    // longer holds: walking the dates would drop its column of the salary
    // history, so the user hears of it before that.
    if (!itensAusentes.empty()) plat::ShowMessage(mensagemDeItensAusentes(itensAusentes));
}

}  // namespace calvora
