/*
 * Automatic filler window: the constructor sets the kinds and handlers of the period edits, the
 * template grid S2T and the week-flag grid Ssem; abrir shows it and seeds the period from the
 * card; FormShow lays the template out on the card's current column titles and records them in
 * colunas_; Button1Click checks that record, the period and every template cell, then hands the
 * template, flags and week rule to calc::preencheModelo. A fill therefore needs a FormShow since
 * the card's columns last changed, or it is refused and the template is laid out again.
 */
#include "timecards/autofill.h"

#include <map>

#include "core/date.h"
#include "core/datetext.h"
#include "core/numtext.h"
#include "core/text.h"
#include "forms/typedcheck.h"
#include "platform/dialogs.h"
#include "shell/casedialogs.h"
#include "shell/repeatrows.h"

namespace calvora {

namespace {

// Edit mask given to every template column past column 0 by S2T.OnGetEditMask; column 0 holds the
// day names and gets none.
constexpr const char* kMascaraHora = "!99:99;1";
// Row r (1 to 8) of both S2T and Ssem is the day kDias[r - 1]; FormShow finds an earlier layout's
// rows by these names, so renaming one loses its typed times.
const char* const kDias[8] = {"Seg", "Ter", "Qua", "Qui", "Sex", "Sábados", "Domingos", "Feriados"};

// A help message: its lines broken by a carriage return.
void mensagem(const std::vector<std::string>& linhas)
{
    std::string texto;
    for (const std::string& l : linhas) {
        // The separator goes only between lines, so the message neither starts nor ends with a
        // carriage return.
        if (!texto.empty()) texto += "\r";
        texto += l;
    }
    plat::ShowMessage(texto);
}

}  // namespace

TPreenchimentoAutomatico::TPreenchimentoAutomatico(App& app, std::string name, PerfilDoPreenchimento perfil)
    : Window(app, std::move(name), "Preenchimento Automático"), perfil_(perfil)
{
    stayOnTop = true;
    Eini.setKind(core::field(core::ValueKind::Date, "Data do Inicio"));
    Efim.setKind(core::field(core::ValueKind::Date, "Data do Fim"));
    // Both period edits share the date handlers; 10 characters is exactly a dd/mm/yyyy date.
    for (forms::Edit* e : {&Eini, &Efim}) {
        e->maxLength = 10;
        e->OnEnter = [e] { dataEntrar(*e); };
        e->OnClick = [e] { dataEntrar(*e); };
        e->OnExit = [e] { dataSair(*e); };
    }
    S2T.editing = true;
    // Only columns 1 on take the template's kind; column 0 keeps the day names.
    S2T.setColumnKindsFrom(1, campoDoModelo());
    Ssem.colWidths = {81, 75, 78, 78, 78, 77};
    // Columns 1 to 5 are the five weeks' "Sim"/"Não" flags that SsemClick toggles.
    Ssem.flagColumns = {1, 2, 3, 4, 5};
    S2T.OnGetEditMask = [](int col, int, std::string& mask) {
        if (col > 0) mask = kMascaraHora;
    };
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    Button2.actsOnRows(S2T, forms::RowAction::Fills);
    Button3.OnClick = [this] { Button3Click(); };
    Button4.OnClick = [this] { Button4Click(); };
    Button5.OnClick = [this] { Button5Click(); };
    Button8.OnClick = [this] { close(); };
    Ssem.OnClick = [this] { SsemClick(); };
}

core::TypedField TPreenchimentoAutomatico::campoDoModelo() const
{
    // Times of day unless the profile asks for hours; hours are capped at 24 so a whole day,
    // "24:00", is accepted.
    if (!perfil_.modeloEmHoras) return core::field(core::ValueKind::TimeOfDay);
    core::TypedField f = core::field(core::ValueKind::Hours);
    f.ceiling = 24;
    return f;
}

calc::RegraDaSemana TPreenchimentoAutomatico::regra() const
{
    // DoDia1 unless Monday is chosen, which includes neither button checked; FormShow checks
    // Rsemana1 in that case.
    return Rsemanaseg.checked() ? calc::RegraDaSemana::DeSegunda : calc::RegraDaSemana::DoDia1;
}

void TPreenchimentoAutomatico::abrir(const core::Grid& c)
{
    // Read before show(): a window that was already open is laid out here again, so the template
    // follows the card's current columns.
    const bool aberto = visible();
    show();
    if (aberto) FormShow();
    // Row 0 of the card is its title row, so row 1 is its first day and the last row its last; a
    // period the user already typed is kept.
    const std::string primeiro = c.cell(0, 1);
    const std::string ultimo = c.cell(0, c.rowCount() - 1);
    if (!core::cck(Eini.text())) Eini.setText(primeiro);
    if (!core::cck(Efim.text())) Efim.setText(ultimo);
    Label1.setCaption("Data do inicio no cartão: " + primeiro);
    Label2.setCaption("Data do fim no cartão: " + ultimo);
}

void TPreenchimentoAutomatico::FormShow()
{
    const std::vector<std::string> colunas = colunasDoModelo();
    const int n = static_cast<int>(colunas.size());
    {
        // Each typed column follows its title (the n-th column of a title
        // the n-th of it): another punch layout, or a percentage added,
        // never moves a time into a column of another meaning.
        const core::Grid antes(S2T);
        // Title to its old columns in order: old titles Entrada, Saída, Entrada, Saída give
        // Entrada → {1, 3}, so the second new Entrada (k = 1) takes old column 3; a new title
        // finds none and its cells start at "00:00".
        std::map<std::string, std::vector<int>> colunasAntes;
        for (int q = 1; q < antes.colCount(); ++q) colunasAntes[antes.cell(q, 0)].push_back(q);
        std::map<std::string, std::size_t> vistas;
        // And each day its own row, by the day's name.
        std::map<std::string, int> linhasAntes;
        // emplace keeps the first row of a repeated day name.
        for (int r = 1; r < antes.rowCount(); ++r) linhasAntes.emplace(antes.cell(0, r), r);
        core::Grid::Batch lote(S2T);
        S2T.setColCount(1 + n);
        S2T.setRowCount(9);
        for (int q = 1; q <= n; ++q) {
            const std::string& titulo = colunas[static_cast<std::size_t>(q - 1)];
            const std::vector<int>& de = colunasAntes[titulo];
            const std::size_t k = vistas[titulo]++;
            const int velha = k < de.size() ? de[k] : -1;
            S2T.setCell(q, 0, titulo);
            for (int r = 1; r <= 8; ++r) {
                const auto dia = linhasAntes.find(kDias[r - 1]);
                const std::string hora =
                    velha < 0 || dia == linhasAntes.end() ? std::string() : antes.cell(velha, dia->second);
                // Any cell that does not pass cck, empty ones included, restarts at "00:00".
                S2T.setCell(q, r, core::cck(hora) ? hora : "00:00");
            }
        }
        for (int r = 1; r <= 8; ++r) S2T.setCell(0, r, kDias[r - 1]);
        // The stamp Button1Click compares with the card's columns at fill time.
        colunas_.leu(carimboDaLista(colunas));
    }
    {
        core::Grid::Batch lote(Ssem);
        Ssem.setRowCount(9);
        for (int w = 1; w <= 5; ++w) Ssem.setCell(w, 0, std::to_string(w) + "ª semana");
        for (int r = 1; r <= 8; ++r) {
            Ssem.setCell(0, r, kDias[r - 1]);
            for (int w = 1; w <= 5; ++w)
                if (Ssem.cell(w, r).empty()) Ssem.setCell(w, r, "Sim");
        }
    }
    if (!Rsemana1.checked() && !Rsemanaseg.checked()) Rsemana1.setChecked(true);
}

void TPreenchimentoAutomatico::Button1Click()
{
    // A card whose columns differ from the recorded stamp makes confere lay the template out again
    // through FormShow and the fill stops here.
    if (!colunas_.confere(carimboDaLista(colunasDoModelo()), [this] { FormShow(); }, "As colunas do cartão mudaram",
                          perfil_.botaoPreencher))
        return;
    if (!core::cck(Eini.text())) {
        plat::ShowMessage("Preencha a data de inicio do preenchimento automático");
        return;
    }
    if (!core::cck(Efim.text())) {
        plat::ShowMessage("Preencha a data do fim do preenchimento automático");
        return;
    }
    const core::Date ini = *core::readDate(*Eini.valueKind(), Eini.text());
    const core::Date fim = *core::readDate(*Efim.valueKind(), Efim.text());
    if (fim < ini) {
        plat::ShowMessage("A Data do Inicio é posterior à Data do Fim: nenhum dia foi preenchido");
        return;
    }
    // Every template cell reads as what it says before the card changes; a
    // kind of day names its row.
    const int n = S2T.colCount() - 1;
    // Every cell is checked before anything is written, so one refused cell leaves the card
    // untouched; the row guard covers a template with fewer rows.
    for (int r = 1; r <= 8 && r < S2T.rowCount(); ++r)
        for (int q = 1; q <= n; ++q)
            if (const core::TypedField* f = S2T.columnKind(q))
                core::check(*f, S2T, q, r, forms::whereInGrid(S2T, q, r));
    // What the user typed on the card since this window opened is the card.
    antesDePreencher();
    core::Grid& c = cartao();
    // Counted before the blanks become "00:00", so a refused period leaves the template as typed
    // too.
    if (calc::diasNoPeriodo(c, ini, fim) == 0) {
        plat::ShowMessage("Nenhum dia do cartão está entre a Data do Inicio e a Data do Fim: nenhum dia foi "
                          "preenchido");
        return;
    }
    if (perfil_.modeloVazioValeZero) {
        core::Grid::Batch lote(S2T);
        for (int r = 1; r <= 8; ++r)
            for (int q = 1; q <= n; ++q)
                if (!core::cck(S2T.cell(q, r))) S2T.setCell(q, r, "00:00");
    }
    // Template column q goes to card column primeiraColunaDoCartao + q - 1: with the default 2,
    // column 1 lands in card column 2.
    calc::preencheModelo(c, S2T, Ssem, ini, fim, regra(), perfil_.primeiraColunaDoCartao, n);
    depoisDePreencher();
    if (perfil_.fechaAoPreencher)
        close();
    else
        plat::ShowMessage("Dados enviados");
}

void TPreenchimentoAutomatico::Button2Click() { repeteLinha(S2T, 1, S2T.colCount() - 1); }

void TPreenchimentoAutomatico::Button3Click()
{
    mensagem({"A semana inicia-se na segunda-feira, assim se o primeiro",
              "dia do mês for uma terça-feira a primeira semana do mês iniciar-se-á",
              "no mês anterior, na segunda feira"});
}

void TPreenchimentoAutomatico::Button4Click()
{
    mensagem({"A semana inicia-se no 1º dia do mês, assim se o primeiro",
              "dia do mês for uma terça-feira a primeira semana do mês iniciar-se-á na",
              "terça-feira, e não na segunda-feira"});
}

void TPreenchimentoAutomatico::Button5Click()
{
    std::vector<std::string> linhas = ajudaDoModelo();
    linhas.insert(linhas.end(),
                  {"Na segunda tabela marque \"Sim\" ou \"Não\" para a repetir, segundo as semanas do mês.",
                   "Por exemplo: se desejar repetir apenas nas primeiras semanas de cada mês marque",
                   "apenas a coluna \"1ª semana\""});
    mensagem(linhas);
}

void TPreenchimentoAutomatico::SsemClick()
{
    const int c = Ssem.col(), r = Ssem.row();
    // Row 0 and column 0 are titles, so clicks on them toggle nothing.
    if (r >= 1 && c >= 1) Ssem.toggleFlag(c, r);
}

std::vector<std::string> TPreenchimentoAutomatico::ajudaDeQuatroMarcas()
{
    return {"Digite na primeira tabela a horas de entrada, início e fim do intervalo",
            "e saída que deseja repetir para seus respectivos dias da semana."};
}

}  // namespace calvora
