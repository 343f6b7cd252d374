#pragma once
// A calculation entered through the windows as a user enters it (nothing is
// written into a grid that a window would not write itself), for the
// pictures of the windows, which need grids full to be judged, and for the
// tests that stop the program dead, which need a case that writes every
// kind of file: a contract from the admission given to 29/02/2024,
// dismissed without cause with the notice paid; a salary history of
// 2.500,00 a month, 2.750,00 from 03/2023; the 13th salary, vacation,
// termination items, overtime by time card (the card of March 2023 typed,
// 08:00-12:00 and 13:00-18:30 on weekdays), INSS and IRRF; and the
// finalisation run, which fills the summary and writes the report files.
#include <functional>
#include <string>
#include <vector>

namespace forms {
class Component;
class StringGrid;
}

namespace calvora {

class App;

struct SampleCase {
    std::string admissao = "01/03/2022";  // the first of a month before 03/2023
    // The night premium claimed too, taken from the card, whose Fridays
    // run to 23:30.
    bool noturno = false;
    // The list of this calculation's titles and the overtime's "Opção de
    // salário" opened, looked at and closed on the way, as pictures want.
    bool abrirOpcoes = true;
    // "Finali&zar" pressed at the end; else the chain stops on the
    // finalisation window's first page.
    bool finalizar = true;
    // Begun with "Novo"; else on the case window's first page as it stands
    // (a calculation the pop-up "Novo" emptied).
    bool novo = true;
    // The claimed items ticked (their index in the case window's list):
    // 13th salary, vacation, termination items, overtime, INSS, IRRF.
    std::vector<int> verbas = {0, 1, 2, 10, 11, 12};
    // The remuneration items ticked in the salary history, each month
    // given a value of its own.
    std::vector<int> itens = {};
    // What else the user does on each page of the case window, before
    // leaving it.
    std::function<void()> emCadaPagina = {};
    // How "&Próximo" is pressed where it opens the chain and on each window
    // of the chain (the screen's benchmark presses it on screen and times
    // it); unset, it is pressed on the model.
    std::function<void(forms::Component& proximo)> pressiona = {};
};

// The case window filled as a user fills it (the header, the dates and the
// notice, the salary history, the claimed items) and finished: the chain
// of claimed items begins.
void fillSampleCase(App& app, const SampleCase& caso);

// The card of March 2023 typed day by day into a card grid (column 0 the
// day, 1 the weekday, the marks from 2): two turns on weekdays, the second
// running into the night on Fridays when `noturno`.
void typeSampleCard(App& app, forms::StringGrid& card, bool noturno);

// Builds the calculation on a started program whose dialogs answer by
// themselves, up to the finalisation run (or its window). Returns what did not go as a user
// would see it go (a window the chain did not reach, a step that left its
// window), in Portuguese; empty when the calculation is whole and finalised.
std::vector<std::string> buildSampleCase(App& app, const SampleCase& caso = {});

// "Finalizar" walked to its last page (the window shown on its first page
// when it is hidden); then "Finali&zar" pressed when `pressionar`.
std::vector<std::string> finalizeSampleCase(App& app, bool pressionar = true);

}  // namespace calvora
