#pragma once
// The walk over every window: a whole program without a screen, the state
// of a calculation as a user could see or get it back, the reference
// calculations, and the round trips that must give back what was there.
//
// The state of a calculation is three things: the calculation file as
// "Salvar" writes it (every window's components and grids), what the
// typed-value store would give back, and the general summary and report
// after "Finali&zar". It is written as lines "where = value", each naming
// the window, the component, the row by its key and the column by its
// title, so that two states compare line by line and a difference says
// where it is.
//
// A round trip (a choice changed and changed back, a date slipped and
// corrected, a row removed and typed again) starts from a reference
// calculation walked to its end and finalised; it changes the thing, walks
// the chain forward to its end (a refusal on the way stops the walk, which
// is fine), goes back with "&Anterior" to where the thing is, takes it
// back, walks forward again, finalises, and compares the state with the
// reference's.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/typedvalue.h"
#include "forms/form.h"
#include "platform/clipboard.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/filedialogs.h"
#include "platform/system.h"
#include "shell/app.h"
#include "testutil.h"

namespace walk {

// Where a user is: a window and the page of each of its page controls, -1
// ("-") for one on a page not shown.
struct Posicao {
    std::string janela;
    std::vector<int> paginas;
    bool operator==(const Posicao&) const = default;
    std::string texto() const;
};

// ---- The program

// Every question is answered "&Não" (the careless user declines what he
// did not expect), unless an answer was queued or chosen for it; every
// text is kept.
class Dialogos : public plat::Dialogs {
public:
    plat::ModalResult show(const plat::MessageDialog& dialog) override;
    std::vector<std::string> textos;
    std::vector<plat::ModalResult> respostas;  // answered first, in order
    // The questions (a dialog of more than one button) counted from when
    // `perguntas` was emptied: each its text and its buttons' captions. A
    // question whose number `escolhas` holds is answered with the button of
    // that index instead of "&Não".
    struct Pergunta {
        std::string texto;
        std::vector<std::string> botoes;
        std::size_t resposta = 0;  // the button answered
    };
    std::vector<Pergunta> perguntas;
    std::map<std::size_t, std::size_t> escolhas;
};

// The titles of every grid of a window, by grid.
using Titulos = std::map<std::string, std::vector<std::string>>;

// A window a button of the chain opens beside it (the salary option of the
// overtime, the titles of the calculation): found as the walk opens it.
struct Abridor {
    Posicao onde;        // the chain window and page of the button
    std::string botao;   // the button of the chain window
    std::string janela;  // the window it opens
    bool operator==(const Abridor&) const = default;
};

// A program on temporary folders of its own: the supplied data in the
// program folder, the user's documents beside it. Programs started one
// after the other share the folders, as a user's program started again
// finds what the previous one saved.
class Programa : private forms::Host {
public:
    Programa();
    ~Programa();
    Programa(const Programa&) = delete;
    Programa& operator=(const Programa&) = delete;

    // A fresh program: every window created, the main window shown. The
    // program running before ends first.
    calvora::App& inicia();
    void encerra();
    calvora::App& app() { return *app_; }

    // A command as the event loop runs it: an error reaches the handler,
    // which shows it as the program would.
    void executa(const std::function<void()>& comando);

    std::string docs;
    std::string programa;
    Dialogos dialogos;
    plat::HeadlessFileDialogs arquivos;
    // The windows the chain opened beside it, since the program started.
    std::vector<Abridor> abridores;

private:
    void formShown(forms::Form& w) override;

    testutil::TempDir dir_;
    plat::HeadlessSystem system_;
    plat::HeadlessClipboard clipboard_;
    plat::HeadlessDesktop desktop_;
    std::unique_ptr<calvora::App> app_;
};

// ---- The state

using Estado = std::map<std::string, std::string>;

// The calculation file, the typed-value store, the summaries and the
// report; without the finalisation's part when the calculation was not
// finalised.
Estado estado(calvora::App& app, bool finalizado = true);

// What a round trip may leave different, with the reason: a line whose
// "where" contains `onde` may differ, under its rule.
struct Excecao {
    enum class Regra {
        Qualquer,      // any difference
        SoNovas,       // only lines the first state lacks
        GradeEmBranco,  // only in a grid whose data cells were all blank in the first state
        // Only a kept value that, in the first state, differed from its
        // grid's cell (it was kept before the cell was typed) and that now
        // holds what the cell holds: a later snapshot took the typed value.
        DigitadoDepois,
        // Only a kept value of the row the round trip cleared and typed
        // again, holding the cleared value (blank, or the zero its column
        // writes for a blank: "0", "0,00", "000:00").
        LinhaRedigitada,
        // Only a kept value of a row the grid shows, whose cell holds the
        // same text in both states: the snapshot every layout takes first
        // takes the cell before a restore reads the kept value.
        MesmaCelula,
        // Any difference, from a fault another branch fixes: each line
        // forgiven is counted and printed with the round trip, and the
        // entry goes once that branch is merged.
        OutroRamo
    };
    std::string ida;   // the round trip it applies to, a part of its name ("" for all)
    std::string onde;  // a part of the line's "where"
    Regra regra;
    std::string razao;
};

// What the walk compares: a thing changed and taken back, or one
// calculation after another.
enum class Passagem { IdaEVolta, ProximoCalculo };
// The one table of what may differ, each line with its reason; the lines
// of the passage given.
std::vector<Excecao> excecoes(Passagem passagem);

// The entry for a fault fixed on another branch that covers a check
// other than a comparison of states (`onde` names the check) on the way
// `ida`; none when the check must hold. A check it covers is printed.
const Excecao* deOutroRamo(Passagem passagem, const std::string& ida, const std::string& onde);

// The differences between two states, grouped by window and component (the
// file), grid (the store) or report: each group's count and its first lines
// "where: before -> after"; at most `limite` groups.
std::vector<std::string> diferencas(const Estado& antes, const Estado& depois, const std::string& ida,
                                    const std::vector<Excecao>& excecoes, std::size_t limite = 40);

// ---- Walking


// The window of the chain on screen (the case window, a claim window, the
// finalisation window): the one whose wizard buttons the user presses.
forms::Form* janelaDaCadeia(calvora::App& app);
Posicao posicaoDe(const forms::Form& w);
// Whether a component can be reached by the user: it and every container
// around it shown, each tab page the active page of its control.
bool alcancavel(const forms::Component& c);

// Where the user is now: the chain window and its pages.
std::optional<Posicao> ondeEsta(calvora::App& app);
// The finalisation window on its last page, where "Finali&zar" stands.
bool noFim(calvora::App& app);
// A wizard button of the chain window pressed ("BProximo", "BAnterior");
// false when nothing moved.
bool pressiona(Programa& p, const char* botao);
Titulos titulosDe(const forms::Form& w);

// The titles of the grids of a window at each of its places ("F_HEs/3"),
// as the walk found them there.
using TitulosPorLugar = std::map<std::string, std::vector<Titulos>>;

// "&Próximo" until the finalisation window's last page; false when the
// walk stopped (a refusal, a page that does not move). With `novas`, the
// window it names types, the first time each page shows, values of its
// own into every typed column whose title is not the one that place showed
// in the reference walk: what a user types under a choice that changed the
// meaning of a column.
bool avancaAteOFim(Programa& p, const std::pair<std::string, TitulosPorLugar>* novas = nullptr);
// A value of the kind for a cell, told apart by its row and column so that
// a value that went to another row or column shows; none for a kind it has
// no value of (a date, a month, a time of day). The second values (`outra`)
// differ from the first in every kind: what is typed under another choice
// shows if it is ever read under the first.
std::string valorDoTipo(const core::TypedField& f, int r, int c, bool outra = false);
// Row r of g, a grid read by the keys of its rows (which refuses a row
// typed without them), gets the keys it lacks: the month or the day of the
// dismissal, a month of every contract.
void daAChave(Programa& p, forms::StringGrid& g, int r);
// Every grid the user can type into on the page shown gets a value in each
// row of each typed column that holds none yet in any row, and the keys of
// the row (daAChave); every typed edit left blank gets one too. With
// `coluna`, only the columns it accepts, each overwritten with values of
// another set.
void digitaNaPagina(Programa& p, forms::Form& w,
                    const std::function<bool(const forms::StringGrid&, int)>& coluna = {});
// Every grid the user can type into on the page shown entered and left, in
// the window's order, as the keys of a user who goes through the page:
// what a grid does as it is left (its reformatting) runs over what it holds.
void passaPelasGrades(Programa& p, forms::Form& w);
// "&Próximo" until the finalisation window's last page, the grids of each
// page passed through first (passaPelasGrades); false when the walk stopped.
bool avancaPelasGrades(Programa& p);
// "&Anterior" (then "&Próximo", when going back passed it) until the
// window and pages of `alvo` are on screen.
bool vaiPara(Programa& p, const Posicao& alvo);
// "Finali&zar", from the finalisation window's first page when it is not
// shown; problems in Portuguese, none when the summary is there.
std::vector<std::string> finaliza(Programa& p);

// ---- The reference calculations

struct Referencia {
    std::string nome;
    // Builds the calculation through the windows on a started program, up
    // to the finalisation window's first page (not finalised): begun with
    // "Novo", or (novo false) on the case window as it stands. What went
    // wrong, none when all went well.
    std::function<std::vector<std::string>(Programa&, bool novo)> monta;
    // Every value of it was typed: after a choice is changed, the columns
    // it gave another meaning get values too, typed under the new choice.
    bool digitaDepois = false;
};
const std::vector<Referencia>& referencias();
// The reference "repetida": two vacation periods of one month, two diverse
// items of one month, and the intrajornada's hours typed under "50" and
// "100" and the percentages then reordered (`reordenadas`), or typed in
// the final order from the start, each hour under its percentage.
std::vector<std::string> repetida(Programa& p, bool novo, bool reordenadas);
// The calculation with everything ("completa"): every claimed item, the
// overtime by the time card, a value typed in every typed column.
// `aCadaPagina` runs as each page of the case window and of the chain
// shows, before anything is done there.
std::vector<std::string> completa(Programa& p, bool novo, const std::function<void()>& aCadaPagina = {});
// The calculation with everything ("completa"), begun with "Novo", with
// the first month of every money column that takes a blank left blank
// after the values are typed (the salaries of the case excepted): the
// months with nothing paid, which the windows fill before they compute.
// With `todosOsTipos`, the first month of every typed column of a value
// (percentages, counts, hours too) is left blank. `aCadaPagina` runs as
// each page of the case window and of the chain shows, before anything is
// done there. `horasExtras` is the overtime window's input mode: the time
// card ("Rdvucp"), the weekly card ("Rcart44"), daily totals ("Rdqtd") or
// months typed ("Rdvm").
std::vector<std::string> completaComUmMesEmBranco(Programa& p, const std::function<void()>& aCadaPagina = {},
                                                  bool todosOsTipos = false, const char* horasExtras = "Rdvucp");

// ---- Round trips

// A place the walk went through, and the components a user could reach
// there in one window on screen (the chain window, or one it keeps open).
struct Visita {
    Posicao onde;
    std::string janela;
    std::vector<std::string> componentes;
    // The button of the chain window that opens `janela` there; empty for
    // the chain window itself.
    std::string abridor;
    // The titles of the window's grids there, as each pass of the walk
    // found them (a window may retitle a column it computes from).
    std::vector<Titulos> titulos;
    // The main window's menu item that opens `janela`; empty for the chain
    // and the windows it opens. A menu window is a place of its own, its
    // pages in `onde`, reached once the chain is closed.
    std::string menu;
};

// A thing changed and taken back where the user finds it.
struct IdaEVolta {
    IdaEVolta(Posicao onde_, std::string nome_, std::function<bool(Programa&)> ida_,
              std::function<void(Programa&)> volta_)
        : onde(std::move(onde_)), nome(std::move(nome_)), ida(std::move(ida_)), volta(std::move(volta_))
    {
    }
    Posicao onde;
    std::string nome;  // "F_HEs.Rdvucp", "FormEV.Chverbas[3] Comissões" ...
    // Changes it; false when there was nothing to change.
    std::function<bool(Programa&)> ida;
    std::function<void(Programa&)> volta;
    // The place: the window, at `onde`, where it is changed. Changes at
    // one place pair up.
    std::string lugar;
    // What it changes (a component, a radio button's group, a grid's row):
    // two changes of one thing make no pair, the second undoing the first.
    std::string alvo;
    // The main window's menu item that opens its window (a menu window's
    // change opens it, changes, applies or saves, and closes it); empty in
    // the chain.
    std::string menu;
    // Whether the thing stands again as it stood before the change (a box
    // of a set that allows one, unticked by the next box ticked); empty
    // where the walk cannot tell.
    std::function<bool(Programa&)> comoAntes;
};

// Every choice (check box, radio button, combo item, check-list item, tab)
// of every window and page the walk reaches, read from the window models;
// every date and count field of the case window moved a month earlier and
// later; a row of every typed grid removed and typed again.
// In the menu windows: every choice, every "Sim"/"Não" flag of a row the
// report names, the rows of the layouts added, removed and moved (the
// title row included), a title typed and cleared, a holiday typed and
// cleared. `relatorio` is the reference's finalised state.
std::vector<IdaEVolta> idasEVoltas(calvora::App& app, const std::vector<Visita>& visitas,
                                   const Estado* relatorio = nullptr);

// Walks the calculation back from the finalisation window to the case
// window's first page and forward to the finalisation window's last page
// again; the places visited.
std::vector<Visita> percorre(Programa& p);

// The main window's menu items that open a window of settings.
const std::vector<std::string>& menusDoCalculo();
// The windows the main window's menus open, each page of each: the places
// a user reaches once the calculation is finalised and the chain closed.
std::vector<Visita> visitasDosMenus(Programa& p);

// A reference calculation built on a fresh program, up to the finalisation
// window; fails the test when it does not build.
void montaReferencia(Programa& p, const Referencia& r);

// "Refazer": the calculation read again from its working file, the case
// window on its first page.
void refaz(Programa& p);

// The reference finalised (and `preparo` done), "Refazer" into the chain,
// walked to its end and finalised again: the state a round trip from the
// finalised state comes back to.
Estado refeita(Programa& p, const Referencia& r, const std::function<void(Programa&)>& preparo = {});

// How a round trip goes.
struct Caminho {
    // From the reference finalised: "Refazer" into the chain (a menu
    // window opened from the main window), the change, finalised;
    // "Refazer", the change taken back, finalised.
    bool daFinalizacao = false;
    // Changes taken back in the reverse of the order they were made.
    bool inversa = false;
    // What the user does once the reference is finalised, before the
    // change (a menu window made ready), as the base did.
    std::function<void(Programa&)> preparo;
    // The questions the changes ask answered, by their number, with the
    // button of this index in place of "&Não".
    std::map<std::size_t, std::size_t> respostas;
    // Between the change walked to its end and its take-back, the
    // calculation saved with "Salvar", closed, and opened with "Abrir" in
    // the program started again.
    bool pelaGravacao = false;
};

struct Percurso {
    bool feito = false;  // every change changed something
    std::vector<std::string> problemas;  // what went wrong, the differences from the base
    // Asked by the changes and by the chain walked to its end under them.
    std::vector<Dialogos::Pergunta> perguntas;
    // Changes taken back in the order made, where a later change took an
    // earlier one back itself: no pair (vaiEVolta).
    bool desfeitaPelaSeguinte = false;
};

// The changes (of one place) made in order, the chain walked to its end,
// back to the place, the changes taken back, the chain walked and
// finalised: the state against `base`. `visitas` give the titles each
// place showed in the reference walk.
Percurso vaiEVolta(Programa& p, const Referencia& r, const std::vector<const IdaEVolta*>& idas, const Caminho& c,
                   const Estado& base, const std::vector<Visita>& visitas);

// The name a round trip's differences are found under in the table of
// exceptions: "reference: change + change", then " (pelo menu)" or
// " (depois de finalizado)", " (desfeitas na ordem inversa)" and
// " (respondida de outro modo)" as the way went.
std::string nomeDoPercurso(const Referencia& r, const std::vector<const IdaEVolta*>& idas, const Caminho& c);

// "&Fechar" on the chain window when one shows, "Salvar" to a file of the
// user's, the program started again on the same folders and the file
// opened with "Abrir"; what went wrong.
std::vector<std::string> salvaFechaEAbre(Programa& p);

// A change walked to its end with values of another set typed, on the
// way, into every typed column of its window's pages; finalised (the
// state typed under the change), "Refazer", the change taken back and
// walked, made again and walked, finalised: what was typed under it must
// come back with it. The file and the report are compared.
Percurso digitaEntre(Programa& p, const Referencia& r, const IdaEVolta& x);

// The round trips of a list sampled: the first one listed at each place.
std::vector<const IdaEVolta*> umPorLugar(const std::vector<IdaEVolta>& todas);

// The questions the changes of `feito` asked, each answered each other way
// than it was: each a round trip of its own, made as `c` says, whose
// differences fail the test. How many were made.
int respondeDeOutroModo(Programa& p, const Referencia& r, const std::vector<const IdaEVolta*>& idas, const Caminho& c,
                        const Percurso& feito, const Estado& base, const std::vector<Visita>& visitas);

// The file and the report of a state, without the typed-value store: what
// a finalisation of the calculation read from its file must give again.
Estado semDigitados(const Estado& e);

// ---- The tests' shards

// The round trips of a reference are split into this many parts, each a
// test of its own, so that ctest runs them side by side.
inline constexpr int kPartes = 6;
inline constexpr int kPartesDosPares = 6;
inline constexpr int kPartesDosMenus = 4;
inline constexpr int kPartesPeloArquivo = 2;

struct Parte {
    std::size_t referencia;
    int parte;
};
// Every part of every reference (of those given).
std::vector<Parte> partes(int n = kPartes, const std::vector<std::string>& nomes = {});
std::string nomeDaParte(const ::testing::TestParamInfo<Parte>& info);
// Lines, each on a line of its own after `antes`.
std::string juntas(const std::vector<std::string>& linhas, const char* antes);

// What a part of the walk starts from: the reference finalised as built,
// the places its walk went through and the round trips listed there.
struct Lista {
    Estado inicial;
    std::vector<Visita> visitas;
    std::vector<IdaEVolta> todas;
};
// The reference built and finalised, built again and walked back to the
// first page and forward (which must change nothing), its round trips
// listed; with `conta`, their counts printed.
Lista listaDe(Programa& p, const Referencia& r, bool conta);

}  // namespace walk
