#pragma once
// What every window may ask of the main window without knowing it: the
// program's folders and the state of the calculation in hand. The main
// window fills it at its creation step and keeps it up to date; its own
// members of the same names are this data.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "core/gridwrites.h"
#include "core/typedkeep.h"
#include "forms/forced.h"

namespace calvora {

// The program's own site, a placeholder until a real server exists: its web
// pages and the default update server.
inline constexpr const char* kSiteHost = "https://calvora.example";

struct Session {
    // Folders, each ending with "/".
    std::string meudirx2;  // program folder
    std::string meudir;    // data folder: tables, settings, reports
    std::string meusdocs;  // backup folder: the working files
    // "" before any calculation, "1" a new one, "0" one read from a file.
    std::string comeco;
    // 1 when the calculation changed since it was last saved with "Salvar",
    // begun or opened.
    int isalvx = 0;
    // The calculation as a whole write of the working file gives it
    // (windows-1252 bytes) when it was last saved, begun or opened: a whole
    // write that gives other bytes is a change (isalvx), one that gives
    // these is none, whatever the working file held before it (a new
    // calculation's file holds only its header, an opened one its own
    // layout). Unset while not known: then a write that changes the
    // working file counts as a change.
    std::optional<std::string> calculoSalvo;
    // The calculation windows hold the working file's calculation: false
    // while they are blank windows that belong to no file (at start, or
    // after a failed reload), so that closing them never writes a blank
    // calculation over a working file.
    bool windowsHoldWorkingFile = false;
    // What the calculation in hand holds beyond its windows' components.
    // A new or opened calculation replaces it whole, so nothing of one
    // calculation reaches the next without being listed anywhere to forget.
    struct Calculo {
        // The grids ("Window.Grid") laid out at least once: typed-value
        // keeping skips only a grid's first layout in a new calculation.
        std::set<std::string> gradesDispostas;
        // What the user typed into each grid ("Window.Grid"), kept by key:
        // a choice taken back (a date, an item, a punch layout, a value
        // source) gives back what was typed under it. In memory only: the
        // calculation file keeps what the grids show.
        std::map<std::string, core::Digitados> digitados;
        // What a choice forced on other components, given back when the
        // choice is taken back.
        forms::ForcedValues forcados;
        // The paid values of the reflection sheets whose window keeps no
        // store of them in its own section (the overtime typed month by
        // month, the time card), by "Window.Grid" of the sheet: a
        // reflection that leaves the sheet under a choice finds its paid
        // value when it comes back, also after a finalisation and
        // "Refazer" (calc::VCom2 keeps them, calc::refleteHE reads them).
        std::map<std::string, core::Grid> pagosGuardados;
        // The rows of a grid whose dates the user typed ("Acrescentar e
        // digitar datas"), by "Window.Grid", kept while the box is
        // unticked so that ticking it again gives them back, and its month
        // rows, by "Window.Grid|meses", kept while the box is ticked (the
        // file keeps them too, keptstate.h).
        std::map<std::string, core::Grid> linhasDatadas;
        // A period list open to corrections the user has not answered yet
        // ("Modificar" pressed, "Deseja gravar as modificações?" still to
        // come) as it stood before them, by "Window.Grid" (the list and
        // its month grid; its store of corrections is kept beside the
        // window's own in `digitados`): "Não" gives it back, "Sim" keeps
        // the corrections (the file keeps them too, keptstate.h).
        std::map<std::string, core::Grid> listasAntesDasCorrecoes;
        // Integers a window keeps beyond its own life while the
        // calculation lasts (the edit row of its grids and the like), by
        // "Window.name"; each starts at 0.
        std::map<std::string, int> estadoDasJanelas;
        // The windows of the calculation ("Form_Peric") the user typed, chose
        // or ticked something in, or that were read from its file: a
        // window the calculation no longer uses (a claim unticked, another
        // overtime mode chosen) keeps its section in the file only while
        // it is named here, so that what was typed there comes back when
        // the claim is ticked again, and a claim merely ticked, laid out
        // and unticked leaves the file as it was. A section in a file may
        // hold what was typed in an earlier session: read, it counts.
        std::set<std::string> janelasDigitadas;
        // Every grid the last finalisation changed ("Window.Grid"), as it
        // found it and as it left it: the next run starts from what the
        // windows built, never from what this one posted (ruling 17).
        std::map<std::string, core::GradeEscrita> escritaDaFinalizacao;
        // The two report files the last finalisation wrote, known by their
        // sizes and hashes, and the report font they carry. The report is
        // written only from a finalisation: a new font writes that report
        // again, whole, once the files are found as it left them (after
        // "Refazer" too, whose windows hold what the file holds, not what
        // the run wrote); without them the user is asked to finalise.
        struct Relatorio {
            std::size_t tamanhoContinuo = 0, tamanhoPaginado = 0;
            std::size_t hashContinuo = 0, hashPaginado = 0;
            std::string nomeDaFonte, tamanhoDaFonte;
            static std::size_t hashDe(std::string_view bytes) { return std::hash<std::string_view>{}(bytes); }
            // bytes are the continuous report (or the paged one) as the
            // finalisation left it.
            bool deste(std::string_view bytes, bool paginado) const
            {
                return bytes.size() == (paginado ? tamanhoPaginado : tamanhoContinuo) &&
                       hashDe(bytes) == (paginado ? hashPaginado : hashContinuo);
            }
        };
        std::optional<Relatorio> relatorio;
        // The marks "DSR?" and "Escalas Especiais" a day of the case's day
        // grid held under the kind of day it was before the holidays changed
        // it ("dd/mm/yyyy|Sim": a rest day by default, "|Não": a working
        // day), so that a holiday taken back gives back what was marked
        // before it (calc::diasSeguemOCalendario), also after "Salvar" and
        // "Abrir" (the file keeps them, keptstate.h).
        std::map<std::string, std::pair<std::string, std::string>> marcasDosDias;
    };
    Calculo calculo;
    // The calculation in hand, counted from the start of the program: a
    // window left open that holds a copy of the calculation's own data
    // (openwindows.h) tells by it that another calculation took its place.
    int numeroDoCalculo = 0;
    // A new or opened calculation: nothing of the previous one is kept.
    void novoCalculo()
    {
        calculo = Calculo{};
        ++numeroDoCalculo;
    }

    // The file the HTML editor opens at the moment kMomentoAbrirNoEditor;
    // the editor empties it once taken.
    std::string documentoDoEditor;

    // A file of the data folder.
    std::string dataFile(const std::string& name) const { return meudir + name; }
};

}  // namespace calvora
