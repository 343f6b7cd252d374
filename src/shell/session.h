#pragma once
// What every window may ask of the main window without knowing it: the
// program's folders and the state of the calculation in hand. The main
// window fills it at its creation step and keeps it up to date; its own
// members of the same names are this data.
#include <map>
#include <set>
#include <string>

#include "core/typedkeep.h"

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
    // 1 when the working file was rewritten since the last "Salvar".
    int isalvx = 0;
    // The calculation windows hold the working file's calculation: false
    // while they are blank windows that belong to no file (at start, or
    // after a failed reload), so that closing them never writes a blank
    // calculation over a working file.
    bool windowsHoldWorkingFile = false;
    // The grids ("Window.Grid") laid out at least once in the calculation in
    // hand: typed-value keeping skips only a grid's first layout in a new
    // calculation. Emptied with every new or opened calculation.
    std::set<std::string> gradesDispostas;
    // What the user typed into each grid ("Window.Grid"), kept by key for
    // the life of the calculation in hand: a choice taken back (a date, an
    // item, a punch layout, a value source) gives back what was typed under
    // it. In memory only: the calculation file keeps what the grids show.
    std::map<std::string, core::Digitados> digitados;
    // The calculation in hand, counted from the start of the program: a
    // window left open that holds a copy of the calculation's own data
    // (openwindows.h) tells by it that another calculation took its place.
    int calculo = 0;
    // A new or opened calculation: nothing of the previous one is kept.
    void novoCalculo()
    {
        ++calculo;
        gradesDispostas.clear();
        digitados.clear();
    }

    // The file the HTML editor opens at the moment kMomentoAbrirNoEditor;
    // the editor empties it once taken.
    std::string documentoDoEditor;

    // A file of the data folder.
    std::string dataFile(const std::string& name) const { return meudir + name; }

    // Integers a window keeps beyond its own life (a new calculation makes
    // the window anew): the edit row of its grids and the like, by
    // "Window.name". They start at 0 with the program and are never reset.
    std::map<std::string, int> estadoDasJanelas;
};

}  // namespace calvora
