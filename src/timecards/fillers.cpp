/*
 * Supplies the helper windows that fill the time card: the template filler F_preen, the manual
 * card FManual and the shift grid Fturnos. Each window reads the current punch layout from the
 * card window F_CartM. The mark titles and the manual grid's edit masks both come from one table
 * of mark names per layout, so they agree. F_preen calls the card's preenchecartao2 before filling
 * and preenchecartao after. FManual stamps the card it read and checks that stamp before applying
 * its marks. Fturnos checks each entry/exit pair and hands its grid to calc.
 */
#include "timecards/fillers.h"

#include <vector>

#include "calc/timecard_fillers.h"
#include "calc/timecard_pages.h"
#include "calc/timecard_setup.h"
#include "calc/timecard_time.h"
#include "core/date.h"
#include "core/numtext.h"
#include "core/typedvalue.h"
#include "forms/typedcheck.h"
#include "platform/dialogs.h"
#include "shell/app.h"
#include "shell/casedialogs.h"
#include "shell/repeatrows.h"
#include "shell/session.h"
#include "timecards/cartm.h"

namespace calvora {

namespace {

// The edit mask given to time columns.
constexpr const char* kMascaraHora = "!99:99;1";

// The mark names of a template or a manual card under a layout.
const std::vector<std::string>& nomesDasMarcas(calc::Marcacao m)
{
    // Built once; RESI has three names, REIFS four and RA3 six. "Saída" appears twice in RA3, so a
    // title match cannot tell its two exits apart.
    static const std::vector<std::string> resi{"Entrada", "Saída", "Intervalo"};
    static const std::vector<std::string> reifs{"Entrada", "Início Intervalo", "Fim Intervalo", "Saída"};
    static const std::vector<std::string> ra3{"Entrada", "Início Intervalo", "Fim Intervalo",
                                              "Saída",   "Retorno",          "Saída"};
    switch (m) {
    case calc::Marcacao::RESI: return resi;
    case calc::Marcacao::REIFS: return reifs;
    // RA3 leaves the switch and shares the final return, so any value outside the three cases also
    // gets the RA3 names.
    case calc::Marcacao::RA3: break;
    }
    return ra3;
}

// The marks of a layout in a grid from column `de`: the column count and
// the titles of row 0.
void titulosDasMarcas(forms::StringGrid& g, calc::Marcacao m, int de)
{
    const std::vector<std::string>& nomes = nomesDasMarcas(m);
    core::Grid::Batch lote(g);
    // The column count is the start column plus the name count: REIFS from column 2 gives six
    // columns, with titles in columns 2 to 5.
    g.setColCount(de + static_cast<int>(nomes.size()));
    for (std::size_t k = 0; k < nomes.size(); ++k) g.setCell(de + static_cast<int>(k), 0, nomes[k]);
}

bool ehMarca(const std::string& titulo, calc::Marcacao m)
{
    for (const std::string& n : nomesDasMarcas(m))
        if (titulo == n) return true;
    return false;
}

}  // namespace

// ---- F_preen

TF_preen::TF_preen(App& app)
    : TPreenchimentoAutomatico(app, "F_preen", {.botaoPreencher = "Preencher Tabela", .primeiraColunaDoCartao = 3})
{
}

// The grid to fill is the card window's SCPonto.
core::Grid& TF_preen::cartao() { return F_CartM(app()).SCPonto; }

std::vector<std::string> TF_preen::colunasDoModelo() { return nomesDasMarcas(F_CartM(app()).marcacao()); }

void TF_preen::antesDePreencher() { F_CartM(app()).preenchecartao2(); }

void TF_preen::depoisDePreencher() { F_CartM(app()).preenchecartao(); }

// Only REIFS gets the four-mark help, so RA3 shows the same entry, exit and interval text as RESI.
std::vector<std::string> TF_preen::ajudaDoModelo() const
{
    if (F_CartM(app()).marcacao() == calc::Marcacao::REIFS) return ajudaDeQuatroMarcas();
    return {"Digite na primeira tabela a horas de entrada, saída e intervalo que",
            "deseja repetir para seus respectivos dias da semana."};
}

// ---- FManual

TFManual::TFManual(App& app) : Window(app, "FManual", "Preencher Manual")
{
    stayOnTop = true;
    S2T.editing = true;
    S2T.OnGetEditMask = [this](int col, int, std::string& mask) {
        // A column is masked only from column 2 and only when its row-0 title is a mark name under
        // the current layout; otherwise the mask is left as given.
        if (col >= 2 && ehMarca(S2T.cell(col, 0), F_CartM(this->app()).marcacao())) mask = kMascaraHora;
    };
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    Button2.actsOnRows(S2T, forms::RowAction::Fills);
    Button8.OnClick = [this] { close(); };
}

void TFManual::FormShow()
{
    const calc::Marcacao m = F_CartM(app()).marcacao();
    // The titles and the mark declarations are redone on each show, so a layout chosen since the
    // last show takes effect.
    titulosDasMarcas(S2T, m, 2);
    declaraMarcas(S2T, m, 2);
}

std::string TFManual::carimbo() const
{
    const TF_CartM& cartao = F_CartM(app());
    // Joins the calculation number, the layout and the stamp of the card's S2T with "|"; a change
    // in any of the three yields a different stamp.
    return std::to_string(session().numeroDoCalculo) + "|" + std::to_string(static_cast<int>(cartao.marcacao())) + "|" +
           carimboDaGrade(cartao.S2T);
}

// Records the stamp of the card as it was read; the card window's Button6Click calls this after
// copying its marks here.
void TFManual::leuCartao() { cartao_.leu(carimbo()); }

void TFManual::Button1Click()
{
    // Stops when the card's stamp no longer matches the one recorded; Button6Click is passed as
    // the action that reloads this grid from the card.
    if (!cartao_.confere(carimbo(), [this] { F_CartM(app()).Button6Click(); }, "O cartão de ponto mudou",
                         "Preencher"))
        return;
    TF_CartM& cartao = F_CartM(app());
    // Read as the card's page reads them, before the card changes.
    calc::checaMarcas(S2T, cartao.marcacao());
    forms::checkGrid(S2T);
    cartao.recebeMarcas(S2T);
    cartao.preenchecartao();
    // Restamped after the card changes, so the next click is checked against the card as it now
    // stands.
    leuCartao();
}

// Repeats a row across columns 2 through the layout's last entry mark.
void TFManual::Button2Click() { repeteLinha(S2T, 2, 1 + calc::entryMarks(F_CartM(app()).marcacao())); }

// ---- Fturnos

TFturnos::TFturnos(App& app) : Window(app, "Fturnos", "Turnos")
{
    stayOnTop = true;
    S2T.editing = true;
    S2T.colWidths = {100, 100, 59, 52, 49, 50, 52, 49, 50, 57};
    Stemp.colWidths = S2T.colWidths;
    // Columns 2 to 9 hold marks; turn n is columns 2n + 1 and 2n + 2.
    S2T.setColumnKind(2, core::field(core::ValueKind::TimeOfDay, "Horário da coluna 3"));
    for (int t = 0; t < 3; ++t) {
        const std::string turno = std::to_string(t + 1) + "º turno";
        S2T.setColumnKind(3 + 2 * t, core::field(core::ValueKind::TimeOfDay, "Entrada do " + turno));
        S2T.setColumnKind(4 + 2 * t, core::field(core::ValueKind::TimeOfDay, "Saída do " + turno));
    }
    S2T.setColumnKind(9, core::field(core::ValueKind::TimeOfDay, "Horário da coluna 10"));
    for (forms::StringGrid* g : {&S2T, &Stemp})
        g->OnGetEditMask = [this](int col, int, std::string& mask) {
            // Both grids take their masks from S2T's titles, so Stemp follows S2T's layout.
            const std::string& titulo = S2T.cell(col, 0);
            if (titulo == "Entrada" || titulo == "Saída") mask = kMascaraHora;
        };
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    Button2.actsOnRows(S2T, forms::RowAction::Fills);
    Button8.OnClick = [this] { close(); };
}

void TFturnos::Button1Click()
{
    // Every mark reads as a time of day, and a turn with an entry has its
    // exit (and the reverse), before the card changes.
    forms::checkGrid(S2T);
    for (int r = S2T.fixedRows(); r < S2T.rowCount(); ++r)
        for (int c = 3; c <= 7; c += 2) {
            const std::string &entrada = S2T.cell(c, r), &saida = S2T.cell(c + 1, r);
            // Picks the blank side of a half-filled pair: entry "08:00" with a blank exit gives c
            // + 1. A pair that is all blank or all filled gives -1.
            const int falta = calc::marcaEmBranco(entrada) && calc::temMarca(saida)   ? c
                              : calc::marcaEmBranco(saida) && calc::temMarca(entrada) ? c + 1
                                                                                      : -1;
            if (falta < 0) continue;
            core::TypedField f = *S2T.columnKind(falta);
            // A copy of the column's kind is marked required, so the check refuses the blank cell
            // and names its place in the grid.
            f.required = true;
            core::check(f, S2T, falta, r, forms::whereInGrid(S2T, falta, r));
        }
    calc::turnos::preenche(S2T, Stemp, F_CartM(app()).SCPonto);
    plat::ShowMessage("Dados enviados para a tabela");
}

// Repeats a row across every mark column, 2 to 9.
void TFturnos::Button2Click() { repeteLinha(S2T, 2, 9); }

// These four forward unchanged to the core and calc helpers of the same names.
std::string TFturnos::AdicionaHora(std::string_view Timesoma, std::string_view TimeAdd)
{
    return core::AdicionaHora(Timesoma, TimeAdd);
}

std::string TFturnos::SubtraiHora(std::string_view Timesoma, std::string_view TimeAdd)
{
    return calc::turnos::SubtraiHora(Timesoma, TimeAdd);
}

std::string TFturnos::ObterTermo(int APosicao, std::string_view ASeparador, std::string_view ALinha)
{
    return calc::ObterTermo(APosicao, ASeparador, ALinha);
}

std::string TFturnos::Primeirahora(std::string_view hora) { return calc::Primeirahora(hora); }

// Each accessor fetches its window from the app by the name its constructor registers.
TF_preen& F_preen(const App& app) { return app.get<TF_preen>("F_preen"); }
TFManual& FManual(const App& app) { return app.get<TFManual>("FManual"); }
TFturnos& Fturnos(const App& app) { return app.get<TFturnos>("Fturnos"); }

}  // namespace calvora
