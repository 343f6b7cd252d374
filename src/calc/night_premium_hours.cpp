#include "calc/night_premium_hours.h"

#include <optional>
#include <utility>

#include "calc/timecard_time.h"
#include "calc/weekly_time.h"
#include "core/datetext.h"
#include "core/calendar.h"
#include "core/hourtext.h"
#include "core/numtext.h"
#include "core/text.h"
#include "core/typedvalue.h"

namespace calc {

namespace {

// The months in the order the card closes them, each a sum of centesimal
// hours; a month closed twice (two blocks ending in it) adds up.
class Meses {
public:
    void soma(const std::string& mes, long double horas)
    {
        for (auto& [m, h] : meses_)
            if (m == mes) {
                h += horas;
                return;
            }
        meses_.emplace_back(mes, horas);
    }
    std::vector<MesNoturno> textos() const
    {
        std::vector<MesNoturno> out;
        for (const auto& [m, h] : meses_) out.push_back({m, horasNoturnasDoMes(h)});
        return out;
    }

private:
    std::vector<std::pair<std::string, long double>> meses_;
};

std::string mesDoDia(const std::string& dia) { return core::qs(core::trim(dia), 4, 10); }

bool ehDia(const std::string& t) { return core::RP(t) > 0; }

// A day's night time ("HH:nn") as centesimal hours to the hundredth, or as
// night hours of 52'30" (CLT art. 73 § 1), the day written to the
// hundredth as the card writes its night total.
long double noturnasDoDia(const std::string& horario, bool reduzir)
{
    const long double h = core::RP(semanal::dvcsimocent2(horario));
    return reduzir ? core::RP(HoraReduzida(h)) : h;
}

// A weekly-card mark shorter than "HH:MM" as the card repairs it
// (core::devhora), without the repair's clamp of hours above 24 and
// minutes above 59: "2200" is 22:00, "8:5" 08:50, "2560" stays 25:60 and
// is refused; nullopt for a text with anything but digits and a colon.
std::optional<std::string> marcaCurta(const std::string& t)
{
    for (char c : t)
        if (!(c >= '0' && c <= '9') && c != ':' && c != ' ' && c != '_') return std::nullopt;
    if (t.find(':') != std::string::npos) return core::devhora(t, "00:00");
    const std::string d = core::RemoveCharDta(t);
    switch (d.size()) {
    case 1: return "0" + d + ":00";
    case 2: return d + ":00";
    case 3: return d.substr(0, 2) + ":" + d.substr(2, 1) + "0";
    case 4: return d.substr(0, 2) + ":" + d.substr(2, 2);
    default: return std::nullopt;
    }
}

// The refusal of mark col of day row r, "" when it reads; blank is
// allowed here (its pair decides).
std::string recusaDaMarca(const core::Grid& ST1, int col, int r)
{
    const std::string t = core::trim(ST1.cell(col, r));
    if (core::isBlank(t)) return {};
    core::TypedField f = core::field(core::ValueKind::TimeOfDay, ST1.cell(col, 0));
    f.endOfDay = true;
    const std::string onde = core::whereInRow(f.name, ST1.cell(0, r), r);
    if (core::charCount(t) >= 5) return core::refusal(f, t, onde);
    const std::optional<std::string> h = marcaCurta(t);
    if (h && core::minutosDoHorario(*h, true)) return {};
    return core::refusal(f, t, onde);
}

// Every mark of the days the reading will take, before the card is
// touched: each a time of day, no pair half blank.
void checaMarcas(const core::Grid& ST1)
{
    for (int r = 1; r < ST1.rowCount(); ++r) {
        const std::string& data = ST1.cell(0, r);
        if (!ehDia(data)) continue;
        if (core::charCount(core::trim(data)) < 10) return;
        for (int c = 2; c <= 5; ++c) {
            const std::string recusa = recusaDaMarca(ST1, c, r);
            if (!recusa.empty()) throw core::TypedValueError(recusa, core::CellRef{&ST1, c, r});
        }
        for (int c : {2, 4}) {
            const bool a = core::isBlank(ST1.cell(c, r)), b = core::isBlank(ST1.cell(c + 1, r));
            if (a == b) continue;
            const int vazia = a ? c : c + 1;
            core::TypedField f = core::field(core::ValueKind::TimeOfDay, ST1.cell(vazia, 0), true);
            core::check(f, ST1, vazia, r, core::whereInRow(f.name, data, r));
        }
    }
}

}  // namespace

int HorcentToMin(std::string_view t)
{
    const std::size_t virgula = t.find(',');
    const std::string_view horas = t.substr(0, virgula);
    const std::string_view centesimos = virgula == std::string_view::npos ? "" : t.substr(virgula + 1, 2);
    int h = 0, c = 0;
    for (char d : horas)
        if (d >= '0' && d <= '9') h = h * 10 + (d - '0');
    for (char d : centesimos)
        if (d >= '0' && d <= '9') c = c * 10 + (d - '0');
    return h * 60 + c * 60 / 100;
}

std::string MinToHor3(int m) { return core::horaDosMinutos(m, 3); }

std::string horasNoturnasDoMes(long double centesimais)
{
    std::string t = core::formatFloat("##00.00", centesimais);
    if (t.size() == 5) t.insert(0, "0");
    if (core::RP(t) > 0 && t.size() >= 3 && t[t.size() - 3] == ',') return MinToHor3(HorcentToMin(t));
    return "000:00";
}

std::vector<MesNoturno> noturnasDosDiasDoCartao(const core::Grid& Sprint, int pares, const NoiteDoDiaDoCartao& noite,
                                                bool reduzir)
{
    Meses meses;
    long double bloco = 0;
    std::string ultimoDia;
    for (int r = 1; r < Sprint.rowCount(); ++r) {
        const std::string& data = Sprint.cell(0, r);
        if (ehDia(data)) {
            std::vector<std::string> marcas;
            for (int c = 3; c < 3 + 2 * pares; ++c) marcas.push_back(Sprint.cell(c, r));
            bloco += noturnasDoDia(noite(marcas, data), reduzir);
            ultimoDia = data;
        } else if (Sprint.cell(1, r) == "Total do mês") {
            if (!ultimoDia.empty()) meses.soma(mesDoDia(ultimoDia), bloco);
            bloco = 0;
            ultimoDia.clear();
        }
    }
    return meses.textos();
}

std::vector<MesNoturno> noturnasDoCartao(const core::Grid& Sprint, int pares, const NoiteDoPar& noite)
{
    return noturnasDosDiasDoCartao(
        Sprint, pares,
        [&](const std::vector<std::string>& marcas, const std::string& data) {
            // The pairs of a day on one 24-hour clock, as its time text.
            long long minutos = 0;
            for (std::size_t p = 0; p + 1 < marcas.size(); p += 2)
                minutos += core::minutosDoDia(noite(marcas[p], marcas[p + 1], data));
            return MinToHor(static_cast<int>(minutos % 1440));
        },
        false);
}

ResultadoSemanal noturnasDaSemana(core::Grid& ST1, const NoiteDoDia& noite, bool reduzir)
{
    checaMarcas(ST1);
    ResultadoSemanal res;
    Meses meses;
    std::string mes;
    long double soma = 0;
    for (int r = 1; r < ST1.rowCount(); ++r) {
        const std::string data = ST1.cell(0, r);
        if (!ehDia(data)) continue;
        for (int c = 2; c <= 5; ++c)
            if (core::charCount(core::trim(ST1.cell(c, r))) < 5) ST1.setCell(c, r, core::devhora(ST1.cell(c, r), "00:00"));
        if (core::charCount(core::trim(data)) < 10) {
            res.erro = data;
            res.linha = r;
            break;
        }
        if (mesDoDia(data) != mes) {
            if (!mes.empty()) meses.soma(mes, soma);
            mes = mesDoDia(data);
            soma = 0;
        }
        const std::string t = noite(ST1.cell(2, r), ST1.cell(3, r), ST1.cell(4, r), ST1.cell(5, r), data);
        soma += noturnasDoDia(t, reduzir);
    }
    if (res.erro.empty() && !mes.empty()) meses.soma(mes, soma);
    res.meses = meses.textos();
    return res;
}

void lancaHorasNoturnas(core::Grid& Shemn, const std::vector<MesNoturno>& meses)
{
    core::Grid::Batch lote(Shemn);
    for (const MesNoturno& m : meses)
        for (int r = 1; r < Shemn.rowCount(); ++r)
            if (Shemn.cell(0, r) == m.mes) {
                Shemn.setCell(1, r, m.horas);
                break;
            }
}

}  // namespace calc
