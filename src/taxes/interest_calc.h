#pragma once
// Interest on the amounts owed, from a monthly interest table (month, rate
// of that month in percent; the table file's first two rows are not read).
//
// The interest between two dates adds the rates of the months after the
// start month up to the end month, by period: before 03/1987 each month's
// rate; from 03/1987 to 03/1991 one per cent a month, compounded (the table
// rate is not read); after that each month's rate. 03/1991 belongs to the
// compounded period only when the end date falls on the 1st. A pro-rata of
// the days left over follows: the rate of the month after the start month
// / 30 x the remaining days, less that rate when the end day of the month
// comes before the start day. Counted from the filing date, the months
// start after the later of the start month and the filing month, and the
// pro-rata runs from the filing date only for a start month not after the
// filing month.
//
// A table never answers for a month it does not hold: a month the count
// needs that is missing, or whose rate is empty, stops with a message naming
// the table and the month, in the words of the legal-table store; a rate
// that is no percentage ("1,O", "-1") is refused the same way, never read as
// another rate. A span whose end comes before its start is refused
// (core::TypedValueError): it is never counted as no interest, nor as a
// negative percentage. Results are percentages, unrounded; the callers write
// them with kind "r".
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/date.h"
#include "core/grid.h"

namespace tributos {

struct TabelaDeJuros {
    std::string descricao;  // "de juros", as in "A tabela de juros ..."
    std::string arquivo;
    std::vector<int> meses;          // month counts (year x 12 + month - 1), ascending
    std::vector<std::string> taxas;  // the rates as the table writes them
};

// The table held in grid g (its rows from 2 on). A row whose month does not
// read is refused, naming the file and the line.
TabelaDeJuros lerTabelaDeJuros(const core::Grid& g, std::string descricao, std::string arquivo);
// The table file at path: its exact content (blank lines after the last
// month dropped) into g, and the table it holds. On any failure g is left
// as it was.
TabelaDeJuros lerArquivoDeJuros(const std::string& path, core::Grid& g, std::string descricao, std::string arquivo);

// Refuses a span whose end comes before its start: "A data final
// (10/03/2023, Atualizar até) vem antes da inicial (20/03/2024, Data da
// Distribuição)."; the names, when given, say which fields hold the dates.
void conferirPeriodo(core::Date inicio, core::Date fim, const std::string& nomeInicio = {},
                     const std::string& nomeFim = {});

// The pro-rata: valor / 30 x the days left once the whole years and months
// between the dates are taken (pr), or 1 when any day is left (not pr);
// less valor when datamaior's day of the month is before datamenor's. A
// datamaior before datamenor is refused.
long double jurosN(long double valor, core::Date datamenor, core::Date datamaior, bool pr);

// Interest in percent from inicio to fim.
long double soma3(const TabelaDeJuros& t, core::Date inicio, core::Date fim);
// Interest in percent from inicio to fim, counted from no earlier than the
// filing date ajuizamento; a filing date after fim is refused (a start month
// after fim's earns nothing yet).
long double soma4(const TabelaDeJuros& t, core::Date inicio, core::Date fim, core::Date ajuizamento);

// The start date of a rubric grid's row: a month key (annotated or not)
// stands for its first day; false when the key repairs to no date.
bool inicioDaLinha(std::string_view chave, core::Date& data);

// ---- Regressive interest on one grid

// Whether the interest on the corrected value and on the FGTS counts.
struct IncidenciaDosJuros {
    bool valor = false;
    bool fgts = false;
};

struct SomaDosJuros {
    long double valor = 0;
    long double fgts = 0;
};

// Regressive interest of a rubric grid whose last row is its totals row.
// With a column "FGTS" (f), three columns are appended unless the grid has
// them already: "Juros %", "Juros " + the title of column f - 1, "Juros
// FGTS"; every data row gets its percentage (percentual, given the row) and
// the interest on columns f - 1 and f as inc allows, "0,00" where the
// percentage is not above 0; a row keyed "Férias" or without a digit in its
// key has no date and gets "0,00%". The sums go to the totals row and come
// back. Every percentage is worked out before a cell changes. Without a
// column "FGTS" the second-to-last cell of the last row becomes "0" and
// nothing else changes. A grid of one row is left alone.
SomaDosJuros jurosdec(core::Grid& sprx, const IncidenciaDosJuros& inc,
                      const std::function<std::string(int linha)>& percentual);

}  // namespace tributos
