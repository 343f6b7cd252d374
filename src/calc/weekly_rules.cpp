/*
 * Walks the typed card once, day by day, to build the computed card: each workday gets its day and
 * night hours, limit and excess, each folga day its folga columns, each week close its normal and
 * worked hours and two overtime columns, and each month end a "Total Mensal" row. Caminhada keeps
 * the open week's sums in Semana. fecha turns those sums into a pending close, and totalSemanal
 * writes it onto the next "Total Semanal" row, so a close and its row can fall on different days.
 * The rule table decides, per routine, what a workday's excess shows, how the close splits the
 * excess and whether the 20-column bank plan applies. cartaoCalculado runs every check before the
 * walk, so a refusal leaves no partial result.
 */
#include "calc/weekly_rules.h"

#include <map>
#include <optional>
#include <vector>

#include "calc/weekly_entry.h"
#include "core/date.h"
#include "core/datetext.h"
#include "core/numtext.h"
#include "core/typedvalue.h"

namespace calc::semanal {

namespace {

using core::RP;

// How a week's daily excess (the sum of the days' column 11) and weekly
// excess (worked − normal) become columns 12 and 13.
enum class Fecho {
    DiariaAlemDaSemana,  // 12 the week; 13 what the daily excess has beyond it
    MaiorDosDois,        // only the larger counts (a tie keeps the week)
    SoSemanal,           // 12 the week; 13 "0,00"
    SoDiaria,            // 12 "0,00"; 13 the daily excess
    Banco,               // 12 the daily excess (20-column card)
};

// One row of the rule table. zeraNegativo points at the option that zeroes a negative day excess
// and is read as o_.*zeraNegativo; it is null when no option does.
struct Tabela {
    bool excessoDoDia;                     // column 11 shows the day excess, else "0,00"
    bool OpcoesSemanais::*zeraNegativo;  // the rule's "Zerar hs negativas"
    bool faltas;                           // "Zerar dias não trabalhados" applies
    Fecho fecho;
    bool banco;                            // 20 columns, folga values one to the left
};

// sbtn44 and sbtn26 share a row with no day excess. sbtn3733x breaks out of the switch and takes
// the hour-bank row below it, the only routine that does.
Tabela tabela(Rotina r)
{
    switch (r) {
    case Rotina::sbtn3x: return {true, &OpcoesSemanais::Ccomp844, false, Fecho::DiariaAlemDaSemana, false};
    case Rotina::sbtn3: return {true, &OpcoesSemanais::C8ou44, false, Fecho::MaiorDosDois, false};
    case Rotina::sbtn44:
    case Rotina::sbtn26: return {false, nullptr, false, Fecho::SoSemanal, false};
    case Rotina::sbtn3733: return {true, &OpcoesSemanais::Ccomp8, true, Fecho::SoDiaria, false};
    case Rotina::sbtn3733x: break;
    }
    return {true, &OpcoesSemanais::Ccomp8, false, Fecho::Banco, true};
}

using Linha = std::vector<std::string>;

// True when the next day falls in another month: 31/03 gives 01/04, so true.
bool ultimoDoMes(core::Date d) { return d.addDays(1).month() != d.month(); }

// The open week's sums. normal is a number, trabalhadas is text added cell by cell, and diaria is
// the sum of column 11 as read back.
struct Semana {
    long double normal = 0;
    std::string trabalhadas = "0,00";
    long double diaria = 0;
};

class Caminhada {
public:
    Caminhada(const OpcoesSemanais& o)
        : o_(o), t_(tabela(rotinaDaRegra(o.regra, o.R26, o.Cbanco))), colunas_(t_.banco ? 20 : 21)
    {
        // When core::cck fails on EPorAdNot, the rate is read from "20". A value of 20 gives taxa_
        // 0,2.
        const long double p = RP(core::cck(o.EPorAdNot) ? o.EPorAdNot : "20");
        taxa_ = p / 100;
    }

    core::Grid caminha(const core::Grid& ST1)
    {
        const int n = ST1.rowCount();
        // Every day is read before the result exists.
        std::vector<core::Date> dias(n > 1 ? n : 1);
        for (int i = 1; i < n; ++i) dias[i] = core::StrToDate(ST1.cell(0, i));
        // Weekday numbers count Sunday as 1, so a week starts on Monday (2) or on Sunday (1).
        const int inicio = o_.Rsegunda ? 2 : 1;
        linhas_.reserve(n + n / 3);
        for (int i = 1; i < n; ++i) {
            const core::Date d = dias[i];
            // A day on the week's first weekday writes the previous week's Total Semanal row,
            // which carries any close that fecha left pending.
            if (!linhas_.empty() && d.dayOfWeek() == inicio) totalSemanal();
            // After a month's last day a Total Mensal row follows. Unless weeks run across month
            // ends, a Total Semanal row comes first, unless the week-start check just wrote one.
            if (i > 1 && ultimoDoMes(dias[i - 1])) {
                if (!o_.Cprop && linhas_.back()[0] != "Total Semanal") totalSemanal();
                total("Total Mensal");
            }
            dia(ST1, i, d);
            // The card's last day closes its week and its month, whatever its weekday.
            if (i == n - 1) {
                fecha();
                totalSemanal();
                total("Total Mensal");
                break;
            }
            // fecha only stores the results; the next Total Semanal row shows them. With Cprop
            // set, a month end closes nothing and the week runs on.
            if (d.dayOfWeek() == o_.fimDaSemana || (ultimoDoMes(d) && !o_.Cprop)) fecha();
        }
        core::Grid g(colunas_, static_cast<int>(linhas_.size()) + 1, 0, 0);
        if (t_.banco)
            cabecalhoBanco(g, o_);
        else
            cabecalho(g, o_);
        // Only non-empty cells are written, one row down to leave row 0 for the titles.
        for (std::size_t r = 0; r < linhas_.size(); ++r)
            for (int c = 0; c < colunas_; ++c)
                if (!linhas_[r][c].empty()) g.setCell(c, static_cast<int>(r) + 1, std::move(linhas_[r][c]));
        return g;
    }

private:
    Linha& nova()
    {
        linhas_.emplace_back(colunas_);
        return linhas_.back();
    }

    void total(const char* rotulo)
    {
        Linha& l = nova();
        l[0] = rotulo;
        for (int c = 2; c <= 5; ++c) l[c] = "00:00";
    }

    // The week's close, written when its "Total Semanal" row comes.
    void totalSemanal()
    {
        total("Total Semanal");
        // With no close pending, the row keeps only its label and its "00:00" marks.
        if (!fecho_) return;
        for (const auto& [c, v] : *fecho_) linhas_.back()[c] = v;
        fecho_.reset();
    }

    void dia(const core::Grid& ST1, int i, core::Date d)
    {
        Linha& l = nova();
        l[0] = ST1.cell(0, i);
        l[1] = ST1.cell(1, i);
        Marcas4 m;
        bool semMarcas = true;
        for (int k = 0; k < 4; ++k) {
            // Marks are repaired as on entry, with a blank becoming "00:00". semMarcas stays true
            // only when all four end as "00:00".
            l[2 + k] = horaDigitada(ST1.cell(2 + k, i), "00:00", campoDaMarca(k));
            m[k] = marca(l[2 + k]);
            semMarcas = semMarcas && l[2 + k] == "00:00";
        }
        Schedule s;
        const Schedule* previsto = nullptr;
        if (o_.tolerancia) {
            s = ToleranciaSemanal(*o_.tolerancia).previsto(d, l[0]);
            previsto = &s;
        }
        const std::string noturnas = horas00(centesimal(semanal::noturnas(m, o_.noite, previsto)));
        const std::string trabalhadas = horas00(centesimal(semanal::trabalhadas(m, previsto)));
        // A holiday counts as folga through folgas.dias[7] even when descanso does not name it.
        const bool folga = descanso(l[1], l[0], o_.folgas) || (l[1] == "Feriado" && o_.folgas.dias[7]);
        if (folga)
            diaDeFolga(l, noturnas, trabalhadas);
        else
            diaUtil(l, noturnas, trabalhadas, semMarcas);
    }

    void diaUtil(Linha& l, const std::string& noturnas, const std::string& trabalhadas, bool semMarcas)
    {
        const long double limite = dvcsimocent2fx(l[1], "07:20", o_.limites, o_.regra == Regra::R733);
        // With Clim44 set, the week's normal hours never pass limiteSemanal.
        semana_.normal = AdicionaHoracentf(semana_.normal, limite, o_.Cndom, o_.limiteSemanal);
        if (o_.Clim44 && semana_.normal > o_.limiteSemanal) semana_.normal = o_.limiteSemanal;
        l[6] = SubtraiHoracent(trabalhadas, noturnas);
        // When the night premium is off, adicnot gets a zero rate.
        const ColunasNoturnas cn = adicnot(limite, o_.Cadnoturno ? taxa_ : 0, noturnas, l[6], o_.CHReduzida);
        l[7] = cn.horas;
        l[8] = cn.adicional;
        l[9] = cn.total;
        // The week's worked hours grow by day hours plus night hours with premium, summed as text
        // so each day's rounding carries over.
        semana_.trabalhadas = AdicionaHoracent(AdicionaHoracent(semana_.trabalhadas, l[6]), l[9]);
        l[10] = horas00(limite);
        long double excesso = 0;
        if (t_.excessoDoDia) {
            // The excess reads the written cells back: day 6,00, night with premium 3,00 and limit
            // 8,00 give 1,00.
            excesso = RP(l[6]) + RP(l[9]) - RP(l[10]);
            if (excesso < 0 && t_.zeraNegativo && o_.*t_.zeraNegativo) excesso = 0;
            // Only the rule whose row sets faltas lets Cfaltas clear the excess of a day without
            // marks.
            if (t_.faltas && o_.Cfaltas && semMarcas) excesso = 0;
        }
        l[11] = horas00(excesso);
        // The week sums the rounded cell, not the raw excess.
        semana_.diaria += RP(l[11]);
    }

    void diaDeFolga(Linha& l, const std::string& noturnas, const std::string& trabalhadas)
    {
        // Folga values start at column 13 on the bank card and at 14 otherwise: c holds day hours,
        // then come night hours, premium and night hours with premium.
        const int c = t_.banco ? 13 : 14;
        const long double n = RP(noturnas);
        // With the reduced night hour, each 52,5 minutes count as an hour, so 7,00 becomes 8,00.
        const long double r = o_.CHReduzida ? n * 60 / 52.5L : n;
        l[c + 1] = horas00(r);
        l[c + 2] = o_.Cadnoturno ? horas00(r * taxa_) : "0,00";
        l[c + 3] = horas00(o_.Cadnoturno ? r * (1 + taxa_) : r);
        // With Cdsrtab set, a holiday that is folga only through dias[7] gets no day hours in
        // column c.
        if (!o_.folgas.Cdsrtab || descanso(l[1], l[0], o_.folgas)) l[c] = SubtraiHoracent(trabalhadas, noturnas);
        // A folga day adds nothing to the week's sums.
        l[10] = "0,00";
        l[11] = "0,00";
    }

    void fecha()
    {
        std::map<int, std::string> f;
        f[10] = horas00(semana_.normal);
        f[11] = semana_.trabalhadas;
        // The weekly excess is the worked text read back, less the normal hours: 46,00 worked
        // against 44,00 normal gives 2,00.
        long double semana = RP(semana_.trabalhadas) - semana_.normal;
        long double diaria = semana_.diaria;
        // Unless Cznegativos is set, negative results are raised to zero. Some rules' own option
        // also zeroes the weekly excess.
        const bool zera = !o_.Cznegativos;
        auto positivo = [](long double& v) {
            if (v < 0) v = 0;
        };
        switch (t_.fecho) {
        case Fecho::DiariaAlemDaSemana:
            if (zera) positivo(diaria), positivo(semana);
            if (o_.Ccomp844) positivo(semana);
            f[12] = horas00(semana);
            // Column 13 keeps only the daily excess beyond the week's: diaria 3,00 and semana 1,00
            // give 1,00 in column 12 and 2,00 in column 13.
            f[13] = horas00(diaria > semana ? diaria - semana : 0);
            break;
        case Fecho::MaiorDosDois:
            if (zera) positivo(diaria);
            if (o_.C8ou44) positivo(semana);
            // The smaller excess is dropped. On a tie diaria becomes zero, so the week's value is
            // kept.
            if (diaria > semana)
                semana = 0;
            else
                diaria = 0;
            if (zera) positivo(diaria), positivo(semana);
            f[12] = horas00(semana);
            f[13] = horas00(diaria);
            break;
        case Fecho::SoSemanal:
            if (zera) positivo(semana);
            f[12] = horas00(semana);
            f[13] = "0,00";
            break;
        case Fecho::SoDiaria:
            if (zera) positivo(diaria);
            f[12] = "0,00";
            f[13] = horas00(diaria);
            break;
        case Fecho::Banco:
            if (zera) positivo(diaria);
            // The bank close writes only column 12.
            f[12] = horas00(diaria);
            break;
        }
        // The close stays pending until the next totalSemanal, and the week's sums restart here.
        fecho_ = std::move(f);
        semana_ = {};
    }

    const OpcoesSemanais& o_;
    const Tabela t_;
    const int colunas_;
    long double taxa_ = 0;
    Semana semana_;
    // Holds a value between fecha and the next Total Semanal row.
    std::optional<std::map<int, std::string>> fecho_;
    std::vector<Linha> linhas_;
};

// Titles beyond the grid's column count are dropped.
void titulos(core::Grid& g, const std::vector<std::string>& t)
{
    for (std::size_t c = 0; c < t.size() && static_cast<int>(c) < g.colCount(); ++c)
        g.setCell(static_cast<int>(c), 0, t[c]);
}

}  // namespace

std::string nomeDoLimite(int i)
{
    static const char* const kNomes[8] = {"da Segunda-feira", "da Terça-feira", "da Quarta-feira",
                                          "da Quinta-feira",  "da Sexta-feira", "do Sábado",
                                          "do Domingo",       "do Feriado"};
    // i & 7 keeps any index inside the eight names, so 8 wraps to the Monday name.
    return std::string("Limite de jornada ") + kNomes[i & 7];
}

core::TypedField campoDoAdicionalNoturno() { return core::percentualDoTodo("Porcentagem do adicional noturno"); }

void checaOpcoes(const OpcoesSemanais& o)
{
    core::check(campoDoAdicionalNoturno(), o.EPorAdNot);
    core::TypedField limite = core::field(core::ValueKind::Hours);
    // One field is renamed for each day, so an error names its day. Index 5 reads "Limite de
    // jornada do Sábado".
    limite.ceiling = 24;
    for (int i = 0; i < 8; ++i) {
        limite.name = nomeDoLimite(i);
        core::check(limite, o.limites[i]);
    }
    core::TypedField semana = core::field(core::ValueKind::Quantity, "Total de horas semanais");
    // A week holds at most 7 × 24 = 168 hours.
    semana.ceiling = 7 * 24;
    core::check(semana, o.Ehs);
}

Rotina rotinaDaRegra(Regra r, bool R26, bool Cbanco)
{
    switch (r) {
    case Regra::R844: return Rotina::sbtn3x;
    case Regra::R8ou44: return Rotina::sbtn3;
    case Regra::R8: return Cbanco ? Rotina::sbtn3733x : Rotina::sbtn3733;
    case Regra::R44: return R26 ? Rotina::sbtn26 : Rotina::sbtn44;
    case Regra::R733: break;
    }
    return Rotina::sbtn3733;
}

void cabecalho(core::Grid& SCPonto, const OpcoesSemanais& o)
{
    const std::string ad = o.Cadnoturno ? " + Ad. Not." : "";
    titulos(SCPonto, {"Data", "Dia", "Entrada", "Saída", "Entrada", "Saída", "Horas Diurnas", "H. E. Not.",
                      "Ad. Not.", "Horas Noturnas", "Normal", "Excedente",
                      "Exc. " + o.Ehs + "ªh " + o.Epexc44 + "%", "Exc. diária. " + o.Epnormais + "%",
                      "Ext. " + o.Epfolga + "%", "Ext. Not. " + o.Epfolga + "%", "Ad. Not.",
                      "Ext. Not. " + o.Epfolga + "%" + ad, "HE Mensal (" + o.Ehs + "ªh)" + o.Epexc44 + "%",
                      "HE Mensal (Exc. diária)" + o.Epnormais + "%", "HE Mensal " + o.Epfolga + "%"});
}

void cabecalhoBanco(core::Grid& SCPonto, const OpcoesSemanais& o)
{
    const std::string ad = o.Cadnoturno ? " + Ad. Not." : "";
    // Twenty titles for the 20-column bank grid; the last is blank.
    titulos(SCPonto, {"Data", "Dia", "Entrada", "Saída", "Entrada", "Saída", "Horas Diurnas", "Horas Noturnas",
                      "Ad. Not.", "Horas Noturnas" + ad, "Normal", "Excedente", "Exc. 8ªh. " + o.Epnormais + "%",
                      "Ext. " + o.Epfolga + "%", "Ext. Not. " + o.Epfolga + "%", "Ad. Not.",
                      "Ext. Not. " + o.Epfolga + "%" + ad, "HE Mensal (8ªh)" + o.Epnormais + "%",
                      "HE Mensal " + o.Epfolga + "%", ""});
}

void risco(core::Grid& SCPonto)
{
    core::Grid::Batch lote(SCPonto);
    for (int r = 1; r < SCPonto.rowCount(); ++r)
        for (int c = 14; c <= SCPonto.colCount() - 3; ++c) {
            const std::string& t = SCPonto.cell(c, r);
            if (t.empty() || t == "0,00") SCPonto.setCell(c, r, "-");
        }
}

core::Grid cartaoCalculado(const core::Grid& ST1, const OpcoesSemanais& o)
{
    // Options, marks and the tolerance schedule are all checked before the walk, so a refusal
    // throws before any row is built.
    checaOpcoes(o);
    checaMarcas(ST1);
    if (o.tolerancia) checaTolerancia(*o.tolerancia);
    return Caminhada(o).caminha(ST1);
}

}  // namespace calc::semanal
