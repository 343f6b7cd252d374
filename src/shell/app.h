#pragma once
// The application object: creates every window once, in the start-up order,
// main window first; re-creates the calculation windows for each new or
// opened calculation; and lets windows reach each other by name. Never keep
// a pointer to a window that can be re-created: ask the application again.
//
// The shell knows no window of the subsystems above it. Each subsystem
// registers, in one function of its own, the factories of its windows, the
// commands of the main window's items it answers, and the steps it adds to
// the shell's moments (a new calculation, the main window's show step ...).
// One list above every subsystem calls those functions in order.
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "forms/form.h"
#include "shell/session.h"

namespace calvora {

class App;

// The moments of the shell that the other subsystems add steps to.
// The main window's show step, after the unemployment-insurance table: the
// user summaries and titles.
inline constexpr const char* kMomentoMostrarPrincipal = "Form1.FormShow";
// A new or opened calculation, before its windows are made anew: the
// incidence options, the severance parcels, the incidence table.
inline constexpr const char* kMomentoAntesDeRecriar = "Form1.apagar.antes";
// The same, once the new case window is shown: the user summaries and the
// per-calculation summary layouts.
inline constexpr const char* kMomentoDepoisDeMostrar = "Form1.apagar.depois";
// A calculation file was read into the windows (or found missing).
inline constexpr const char* kMomentoCalculoLido = "FormEV.novox";
// The report font changed: the report files of the last finalisation written
// again in it, and shown.
inline constexpr const char* kMomentoRefazerRelatorio = "FFim.fimpr";
// Every day grid laid out (column 0 a day, column 1 its weekday) shows the
// holidays in force as a layout made now would (TForm8::segueOCalendario),
// with what a day's kind gives it: when the holidays change in
// "Feriados", and when a calculation is read from its file.
inline constexpr const char* kMomentoDiasSeguemFeriados = "Form8.dias";
// The holidays changed in "Feriados" (a switch or another date), after the
// day grids followed them: a count already made from the calendar is made
// again.
inline constexpr const char* kMomentoFeriadosMudaram = "Form8.feriados";
// The case window filled the editing copy of the calculation's titles
// ("Configurar títulos para esse cálculo"): the copy records what it read.
inline constexpr const char* kMomentoTitulosCopiados = "FormEV.Button9Click";
// The main window saved a copy of the report for the HTML editor
// (Session::documentoDoEditor): the editor opens it, before it is shown.
inline constexpr const char* kMomentoAbrirNoEditor = "FEditor.WB.Navigate";

using WindowFactory = std::function<std::unique_ptr<forms::Form>(App&)>;

// The factory of a window class whose constructor takes the application.
template <class T>
WindowFactory factory()
{
    return [](App& app) { return std::make_unique<T>(app); };
}

class App {
public:
    explicit App(forms::Host* host = nullptr);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The 93 windows in the order the program creates them.
    static const std::vector<std::string>& creationOrder();
    // The 51 windows of a calculation's file and chain, made anew for every
    // new or opened calculation.
    static const std::vector<std::string>& calculationWindows();
    // The windows that live from one calculation to the next, each with its
    // reason: the program itself, and what the user saved for every
    // calculation (read again by each new one). Every other window is made
    // anew with each new or opened calculation, so nothing of one
    // calculation reaches the next through a window nobody thought of.
    struct JanelaMantida {
        const char* nome;
        const char* razao;
    };
    static const std::vector<JanelaMantida>& windowsKeptAcrossCalculations();

    // ---- Registration, before createAll.

    // The window of that name is made by factory.
    void registerWindow(std::string name, WindowFactory factory);
    // A window whose behaviour comes with a later part of the program: a
    // window of that name with no components of its own.
    void registerPlainWindow(std::string name, std::string caption = {});
    bool registered(std::string_view name) const;
    // Each time window `window` is made, component `component` of it gets
    // `command` as its click handler (the main window's menu items and
    // buttons that open another subsystem's window), run after the handler
    // the window gave it, if any (a choice another subsystem follows).
    void onClick(std::string window, std::string component, std::function<void(App&)> command);
    // A step added to a moment of the shell, run in registration order.
    void addStep(std::string moment, std::function<void(App&)> step);
    // Runs the steps of a moment (none registered: nothing happens).
    void runSteps(std::string_view moment);
    // A list of window names the program relies on (the save order, the
    // wizard chain ...): createAll refuses to start when one names no
    // registered window.
    void requireWindows(std::string label, std::vector<std::string> names);
    // The names of every required list that no window answers, as
    // "label: name"; empty when all are registered.
    std::vector<std::string> unknownWindows() const;

    // ---- Windows.

    // Creates every window, in order, each running its creation step.
    void createAll();
    bool created(std::string_view name) const;
    forms::Form& window(std::string_view name) const;
    template <class T>
    T& get(std::string_view name) const
    {
        return dynamic_cast<T&>(window(name));
    }
    std::vector<forms::Form*> windows() const;

    // Closes every window but those kept across calculations, then
    // destroys and re-creates each: the calculation windows in their list's
    // order, then the others in creation order. Safe to call from a handler
    // of one of those windows: the old objects are freed only when the
    // outermost command ends.
    void recreateCalculationWindows();
    void recreateWindow(std::string_view name);

    // Runs a command as the event loop would: any error reaches the
    // application-wide handler and the program goes on.
    void run(const std::function<void()>& command);
    void handleException(std::exception_ptr e);
    void setErrorHandler(std::function<void(std::exception_ptr)> h) { errorHandler_ = std::move(h); }

    forms::Host* host() const { return host_; }
    std::vector<std::string> arguments;

    // The folders and the state of the calculation in hand; the main window
    // fills them, every window reads them.
    Session& session() { return session_; }
    const Session& session() const { return session_; }

    // Reads an optional settings file: a missing file is skipped; one that
    // cannot be read is reported once (until it changes) and the program
    // goes on without it.
    void readOptional(const std::string& path, const std::function<void()>& load);

private:
    void createWindow(const std::string& name);
    void destroyWindow(const std::string& name);

    struct Click {
        std::string component;
        std::function<void(App&)> command;
    };

    forms::Host* host_;
    Session session_;
    std::map<std::string, WindowFactory, std::less<>> factories_;
    std::multimap<std::string, Click, std::less<>> clicks_;
    std::vector<std::pair<std::string, std::function<void(App&)>>> steps_;
    std::vector<std::pair<std::string, std::vector<std::string>>> required_;
    std::vector<std::unique_ptr<forms::Form>> windows_;  // creation order
    std::map<std::string, std::size_t, std::less<>> index_;
    std::vector<std::unique_ptr<forms::Form>> graveyard_;
    int runDepth_ = 0;
    std::function<void(std::exception_ptr)> errorHandler_;
    std::set<std::string> reported_;  // optional files already reported, with their date
};

}  // namespace calvora
