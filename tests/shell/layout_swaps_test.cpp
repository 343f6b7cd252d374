// Every window whose grid a choice lays out another way (rows a month or
// rows the user dates, a percentage or an amount, a value typed or one a
// source gives, one pair of punches or two), driven as a user drives it on
// the hand-checked dismissal (01/03/2021 to 30/09/2023): a value typed
// under one layout for a row other than the first, the choice switched, a
// value typed under the other layout, and the choice switched back and
// forth again. Each layout gives every row what it held, and no value
// shows under a layout, or a row, it was never typed for.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "overtime/overtime.h"
#include "premiums/monthly_fixture.h"
#include "premiums/premiumwindows.h"
#include "rubrics/itemwindows.h"
#include "shell/salaryoptions.h"
#include "timecards/cartm.h"

using namespace calvora;

namespace {

using Linhas = std::vector<std::string>;

}  // namespace

class TrocaDeDisposicao : public MonthlyClaims, public ::testing::WithParamInterface<std::size_t> {
public:
    using MonthlyClaims::anterior;
    using MonthlyClaims::click;
    using MonthlyClaims::digita;
    using MonthlyClaims::proximo;
    App& programa() { return *app; }
    void corre(const std::function<void()>& f) { app->run(f); }
    // The question "&Próximo" asks of the typed dates, answered "Sim".
    void responde() { dialogs.answer(plat::mrYes); }
    // What was shown, the questions answered aside.
    std::vector<std::string> mensagens()
    {
        std::vector<std::string> out;
        for (const std::string& t : dialogs.texts())
            if (t.find("deseja continuar?") == std::string::npos) out.push_back(t);
        return out;
    }
    // The value typed into the row of the month ("mm/yyyy") or the day.
    void digitaNaLinha(forms::StringGrid& g, const std::string& chave, int col, const std::string& texto)
    {
        int r = -1;
        for (int i = 1; i < g.rowCount() && r < 0; ++i)
            if (g.cell(0, i) == chave) r = i;
        ASSERT_GT(r, 1) << "a linha de " << chave;
        digita(g, col, r, texto);
    }
};

namespace {

// A layout of the grid: its choice made and the grid on screen laid out by
// it, and how a value is typed there (none where nothing is typed).
using Passo = std::function<void(TrocaDeDisposicao&)>;
using Digita = std::function<void(TrocaDeDisposicao&, forms::StringGrid&, const std::string&)>;

struct Disposicao {
    std::string nome;
    Passo escolhe;
    Digita digita;
    std::string valor;  // what is typed under it
};

struct Troca {
    std::string nome;
    std::vector<int> rubricas;  // claimed: the first one's window opens the chain
    std::function<forms::StringGrid&(App&)> grade;
    Disposicao a, b;
    Passo prepara = {};
};

// Rows other than the first, a month of the case or a day of its card.
Digita naLinha(std::string chave, int col)
{
    return [chave, col](TrocaDeDisposicao& t, forms::StringGrid& g, const std::string& v) {
        t.digitaNaLinha(g, chave, col, v);
    };
}

// What each row holds: its key and its cells, a cell with no amount or time
// in it ("", "0", "0,00", "00:00") read as empty.
Linhas oQueAsLinhasTem(const core::Grid& g)
{
    Linhas out;
    for (int r = 1; r < g.rowCount(); ++r) {
        std::string linha = g.cell(0, r);
        for (int c = 1; c < g.colCount(); ++c) {
            const std::string& t = g.cell(c, r);
            linha += "|" + (t.find_first_not_of("0,.: ") == std::string::npos ? std::string() : t);
        }
        out.push_back(linha);
    }
    return out;
}

// The rows, and the columns, that show the text.
Linhas ondeEsta(const core::Grid& g, const std::string& texto)
{
    Linhas out;
    for (int r = 1; r < g.rowCount(); ++r)
        for (int c = 1; c < g.colCount(); ++c)
            if (g.cell(c, r) == texto) out.push_back(g.cell(0, r) + " \"" + g.cell(c, 0) + "\"");
    return out;
}

// The differences of two lists of rows, row by row.
Linhas diferencas(const Linhas& antes, const Linhas& agora)
{
    Linhas out;
    for (std::size_t i = 0; i < std::max(antes.size(), agora.size()); ++i) {
        const std::string a = i < antes.size() ? antes[i] : "(nenhuma)";
        const std::string b = i < agora.size() ? agora[i] : "(nenhuma)";
        if (a != b) out.push_back(a + "  ->  " + b);
    }
    return out;
}

constexpr const char* kValorDeA = "4.321,09";
constexpr const char* kValorDeB = "5.432,10";
constexpr const char* kPercentual = "12,34";
// Months other than the first (03/2021).
constexpr const char* kMesDeA = "05/2021";
constexpr const char* kMesDeB = "06/2022";

// A wizard window walked back to its first page.
void aoInicio(TrocaDeDisposicao& t, forms::Form& w, forms::PageControl& paginas)
{
    for (int i = 0; i < 12 && paginas.activePageIndex() > 0; ++i) t.anterior(w);
    ASSERT_EQ(paginas.activePageIndex(), 0) << w.name();
}

// ---- "Nova Verba 1" to "Nova Verba 9".

void opcoesDaVerba(TrocaDeDisposicao& t, TFVNovasN& w)
{
    for (int i = 0; i < 12 && !(w.PageControl1.activePageIndex() == 0 && w.PageControl2.activePageIndex() == 0); ++i)
        t.anterior(w);
    ASSERT_EQ(w.PageControl2.activePageIndex(), 0) << w.name();
}

void entradaDaVerba(TrocaDeDisposicao& t, TFVNovasN& w)
{
    for (int i = 0; i < 5 && w.PageControl1.activePageIndex() == 0; ++i) t.proximo(w);
    ASSERT_EQ(w.PageControl1.activePageIndex(), 1) << w.name();
}

// "Digitar o valor" with the dates typed ("Acrescentar e digitar datas")
// or a row a month.
Passo datasDaVerba(int k, bool datas)
{
    return [k, datas](TrocaDeDisposicao& t) {
        TFVNovasN& w = novaVerba(t.programa(), k);
        opcoesDaVerba(t, w);
        t.corre([&] {
            w.RDigvalor.click();
            w.Cdigidata.setChecked(datas);
        });
        if (datas) t.responde();  // the item's INSS and IRRF switched off
        entradaDaVerba(t, w);
    };
}

// A dated row added, with its date (a month other than the first) and value.
Digita linhaDatada(int k)
{
    return [k](TrocaDeDisposicao& t, forms::StringGrid& g, const std::string& v) {
        t.click(novaVerba(t.programa(), k).Bacres);
        const int r = g.rowCount() - 1;
        ASSERT_GT(r, 1);
        t.digita(g, 0, r, "05/2023");
        t.digita(g, 1, r, v);
    };
}

Passo modoDaVerba(int k, bool porcentagem)
{
    return [k, porcentagem](TrocaDeDisposicao& t) {
        TFVNovasN& w = novaVerba(t.programa(), k);
        opcoesDaVerba(t, w);
        t.corre([&] { (porcentagem ? w.Ropcomissao : w.RDigvalor).click(); });
        entradaDaVerba(t, w);
    };
}

forms::StringGrid& entradaDe(App& app, int k) { return novaVerba(app, k).ST1; }

// ---- The other windows whose first page holds the choice.

// The choice made on the first page, then "&Próximo" to the grid.
Passo naPrimeiraPagina(std::function<forms::Form&(App&)> janela, std::function<void(forms::Form&)> escolha)
{
    return [janela, escolha](TrocaDeDisposicao& t) {
        forms::Form& w = janela(t.programa());
        auto& paginas = *dynamic_cast<forms::PageControl*>(w.findComponent("PageControl1"));
        aoInicio(t, w, paginas);
        t.corre([&] { escolha(w); });
        t.proximo(w);
        ASSERT_EQ(paginas.activePageIndex(), 1) << w.name();
    };
}

template <class J>
std::function<forms::Form&(App&)> janela(J& (*de)(const App&))
{
    return [de](App& app) -> forms::Form& { return de(app); };
}

// ---- The time card's punch layouts.

void paginaDoCartao(TrocaDeDisposicao& t, int p)
{
    TF_CartM& c = F_CartM(t.programa());
    for (int i = 0; i < 20 && c.PageControl1.activePageIndex() > p; ++i) t.anterior(c);
    for (int i = 0; i < 20 && c.PageControl1.activePageIndex() < p; ++i) t.proximo(c);
    ASSERT_EQ(c.PageControl1.activePageIndex(), p);
}

Passo marcacao(forms::RadioButton TF_CartM::*radio)
{
    return [radio](TrocaDeDisposicao& t) {
        paginaDoCartao(t, 2);
        TF_CartM& c = F_CartM(t.programa());
        t.corre([&] { (c.*radio).setChecked(true); });
        paginaDoCartao(t, 6);
    };
}

// ---- The table.

std::vector<Troca> trocas()
{
    std::vector<Troca> out;
    for (int k = 1; k <= 9; ++k) {
        const std::string nome = "Nova Verba " + std::to_string(k);
        auto grade = [k](App& app) -> forms::StringGrid& { return entradaDe(app, k); };
        // The case: a value typed for a dated row, the months back.
        out.push_back({nome + ": datas digitadas e um mês por linha", {15 + k}, grade,
                       {"datas", datasDaVerba(k, true), linhaDatada(k), kValorDeA},
                       {"meses", datasDaVerba(k, false), naLinha(kMesDeB, 1), kValorDeB}});
        out.push_back({nome + ": porcentagem e valor digitado", {15 + k}, grade,
                       {"porcentagem", modoDaVerba(k, true), naLinha(kMesDeA, 1), kPercentual},
                       {"valor", modoDaVerba(k, false), naLinha(kMesDeB, 1), kValorDeB}});
    }
    const std::pair<const char*, TFVNovas& (*)(const App&)> adicionais[] = {
        {"Adicional por Tempo de Serviço", &FVNovas}, {"Adicional de Transferência", &FVNovas1}};
    for (int i = 0; i < 2; ++i) {
        TFVNovas& (*de)(const App&) = adicionais[i].second;
        auto modo = [de](bool porcentagem) {
            return naPrimeiraPagina(janela(de), [porcentagem](forms::Form& w) {
                auto& j = static_cast<TFVNovas&>(w);
                (porcentagem ? j.Ropcomissao : j.RDigvalor).click();
            });
        };
        out.push_back({std::string(adicionais[i].first) + ": porcentagem e valor digitado", {14 + i},
                       [de](App& app) -> forms::StringGrid& { return de(app).ST1; },
                       {"porcentagem", modo(true), naLinha(kMesDeA, 1), kPercentual},
                       {"valor", modo(false), naLinha(kMesDeB, 1), kValorDeB}});
    }
    {
        auto modo = [](bool porcentagem) {
            return naPrimeiraPagina(janela(&Form_comissoes), [porcentagem](forms::Form& w) {
                auto& j = static_cast<TForm_comissoes&>(w);
                (porcentagem ? j.Ropcomissao : j.RDigvalor).click();
            });
        };
        out.push_back({"Comissões: porcentagem e valor digitado", {3},
                       [](App& app) -> forms::StringGrid& { return Form_comissoes(app).ST1; },
                       {"porcentagem", modo(true), naLinha(kMesDeA, 1), kPercentual},
                       {"valor", modo(false), naLinha(kMesDeB, 1), kValorDeB}});
    }
    const std::pair<const char*, int> premios[] = {{"Insalubridade", 7}, {"Periculosidade", 8}};
    for (const auto& [nome, rubrica] : premios) {
        const std::string j = rubrica == 7 ? "Form_Insal" : "Form_Peric";
        auto premio = [j](App& app) -> TJanelaDePremio& { return app.get<TJanelaDePremio>(j); };
        auto fonte = [premio](int item) {
            return naPrimeiraPagina([premio](App& app) -> forms::Form& { return premio(app); },
                                    [item](forms::Form& w) { static_cast<TJanelaDePremio&>(w).fonte.userSelect(item); });
        };
        out.push_back({std::string(nome) + ": base digitada e salário", {rubrica},
                       [premio](App& app) -> forms::StringGrid& { return premio(app).ST1; },
                       {"Digitarei o valor", fonte(3), naLinha(kMesDeA, 1), kValorDeA},
                       {"Salário", fonte(0), {}, ""}});
    }
    for (const OpcaoDeSalario& o : janelasDeOpcaoDeSalario()) {
        const std::string j = o.nome;
        auto fonte = [j](int item) {
            return [j, item](TrocaDeDisposicao& t) {
                t.corre([&] { opcaoDeSalario(t.programa(), j).Csalinsal.userSelect(item); });
            };
        };
        out.push_back({std::string(o.caption) + " (" + j + "): valor digitado e salário", {},
                       [j](App& app) -> forms::StringGrid& { return opcaoDeSalario(app, j).ST1; },
                       {"Digitarei o valor", fonte(3), naLinha(kMesDeA, 1), kValorDeA},
                       {"Salário", fonte(0), {}, ""},
                       [j](TrocaDeDisposicao& t) { t.corre([&] { opcaoDeSalario(t.programa(), j).renovar(); }); }});
    }
    out.push_back({"Cartão de ponto: dois pares de marcações e um", {10},
                   [](App& app) -> forms::StringGrid& { return F_CartM(app).S2T; },
                   {"Entrada/Início Intervalo/Fim Intervalo/Saida", marcacao(&TF_CartM::REIFS),
                    naLinha("10/03/2021", 2), "07:13"},
                   {"Entrada/Saida/Intervalo", marcacao(&TF_CartM::RESI), naLinha("11/03/2021", 2), "06:47"},
                   [](TrocaDeDisposicao& t) {
                       t.corre([&] {
                           TF_HEs& he = F_HEs(t.programa());
                           he.Rdvucp.click();
                           he.BProximo->click();
                       });
                   }});
    return out;
}

const std::vector<Troca>& tabela()
{
    static const std::vector<Troca> t = trocas();
    return t;
}

}  // namespace

TEST_P(TrocaDeDisposicao, CadaDisposicaoDevolveOQueCadaLinhaTinha)
{
    const Troca& x = tabela()[GetParam()];
    SCOPED_TRACE(x.nome);
    semJustaCausa(x.rubricas);
    if (x.prepara) x.prepara(*this);
    auto grade = [&]() -> forms::StringGrid& { return x.grade(*app); };
    auto passo = [&](const Disposicao& d) {
        SCOPED_TRACE(d.nome);
        d.escolhe(*this);
    };

    passo(x.a);
    ASSERT_FALSE(HasFatalFailure());
    x.a.digita(*this, grade(), x.a.valor);
    ASSERT_EQ(ondeEsta(grade(), x.a.valor).size(), 1u) << x.a.nome;
    const Linhas emA = oQueAsLinhasTem(grade());

    passo(x.b);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(ondeEsta(grade(), x.a.valor), Linhas{}) << "o valor digitado em \"" << x.a.nome << "\" em \""
                                                      << x.b.nome << "\"";
    if (x.b.digita) x.b.digita(*this, grade(), x.b.valor);
    const Linhas emB = oQueAsLinhasTem(grade());

    passo(x.a);
    EXPECT_EQ(diferencas(emA, oQueAsLinhasTem(grade())), Linhas{}) << "de volta a \"" << x.a.nome << "\"";
    passo(x.b);
    EXPECT_EQ(diferencas(emB, oQueAsLinhasTem(grade())), Linhas{}) << "de volta a \"" << x.b.nome << "\"";
    EXPECT_EQ(mensagens(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Janelas, TrocaDeDisposicao, ::testing::Range<std::size_t>(0, tabela().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& i) {
                             std::string n;
                             for (char c : tabela()[i.param].nome)
                                 if (std::isalnum(static_cast<unsigned char>(c))) n += c;
                             return std::to_string(i.param) + "_" + n;
                         });
