#pragma once
// The whole program headless, with a calculation entered through the case
// window as a user does it (case_walk.h).
#include <string>

#include "premiums/case_walk.h"
#include "premiums/periodwindows.h"
#include "report/reportwindows.h"
#include "shell/appfixture.h"

class Contrato : public AppFixture {
protected:
    calvora::TFormEV& ev() { return calvora::FormEV(*app); }
    void proximo(forms::Form& w) { click(*w.findComponent("BProximo")); }
    void anterior(forms::Form& w) { click(*w.findComponent("BAnterior")); }
    // The vacation window on screen: the types of its rows chosen from the
    // list as the user does (row, item: 3 "Dob", 4 "Ind"), then "&Próximo".
    void tiposDasFerias(const std::vector<std::pair<int, int>>& tipos, bool media = false)
    {
        calvora::TForm_Ferias& f = calvora::Form_Ferias(*app);
        app->run([&] {
            for (const auto& [linha, item] : tipos) {
                f.ST1.userSelect(3, linha);
                f.CB.userSelect(item);
            }
        });
        f.Cfmedia.setChecked(media);
        proximo(f);
    }
    // The finalisation window, shown, from its first page to "Finali&zar",
    // which says nothing.
    void finalizar()
    {
        calvora::TFFim& f = calvora::FFim(*app);
        for (int i = 0; i < 6; ++i) proximo(f);
        dialogs.shown.clear();
        click(f.Bfinalizar);
        EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    }

    // A new calculation walked to its salary history.
    void novo(const caso::Contrato& c)
    {
        start();
        caso::abre(*app, c);
    }
    void salarios(const std::function<std::string(int k)>& salario) { caso::salarios(*app, salario); }

    // A cell typed and left, its grid's exit handler run.
    void digita(forms::StringGrid& g, int col, int row, const std::string& texto)
    {
        app->run([&] {
            g.setFocus();
            g.userEdit(col, row, texto);
            g.form().setActiveControl(nullptr);
        });
    }
    // "&Próximo" pressed: the message it showed, "" when none.
    std::string mensagemDoProximo(forms::Form& w)
    {
        dialogs.shown.clear();
        proximo(w);
        return dialogs.shown.empty() ? std::string() : dialogs.texts().back();
    }
    // The window of the chain on screen: the one whose "&Próximo" is shown
    // and enabled, the main and case windows aside; null when none.
    forms::Form* janelaDaCadeia()
    {
        for (forms::Form* w : app->windows()) {
            if (!w->visible() || w->name() == "Form1" || w->name() == "FormEV") continue;
            forms::Component* b = w->findComponent("BProximo");
            if (b && b->visible() && b->enabled()) return w;
        }
        return nullptr;
    }
    // The chain walked with "&Próximo" to the finalisation window, each
    // window of it handed to naJanela as each page shows, before it is left
    // (what a claim needs typed to owe something); a refusal on the way
    // fails the test, naming the window and its page.
    void percorre(const std::function<void(forms::Form&, int pagina)>& naJanela = {})
    {
        for (int passo = 0; passo < 80 && !calvora::FFim(*app).visible(); ++passo) {
            forms::Form* w = janelaDaCadeia();
            ASSERT_NE(w, nullptr);
            const auto* paginas = dynamic_cast<const forms::PageControl*>(w->findComponent("PageControl1"));
            const int pagina = paginas ? paginas->activePageIndex() : 0;
            if (naJanela) naJanela(*w, pagina);
            ASSERT_EQ(mensagemDoProximo(*w), "") << w->name() << " " << pagina;
        }
        ASSERT_TRUE(calvora::FFim(*app).visible());
    }
    void termina(const std::vector<int>& rubricas) { caso::termina(*app, rubricas); }
    void semJustaCausa(const std::vector<int>& rubricas = {0, 1, 2})
    {
        start();
        caso::semJustaCausa(*app, rubricas);
    }
};
