#pragma once
// The per-day table of a card computation: for every day row of the computed
// card, what the day and month computations read of the parameter grids (the
// night window and night-premium percentage of Span and Sprorrogacao, the
// scheduled marks of S5m, the day kind of the case's day grid, the overtime
// percentages of Sphe). It is built once, so the computations never scan a
// grid per day, and is found by card row or by day key.
//
// Nothing is rounded here. Failure: building the table throws, before any
// grid is written, core::ComputeError for a night time or a scheduled mark
// that is not a time from 00:00 to 24:00, for a night-premium percentage
// that is blank ("digite o Percentual do adicional noturno de 03/2024.") or
// that its kind refuses, and for an overtime percentage that is not a whole
// number from 1 to the highest percentage (Emax) — each message names the
// month or the day and the column; core::ConvertError for a day key that is
// not a date.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "calc/timecard_hours.h"
#include "calc/timecard_options.h"
#include "calc/timecard_tolerance.h"
#include "core/date.h"
#include "core/grid.h"

namespace calc {

// Day kinds: an ordinary day, a rest day, a holiday that is a rest day.
enum DiaTipo { kDiaUtil = 0, kDiaDescanso = 1, kDiaFeriado = 2 };

// The overtime percentages of a month (Sphe columns 1 to 7): the bands
// "Até 2hs" to "Mais de 5hs", then "Folga" and "Feriado".
struct MonthBands {
    static constexpr int kFolga = 5;
    static constexpr int kFeriado = 6;
    std::array<int, 7> perc{};
};

struct CardDay {
    std::string chave;      // "dd/mm/yyyy"
    core::Date data;
    std::string mes;        // "mm/yyyy"
    NightWindow noite;
    long double adicional = 0;  // the month's night-premium percentage
    Schedule previsto;          // read only with the tolerance on
    int tipo = kDiaUtil;
    std::optional<MonthBands> faixas;  // absent when Sphe has no row for the month
};

// The grids the table reads; a null grid reads as empty. Sprorrogacao is read
// only with Cprorr, S5m only with C5minutos.
struct CardParameters {
    const core::Grid* Span = nullptr;
    const core::Grid* Sprorrogacao = nullptr;
    const core::Grid* S5m = nullptr;
    const core::Grid* Sphe = nullptr;
    const core::Grid* Sdsr = nullptr;  // the case window's day grid
    std::string Emax;                  // the highest overtime percentage, as text
};

class CardDayTable {
public:
    CardDayTable(const core::Grid& SCPonto, const CardParameters& p, const CardOptions& o);

    int size() const { return static_cast<int>(dias_.size()); }
    // The day of card row r (from 1).
    const CardDay& linha(int r) const { return dias_[r - 1]; }
    const CardDay* find(std::string_view chave) const;
    // Emax as the computation uses it: at least 100; as text, the typed text
    // or "100" when it holds no digit or a number below 100.
    int emax() const { return emax_; }
    const std::string& emaxTexto() const { return emaxTexto_; }

private:
    std::vector<CardDay> dias_;
    std::unordered_map<std::string, int> indice_;
    int emax_ = 100;
    std::string emaxTexto_;
};

// The day kind of a day key in the case window's day grid (columns "Dia da
// semana" 1 and "DSR?" 4): "Sim" under "DSR?" makes a rest day, a holiday
// when the weekday reads "Feriado"; any other day, or one not in the grid, 0.
int descansox(std::string_view dia, const core::Grid& Sdsr);
// The night-premium percentage of Span row `linha` (its last column), read
// through the column's kind (campoDoPercentualNoturno: 0 to 100); blank,
// negative, past the hour or no number is refused naming the month.
long double percentualNoturno(const core::Grid& Span, int linha);
// Emax text as a whole number, raised to 100.
int emaxEfetivo(std::string_view Emax);
// The bands of Sphe row `linha`, checked against 1 .. emax.
MonthBands lerFaixas(const core::Grid& Sphe, int linha, int emax);

}  // namespace calc
