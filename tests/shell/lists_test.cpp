// Every list of every window says what its text may be: any text typed (a
// name, or a number its window reads through a kind and refuses at its
// step), or only its items. A list of items takes a key as a closed list
// takes it, on the next item that begins with it; a text none of its items,
// which only a file gives it, is kept and shown as read, named when the
// file is opened, and refused by name at the step that reads its page (the
// keys on the list) and at "Finali&zar".
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/cp1252.h"
#include "core/text.h"
#include "core/typedvalue.h"
#include "forms/typedcheck.h"
#include "premiums/contract_fixture.h"
#include "premiums/severance.h"
#include "taxes/inss.h"
#include "testutil.h"

using namespace calvora;

namespace {

enum class Toma {
    Qualquer,  // any text typed
    Itens,     // only its items, and its text is read: named by its label
    Seletor,   // only its items, its own text read by nothing
};

struct Declarada {
    const char* janelas;  // a window's name, or the start of the names, "*" after it
    const char* lista;
    Toma toma;
    const char* nome;  // of a list of items: its label's text
};

// What each list takes, and why a list takes any text.
const Declarada kListas[] = {
    {"FormEV", "CCAPrevio", Toma::Itens, "Forma de Cálculo do Aviso Prévio"},
    // Hidden: an older file's choice of the notice, moved to the case
    // window's list, which refuses it there.
    {"Form_VResc", "CCAPrevio", Toma::Qualquer, nullptr},
    {"Fopsal*", "Csalinsal", Toma::Itens, "Salário a ser aplicado no cálculo"},
    {"Form_Insal", "Csalinsal", Toma::Itens, "Salário a ser aplicado no cálculo"},
    {"Form_Peric", "Cpersal", Toma::Itens, "Salário a ser aplicado no cálculo"},
    {"Form1_INSS", "CBr1", Toma::Itens, "Dia do recolhimento da contribuição"},
    {"Form1_INSS", "C1991a1997", Toma::Itens, "De dezembro de 1991 até março de 1997"},
    {"Form1_INSS", "C1997a1999", Toma::Itens, "De abril de 1997 até outubro de 1999"},
    {"Form1_INSS", "Cap1999", Toma::Itens, "A partir da competência novembro de 1999"},
    {"Fopsegdes", "Cmedia", Toma::Itens, "Divisor para a média"},
    {"Fpreencp", "CB1", Toma::Itens, "Campo para o envio"},
    // The vacation type over a cell of the list: the cell is what is read.
    {"Form_Ferias", "CB", Toma::Seletor, nullptr},
    // The HTML editor's font and size of the selection.
    {"FEditor", "combofont", Toma::Seletor, nullptr},
    {"FEditor", "ComboSize", Toma::Seletor, nullptr},
    // The user-defined item's name: the catalogue's names are suggestions.
    {"FVNovas*", "Ev1", Toma::Qualquer, nullptr},
    // Numbers read through their kinds, which the steps and the report
    // check: the day a card's period starts, the unemployment insurance's
    // parcels, the report's font size; and the report's font by name.
    {"F_CartM", "EPAq", Toma::Qualquer, nullptr},
    {"FFim", "CparcelasSegdes", Toma::Qualquer, nullptr},
    {"Form1", "Cfont", Toma::Qualquer, nullptr},
    {"Form1", "Cnomefont", Toma::Qualquer, nullptr},
};

bool casa(const Declarada& d, const std::string& janela, const std::string& lista)
{
    const std::string j = d.janelas;
    if (lista != d.lista) return false;
    if (!j.empty() && j.back() == '*') return janela.rfind(j.substr(0, j.size() - 1), 0) == 0;
    return janela == j;
}

const Declarada* declarada(const std::string& janela, const std::string& lista)
{
    for (const Declarada& d : kListas)
        if (casa(d, janela, lista)) return &d;
    return nullptr;
}

std::string recusa(const std::string& texto, const std::string& nome)
{
    return "'" + texto + "' não é um dos itens da lista: escolha um deles (" + nome + ")";
}

}  // namespace

class Listas : public Contrato {
protected:
    // Every list of every window, with the window.
    std::vector<std::pair<forms::Form*, forms::ComboBox*>> listas()
    {
        std::vector<std::pair<forms::Form*, forms::ComboBox*>> out;
        for (forms::Form* w : app->windows())
            for (forms::Component* c : w->components())
                if (auto* l = dynamic_cast<forms::ComboBox*>(c)) out.emplace_back(w, l);
        return out;
    }
    std::vector<std::pair<forms::Form*, forms::ComboBox*>> deItens()
    {
        std::vector<std::pair<forms::Form*, forms::ComboBox*>> out;
        for (const auto& [w, l] : listas())
            if (const Declarada* d = declarada(w->name(), l->name()); d && d->toma == Toma::Itens)
                out.emplace_back(w, l);
        return out;
    }
    // A contract of two months with every item claimed: each window the
    // calculation may read is in use.
    void tudoMarcado()
    {
        start();
        caso::abre(*app, {"01/03/2024", "30/04/2024"});
        salarios([](int) { return "3.000,00"; });
        app->run([&] {
            for (int i = 0; i < ev().Chverbas.count(); ++i) ev().Chverbas.setChecked(i, true);
        });
    }
};

TEST_F(Listas, EveryListOfEveryWindowSaysWhatItTakes)
{
    start();
    std::set<const Declarada*> vistas;
    for (const auto& [w, l] : listas()) {
        SCOPED_TRACE(w->name() + "." + l->name());
        const Declarada* d = declarada(w->name(), l->name());
        ASSERT_NE(d, nullptr) << "a list not declared here: say what it takes";
        vistas.insert(d);
        EXPECT_EQ(l->style == forms::ComboBox::Style::DropDown, d->toma == Toma::Qualquer);
        if (d->toma != Toma::Itens) continue;
        // Named as its label names it (the refusals below quote it).
        bool rotulo = false;
        for (const forms::Component* c : w->components())
            rotulo = rotulo || (c->kind() == forms::Kind::Label && core::trim(c->caption()) == d->nome);
        EXPECT_TRUE(rotulo) << "no label \"" << d->nome << "\"";
    }
    for (const Declarada& d : kListas)
        EXPECT_TRUE(vistas.count(&d)) << d.janelas << "." << d.lista << " is no list of any window";
}

// Typed, a list of items takes an item or nothing, whatever is typed.
TEST_F(Listas, AListOfItemsTakesOnlyItsItems)
{
    tudoMarcado();
    for (const auto& [w, l] : deItens()) {
        SCOPED_TRACE(w->name() + "." + l->name());
        for (const std::string digitado : {"M", "m", "x", "5", "1", "S", "Salário do mês", "Cont", "§"}) {
            const std::string antes = l->text();
            app->run([&] { l->userSetText(digitado); });
            const auto& itens = l->items();
            EXPECT_TRUE(l->text() == antes || std::find(itens.begin(), itens.end(), l->text()) != itens.end())
                << "'" << digitado << "' gave '" << l->text() << "'";
        }
        // Each item typed whole, no item chosen, is that item.
        for (int i = 0; i < static_cast<int>(l->items().size()); ++i) {
            const std::string item = l->items()[static_cast<std::size_t>(i)];
            l->setText("");
            app->run([&] { l->userSetText(item); });
            EXPECT_EQ(l->text(), item);
        }
    }
}

// A key goes to the next item that begins with it, regardless of case and
// accents; letters typed in a row are a word, which keeps the item shown
// when it begins with it: the case window's notice from "Último Salário",
// the INSS fine from its first item.
TEST_F(Listas, AKeyGoesToTheNextItemThatBeginsWithIt)
{
    start();
    forms::ComboBox& aviso = ev().CCAPrevio;
    forms::ComboBox& multa = Form1_INSS(*app).Cap1999;
    const std::string ultimo = "Último Salário", media = "Média dos Últimos 12 Salários",
                      atualizada = "Média dos Últimos 12 Salários atualizados monetariamente";
    const struct {
        forms::ComboBox* lista;
        const char* digitado;
        std::string fica;
    } casos[] = {
        {&aviso, "M", media},
        {&aviso, "M", atualizada},
        {&aviso, "m", media},
        {&aviso, "x", media},
        // The same letter typed fast: on to the next item it begins.
        {&aviso, "MM", atualizada},
        {&aviso, "MMM", media},
        {&aviso, "u", ultimo},
        {&aviso, "Ú", ultimo},
        {&aviso, "Me", media},
        {&aviso, "Média dos Últimos 12 Salários a", atualizada},
        // A word the item shown begins with keeps it.
        {&aviso, "media", atualizada},
        {&aviso, "Último Salário", ultimo},
        {&aviso, "Mx", ultimo},
        {&multa, "1", "12%"},
        {&multa, "15", "15%"},
        {&multa, "1", "100%"},
        {&multa, "10", "100%"},
        {&multa, "11", "12%"},
        {&multa, "3", "30%"},
        {&multa, "c", "Cont. devida declarada em GFIP"},
        {&multa, "cont. devida n", "Cont. devida não declarada em GFIP (em dobro)"},
    };
    for (const auto& c : casos) {
        forms::ComboBox& l = *c.lista;
        app->run([&] { l.userSetText(c.digitado); });
        EXPECT_EQ(l.text(), c.fica) << c.digitado;
        EXPECT_EQ(l.itemIndex(), static_cast<int>(std::find(l.items().begin(), l.items().end(), c.fica) -
                                                  l.items().begin()));
    }
}

// A text none of its items, as a file gives it: refused by the check every
// step runs on its page, by name, the keys on the list.
TEST_F(Listas, AListOfItemsHoldingAnotherTextIsRefusedByNameWithTheKeys)
{
    tudoMarcado();
    int recusadas = 0;
    for (const auto& [w, l] : deItens()) {
        SCOPED_TRACE(w->name() + "." + l->name());
        const std::string antes = l->text();
        l->setText("9,5%");
        if (!forms::reachable(*l)) continue;
        w->setActiveControl(nullptr);
        std::string mensagem;
        try {
            forms::checkTyped(*l, true);
        } catch (const core::TypedValueError& e) {
            mensagem = e.what();
        }
        EXPECT_EQ(mensagem, recusa("9,5%", declarada(w->name(), l->name())->nome));
        EXPECT_EQ(w->activeControl(), l);
        ++recusadas;
        l->setText(antes);
        EXPECT_NO_THROW(forms::checkTyped(*l, true)) << "an item passes";
        // No choice yet: its window gives the default.
        l->setText("");
        EXPECT_NO_THROW(forms::checkTyped(*l, true)) << "a blank passes";
        l->setText(antes);
    }
    EXPECT_GE(recusadas, 20);
}

// A file whose lists hold texts none of their items opens with one message
// naming each list the calculation reads and its window; each list shows
// the text as read, and the file written again keeps it.
TEST_F(Listas, AFileHoldingAnotherTextOpensWithAMessageNamingTheList)
{
    tudoMarcado();
    std::set<std::string> calculo(App::calculationWindows().begin(), App::calculationWindows().end());
    for (const auto& [w, l] : deItens())
        if (calculo.count(w->name())) l->setText("9,5%");
    salvarCalculo();
    reabrirCalculo();
    std::set<std::string> esperadas;
    for (const auto& [w, l] : deItens()) {
        if (!calculo.count(w->name())) continue;
        SCOPED_TRACE(w->name() + "." + l->name());
        EXPECT_EQ(l->text(), "9,5%");
        EXPECT_EQ(l->itemIndex(), -1);
        if (forms::reachable(*l))
            esperadas.insert("A lista \"" + std::string(declarada(w->name(), l->name())->nome) +
                             "\" da janela \"" + w->caption() +
                             "\" tem no arquivo o texto '9,5%', que não é um dos seus itens: escolha um deles "
                             "antes de finalizar o cálculo.");
    }
    EXPECT_GE(esperadas.size(), 15u);
    ASSERT_EQ(dialogs.shown.size(), 1u) << ::testing::PrintToString(dialogs.texts());
    std::vector<std::string> linhas;
    const std::string texto = dialogs.texts().front();
    for (std::size_t i = 0, fim; i <= texto.size(); i = fim + 2) {
        fim = std::min(texto.find("\r\n", i), texto.size());
        linhas.push_back(texto.substr(i, fim - i));
    }
    EXPECT_EQ(std::set<std::string>(linhas.begin(), linhas.end()), esperadas);
    // The user-defined items' salary options share a caption: named once.
    EXPECT_EQ(linhas.size(), esperadas.size());
    EXPECT_NE(salvarCalculo().find("CCAPrevio=9,5%\r\n"), std::string::npos);
}

// The case of the notice: admitted 01/03/2021, dismissed without cause on
// 15/09/2024, the notice paid in lieu, 3.500,00 a month: 39 days by Lei
// 12.506/2011, 4.550,00 by the last salary and by the mean of the last 12.
class ListaDoAviso : public Listas {
protected:
    void caso()
    {
        start();
        caso::abre(*app, {"01/03/2021", "15/09/2024", true, ""});
        salarios([](int) { return "3.500,00"; });
    }
    // The notice of the termination items, from the case's salary history.
    std::string aviso()
    {
        termina({2});
        TForm_VResc& w = Form_VResc(*app);
        EXPECT_TRUE(w.visible());
        proximo(w);
        proximo(w);
        EXPECT_EQ(w.PageControl1.activePageIndex(), 1);
        const core::Grid& g = w.RescSvlpago;
        for (int r = 1; r < g.rowCount(); ++r)
            if (g.cell(0, r) == "09/2024" && g.cell(1, r) == "Aviso Prévio") return g.cell(2, r);
        return "(sem aviso)";
    }
    // The case window back on its page of the notice.
    void aoAviso()
    {
        app->run([&] {
            for (int i = 0; i < 5 && !(ev().PageControl1.activePageIndex() == 1 &&
                                        ev().PageControl2.activePageIndex() == 0);
                 ++i)
                ev().BAnterior.click();
        });
        ASSERT_EQ(ev().PageControl1.activePageIndex(), 1);
        ASSERT_EQ(ev().PageControl2.activePageIndex(), 0);
    }
};

TEST_F(ListaDoAviso, AKeyTypedOverTheListPaysTheNoticeByTheItemItReaches)
{
    for (const char* digitado : {"M", "u"}) {
        caso();
        aoAviso();
        app->run([&] { ev().CCAPrevio.userSetText(digitado); });
        EXPECT_NE(ev().CCAPrevio.itemIndex(), -1) << digitado;
        app->run([&] {
            for (int i = 0; i < 3; ++i) ev().BProximo.click();
        });
        EXPECT_EQ(aviso(), "4.550,00") << digitado;
    }
}

TEST_F(ListaDoAviso, AFileHoldingATextNoneOfItsItemsIsRefusedAtTheStepAndAtTheFinalisation)
{
    caso();
    // Closed, its file given "M" over the list, and opened.
    click(ev().BFechar);
    const std::string arquivo = Form1(*app).workingFile();
    std::string bytes = testutil::readBytes(arquivo);
    const std::string salvo = "CCAPrevio=" + core::utf8ToCp1252("Último Salário") + "\r\n";
    ASSERT_NE(bytes.find(salvo), std::string::npos);
    bytes.replace(bytes.find(salvo), salvo.size(), "CCAPrevio=M\r\n");
    testutil::writeBytes(arquivo, bytes);
    dialogs.shown.clear();
    reabrirCalculo();
    ASSERT_EQ(dialogs.texts(), std::vector<std::string>{
                                   "A lista \"Forma de Cálculo do Aviso Prévio\" da janela \"Evolução Salarial\" tem "
                                   "no arquivo o texto 'M', que não é um dos seus itens: escolha um deles antes de "
                                   "finalizar o cálculo."});
    EXPECT_EQ(ev().CCAPrevio.text(), "M");
    // The step of its page refuses it, the keys on the list.
    click(ev().BProximo);
    ASSERT_EQ(ev().PageControl1.activePageIndex(), 1);
    dialogs.shown.clear();
    click(ev().BProximo);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{recusa("M", "Forma de Cálculo do Aviso Prévio")});
    EXPECT_EQ(ev().PageControl2.activePageIndex(), 0);
    EXPECT_EQ(ev().activeControl(), &ev().CCAPrevio);
    // Chosen by its letter, the walk goes on and pays the notice.
    app->run([&] { ev().CCAPrevio.userSetText("ú"); });
    dialogs.shown.clear();
    app->run([&] {
        for (int i = 0; i < 3; ++i) ev().BProximo.click();
    });
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    EXPECT_EQ(aviso(), "4.550,00");
    // A window not walked again: "Finali&zar" refuses the list by name.
    percorre();
    ev().CCAPrevio.setText("M");
    for (int i = 0; i < 6; ++i) proximo(FFim(*app));
    dialogs.shown.clear();
    click(FFim(*app).Bfinalizar);
    EXPECT_EQ(dialogs.texts(),
              std::vector<std::string>{"\"Evolução Salarial\": " + recusa("M", "Forma de Cálculo do Aviso Prévio")});
    EXPECT_TRUE(FFim(*app).visible());
    app->run([&] { ev().CCAPrevio.userSetText("ú"); });
    dialogs.shown.clear();
    click(FFim(*app).Bfinalizar);
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    EXPECT_FALSE(FFim(*app).visible());
}
