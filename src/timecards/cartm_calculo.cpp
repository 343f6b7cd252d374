// The time-card window: its time routines, per-day computation and month
// bands, each reading the window's options and grids once and handing them
// to calc.
#include <algorithm>
#include <utility>
#include <vector>

#include "calc/timecard_hours.h"
#include "calc/timecard_month.h"
#include "core/date.h"
#include "core/datetext.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/scratch.h"
#include "shell/smallwindows.h"
#include "timecards/cartm.h"

namespace calvora {

// Builds the night window for the given date from Span; the extension grid Sprorrogacao is passed
// only while Cprorr is checked, otherwise calc gets a null pointer.
calc::NightWindow TF_CartM::janela(const std::string& data) const
{
    return calc::janelaNoturna(data, Span, Cprorr.checked() ? &Sprorrogacao : nullptr);
}

// Returns the scheduled marks for the date only while C5minutos is checked, and null otherwise.
// The marks are written into the caller's `s` and the pointer points at it, so each caller
// declares its own local Schedule that outlives the calc call.
const calc::Schedule* TF_CartM::previsto(const std::string& data, calc::Schedule& s) const
{
    if (!C5minutos.checked()) return nullptr;
    s = calc::scheduledMarks(data, S5m);
    return &s;
}

// Appends the calc warnings to the warning window under the card's kind.
void TF_CartM::avisar(const calc::Warnings& avisos)
{
    Faviso(app()).acrescentar(Aviso::Cartao, avisos);
}

// Unlike HNd and HNd3, this routine collects calc's warnings and posts them once the result is
// computed.
std::string TF_CartM::HNd2(const std::string& Inicio, const std::string& Fim, const std::string& Descanso,
                           const std::string& data)
{
    calc::Schedule s;
    calc::Warnings avisos;
    std::string r = calc::HNd2(Inicio, Fim, Descanso, data, previsto(data, s), &avisos);
    avisar(avisos);
    return r;
}

std::string TF_CartM::HNd(const std::string& Inicio, const std::string& Fim, const std::string& Inicio2,
                          const std::string& Fim2, const std::string& data) const
{
    calc::Schedule s;
    return calc::HNd(Inicio, Fim, Inicio2, Fim2, previsto(data, s));
}

std::string TF_CartM::HNd3(const std::string& Inicio, const std::string& Fim, const std::string& Inicio2,
                           const std::string& Fim2, const std::string& Inicio3, const std::string& Fim3,
                           const std::string& data) const
{
    calc::Schedule s;
    return calc::HNd3(Inicio, Fim, Inicio2, Fim2, Inicio3, Fim3, previsto(data, s));
}

// Uses both the night window of the date and its scheduled marks, then posts any warnings calc
// gathered.
std::string TF_CartM::HoraNoturnax(const std::string& Inicio, const std::string& Fim, const std::string& Descanco,
                                   const std::string& Data)
{
    calc::Schedule s;
    calc::Warnings avisos;
    std::string r = calc::HoraNoturnax(Inicio, Fim, Descanco, Data, janela(Data), previsto(Data, s), &avisos);
    avisar(avisos);
    return r;
}

std::string TF_CartM::HoraNoturnax2(const std::string& Inicio, const std::string& Fim, const std::string& Data) const
{
    calc::Schedule s;
    return calc::HoraNoturnax2(Inicio, Fim, janela(Data), previsto(Data, s));
}

// Converts at most m.size() marks to minutes and drops the rest. The pair count is the smaller
// size halved: five marks give two pairs, and the fifth is never paired. Cprorrlei is passed as
// calc's flag.
std::string TF_CartM::HoraNoturnaDoDia(const std::vector<std::string>& marcas, const std::string& Data) const
{
    calc::Schedule s;
    calc::Marcas m{};
    for (std::size_t k = 0; k < marcas.size() && k < m.size(); ++k) m[k] = calc::Minutes(calc::HorToMin(marcas[k]));
    const int pares = static_cast<int>(std::min(marcas.size(), m.size()) / 2);
    return calc::noturnasDoDia(m, pares, janela(Data), previsto(Data, s), Cprorrlei.checked()).text();
}

// Reads the weekly-rest grid Sdsr from the case window, not from this one.
int TF_CartM::descansox(const std::string& dia) const { return calc::descansox(dia, FormEV(app()).Sdsr); }

// The third argument is ignored; calc reads the "Ccaa" checkbox of the F_HEs window instead.
std::string TF_CartM::dvcsimo(const std::string& hora, const std::string& sperc, const std::string&) const
{
    return calc::dvcsimo(hora, sperc, marcado(app(), "F_HEs", "Ccaa"));
}

void TF_CartM::dvcerto() { calc::dvcerto(SCPonto); }

// The parameters point at this window's own grids instead of copying them, except Emax, which is
// passed as its current text.
calc::CardDayTable TF_CartM::tabelaDeDias(const calc::CardOptions& o) const
{
    calc::CardParameters p;
    p.Span = &Span;
    p.Sprorrogacao = &Sprorrogacao;
    p.S5m = &S5m;
    p.Sphe = &Sphe;
    p.Sdsr = &FormEV(app()).Sdsr;
    p.Emax = Emax.text();
    return calc::CardDayTable(SCPonto, p, o);
}

// Starts from the window's current options and overrides only the punch layout and the joined flag
// before building the day table.
void TF_CartM::calculaDias(calc::Marcacao layout, bool juntar)
{
    calc::CardOptions o = opcoes();
    o.layout = layout;
    o.Chdhn = juntar;
    const calc::CardDayTable dias = tabelaDeDias(o);
    PB.setMin(0);
    // calc reports the maximum with each step, so the maximum is set before the position.
    // progressMessages lets the window repaint during the loop.
    calc::computeCardDays(SCPonto, dias, o, [this](int posicao, int maximo) {
        PB.setMax(maximo);
        PB.setPosition(posicao);
        host().progressMessages();
    });
}

// Builds the same day table as calculaDias and adds the month inputs before computing the month
// sheets.
void TF_CartM::calculaMeses(calc::Marcacao layout, bool juntar)
{
    calc::CardOptions o = opcoes();
    o.layout = layout;
    o.Chdhn = juntar;
    const calc::CardDayTable dias = tabelaDeDias(o);
    const TFormEV& ev = FormEV(app());
    TFtemp& t = Ftemp(app());
    calc::MonthInputs in;
    in.EPAq = EPAq.text();
    in.dtademissao = core::DateToStr(ev.demissao());
    // One demonstration row per month of the salary history.
    for (int r = 1; r < ev.ST1.rowCount(); ++r) in.meses.push_back(t.SSalInd.cell(0, r));
    in.Span = &Span;
    calc::MonthResult m = calc::computeCardMonths(SCPonto, dias, o, in);

    // The result's grids are moved into the scratch window, so m must not be read after this.
    t.Sprint.takeCells(std::move(m.Sprint));
    t.SdemoHEd.takeCells(std::move(m.SdemoHEd));
    t.SdemoHEn.takeCells(std::move(m.SdemoHEn));
    // Emax takes the value the day table settled on during the computation.
    Emax.setText(dias.emaxTexto());
    // The hours of the last month block are gone with it.
    t.S100.clearRow(1);
    t.s1002.clearRow(1);
}

// The string arguments are ignored. A name with 2 gives RESI, no digit gives REIFS, and 3 gives
// RA3; the x suffix sets the joined flag.
void TF_CartM::devolvemesmanu2(const std::string&, const std::string&) { calculaDias(calc::Marcacao::RESI, false); }
void TF_CartM::devolvemesmanu2x(const std::string&, const std::string&) { calculaDias(calc::Marcacao::RESI, true); }
void TF_CartM::devolvemesmanu(const std::string&, const std::string&) { calculaDias(calc::Marcacao::REIFS, false); }
void TF_CartM::devolvemesmanux(const std::string&, const std::string&) { calculaDias(calc::Marcacao::REIFS, true); }
void TF_CartM::devolvemesmanu3(const std::string&, const std::string&) { calculaDias(calc::Marcacao::RA3, false); }
void TF_CartM::devolvemesmanu3x(const std::string&, const std::string&) { calculaDias(calc::Marcacao::RA3, true); }

// Same naming as the devolvemesmanu routines, but these build the month sheets instead of the day
// computation.
void TF_CartM::montar() { calculaMeses(calc::Marcacao::REIFS, false); }
void TF_CartM::montarx() { calculaMeses(calc::Marcacao::REIFS, true); }
void TF_CartM::montar2() { calculaMeses(calc::Marcacao::RESI, false); }
void TF_CartM::montar2x() { calculaMeses(calc::Marcacao::RESI, true); }
void TF_CartM::montar3() { calculaMeses(calc::Marcacao::RA3, false); }
void TF_CartM::montar3x() { calculaMeses(calc::Marcacao::RA3, true); }

}  // namespace calvora
