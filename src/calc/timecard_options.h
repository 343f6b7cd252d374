#pragma once
// The options of a time-card computation and the column plan of the computed
// card for each punch layout, with and without the joined overtime columns.
// Plain data: nothing here computes, rounds or fails.

namespace calc {

// The punch layout: one entry and exit with the break length, two
// entry/exit pairs, or three pairs.
enum class Marcacao { RESI, REIFS, RA3 };

// The option boxes the card computation reads, named after their components.
struct CardOptions {
    Marcacao layout = Marcacao::RESI;
    bool Chdhn = false;      // overtime window: "Juntar para exibição HE Diurnas e HE Noturnas"
    bool Hered = false;      // overtime window: "Usar horas noturnas reduzidas"
    bool Ccaa = false;       // overtime window: "Calcular apenas o adicional das Horas Extras"
    bool Cpnot = true;       // "Aplicar Adicional Noturno apenas nas horas extras "
    bool Chredap = false;    // "Aplicar horas reduzidas noturnas apenas nas horas extras"
    bool C5minutos = false;  // the CLT tolerance of five / ten minutes
    bool Cprorr = false;     // the per-day night extension grid
    // The night prolonged for a shift that worked it through (Súmula 60 II
    // TST; calc::noiteProrrogada).
    bool prorrogaNoite = false;
};

// How the day total is taken from worked (W) and night (N) hours.
enum class RegraTD {
    Comum,          // W - N when W >= N and N > 0, else W
    ZeroSeNoite,    // as Comum, but "0,00" when N > W
    ComIntervalo,   // as Comum, the break B always taken off too (may go negative)
};

// Columns of the computed card. Column 0 the day key, 1 the weekday text,
// 2 the scheduled hours, marks from column 3, then the results.
struct CardLayout {
    int pares;            // entry/exit pairs
    int marcas;           // mark columns from column 3 (the break counts for RESI)
    int TD;               // "Total Diurno"; the night total, "Extra Diurno" and "Extra Noturno" follow
    RegraTD regraTD;
    bool enSobreExtra;    // extra night hours tested against S + ED rather than S

    static constexpr int kPrimeiraMarca = 3;
    static constexpr int kJornada = 2;
    int TN() const { return TD + 1; }
    int ED() const { return TD + 2; }
    int EN() const { return TD + 3; }
    // Joined layouts: "Extra Noturno + Adic. Not." and "Extra Diurno + Extra Noturno".
    int ENAdicional() const { return TD + 4; }
    int Juntas() const { return TD + 5; }
    int intervalo() const { return kPrimeiraMarca + 2; }  // RESI only
    // The joined layouts end with one more column that stays empty.
    int colunas(bool juntar) const { return TD + (juntar ? 7 : 4); }
};

constexpr CardLayout cardLayout(Marcacao m)
{
    switch (m) {
    case Marcacao::RESI: return {1, 3, 6, RegraTD::ComIntervalo, true};
    case Marcacao::REIFS: return {2, 4, 7, RegraTD::Comum, false};
    case Marcacao::RA3: break;
    }
    return {3, 6, 9, RegraTD::ZeroSeNoite, false};
}

}  // namespace calc
