#include "core/dsrreflex.h"

#include <algorithm>

#include "core/datetext.h"
#include "core/gridops.h"
#include "core/numtext.h"
#include "core/sheetrows.h"
#include "core/text.h"
#include "core/typedvalue.h"

namespace core {

namespace {

// The day d when text is exactly DateToStr(d) ("dd/mm/yyyy", two, two and
// four digits): the only texts a day of a span is looked up by.
bool textoDoDia(const std::string& text, Date& d)
{
    if (text.size() != 10 || text[2] != '/' || text[5] != '/') return false;
    int campos[3] = {0, 0, 0};
    const int inicio[3] = {0, 3, 6}, largura[3] = {2, 2, 4};
    for (int k = 0; k < 3; ++k)
        for (int i = inicio[k]; i < inicio[k] + largura[k]; ++i) {
            const char ch = text[static_cast<std::size_t>(i)];
            if (ch < '0' || ch > '9') return false;
            campos[k] = campos[k] * 10 + (ch - '0');
        }
    return Date::tryFromYMD(campos[2], campos[1], campos[0], d);
}

}  // namespace

DiasDoCaso::DiasDoCaso(const Grid& dias)
{
    struct Dia {
        std::int32_t serial;
        bool descanso;
    };
    std::vector<Dia> lidos;
    lidos.reserve(static_cast<std::size_t>(dias.rowCount()));
    for (int r = 0; r < dias.rowCount(); ++r) {
        Date d;
        if (textoDoDia(dias.cell(0, r), d)) lidos.push_back({d.serial(), trim(dias.cell(4, r)) == "Sim"});
    }
    // In date order, a repeated day by its first row (the sort is stable).
    const auto antes = [](const Dia& a, const Dia& b) { return a.serial < b.serial; };
    if (!std::is_sorted(lidos.begin(), lidos.end(), antes)) std::stable_sort(lidos.begin(), lidos.end(), antes);
    lidos.erase(std::unique(lidos.begin(), lidos.end(), [](const Dia& a, const Dia& b) { return a.serial == b.serial; }),
                lidos.end());
    dias_.reserve(lidos.size());
    descansosAntes_.reserve(lidos.size() + 1);
    descansosAntes_.push_back(0);
    for (const Dia& d : lidos) {
        dias_.push_back(d.serial);
        descansosAntes_.push_back(descansosAntes_.back() + (d.descanso ? 1 : 0));
    }
}

int DiasDoCaso::uteis(const std::string& dataini, const std::string& datafin, int& dsr) const
{
    const Date ini = StrToDate(dataini);
    const Date fim = StrToDate(datafin);
    if (fim < ini) return 0;
    // The rest days the grid names from ini to fim; a day it does not name
    // is a working day.
    const auto de = std::lower_bound(dias_.begin(), dias_.end(), ini.serial());
    const auto ate = std::upper_bound(de, dias_.end(), fim.serial());
    const int descanso = descansosAntes_[static_cast<std::size_t>(ate - dias_.begin())] -
                         descansosAntes_[static_cast<std::size_t>(de - dias_.begin())];
    dsr = descanso;
    return (fim - ini + 1) - descanso;
}

namespace {

// The key of a month excluded from the claim as vacation.
constexpr const char* kFerias = "Férias";

enum class Membro { DSRcalx, DSRcal2, DSRcal };

void montar(Membro membro, const Grid& stenvia, Grid& strecebe, const Grid* stpago, bool Chnegativas, int colvl,
            const CasoDSR& caso)
{
    const bool comPago = membro != Membro::DSRcal;
    Grid g(strecebe);
    // Columns cleared first: all of them, 0 to 11, or 0 to 9.
    const int limpar = membro == Membro::DSRcalx ? -1 : membro == Membro::DSRcal2 ? 11 : 9;
    if (limpar < 0) {
        g.clearAll();
    } else {
        const int ate = std::max(g.rowCount(), caso.linhas);
        for (int r = 0; r < ate; ++r)
            for (int c = 0; c <= limpar; ++c) g.setCell(c, r, "");
    }
    g.setRowCount(2);
    g.setRowCount(caso.linhas);

    const Date primeiroMes = caso.inicio.addDays(1 - caso.inicio.day());
    const int ultima = caso.linhas - 1;
    for (int r = 1; r <= ultima; ++r) {
        const Date mes = primeiroMes.addMonths(r - 1);
        g.setCell(0, r, DateToStr(r == 1 ? caso.inicio : mes));
        g.setCell(1, r, r == ultima ? caso.demissao : DateToStr(mes.addMonths(1).addDays(-1)));
    }
    if (comPago) {
        enchegrid("Data inicial#Data final#Valor#Dias úteis#DSR#Valor Reflexo#Valor Pago#Total#Correção#Resultado#"
                  "FGTS#Valor Tributável ao INSS#Valor Tributável IRRF",
                  g, 0, 13);
        g.setColCount(13);
    } else {
        // A grid narrower than its titles (a calculation saved with the
        // grid at its old default width) could not hold its incidence
        // columns: the fillers write them at the last three columns.
        if (g.colCount() < 11) g.setColCount(11);
        enchegrid("Data inicial#Data final#Valor#Dias úteis#DSR#Valor Reflexo#Correção#Resultado#FGTS#"
                  "Valor Tributável ao INSS#Valor Tributável IRRF",
                  g, 0, 11);
    }

    const LinhasDoMes linhas(stenvia);
    const Grid semPago(1, 1, 0, 0);
    const LinhasDoMes pagos(stpago ? *stpago : semPago);
    for (int r = 1; r <= ultima; ++r) {
        // The value row of the span's month, found by its month: rows a merge
        // put into the sheet never shift the months below them.
        const std::string mesDaLinha = DateToStr(primeiroMes.addMonths(r - 1)).substr(3);
        const int s = linhas.linha(mesDaLinha, r);
        const std::string mes = s > 0 ? limpadata(stenvia.cell(0, s)) : std::string();
        const bool ferias = trim(mes) == kFerias;
        if (!comPago && !cck(mes)) continue;
        g.setCell(2, r, ferias ? std::string(kFerias) : s > 0 ? stenvia.cell(colvl, s) : std::string());
        int dsr = 0;
        const int uteis = caso.diasUteis(g.cell(0, r), g.cell(1, r), dsr);
        g.setCell(3, r, IntToStr(uteis));
        g.setCell(4, r, IntToStr(dsr));
        // A vacation month excluded from the claim owes no reflex.
        g.setCell(5, r, ferias ? std::string("0,00")
                        : g.cell(3, r) != "0"
                            ? ft("r", RP(g.cell(2, r)) / RP(g.cell(3, r)) * RP(g.cell(4, r)))
                            : std::string("0"));
        // The month's own factor: a month the sheet lacks, or excluded as
        // vacation, is still that month.
        const std::string mesDaCorrecao = s > 0 && !ferias ? mes : mesDaLinha;
        if (comPago) {
            const int p = pagos.linha(mesDaLinha, r);
            const std::string pago = p > 0 ? stpago->cell(1, p) : std::string();
            // The paid value as the annex shows every amount: money text,
            // whatever form it was typed or pasted in.
            g.setCell(6, r, membro == Membro::DSRcal2 ? ft("r", RP(pago)) : dinheiroDaFolha(pago));
            g.setCell(7, r, ferias ? std::string("0,00") : ft("r", RP(g.cell(5, r)) - RP(g.cell(6, r))));
            if (Chnegativas && RP(g.cell(7, r)) < 0) g.setCell(7, r, "0,00");
            g.setCell(8, r, ft("i", caso.correcao(mesDaCorrecao)));
            g.setCell(9, r, ft("r", RP(g.cell(7, r)) * RP(g.cell(8, r))));
            limpfir(g, 10, 11, 12, r);
        } else {
            g.setCell(6, r, ft("i", caso.correcao(mesDaCorrecao)));
            g.setCell(7, r, ft("r", RP(g.cell(5, r)) * RP(g.cell(6, r))));
            limpfir(g, 8, 9, 10, r);
        }
    }
    strecebe.takeCells(std::move(g));
}

}  // namespace

void DSRcalx(const Grid& stenvia, Grid& strecebe, const Grid& stpago, bool Chnegativas, int colvl,
             const CasoDSR& caso)
{
    montar(Membro::DSRcalx, stenvia, strecebe, &stpago, Chnegativas, colvl, caso);
}

void DSRcal2(const Grid& stenvia, Grid& strecebe, const Grid& stpago, int colvl, bool Chnegativas,
             const CasoDSR& caso)
{
    montar(Membro::DSRcal2, stenvia, strecebe, &stpago, Chnegativas, colvl, caso);
}

void DSRcal(const Grid& stenvia, Grid& strecebe, int colvl, const CasoDSR& caso)
{
    montar(Membro::DSRcal, stenvia, strecebe, nullptr, false, colvl, caso);
}

}  // namespace core
