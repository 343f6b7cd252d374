#include "timecards/fillers.h"

#include <vector>

#include "calc/timecard_fillers.h"
#include "calc/timecard_setup.h"
#include "calc/timecard_time.h"
#include "core/date.h"
#include "core/numtext.h"
#include "platform/dialogs.h"
#include "shell/app.h"
#include "shell/casedialogs.h"
#include "timecards/cartm.h"

namespace calvora {

namespace {

constexpr const char* kMascaraHora = "!99:99;1";

// The mark names of a template or a manual card under a layout.
const std::vector<std::string>& nomesDasMarcas(calc::Marcacao m)
{
    static const std::vector<std::string> resi{"Entrada", "Saída", "Intervalo"};
    static const std::vector<std::string> reifs{"Entrada", "Início Intervalo", "Fim Intervalo", "Saída"};
    static const std::vector<std::string> ra3{"Entrada", "Início Intervalo", "Fim Intervalo",
                                              "Saída",   "Retorno",          "Saída"};
    switch (m) {
    case calc::Marcacao::RESI: return resi;
    case calc::Marcacao::REIFS: return reifs;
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
    g.setColCount(de + static_cast<int>(nomes.size()));
    for (std::size_t k = 0; k < nomes.size(); ++k) g.setCell(de + static_cast<int>(k), 0, nomes[k]);
}

bool ehMarca(const std::string& titulo, calc::Marcacao m)
{
    for (const std::string& n : nomesDasMarcas(m))
        if (titulo == n) return true;
    return false;
}

void mensagem(std::initializer_list<const char*> linhas)
{
    std::string texto;
    for (const char* l : linhas) {
        if (!texto.empty()) texto += "\r\n";
        texto += l;
    }
    plat::ShowMessage(texto);
}

}  // namespace

// ---- F_preen

TF_preen::TF_preen(App& app) : Window(app, "F_preen", "Preenchimento Automático")
{
    stayOnTop = true;
    for (forms::Edit* e : {&Eini, &Efim}) {
        e->maxLength = 10;
        e->OnEnter = [e] { dataEntrar(*e); };
        e->OnClick = [e] { dataEntrar(*e); };
        e->OnExit = [e] { dataSair(*e); };
    }
    S2T.editing = true;
    Ssem.colWidths = {81, 75, 78, 78, 78, 77};
    Ssem.flagColumns = {1, 2, 3, 4, 5};
    S2T.OnGetEditMask = [this](int col, int row, std::string& mask) {
        repetir = row + 1;
        if (col > 0 && ehMarca(S2T.cell(col, 0), F_CartM(this->app()).marcacao())) mask = kMascaraHora;
    };
    S2T.OnSetEditText = [this](int, int row, const std::string&) { repetir = row + 1; };
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    Button3.OnClick = [this] { Button3Click(); };
    Button4.OnClick = [this] { Button4Click(); };
    Button5.OnClick = [this] { Button5Click(); };
    Button8.OnClick = [this] { close(); };
    Ssem.OnClick = [this] { SsemClick(); };
}

void TF_preen::FormShow()
{
    static const char* const kDias[8] = {"Seg", "Ter", "Qua", "Qui", "Sex", "Sábados", "Domingos", "Feriados"};
    const calc::Marcacao m = F_CartM(app()).marcacao();
    const int n = calc::entryMarks(m);
    {
        core::Grid::Batch lote(S2T);
        S2T.setRowCount(9);
        titulosDasMarcas(S2T, m, 1);
        for (int r = 1; r <= 8; ++r) {
            S2T.setCell(0, r, kDias[r - 1]);
            for (int c = 1; c <= n; ++c)
                if (!core::cck(S2T.cell(c, r))) S2T.setCell(c, r, "00:00");
        }
    }
    core::Grid::Batch lote(Ssem);
    Ssem.setRowCount(9);
    for (int w = 1; w <= 5; ++w) Ssem.setCell(w, 0, std::to_string(w) + "ª semana");
    for (int r = 1; r <= 8; ++r) {
        Ssem.setCell(0, r, kDias[r - 1]);
        for (int w = 1; w <= 5; ++w)
            if (Ssem.cell(w, r).empty()) Ssem.setCell(w, r, "Sim");
    }
    if (!Rsemana1.checked() && !Rsemanaseg.checked()) Rsemana1.setChecked(true);
}

void TF_preen::Button1Click()
{
    if (!core::cck(Eini.text())) {
        plat::ShowMessage("Preencha a data de inicio do preenchimento automático");
        return;
    }
    if (!core::cck(Efim.text())) {
        plat::ShowMessage("Preencha a data do fim do preenchimento automático");
        return;
    }
    const core::Date ini = core::StrToDate(Eini.text());
    const core::Date fim = core::StrToDate(Efim.text());
    TF_CartM& cartao = F_CartM(app());
    // What the user typed on the card since this window opened is the card.
    cartao.preenchecartao2();
    calc::preencheAutomatico(cartao.SCPonto, S2T, Ssem, ini, fim, Rsemanaseg.checked(), cartao.marcacao());
    cartao.preenchecartao();
    plat::ShowMessage("Dados enviados");
}

void TF_preen::Button2Click()
{
    calc::repeteModelo(S2T, repetir, 1, calc::entryMarks(F_CartM(app()).marcacao()));
}

void TF_preen::Button3Click()
{
    mensagem({"A semana inicia-se na segunda-feira, assim se o primeiro",
              "dia do mês for uma terça-feira a primeira semana do mês iniciar-se-á",
              "no mês anterior, na segunda feira"});
}

void TF_preen::Button4Click()
{
    mensagem({"A semana inicia-se no 1º dia do mês, assim se o primeiro",
              "dia do mês for uma terça-feira a primeira semana do mês iniciar-se-á na",
              "terça-feira, e não na segunda-feira"});
}

void TF_preen::Button5Click()
{
    const char* const semanas[3] = {
        "Na segunda tabela marque \"Sim\" ou \"Não\" para a repetir, segundo as semanas do mês.",
        "Por exemplo: se desejar repetir apenas nas primeiras semanas de cada mês marque",
        "apenas a coluna \"1ª semana\""};
    if (F_CartM(app()).marcacao() == calc::Marcacao::REIFS)
        mensagem({"Digite na primeira tabela a horas de entrada, início e fim do intervalo",
                  "e saída que deseja repetir para seus respectivos dias da semana.", semanas[0], semanas[1],
                  semanas[2]});
    else
        mensagem({"Digite na primeira tabela a horas de entrada, saída e intervalo que",
                  "deseja repetir para seus respectivos dias da semana.", semanas[0], semanas[1], semanas[2]});
}

void TF_preen::SsemClick()
{
    const int c = Ssem.col(), r = Ssem.row();
    if (r >= 1 && c >= 1) Ssem.setCell(c, r, calc::alternaSimNao(Ssem.cell(c, r)));
}

// ---- FManual

TFManual::TFManual(App& app) : Window(app, "FManual", "Preencher Manual")
{
    stayOnTop = true;
    S2T.editing = true;
    S2T.OnGetEditMask = [this](int col, int row, std::string& mask) {
        repetir = row + 1;
        if (col >= 2 && ehMarca(S2T.cell(col, 0), F_CartM(this->app()).marcacao())) mask = kMascaraHora;
    };
    S2T.OnSetEditText = [this](int, int row, const std::string&) { repetir = row + 1; };
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    Button8.OnClick = [this] { close(); };
}

void TFManual::FormShow() { titulosDasMarcas(S2T, F_CartM(app()).marcacao(), 2); }

void TFManual::Button1Click()
{
    TF_CartM& cartao = F_CartM(app());
    cartao.recebeMarcas(S2T);
    cartao.preenchecartao();
}

void TFManual::Button2Click()
{
    calc::repeteModelo(S2T, repetir, 2, 1 + calc::entryMarks(F_CartM(app()).marcacao()));
}

// ---- Fturnos

TFturnos::TFturnos(App& app) : Window(app, "Fturnos", "Turnos")
{
    stayOnTop = true;
    S2T.editing = true;
    S2T.colWidths = {100, 100, 59, 52, 49, 50, 52, 49, 50, 57};
    Stemp.colWidths = S2T.colWidths;
    for (forms::StringGrid* g : {&S2T, &Stemp})
        g->OnGetEditMask = [this](int col, int, std::string& mask) {
            const std::string& titulo = S2T.cell(col, 0);
            if (titulo == "Entrada" || titulo == "Saída") mask = kMascaraHora;
        };
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    Button8.OnClick = [this] { close(); };
}

void TFturnos::Button1Click()
{
    calc::turnos::preenche(S2T, Stemp, F_CartM(app()).SCPonto);
    plat::ShowMessage("Dados enviados para a tabela");
}

void TFturnos::Button2Click()
{
    const int r = S2T.row();
    auto copia = [this](int de, int para) {
        for (int c = 2; c <= 9; ++c) S2T.setCell(c, para, S2T.cell(c, de));
    };
    if (r == 1) {
        if (S2T.rowCount() < 3) return;
        copia(1, 2);
        S2T.setRow(2);
    } else if (r >= 2 && r < S2T.rowCount()) {
        copia(r - 1, r);
        if (r < S2T.rowCount() - 1) S2T.setRow(r + 1);
    }
}

std::string TFturnos::AdicionaHora(std::string_view Timesoma, std::string_view TimeAdd)
{
    return calc::turnos::AdicionaHora(Timesoma, TimeAdd);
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

TF_preen& F_preen(const App& app) { return app.get<TF_preen>("F_preen"); }
TFManual& FManual(const App& app) { return app.get<TFManual>("FManual"); }
TFturnos& Fturnos(const App& app) { return app.get<TFturnos>("Fturnos"); }

}  // namespace calvora
