/*
 * Keeps window factories by name, creates the windows in a fixed order and wires the registered
 * click commands and typing hooks into each window it makes. Each window lives in a slot of
 * windows_ found through index_; recreating a name reuses its slot, so destruction order stays the
 * order of first creation. Every command runs through run(), which counts nesting so that a window
 * destroyed mid-command is freed only when the outermost one ends, and hands failures to
 * handleException. Factories, clicks and required lists must be registered before createAll, which
 * refuses to start while any listed name has no factory.
 */
#include "shell/app.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "core/fileio.h"
#include "core/errors.h"
#include "forms/typedcheck.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "shell/window.h"

namespace calvora {

// createAll builds the windows in this order; the destructor frees them from the last slot back,
// which is the reverse of this order for windows made by createAll.
const std::vector<std::string>& App::creationOrder()
{
    static const std::vector<std::string> order = {
        "Form1",      "Ftd",          "INSS",          "Form6",        "FRM_Splash",     "FormEV",
        "Form12",     "F_OPAPrev",    "FVNovas",       "Form_comissoes", "Form_Ferias",  "Form_DecTerc",
        "Form_EquipSal", "Form_DescInd", "Form_PerdasSal", "Form_Peric", "Form_Insal",     "Form_ValeT",
        "Form_VResc", "Form1_INSS",   "FFim",          "F_ISA",        "F_CartM",        "F_preenSem",
        "FTotDir",    "F_PreenDir",   "Finc",          "F_opcoes",     "FIRRF",          "FVDiv",
        "FNVerba",    "FVNovas1",     "FVNovas3",      "FVNovas4",     "FVNovas5",       "FVNovas6",
        "FVNovas7",   "FVNovas8",     "FVNovas9",      "FVNovas10",    "Form8",          "FDemoback",
        "Fcab",       "FManual",      "FADnoturno",    "Fperc",        "FCRGHaveres",    "F_HEs",
        "FHEsemanal", "F_preen",      "Ffgts",         "F_IIJ",        "F_III",          "F_IIE",
        "FReflexHE",  "Fdsrtrab",     "Fdeflacao",     "Fjuros",       "FVNovas2",       "Fopsal",
        "Fopsalan",   "Fopsaliie",    "Fopsaliii",     "Fopsaliij",    "Fopsalisa",      "Fremuneracao",
        "Fsalvar",    "Fturnos",      "Ftitulos2",     "Ftitulos",     "Fmeuresumo",     "FEditor",
        "Ftemp",      "Faviso",       "Fmensagem",     "FopsalNV2",    "FopsalNV3",      "FopsalNV4",
        "FopsalNV5",  "FopsalNV6",    "FopsalNV7",     "FopsalNV8",    "FopsalNV9",      "FopsalNV10",
        "FNCalc",     "Fopsegdes",    "Fatualizacao",  "F_IIIpree",    "Frepetir",       "Fadmdem",
        "Fpreencp",   "Fcontagem",    "Fajuda",
    };
    return order;
}

// recreateCalculationWindows closes and remakes these first, in this order, then every other
// window of the creation order that is not kept.
const std::vector<std::string>& App::calculationWindows()
{
    static const std::vector<std::string> list = {
        "FormEV",    "Form_DecTerc", "Form_Ferias", "Form_VResc", "Form_comissoes", "Form_DescInd",
        "Form_EquipSal", "Form_PerdasSal", "Form_Insal", "Form_Peric", "Form_ValeT", "Form1_INSS",
        "F_CartM",   "FTotDir",   "FIRRF",     "FFim",      "FVNovas",   "FVNovas1",  "FVNovas2",
        "FopsalNV2", "FVNovas3",  "FopsalNV3", "FVNovas4",  "FopsalNV4", "FVNovas5",  "FopsalNV5",
        "FVNovas6",  "FopsalNV6", "FVNovas7",  "FopsalNV7", "FVNovas8",  "FopsalNV8", "FVNovas9",
        "FopsalNV9", "FVNovas10", "FopsalNV10", "FVDiv",    "F_IIJ",     "F_III",     "F_IIE",
        "F_ISA",     "FHEsemanal", "FADnoturno", "Ffgts",   "Fopsalisa", "Fopsal",    "Fopsalan",
        "Fopsaliie", "Fopsaliii", "Fopsaliij", "Fopsegdes",
    };
    return list;
}

// Only each entry's name is read in this file: it exempts the window from
// recreateCalculationWindows and is checked as registered.
const std::vector<App::JanelaMantida>& App::windowsKeptAcrossCalculations()
{
    static const std::vector<JanelaMantida> list = {
        {"Form1", "the main window: the program's folders, the calculation in hand and its commands"},
        {"Ftd", "the shared helpers: its components are the scratch of one routine at a time"},
        {"INSS", "a window without components"},
        {"Form6", "a window without components"},
        {"FRM_Splash", "the start-up window"},
        {"Form12", "the legal tables of the data folder; each new calculation lays its own tables over them"},
        {"F_OPAPrev", "the severance parcels saved for every calculation (\"opresc.dat\"), read again by each"},
        {"Finc", "made anew it would ask again to save a missing table, a step of the start; its table is the "
                 "calculation's, read whole from the table saved for every calculation (\"opcoes.dat\") by each "
                 "new one, its scratch copy emptied"},
        {"Form8", "the holidays saved with \"Gravar\" (\"feriados.tab\"), read again by each calculation"},
        {"FDemoback", "the progress window"},
        {"Fperc", "the letterhead for every calculation (\"personal.txt\"); what is typed and not saved lasts "
                  "until the program ends"},
        {"FCRGHaveres", "the order of the summary's final items for every calculation (\"haveres.ini\"); what is "
                        "set and not saved lasts until the program ends"},
        {"Fsalvar", "whether a finalisation asks to save, saved for every calculation (\"xsalv.ini\")"},
        {"Ftitulos", "the user's titles for every calculation (\"titulos.tab\"); what is typed and not saved "
                     "lasts until the program ends"},
        {"FEditor", "the HTML editor: it edits a copy of a report, which outlives the calculation"},
        {"Fatualizacao", "the updates of the tables and the program"},
        {"FNCalc", "the name of the working file, which the calculation lifecycle itself replaces"},
        {"Fajuda", "the help"},
    };
    return list;
}

App::App(forms::Host* host) : host_(host) {}

// A slot left empty by destroyWindow is skipped; FormDestroy runs before the host is told.
App::~App()
{
    // Windows go in the reverse order of their creation.
    while (!windows_.empty()) {
        if (windows_.back()) {
            windows_.back()->FormDestroy();
            if (host_) host_->formDestroyed(*windows_.back());
        }
        windows_.pop_back();
    }
}

void App::registerWindow(std::string name, WindowFactory factory)
{
    // A second registration under a name replaces the first factory; a window already made keeps
    // its object until it is recreated.
    factories_.insert_or_assign(std::move(name), std::move(factory));
}

void App::registerPlainWindow(std::string name, std::string caption)
{
    // The name is copied before being moved into registerWindow, so the lambda holds a valid
    // string.
    const std::string n = name;
    registerWindow(std::move(name), [n, caption](App& app) { return std::make_unique<Window>(app, n, caption); });
}

bool App::registered(std::string_view name) const { return factories_.find(name) != factories_.end(); }

void App::onClick(std::string window, std::string component, std::function<void(App&)> command)
{
    // Several commands may be kept for one window; they are attached only in createWindow, so one
    // registered after a window exists takes effect at its next creation.
    clicks_.emplace(std::move(window), Click{std::move(component), std::move(command)});
}

void App::addStep(std::string moment, std::function<void(App&)> step)
{
    // Steps run in registration order among those of the same moment.
    steps_.emplace_back(std::move(moment), std::move(step));
}

// The size is read again on each pass, so a matching step appended during the loop also runs, and
// reallocation cannot invalidate an index.
void App::runSteps(std::string_view moment)
{
    // Indexes, not iterators: a step may register nothing, but stays safe
    // if it does.
    for (std::size_t i = 0; i < steps_.size(); ++i)
        if (steps_[i].first == moment) steps_[i].second(*this);
}

void App::requireWindows(std::string label, std::vector<std::string> names)
{
    // Checked by unknownWindows, so a list must be added before createAll to be checked at
    // start-up.
    required_.emplace_back(std::move(label), std::move(names));
}

// Each unregistered name is reported as "label: name", e.g. "creation order: Fxyz".
std::vector<std::string> App::unknownWindows() const
{
    std::vector<std::string> out;
    auto check = [&](const std::string& label, const std::vector<std::string>& names) {
        for (const std::string& n : names)
            if (!registered(n)) out.push_back(label + ": " + n);
    };
    check("creation order", creationOrder());
    check("calculation windows", calculationWindows());
    for (const JanelaMantida& k : windowsKeptAcrossCalculations()) check("windows kept across calculations", {k.nome});
    for (const auto& [label, names] : required_) check(label, names);
    return out;
}

// The first creation of a name appends a new slot and indexes it; later ones reuse that slot, so a
// recreated window keeps its place.
void App::createWindow(const std::string& name)
{
    const auto it = index_.find(name);
    std::size_t slot;
    if (it == index_.end()) {
        slot = windows_.size();
        windows_.emplace_back();
        index_.emplace(name, slot);
    } else {
        slot = it->second;
    }
    const auto factory = factories_.find(name);
    // The slot already exists here, so an unregistered name leaves it empty and created() reports
    // false for it.
    if (factory == factories_.end()) throw std::logic_error("no window registered as " + name);
    windows_[slot] = factory->second(*this);
    forms::Form& w = *windows_[slot];
    const auto [from, to] = clicks_.equal_range(name);
    for (auto it = from; it != to; ++it) {
        forms::Component* c = w.findComponent(it->second.component);
        if (!c) throw std::logic_error("no component " + it->second.component + " in " + name);
        // After the window's own handler, when it has one.
        c->OnClick = [this, proprio = c->OnClick, command = it->second.command] {
            if (proprio) proprio();
            command(*this);
        };
    }
    // Marks the window as typed into for the current calculation.
    w.OnUserInput = [this, name] { session_.calculo.janelasDigitadas.insert(name); };
    // Forwards a typed cell to the record of typed values kept under "window.grid" (e.g.
    // "FVNovas2.ST1"), only when such a record exists.
    w.OnCellTyped = [this, name](const core::Grid& g, const std::string& grade, int col, int row) {
        const auto kept = session_.calculo.digitados.find(name + "." + grade);
        if (kept != session_.calculo.digitados.end()) kept->second.digitada(g, col, row);
    };
    // Runs last, so whatever FormCreate sets off already goes through the hooks above.
    w.FormCreate();
}

void App::createAll()
{
    // A list naming a window nobody registered is a fault of the program,
    // found here at start-up rather than when the user reaches it.
    const std::vector<std::string> unknown = unknownWindows();
    if (!unknown.empty()) {
        std::string names;
        for (const std::string& n : unknown) names += (names.empty() ? "" : ", ") + n;
        throw std::logic_error("windows not registered: " + names);
    }
    for (const std::string& name : creationOrder()) createWindow(name);
}

bool App::created(std::string_view name) const
{
    const auto it = index_.find(name);
    // True only for an indexed slot that currently holds a window.
    return it != index_.end() && windows_[it->second];
}

forms::Form& App::window(std::string_view name) const
{
    const auto it = index_.find(name);
    if (it == index_.end() || !windows_[it->second])
        throw std::logic_error("window not created: " + std::string(name));
    return *windows_[it->second];
}

// Slot order, skipping destroyed windows.
std::vector<forms::Form*> App::windows() const
{
    std::vector<forms::Form*> out;
    for (const auto& w : windows_)
        if (w) out.push_back(w.get());
    return out;
}

void App::destroyWindow(const std::string& name)
{
    const auto it = index_.find(name);
    // An unknown name or a slot already empty is left as it is.
    if (it == index_.end() || !windows_[it->second]) return;
    std::unique_ptr<forms::Form>& w = windows_[it->second];
    w->hide();
    w->FormDestroy();
    if (host_) host_->formDestroyed(*w);
    // A handler of this very window may still be running: free it when the
    // outermost command ends.
    if (runDepth_ > 0)
        graveyard_.push_back(std::move(w));
    else
        w.reset();
}

void App::recreateWindow(std::string_view name)
{
    const std::string n(name);
    // The new window goes back into the slot just emptied.
    destroyWindow(n);
    createWindow(n);
}

void App::recreateCalculationWindows()
{
    // Each name appears once: the calculation windows, then each window of the creation order that
    // is neither kept nor already listed.
    std::vector<std::string> names = calculationWindows();
    for (const std::string& name : creationOrder()) {
        const auto& kept = windowsKeptAcrossCalculations();
        const bool keep = std::any_of(kept.begin(), kept.end(), [&](const JanelaMantida& k) { return name == k.nome; });
        if (!keep && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    // Every window of the batch is closed before any is destroyed or remade.
    for (const std::string& name : names)
        if (created(name)) window(name).close();
    for (const std::string& name : names) recreateWindow(name);
}

void App::run(const std::function<void()>& command)
{
    // Every command shows the hourglass while it runs, however long it
    // takes: none can then run long without a sign ("Refazer", "Abrir", a
    // step of the wizard). Once the outermost command is over, the cursor
    // is the user's again.
    const plat::BusyCursor ampulheta(runDepth_ == 0 ? plat::Cursor::Default : plat::cursor());
    ++runDepth_;
    try {
        command();
    } catch (...) {
        // The exception is kept so that, whatever the cell-focusing step does, this same exception
        // reaches handleException.
        const std::exception_ptr e = std::current_exception();
        // A refusal of a grid's cell, raised by a page's check or deep in a
        // step, leaves that cell with the keys, so that what is typed once
        // its message is closed goes there.
        try {
            std::rethrow_exception(e);
        } catch (const core::Error& recusa) {
            try {
                // A failure while moving the keys to the refused cell is swallowed so that it
                // cannot replace the original error.
                forms::focusRefusedCell(recusa, windows());
            } catch (...) {
            }
        } catch (...) {
        }
        handleException(e);
    }
    // Only when the outermost command ends are windows destroyed during it freed.
    if (--runDepth_ == 0) graveyard_.clear();
}

void App::readOptional(const std::string& path, const std::function<void()>& load)
{
    // A file that is absent is skipped without any message.
    if (!core::fileExists(path)) return;
    try {
        load();
    } catch (...) {
        // Once per file and date: a damaged file does not stop every
        // command that reads the settings again, nor repeat its message.
        std::error_code ec;
        // A rewritten file has a new time, so a fresh fault in it is reported again; if the time
        // cannot be read, ec holds the error and no exception is thrown.
        const auto when = std::filesystem::last_write_time(path, ec).time_since_epoch().count();
        if (reported_.insert(path + "|" + std::to_string(when)).second) handleException(std::current_exception());
    }
}

void App::handleException(std::exception_ptr e)
{
    // Once a handler is installed it receives every exception; otherwise SilentAbort is dropped, a
    // std::exception shows its text and anything else a generic message.
    if (errorHandler_) {
        errorHandler_(e);
        return;
    }
    // Before the update window installs the program's handler.
    try {
        std::rethrow_exception(e);
    } catch (const core::SilentAbort&) {
    } catch (const std::exception& ex) {
        plat::ShowMessage(ex.what());
    } catch (...) {
        plat::ShowMessage("Erro desconhecido.");
    }
}

}  // namespace calvora
