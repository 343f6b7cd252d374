#pragma once
// The hour-rubric engine: claims counted in hours per month (overtime typed
// per month, by time card or by daily totals, the night premium, the
// interval claims) all go the same road. Month grids are laid out on the
// months of the case and keep what the user typed; the hours of each month
// are weighted by their percentages into centesimal hours; a result sheet
// values them at the month's hourly wage against what was paid; with only
// the differences reflected, a difference sheet and its copy carry the
// hourly wage still owed; the premium bases pay the hours again, the weekly
// rest reflects each sheet, and the reflection sheets carry the hours into
// the notice, the 13th salaries and the vacations with their third.
//
// The engine sees no window. A window configures it with data: which month
// grids it has (GradeDoMes: titles, defaults, fixed key column), the titles
// of the weighted-hours column and of the hourly wage, the column count of
// the result sheet (13; 14 for the night premium, which pays the hour with
// its premium), whether it has a night side, whether the day reflection
// sheet keeps a blank row 1 when the notice is not reflected, and where the
// results and the paid-value stores lie (CalculoHR). The overtime window
// fills every field from its own components; the time card passes its own
// hour grids as the weighted hours and its own sheets as targets; the
// daily-totals window passes its monthly sums; the interval windows leave
// the night side empty and give no difference sheets; the night premium
// passes 14 columns and only a night side.
//
// Rounding: every amount is written with core::ft "r" and read back by the
// next column (the hourly wage is rounded to the cent before it multiplies:
// 2.000,00 / 220 is 9,09 and 15 hours pay 136,35); weighted hours are
// written "#,#00.00" per percentage and their sum "r"; correction factors
// are the month list's text, or "i" text in the reflection sheets.
//
// Failure (checked before anything is written): a month whose divisor reads
// zero (empty, "0") throws core::ComputeError "digite o Divisor Mensal de "
// + month + "."; a percentage row without a digit "digite o Percentual da
// linha n de Percentuais de horas extras"; a night premium percentage
// without a digit "digite o Percentual do adicional noturno de " + month +
// "."; a divisor, percentage or hours cell that its kind refuses
// (core/typedvalue.h: "-220", "22O", "-50", "010:75") a
// core::TypedValueError naming it; so does a month's salary base that is no
// amount ("2.2OO,00": "Salário de 03/2024") and a paid value that is no
// amount ("1-2", "dez", "-5": the paid grids, the paid weekly-rest reflexes,
// the "Valor" and "Valor Pago" of a reflection sheet), named with its month,
// and so does a period list's Data or Proporção that its kind refuses
// (calc/period_lists.h: "999" months of a 13th salary). Paid values are
// written into the sheets as money, whatever form they were typed or
// pasted in.
// The computation builds every sheet aside and puts them in place
// together, so a cell that does not read (core::ConvertError) leaves every
// target as it was.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/reflections.h"
#include "core/averages.h"
#include "core/grid.h"
#include "core/typedkeep.h"
#include "core/typedvalue.h"

namespace calc {

// ---- Month grids and their layout steps.

// A month grid: row 0 the titles ("Data" first), one row per month of the
// case, column 0 the month key.
struct GradeDoMes {
    std::vector<std::string> titulos;
    std::vector<std::string> padroes;  // the default of each data column
    bool chaveFixa = false;            // one fixed column and one fixed row
};

// The month grids of the hour-rubric windows.
const GradeDoMes& gradeDivisor();        // "Divisor Mensal", "220"
const GradeDoMes& gradePeriodoNoturno();  // start, end, "Percentual": "22:00", "05:00", "20"
// A paid grid: "Data", titulo; "0,00".
GradeDoMes gradePaga(const std::string& titulo, bool chaveFixa);
// An hours grid: "Data" and one column per percentage row of sphe, titled
// with its text; "000:00".
GradeDoMes gradeDeHoras(const core::Grid& sphe);

// Lays g out on the months: their count of rows, the grid's columns, the
// keys in column 0 and the titles. primeira: the grid's first layout in a
// new calculation; every data cell takes its default. Otherwise the data
// cells are emptied for the caller's restore of the typed values.
void dispoeGradeDoMes(core::Grid& g, const GradeDoMes& modelo, const std::vector<std::string>& meses, bool primeira);
// After the restore: the keys again and the default in every data cell
// without a digit.
void completaGradeDoMes(core::Grid& g, const GradeDoMes& modelo, const std::vector<std::string>& meses);
// The month keys of rows 1 to linhas - 1 of column 0 of a month list.
std::vector<std::string> mesesDaLista(const core::Grid& lista, int linhas);

// Throws for the first data row of a one-column percentage grid (column
// coluna) without a digit.
void checaPercentuais(const core::Grid& sphe, int coluna = 0);
// "50" in an unfilled row 1 and "100" in an unfilled row 2, at least 3
// rows; the rows below are kept.
void padroesDePercentuais(core::Grid& sphe, int coluna = 0);
// Throws for the first month of the night-period grid whose "Percentual"
// (column 3) holds no digit.
void checaPercentualNoturno(const core::Grid& span);
// The night premium's rate: a percentage up to 100, as the premium windows'
// premiums.
core::TypedField campoDoPercentualNoturno();
// The night-period grid made whole: a month key repaired to "mm/yyyy", an
// unfilled start or end "00:00", an unfilled percentage "20".
void reparaPeriodoNoturno(core::Grid& span);

// The data rows of column col made regular as the user leaves them: hours of
// a month (core::horasNormalizadas: "8:30", "830" -> "008:30", "20:" ->
// "020:00"); money ("0,00" when empty). Text that is neither stays as typed
// for the page's check to refuse.
void normalizaHoras(core::Grid& g, int col);
void normalizaDinheiro(core::Grid& g, int col);

// ---- Weighted hours.

// How a window weighs its hours.
struct Ponderacao {
    bool soAdicional = false;  // "Calcular apenas o adicional": × p / 100, else × (1 + p / 100)
    std::string titulo;        // the title of the added last column
    long double fator = 1;     // 60 / 52,5 with the reduced night hour
};
inline constexpr long double kHoraNoturnaReduzida = 60.0L / 52.5L;

// sh copied with one more column: per data row, the sum over the columns
// 1 to the last of sh of the hours of the cell at the percentage of the
// column's title, times fator, "r".
// With soAdicional and parteHoraInteira, the share (0 to 1) of a month
// ("mm/yyyy") that owes the hour and its premium all the same: its row
// weighs its hours both ways and takes that share of the whole hour.
core::Grid horasPonderadas(const core::Grid& sh, const Ponderacao& p,
                           const std::function<long double(const std::string& mes)>& parteHoraInteira = {});

// ---- Result and difference sheets.

// What a result sheet reads of the case, by month row.
struct MesesDaFolha {
    int linhas = 1;                        // the salary history's row count, title row included
    const core::Grid* meses = nullptr;     // month list: column 0 the month, column 2 the correction factor
    const core::Grid* salarios = nullptr;  // salary option: column 1 the month's salary base
    const core::Grid* ferias = nullptr;    // vacation months: column 1 "Sim" (read with excluirFerias)
    bool excluirFerias = false;            // "Excluir férias duplicadas da verba"
};

// Throws for the first month row (1 to linhas - 1) whose divisor (column 1
// of sdmx) reads zero.
void checaDivisores(const core::Grid& sdmx, const MesesDaFolha& caso);

// The result sheet strecebe (cowcontx 13 or 14 columns) of the hours in the
// last column of stenvia, the divisors of sdmx (column 1) and the paid values
// of shempx (column 1), each grid read by the month's key
// (core::alinhadaAosMeses). A vacation month, when they are excluded, reads
// "Férias" and owes "0,00"; a negative difference is "0,00" with
// Chnegativas. Columns "Valor Pago" to the incidence columns are always the
// last seven.
//
// The 14-column form is the night premium's: "Perc.Not." (column 3 of
// spanx, the month's premium in percent) after the divisor, then the hour
// value Salário / Divisor × (1 + Perc.Not. / 100), or × Perc.Not. / 100 with
// apenasAdicional (the premium part alone), rounded once to the cent before
// it multiplies the hours, and the columns "Horas Trabalhadas", "Valor".
void val(const core::Grid& stenvia, const core::Grid& sdmx, const core::Grid& shempx, core::Grid& strecebe,
         int cowcontx, const std::string& nome, bool Chnegativas, const MesesDaFolha& caso,
         const core::Grid* spanx = nullptr, bool apenasAdicional = false);

// The difference sheet strecebe (the paid hours, the hourly wage still
// owed, the hours still owed) and the difference copy strecebe2 (the result
// sheet with the hourly wage still owed in place of the hourly wage) of the
// result sheet stenvia: 11 columns of the 13-column form, 12 of the night
// premium's 14-column form (cowcontx), whose columns after the divisor lie
// one further right. A month whose hourly wage or hours read zero (in the
// 13-column form also its value) gets "0,00" in the computed columns.
void criadif(core::Grid& strecebe, core::Grid& strecebe2, const core::Grid& stenvia, int cowcontx = 13);

// ---- Reflections.
//
// The reflection sheet: 12 columns, "Data", "Descrição", "Média Horas",
// "S. Hora", "Valor", "Valor Pago", "Diferença", "Correção", "Resultado"
// and the three incidence columns; one row for the notice ("Aviso
// Prévio", the dismissal month), one per 13th-salary period, one per
// vacation period, each vacation followed by its "1/3 Constitucional de
// Férias". A row's value is the mean monthly hours of its months times the
// hourly wage of its month, from a month sheet (the result sheet, or its
// difference copy) whose rows are those of the salary history. The notice
// follows the case's notice: paid in lieu, its mean x its days / 30
// (CLT art. 487 § 5; Lei 12.506/2011); worked, no notice row (the hours
// of the notice month are the month's own).
//
// What the user typed as paid stays with its reflection, found by Data and
// Descrição, when the sheet is rebuilt: a row takes the paid value its key
// had; a row with a new key takes the one at its position only when that
// value's key is gone (a period whose month moved); any other row "0,00",
// and a row whose paid value reads zero takes the one kept aside (the
// paid-value store) when it is above zero.

struct ReflexoHE {
    bool aviso = false;    // "Refletir em Aviso Prévio"
    bool decTerc = false;  // "Refletir em 13o. salário"
    bool ferias = false;   // "Refletir em férias"
    bool terco = false;    // "Refletir em 1/3 de férias"
    bool zerar = false;    // "Zerar resultados negativos" above the sheet
    // Without the notice row, row 1 stays blank (the monthly overtime's day
    // sheet); it keeps only its paid value.
    bool linhaEmBranco = false;
};

struct CasoReflexoHE {
    std::string demissao;                   // "dd/mm/yyyy"; empty: no notice row
    const core::Grid* historico = nullptr;  // the salary history: column 0 the month of each row
    core::CorrecaoAte correcao;             // called with "01/" + the row's month
    // The contract whose months each period row counts (mesesDoPeriodo);
    // without it, and for a row the list dates no period in, the n months
    // that end with the row's month.
    std::optional<ContratoDasListas> contrato;
    // The notice, as the case gives it: paid in lieu and its days, or
    // worked. Untold, paid in lieu of 30 days.
    bool avisoIndenizado = true;
    int diasAviso = 30;
};

// The notice average: the mean of column nmx of a month-keyed sheet over its
// rows from the first of the twelve months before the month dfim ("mm/yyyy")
// that it holds, up to the row of dfim (not included; the rows to the end
// when none follows). Every month row counted divides, with or without a
// value; a row whose key holds no digit (a vacation month the claim
// excludes, "Férias") is left out, as the 13th salary's mean leaves it. 0
// when dfim is empty or the sheet holds none of those thirteen months.
long double devmedia(const core::Grid& gridenvia, std::string_view dfim, int nmx);

// Rebuilds the reflection sheet from the value sheet gridenvia (its column
// nmx the hourly wage, nmx + 1 the hours reflected), keeping the paid values typed in
// it and, for a row whose paid value reads zero, the one kept aside in
// pagos (column 0 Data, 1 Descrição, 5 the value). A paid value follows its
// row's Data and Descrição; rows that share both (the thirds of two
// vacation periods of one month) by their order (calc/keyed_values.h).
// What was typed on the sheet goes into pagos first, so that a row that
// leaves the sheet (its box unticked before the page was left) finds it
// when it comes back.
void VCom(core::Grid& gridrecebe, const core::Grid& gridenvia, int nmx, const ReflexoHE& o,
          const ListasDePeriodos& listas, const CasoReflexoHE& caso, core::Grid& pagos);

// The hours of each month a reflection reflects, in place of the hours of
// the result sheet folha (columns 3 + desvio the hourly wage, 4 + desvio the
// hours, 5 + desvio the value, 7 + desvio the difference), the rest of the
// sheet as it is. With only the differences ("Sim - reflete subtraindo o
// valor pago"), the hours left unpaid: the hours times the share of the
// month's value not paid, the difference over the value (none with zerar
// where more was paid); in a month without hours, a payment takes its
// hours (the difference over the hourly wage) off the mean, so that
// with nothing paid the differences reflect what the whole value does
// (Súmula 347 TST over the months the whole value averages). With dsr, the
// month's weekly-rest reflex in hours of the month (its column 5, or 7, the
// reflex less what was paid of it, with only the differences), times the
// share of it parteDoDsr gives the month's span (columns 0 and 1).
core::Grid folhaDosReflexos(const core::Grid& folha, int desvio, bool diferencas, bool zerar, const core::Grid* dsr,
                            const std::function<long double(const std::string& ini, const std::string& fim)>& parteDoDsr);

// The weekly-rest reflex of overtime reflects into the notice, the 13th
// salary, vacation and the FGTS for work from 20/03/2023 (OJ 394 SDI-1 as
// restated by the TST's binding thesis of 20/03/2023); before, it does not
// (the former OJ 394: the increased rest adds no reflection). The share of
// the reflex of the days ini to fim ("dd/mm/yyyy") that reflects: 0 for a
// span that ends before that day, 1 for one that starts on it or after,
// else its working days from that day over all of its working days, as
// diasUteis counts them (core::DiasDoCaso::uteis).
core::Date dataDaTeseDoDsr();
long double parteDoDsrQueReflete(const std::string& ini, const std::string& fim,
                                 const std::function<int(const std::string& ini, const std::string& fim, int& dsr)>&
                                     diasUteis);

// Recomputes the sheet from its own "Valor" and "Valor Pago" (typed or
// computed) and keeps its paid values aside in pagos.
void VCom2(core::Grid& gridrecebe, bool zerar, const core::CorrecaoAte& correcao, core::Grid& pagos);

// ---- The whole computation.

// One side of a claim (day or night hours): its inputs and its targets.
struct LadoHR {
    const core::Grid* horas = nullptr;  // weighted hours (last column); nullptr: the window has no such side
    // Paid values and paid weekly-rest reflex (column 1): typed grids of the
    // window, whose months left blank take their zero ("0,00") before they
    // are read, as every layout of the grid gives it.
    core::Grid* pagos = nullptr;
    core::Grid* dsrPagos = nullptr;
    bool zerar = false;                    // negative differences of the result sheet
    bool zerarDsr = false;
    bool zerarReflexos = false;
    bool gravar = false;         // "Gravar modificações": the reflection sheet stays as typed
    bool linhaEmBranco = false;  // see ReflexoHE
    std::string tituloHora = "Salário Hora Normal";

    core::Grid* folha = nullptr;     // the result sheet
    core::Grid* dif = nullptr;       // the difference sheet and its copy (with only the differences)
    core::Grid* copia = nullptr;
    core::Grid* dsr = nullptr;       // the weekly-rest reflex
    core::Grid* reflexos = nullptr;  // the reflection sheet
    core::Grid* guardados = nullptr;  // its paid-value store
    // The weekly-rest grid whose reflex the reflection sheet reflects, when
    // another side's is the one the report shows (the weekly card without
    // rest days); none: dsr.
    core::Grid* dsrDoReflexo = nullptr;
    // The reflection sheet's typed-value store, when the window keeps one:
    // kept ("gravar"), the sheet shows what it held when it was last kept,
    // typed values included; computed, it shows the program's figures, and
    // the window forgets what was typed over them (shell's calculaHR).
    // conhecida: the sheet is past its first layout in a new calculation.
    core::Digitados* congelada = nullptr;
    bool conhecida = false;
};

// The overtime on one premium base (unhealthy work, dangerous work,
// commissions), when its item is claimed and it reflects on overtime.
struct PremioBaseHR {
    // Builds the premium sheet from the day and night hours (the weighted
    // hours, or the difference sheets' hours still owed).
    std::function<void(const core::Grid& horas, const core::Grid& horasNoite, core::Grid& folha)> monta;
    const core::Grid* dsrPagos = nullptr;
    bool zerarDsr = false;
    core::Grid* folha = nullptr;
    core::Grid* dsr = nullptr;
};

// The weekly-rest reflex grid of stenvia's column colvl.
using ReflexoDSR = std::function<void(const core::Grid& stenvia, core::Grid& strecebe, const core::Grid& stpago,
                                      bool zerar, int colvl)>;

struct CalculoHR {
    int colunas = 13;              // of the result sheets
    const core::Grid* sdm = nullptr;   // divisors (column 1)
    const core::Grid* span = nullptr;  // night period (the 14-column form's percentage)
    bool diferencas = false;       // "Sim - reflete subtraindo o valor pago"
    bool comDiferencas = true;     // the window builds difference sheets at all
    LadoHR dia;
    LadoHR noite;
    std::vector<PremioBaseHR> premios;
    MesesDaFolha meses;
    ReflexoDSR dsr;
    ReflexoHE reflexo;             // the four boxes; zerar and linhaEmBranco come from each side
    const core::Grid* decTerc = nullptr;  // the period lists (calc/period_lists.h)
    const core::Grid* ferias = nullptr;
    CasoReflexoHE caso;
    // The 14-column form: the hour value is the night premium alone.
    bool apenasAdicional = false;
    // The share of a month span's weekly-rest reflex that reflects into the
    // notice, 13th salary and vacation (parteDoDsrQueReflete); none: the
    // reflex stays out of them (the claims other than overtime).
    std::function<long double(const std::string& ini, const std::string& fim)> dsrNosReflexos;
    // The share (0 to 1) of a month ("mm/yyyy") the claim owes as an
    // indemnity, which reflects on nothing (calc/intrajornada.h); empty:
    // every month is pay.
    std::function<long double(const std::string& mes)> indenizada;
};

// The night hours as the premium bases pay them: each month's hours (the
// last column of horas, read by the month's key) times the month's night
// premium percentage (column 3 of span), plus the hour itself unless only
// the premium is claimed, written "r". 010:30 at 20 % are 2,10 hours of the
// premium alone, 12,60 of the whole night hour.
core::Grid horasNoturnasDosPremios(const core::Grid& horas, const core::Grid& span, const MesesDaFolha& meses,
                                   bool apenasAdicional);

// The computation after the weighted hours: result sheets, difference
// sheets (with only the differences), premium-base sheets, weekly-rest
// reflexes (of "Diferença" with only the differences, else of "Valor Horas
// Extras") and the reflection sheets not kept as typed (of the result
// sheets with the hours folhaDosReflexos reflects); the reflexes and
// reflections of the pay's share of each month only, when a share is
// indemnity, and a claim that is indemnity in every month has a reflection
// sheet of titles only. Every target is written at the end, together.
void calculaHR(const CalculoHR& c);

}  // namespace calc
