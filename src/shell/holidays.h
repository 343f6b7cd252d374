#pragma once
// The holidays window "Feriados" and the holiday calendar. The window's
// switches and its grid of other dates are the live settings: the calendar
// reads them on every call, so a change counts at once; "Gravar" makes it
// permanent in "feriados.tab". Also the day counts of the weekly-rest
// reflexes and the small hour routines the time cards use.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/calendar.h"
#include "core/date.h"
#include "shell/window.h"

namespace calvora {

class TForm8 : public Window {
public:
    explicit TForm8(App& app);

    forms::Label Label1{*this, "Label1", nullptr, "Feriados Móveis"};
    forms::CheckBox CheckBox1{*this, "CheckBox1", nullptr, "Sexta-Feira Santa"};
    forms::CheckBox CheckBox2{*this, "CheckBox2", nullptr, "Pascoa"};
    forms::CheckBox CheckBox3{*this, "CheckBox3", nullptr, "Corpus Christi"};
    forms::CheckBox CheckBox4{*this, "CheckBox4", nullptr, "Sexta de Carnaval"};
    forms::CheckBox CheckBox5{*this, "CheckBox5", nullptr, "Sábado de Carnaval"};
    forms::CheckBox CheckBox6{*this, "CheckBox6", nullptr, "Domingo de Carnaval"};
    forms::CheckBox CheckBox7{*this, "CheckBox7", nullptr, "Segunda de Carnaval"};
    forms::CheckBox CheckBox8{*this, "CheckBox8", nullptr, "Terça de Carnaval"};
    forms::Label Label2{*this, "Label2", nullptr, "Feriados Fixos"};
    forms::CheckBox CheckBox9{*this, "CheckBox9", nullptr, "01/01"};
    forms::CheckBox CheckBox10{*this, "CheckBox10", nullptr, "21/04"};
    forms::CheckBox CheckBox11{*this, "CheckBox11", nullptr, "01/05"};
    forms::CheckBox CheckBox12{*this, "CheckBox12", nullptr, "07/09"};
    forms::CheckBox CheckBox13{*this, "CheckBox13", nullptr, "12/10"};
    forms::CheckBox CheckBox14{*this, "CheckBox14", nullptr, "02/11"};
    forms::CheckBox CheckBox15{*this, "CheckBox15", nullptr, "15/11"};
    forms::CheckBox CheckBox16{*this, "CheckBox16", nullptr, "25/12"};
    // A national holiday only from 2024 on: a date of "Outros Feriados"
    // would make it one in every year.
    forms::CheckBox CheckBox17{*this, "CheckBox17", nullptr, "20/11 (a partir de 2024)"};
    forms::Label Label3{*this, "Label3", nullptr, "Outros Feriados"};
    // Other holidays, "dd/mm" in every year; an empty row between them
    // leaves the ones below it counting.
    forms::StringGrid OutFer{*this, "OutFer", nullptr, 1, 20, 0, 0};
    // Line buffer of the settings file.
    forms::Memo Memo2{*this, "Memo2"};
    forms::Button Gravar{*this, "Gravar", nullptr, "Gravar"};
    forms::Button Button11{*this, "Button11", nullptr, "Fechar"};

    // The sixteen switches of the settings file's first lines, in order.
    std::array<forms::CheckBox*, 16> chaves();

    // Reads "feriados.tab" of the data folder into the window: lines 1-16
    // the switches ("Sim" checks, anything else unchecks), lines 17-36 the
    // cells of OutFer, line 37 the switch of 20/11. A short file counts its
    // missing lines as empty, but a file without line 37 was written before
    // that switch existed and could not choose against it: it reads
    // enabled. Without the file, the national holidays of the law
    // (core::feriadosNacionais).
    void lerFeriados();
    // The settings saved, or the law's without a file: what the program
    // starts with and each new calculation starts from again. A damaged
    // file is reported once and leaves the settings as they were.
    void carregar();
    // Writes the settings to "feriados.tab": 37 lines, windows-1252, CR LF,
    // replacing the file only once the new one is complete.
    // Refuses, naming the row, an entry of OutFer that is no day of the year.
    void GravarClick();
    // "Fechar": refused too while an entry is no day of the year.
    void Button11Click();
    // The title bar's X and Alt+F4 close the window as "Fechar" does, with
    // its refusal: the window is never left holding an entry the calendar
    // would never match.
    void closeBox() override { Button11Click(); }
    void OutFerGetEditMask(int ACol, int ARow, std::string& Value);
    // A switch or another date changed: the calendar reads them at once,
    // the day grids laid out show it (diasSeguem) and a count made from the
    // calendar is made again (kMomentoFeriadosMudaram). Not while the
    // settings file is read, nor while an entry typed is no day of the year
    // yet.
    void feriadosMudaram();

    // A day whose weekday text a day grid changed: what it was ("Feriado",
    // or the weekday of a day no longer a holiday) and what it is now.
    struct DiaMudado {
        std::string antes, agora;
    };
    // Day "dd/mm/yyyy" -> its change.
    using DiasMudados = std::map<std::string, DiaMudado>;
    // Every day grid of the calculation in hand shows each day as the
    // holidays in force give it, and what was derived from a day's kind
    // follows it (kMomentoDiasSeguemFeriados: each window's grids): when the
    // holidays change, and when a calculation is read, whose file was
    // written under the holidays of its day, perhaps others. The days that
    // changed; nothing, the grids left as they are, while an entry typed is
    // no day of the year (they follow once it reads; a layout refuses it
    // naming its row).
    std::optional<DiasMudados> diasSeguem();
    // One day grid (column 0 the day, column 1 its weekday text) shows the
    // holidays in force; what it changed counts for diasSeguem. The days
    // changed, each with the text it had.
    std::map<std::string, std::string> segueOCalendario(core::Grid& g);
    // What the user reads when a calculation read from its file showed
    // other holidays than those in force: the days and, in a word, which
    // figures follow them.
    static std::string avisoDosDiasMudados(const DiasMudados& dias);

    // ---- Calendar: adapters over core/calendar.h with the window's settings.

    // The other holidays' entries are days of the year "dd/mm" (blanks
    // around them tolerated, a blank cell no entry): "" when texto is one,
    // else the refusal naming the row (from 0) of OutFer.
    static std::string recusaOutroFeriado(std::string_view texto, int row);
    // Throws core::TypedValueError for the first entry that is not.
    void checaOutrosFeriados() const;
    // The enabled holidays as the switches and the grid of other dates say;
    // an entry that is no day of the year is refused (checaOutrosFeriados).
    core::HolidaySettings ajustes() const;

    // Easter Sunday of a year (Gregorian calendar).
    static core::Date pascoa(int ano);
    // "Feriado" when data ("dd/mm/yyyy") is an enabled holiday, else dia.
    std::string feriados(const std::string& dia, const std::string& data) const;
    // Weekday text ("Dom" ... "Sáb") of the day incx days after Data, or
    // "Feriado" when that day is an enabled holiday.
    std::string DiadaSemana(const std::string& Data, int incx) const;
    // Weekday text of Data, holidays not considered.
    static std::string DiadaSemanasf(const std::string& Data);
    // For the days dataini to datafin, both included: dsr := the rest days
    // marked in the case window's day grid, result := the other days. When
    // datafin is before dataini: 0, dsr unchanged.
    int DifDateUtilsd(const std::string& dataini, const std::string& datafin, int& dsr) const;
    // Mondays to Fridays after dataini up to and including datafin.
    static int DifDateUtil(const std::string& dataini, const std::string& datafin);

    // ---- Hour routines.

    // APosicao-th term (from 1) of ALinha cut at ASeparador.
    static std::string ObterTermo(int APosicao, std::string_view ASeparador, std::string_view ALinha);
    // Hours "hh:mm" as decimal hours weighted by the percentage sperc: the
    // premium only when the overtime window's "Calcular apenas o adicional
    // das Horas Extras" is checked, else hours plus premium. numx unused.
    std::string dvcsimo(const std::string& hora, const std::string& sperc, const std::string& numx) const;
    // As dvcsimo, the premium only when numx is "0".
    static std::string dvcsimo2(const std::string& hora, const std::string& sperc, const std::string& numx);
    // Sums of "hh:mm" and of "hh:mm:ss" times.
    static std::string AdicionaHora(const std::string& Timesoma, const std::string& TimeAdd);
    static std::string AdicionaHora2(const std::string& Timesoma, const std::string& TimeAdd);

private:
    // Puts the settings into the switches and the grid.
    void aplica(const core::HolidaySettings& h);

    bool lendo_ = false;  // lerFeriados under way
    DiasMudados mudados_;  // what diasSeguem has seen change so far
};

// The window of that name.
TForm8& Form8(const App& app);

}  // namespace calvora
