/*
 * Keeps the holiday settings in the window's controls and lets every calendar adapter rebuild
 * core::HolidaySettings from them through ajustes on each call. lerFeriados parses "feriados.tab"
 * into settings and aplica pushes them into the controls, while GravarClick writes the same
 * controls back in the same line order. A change to a switch or cell goes through feriadosMudaram
 * to diasSeguem, which checks the other dates, then runs the steps whose grids call
 * segueOCalendario to record their changed days in mudados_. The date and hour routines pass
 * straight through to core.
 */
#include "shell/holidays.h"

#include <algorithm>
#include <vector>

#include "calc/case_grids.h"
#include "core/calendar.h"
#include "core/cp1252.h"
#include "core/datetext.h"
#include "core/errors.h"
#include "core/fileio.h"
#include "core/numtext.h"
#include "core/text.h"
#include "core/typedvalue.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/session.h"

namespace calvora {

namespace {

constexpr int kOutrosFeriados = 20;
// 16 switches, the other dates, then the switch of 20/11.
constexpr int kLinhaVinteDeNovembro = 16 + kOutrosFeriados;
// 16 + 20 + 1 = 37 lines; kLinhaVinteDeNovembro is the zero-based index 36, so a 36-line file
// lacks the 20/11 switch.
constexpr int kLinhasDoArquivo = kLinhaVinteDeNovembro + 1;
// "feriados.tab" is a few hundred bytes; anything far larger is not it.
constexpr std::size_t kMaxBytes = 64 * 1024;

// An entry of the other holidays: a day of the year, "dd/mm", in every
// year (29/02 counts in the years that have it).
core::TypedField campoDosOutrosFeriados() { return core::field(core::ValueKind::DayOfYear, "Outros Feriados"); }

}  // namespace

TForm8::TForm8(App& app) : Window(app, "Form8", "Feriados")
{
    stayOnTop = true;
    sizeable = false;
    OutFer.editing = true;
    OutFer.setColumnKind(0, campoDosOutrosFeriados());
    OutFer.OnGetEditMask = [this](int c, int r, std::string& mask) { OutFerGetEditMask(c, r, mask); };
    Memo2.setVisible(false);
    Gravar.OnClick = [this] { GravarClick(); };
    Button11.OnClick = [this] { Button11Click(); };
    // Every switch, the 20/11 box and each finished cell edit lead to the same recomputation.
    for (forms::CheckBox* b : chaves()) b->OnClick = [this] { feriadosMudaram(); };
    CheckBox17.OnClick = [this] { feriadosMudaram(); };
    OutFer.OnSetEditText = [this](int, int, const std::string&) { feriadosMudaram(); };

    // Where the window shows its parts: movable holidays, fixed holidays and
    // the other dates side by side, the buttons below.
    bounds = {0, 0, 560, 336};
    Label1.bounds = {12, 8, 170, 20};
    Label2.bounds = {200, 8, 150, 20};
    Label3.bounds = {360, 8, 150, 20};
    const auto switches = chaves();
    // Switch i sits at y = 32 + 28·i: moveis in the left column, fixos in the middle; for i = 7, y
    // = 228.
    for (int i = 0; i < 8; ++i) {
        switches[i]->bounds = {12, 32 + i * 28, 180, 24};
        switches[i + 8]->bounds = {200, 32 + i * 28, 150, 24};
    }
    // The 20/11 box takes the ninth slot under the fixed holidays (y = 256).
    CheckBox17.bounds = {200, 32 + 8 * 28, 150, 24};
    OutFer.bounds = {360, 32, 180, 248};
    OutFer.defaultColWidth = 140;
    Gravar.bounds = {352, 292, 90, 30};
    Button11.bounds = {450, 292, 90, 30};

    // Until "feriados.tab" is read: the law's holidays.
    aplica(core::feriadosNacionais());
}

std::array<forms::CheckBox*, 16> TForm8::chaves()
{
    return {&CheckBox1,  &CheckBox2,  &CheckBox3,  &CheckBox4,  &CheckBox5,  &CheckBox6,  &CheckBox7,  &CheckBox8,
            &CheckBox9,  &CheckBox10, &CheckBox11, &CheckBox12, &CheckBox13, &CheckBox14, &CheckBox15, &CheckBox16};
}

void TForm8::aplica(const core::HolidaySettings& h)
{
    // Read at the start and for a new calculation, whose day grids are laid
    // out afterwards.
    lendo_ = true;
    // Resets lendo_ on every exit from aplica, even if a step below throws, so change handlers are
    // never left muted.
    struct Fim {
        bool& l;
        ~Fim() { l = false; }
    } fim{lendo_};
    const auto boxes = chaves();
    for (int i = 0; i < 8; ++i) {
        boxes[i]->setChecked(h.moveis[i]);
        boxes[i + 8]->setChecked(h.fixos[i]);
    }
    CheckBox17.setChecked(h.vinteDeNovembro);
    core::Grid::Batch batch(OutFer);
    // All 20 rows are written: rows past h.outros.size() are blanked, and entries beyond the
    // twentieth are dropped.
    for (int r = 0; r < kOutrosFeriados; ++r)
        OutFer.setCell(0, r, r < static_cast<int>(h.outros.size()) ? h.outros[r] : std::string());
}

void TForm8::lerFeriados()
{
    const std::string path = session().dataFile("feriados.tab");
    if (!core::fileExists(path)) {
        aplica(core::feriadosNacionais());
        return;
    }
    const std::vector<std::string> linhas = core::readTextLines(path, kMaxBytes);
    // Lines past the end read as "", so a short file unchecks the missing switches and leaves
    // their cells empty.
    auto linha = [&](std::size_t i) { return i < linhas.size() ? linhas[i] : std::string(); };
    core::HolidaySettings h;
    for (std::size_t i = 0; i < 8; ++i) {
        h.moveis[i] = linha(i) == "Sim";
        h.fixos[i] = linha(8 + i) == "Sim";
    }
    for (int r = 0; r < kOutrosFeriados; ++r) h.outros.push_back(linha(16 + r));
    // A 36-line file gives size 36 <= 36, so the switch is enabled; with a 37th line, only "Sim"
    // enables it.
    h.vinteDeNovembro =
        linhas.size() <= static_cast<std::size_t>(kLinhaVinteDeNovembro) || linha(kLinhaVinteDeNovembro) == "Sim";
    aplica(h);
}

void TForm8::carregar()
{
    const std::string path = session().dataFile("feriados.tab");
    // Only an existing file is read through app().readOptional; without one, lerFeriados applies
    // the national holidays directly.
    if (core::fileExists(path))
        app().readOptional(path, [this] { lerFeriados(); });
    else
        lerFeriados();
}

void TForm8::feriadosMudaram()
{
    // nullopt from diasSeguem (an entry still invalid) skips the recount; an empty map still runs
    // it.
    if (lendo_ || !diasSeguem()) return;
    app().runSteps(kMomentoFeriadosMudaram);
}

std::optional<TForm8::DiasMudados> TForm8::diasSeguem()
{
    // Cleared first so the segueOCalendario calls made during the steps below collect this round's
    // days only.
    mudados_.clear();
    try {
        checaOutrosFeriados();
    } catch (const core::TypedValueError&) {
        return std::nullopt;  // a date half typed: the grids follow once it reads
    }
    app().runSteps(kMomentoDiasSeguemFeriados);
    return std::move(mudados_);
}

std::map<std::string, std::string> TForm8::segueOCalendario(core::Grid& g)
{
    const core::HolidaySettings h = ajustes();
    std::map<std::string, std::string> antes = calc::reescreveDiasDaSemana(g, h);
    // try_emplace keeps the first "antes" seen when several grids hold the same day; "agora" is
    // that day's weekday text after the holidays in force.
    for (const auto& [dia, texto] : antes)
        mudados_.try_emplace(dia, DiaMudado{texto, core::feriados(h, core::diaDaSemana(core::StrToDate(dia)), dia)});
    return antes;
}

// Days that do not parse as dates are skipped.
std::string TForm8::avisoDosDiasMudados(const DiasMudados& dias)
{
    constexpr std::size_t kMostrados = 12;
    std::vector<std::pair<core::Date, std::string>> linhas;
    for (const auto& [dia, m] : dias) {
        core::Date d;
        if (!core::TryStrToDate(dia, d)) continue;
        linhas.emplace_back(d, dia + ": era " + m.antes + ", agora " + m.agora);
    }
    // Sorts by date rather than by the map's text key, which would put "01/02/2024" before
    // "02/01/2024".
    std::sort(linhas.begin(), linhas.end());
    std::string texto =
        "Os feriados em vigor (Tabelas > Feriados) não são os que este cálculo tinha quando foi gravado. "
        "Estes dias passam a seguir os feriados em vigor:";
    for (std::size_t i = 0; i < linhas.size() && i < kMostrados; ++i) texto += "\r\n" + linhas[i].second;
    // With 15 days, 12 are listed, followed by "e mais 3 dias.".
    if (linhas.size() > kMostrados) texto += "\r\ne mais " + std::to_string(linhas.size() - kMostrados) + " dias.";
    texto += "\r\nOs repousos, as jornadas e os valores que dependem deles mudam quando o cálculo for "
             "finalizado de novo.";
    return texto;
}

std::string TForm8::recusaOutroFeriado(std::string_view texto, int row)
{
    // The row is named from 1, while callers pass the grid row from 0.
    return core::refusal(campoDosOutrosFeriados(), texto, core::whereInRow("Outros Feriados", "", row + 1));
}

void TForm8::checaOutrosFeriados() const
{
    // Scans every row and throws at the first refused entry, carrying its cell.
    for (int r = 0; r < OutFer.rowCount(); ++r) {
        const std::string recusa = recusaOutroFeriado(OutFer.cell(0, r), r);
        if (!recusa.empty()) throw core::TypedValueError(recusa, core::CellRef{&OutFer, 0, r});
    }
}

void TForm8::GravarClick()
{
    // A date still being typed in the grid is kept: the editor loses the focus first.
    setActiveControl(nullptr);
    // Throws before Memo2 or the file are touched, so a refused entry leaves "feriados.tab" as it
    // was.
    checaOutrosFeriados();
    Memo2.clear();
    // The order is the 16 switches, then 20 cells, then 20/11, the same order lerFeriados reads.
    for (forms::CheckBox* b : chaves()) Memo2.add(b->checked() ? "Sim" : "Nao");
    for (int r = 0; r < kOutrosFeriados; ++r) Memo2.add(core::oneLine(OutFer.cell(0, r)));
    Memo2.add(CheckBox17.checked() ? "Sim" : "Nao");
    std::string bytes;
    // Each line is converted to windows-1252 and ended with CR LF.
    for (const std::string& l : Memo2.lines()) bytes += core::utf8ToCp1252(l) + "\r\n";
    static_assert(16 + kOutrosFeriados + 1 == kLinhasDoArquivo);
    core::writeFileAtomic(session().dataFile("feriados.tab"), bytes);
}

void TForm8::Button11Click()
{
    // The other holidays count from the moment they are typed: the window
    // is not left holding one the calendar would never match.
    setActiveControl(nullptr);
    // A refusal throws before close, so the window stays open on the bad row.
    checaOutrosFeriados();
    close();
}

void TForm8::OutFerGetEditMask(int ACol, int /*ARow*/, std::string& Value)
{
    if (ACol == 0) Value = "!99/99;1";
}

core::HolidaySettings TForm8::ajustes() const
{
    // An entry that is no day of the year stops the computation that asks,
    // before it writes anything: it would silently never be a holiday.
    checaOutrosFeriados();
    core::HolidaySettings h;
    // chaves is non-const, but only checked() is read through it here.
    const auto boxes = const_cast<TForm8*>(this)->chaves();
    for (int i = 0; i < 8; ++i) {
        h.moveis[i] = boxes[i]->checked();
        h.fixos[i] = boxes[i + 8]->checked();
    }
    h.vinteDeNovembro = CheckBox17.checked();
    // Every row is included, blanks too, each trimmed.
    for (int r = 0; r < OutFer.rowCount(); ++r) h.outros.push_back(core::trim(OutFer.cell(0, r)));
    return h;
}

core::Date TForm8::pascoa(int ano) { return core::pascoa(ano); }

std::string TForm8::feriados(const std::string& dia, const std::string& data) const
{
    return core::feriados(ajustes(), dia, data);
}

std::string TForm8::DiadaSemana(const std::string& Data, int incx) const
{
    return core::DiadaSemana(ajustes(), Data, incx);
}

std::string TForm8::DiadaSemanasf(const std::string& Data) { return core::diaDaSemana(core::StrToDate(Data)); }

int TForm8::DifDateUtilsd(const std::string& dataini, const std::string& datafin, int& dsr) const
{
    return core::DifDateUtilsd(FormEV(app()).Sdsr, dataini, datafin, dsr);
}

int TForm8::DifDateUtil(const std::string& dataini, const std::string& datafin)
{
    return core::DifDateUtil(dataini, datafin);
}

std::string TForm8::ObterTermo(int APosicao, std::string_view ASeparador, std::string_view ALinha)
{
    return core::ObterTermo(APosicao, ASeparador, ALinha);
}

std::string TForm8::dvcsimo(const std::string& hora, const std::string& sperc, const std::string& /*numx*/) const
{
    // Whether only the premium counts comes from marcado(app(), "F_HEs", "Ccaa"); numx is ignored.
    return core::horasPonderadas(hora, sperc, marcado(app(), "F_HEs", "Ccaa"));
}

std::string TForm8::dvcsimo2(const std::string& hora, const std::string& sperc, const std::string& numx)
{
    return core::horasPonderadas(hora, sperc, numx == "0");
}

std::string TForm8::AdicionaHora(const std::string& Timesoma, const std::string& TimeAdd)
{
    return core::somaHoras(Timesoma, TimeAdd, 2);
}

std::string TForm8::AdicionaHora2(const std::string& Timesoma, const std::string& TimeAdd)
{
    // AdicionaHora2 differs from AdicionaHora only in the last argument passed to core::somaHoras.
    return core::somaHoras(Timesoma, TimeAdd, 3);
}

// Looks the window up by the name "Form8" that the constructor gives it.
TForm8& Form8(const App& app) { return app.get<TForm8>("Form8"); }

}  // namespace calvora
