#pragma once
// The finalisation driver: the passes over every claimed item, kept as
// tables, run against an interface that answers the gates and carries out
// the calls. The program's side resolves grid names ("Janela.Grade") and
// calls the windows' routines; a test's side records the calls.
#include <string>
#include <vector>

#include "core/grid.h"

namespace calvora {

class App;

// One call of a pass: the routine's name and its arguments by kind, in
// the order the routine takes them.
struct Chamada {
    std::string rotina;
    std::vector<std::string> grades;  // "Janela.Grade"
    std::vector<int> numeros;
    std::vector<bool> opcoes;
    std::vector<std::string> textos;
    // "rotina(grades..., numeros..., opcoes..., textos...)": the call log.
    std::string texto() const;
};

class PassosDaFinalizacao {
public:
    virtual ~PassosDaFinalizacao() = default;
    // Item k of the claimed-item list is ticked.
    virtual bool item(int k) const = 0;
    // A box or radio of a window is checked (a missing one is not).
    virtual bool marcado(const std::string& janela, const std::string& componente) const = 0;
    // A grid by name; nullptr when the program has none of that name.
    virtual core::Grid* grade(const std::string& nome) = 0;
    // A window's caption.
    virtual std::string legenda(const std::string& janela) const = 0;
    virtual void progresso(int n) = 0;
    virtual void chamar(const Chamada& c) = 0;
};

// The driver's passes, in order (the finalisation window's sbtn7): the
// incidences, reflex grids and totals rows of every claimed item, INSS,
// IRRF, the JAM tables, the summaries and, with imprimir, both reports.
void executarPasses(PassosDaFinalizacao& p, bool imprimir);

// The program's side: grids and options of the windows by name, the
// routines of the finalisation window and of the claim windows.
class PassosDoPrograma : public PassosDaFinalizacao {
public:
    explicit PassosDoPrograma(App& app) : app_(app) {}
    bool item(int k) const override;
    bool marcado(const std::string& janela, const std::string& componente) const override;
    core::Grid* grade(const std::string& nome) override;
    std::string legenda(const std::string& janela) const override;
    void progresso(int n) override;
    void chamar(const Chamada& c) override;

private:
    App& app_;
};

// The grids of a finalisation as one unit of work, so that a run is a
// function of the calculation (ruling 17). Made when "Finali&zar" is
// pressed, before the run writes anything (and before it saves the working
// file), it first brings every grid the last run changed back to before
// that run (core/gridwrites.h): the file and the run then hold the grids as
// the windows built them, never a cell, row or column a run posted. Then it
// notes every grid of the calculation's windows as this run finds them.
// confirmar() records, for the next run, the grids this one changed; a run
// that ends by an error (no confirmar) puts every grid back as the press
// found it, and the last run's record stays. The windows kept across
// calculations (the tables, the user's settings) are no part of it.
class EscritaDaFinalizacao {
public:
    explicit EscritaDaFinalizacao(App& app);
    ~EscritaDaFinalizacao();
    EscritaDaFinalizacao(const EscritaDaFinalizacao&) = delete;
    EscritaDaFinalizacao& operator=(const EscritaDaFinalizacao&) = delete;
    void confirmar();

private:
    struct Grade {
        std::string nome;  // "Window.Grid"
        core::Grid* grade;
        core::Grid antes;
    };
    App& app_;
    std::vector<Grade> desfeitas_;  // the grids the last run's record changed, as the press found them
    std::vector<Grade> grades_;     // every grid, as this run finds it
    bool confirmada_ = false;
};

// "xsalv.ini" asks for the save prompt: its first line is exactly "nao".
bool pedirParaSalvar(const std::vector<std::string>& linhas);

}  // namespace calvora
