// The views of the free-form rubric windows.
#include <string>

#include "ui/layout.h"
#include "ui/views/claim_view.h"
#include "ui/views/views.h"

namespace ui {

namespace {

using S = Item;

// "Verbas Diversas": the lines, their two buttons, and the wizard's bar.
WindowLayout verbasDiversas()
{
    WindowLayout v;
    v.body = [](Layout& l) {
        l.pages("PageControl1", {{"TabSheet1", [](Layout& p) {
                                      p.widget("SVdiv", 1);
                                      p.row({"Button1", "Button2", S::stretch()});
                                  }}});
        wizardButtons(l);
    };
    v.width = 680;
    v.height = 420;
    return v;
}

// "Renomear Verba": the name and "Cadastrar", the catalogue, its buttons.
WindowLayout renomearVerba()
{
    WindowLayout v;
    v.body = [](Layout& l) {
        l.pages("PageControl1", {{"TabSheet1",
                                  [](Layout& p) {
                                      p.above("Label1", {"Edit1", "Button4"});
                                      p.widget("LB1", 1);
                                      p.row({"Button5", "Button6", S::stretch(), "Button3"});
                                  }},
                                 {"TabSheet2", nullptr}});
    };
    // The name the rename applies lies on a page that is never shown.
    v.offscreen = {"ENVerba"};
    v.width = 420;
    v.height = 380;
    return v;
}

}  // namespace

void registerRubricsViews()
{
    registerLayout("FVDiv", verbasDiversas());
    registerLayout("FNVerba", renomearVerba());
    for (const char* name : {"FVNovas", "FVNovas1"}) registerLayout(name, claimView(1));
    for (int k = 2; k <= 10; ++k) {
        // The item's name and its salary option, on the first inner page.
        auto opcoes = [](Layout& p) {
            p.pages("PageControl2", {{"TabSheet21", [](Layout& q) {
                                          q.row({"Ev1", "Button8"});
                                          q.stretch();
                                      }}});
        };
        registerLayout("FVNovas" + std::to_string(k), claimView(1, {{0, opcoes}}));
    }
}

}  // namespace ui
