// The views of the night-premium and interval claim windows and of the
// fillers of their hours grids.
#include <map>
#include <string>
#include <vector>

#include "intervals/intervalwindows.h"
#include "ui/layout.h"
#include "ui/views/claim_view.h"
#include "ui/views/views.h"

namespace ui {

namespace {

using S = Item;

// ---- The interval claims: one layout, the member's own buttons.

// A month grid on its page, with its buttons below it.
LayoutFn grade(const char* grupo, const char* grid, std::vector<Item> abaixo)
{
    // The buttons are copied into the closure, since the layout function runs after grade returns.
    return [grupo, grid, abaixo](Layout& p) {
        p.group(
            grupo,
            [grid, abaixo](Layout& g) {
                g.widget(grid, 1);
                // Only two, three or four buttons make a row below the grid; any other count
                // leaves the grid alone. botoesDasHoras gives two to four: Button9 and a stretch,
                // plus the filler and Button19 when present.
                if (abaixo.size() == 2) g.row({abaixo[0], abaixo[1]});
                if (abaixo.size() == 3) g.row({abaixo[0], abaixo[1], abaixo[2]});
                if (abaixo.size() == 4) g.row({abaixo[0], abaixo[1], abaixo[2], abaixo[3]});
            },
            1);
    };
}

// A tab of paid reflexes: its caption, the grid, "Repetir" and the zeroing.
Page reflexo(const char* tab, const char* rotulo, const char* grid, const char* repetir, const char* zerar)
{
    // The caption sits above the grid, which takes the spare height; Repetir and the zeroing
    // control stand at the two ends of the row.
    return {tab, [rotulo, grid, repetir, zerar](Layout& t) {
                t.widget(rotulo);
                t.widget(grid, 1);
                t.row({repetir, S::stretch(), zerar});
            }};
}

// The page of paid premium reflexes, one tab each.
void reflexos(Layout& p)
{
    // Panel11 is placed with no content of its own, above the tabs.
    p.group("Panel11", nullptr);
    p.pages("PageControl2", {reflexo("TabInsalubridade", "Label1", "SreflxHEPagas", "Button13", "Czerarinsal"),
                             reflexo("TabDSRsInsalubridade", "Label2", "SReflxDSRsHE", "Button14", "Cvpdsrinsal"),
                             reflexo("TabPericulosidade", "Label3", "SreflxHEPagasp", "Button15", "Czerarperic"),
                             reflexo("TabDSRsPericulosidade", "Label4", "SReflxDSRsHEp", "Button16", "CVPdsrperic"),
                             reflexo("TabComissoes", "Label5", "SreflxHEPagasc", "Button18", "Czerarcomissao"),
                             reflexo("TabDSRsComissoes", "Label6", "SReflxDSRsHEc", "Button17", "CVPdsrcom")});
}

// The first page's options; the third column depends on the member: Ccaa appears unless
// soAdicional is set, and Csum90 only when horaAntesDaReforma is.
void opcoes(Layout& p, const calvora::MembroDeIntervalo& m)
{
    p.group("GroupBox1", [](Layout& g) { g.widget("Rdvm"); });
    p.group("GroupBox2", [&m](Layout& g) {
        g.row({"Button8", S::stretch()});
        g.columns({[](Layout& c) { c.widget("Cr1s").widget("Crf").widget("Cterco").widget("Crap").stretch(); },
                   [](Layout& c) { c.widget("Ccom").widget("CInsal").widget("Cperic").stretch(); },
                   [&m](Layout& c) {
                       if (!m.soAdicional) c.widget("Ccaa");
                       if (m.horaAntesDaReforma) c.widget("Csum90");
                       c.widget("Cmesferias").widget("Czerado").stretch();
                   }});
    });
    p.stretch();
}

// Button9 and a stretch, then the member's filler button when its name's first character is not
// zero (so preenchimento must not be null), then Button19 when the member has a time card.
std::vector<Item> botoesDasHoras(const calvora::MembroDeIntervalo& m)
{
    std::vector<Item> b{"Button9", S::stretch()};
    if (*m.preenchimento) b.emplace_back(m.preenchimento);
    if (m.cartaoDePonto) b.emplace_back("Button19");
    return b;
}

std::vector<std::string> foraDaTela(const calvora::MembroDeIntervalo& m)
{
    // Widgets kept off screen for every member, m.ajudaNoturna among them; the member's flags
    // below add more.
    std::vector<std::string> f{
        "Rdvucp",   "Rdqtd",    "CdemoHN",  "GroupBox5", "Span",        "Button4",      "GroupBox7",  "Shemn",
        "Button10", "Panel20",  "Cgravarn", m.ajudaNoturna, "SHreflxsn", "Shenp",       "Button12",   "StempDM",
        "StempPAN", "StempHD",  "StempHN",  "StempHDp",  "StempHNp",    "Stempdsrpago", "Stemp2",     "Stemp3",
        "Stemp2p",  "Stemp3p",  "Stemp2c",  "Stemp3c",   "Stconvr",     "Srechn",       "Srechninsal", "Srechnperic",
        "Srechncom", "SHEnsalDSR", "Spag",  "Stconvrn",  "Srechnt",     "SHEnsalDSRn"};
    // Ccaa goes off screen exactly when opcoes leaves it out of the third column, so it is placed
    // once either way.
    if (m.soAdicional) f.emplace_back("Ccaa");
    if (m.reflexosOcultos) f.insert(f.end(), {"Crdsr", "Crvfgts"});
    if (m.pagoNoturno) f.emplace_back("Spagn");
    if (m.dsrInsalubridade) f.emplace_back("SHEnsalDSRInsal");
    return f;
}

void registerInterval(const calvora::MembroDeIntervalo& m)
{
    WindowLayout v;
    // The body holds m by reference, so m must outlive every use of the registered layout.
    v.body = [&m](Layout& l) {
        // Only pages 0 to 2, 4 and 6 to 9 have content; pages 3, 5 and 10 to 25 are empty tabs.
        std::map<int, LayoutFn> conteudo{
            {0, [&m](Layout& p) { opcoes(p, m); }},
            {1, grade("GroupBox3", "Sphe", {"Button1", "Button2", S::stretch()})},
            {2, grade("GroupBox4", "Sdm", {"Button3", S::stretch()})},
            {4, grade("GroupBox6", "Shemd", botoesDasHoras(m))},
            {6, grade("GroupBox8", "Shep", {"Button11", S::stretch(), "Chnegativas"})},
            {7, grade("GroupBox9", "Sdsrpago", {"Button5", S::stretch(), "Chnegativasdsr"})},
            {8, reflexos},
            {9, [&m](Layout& p) {
                 // Cgravar and the member's own ajuda button are pushed to the right end, above
                 // the reflexes grid.
                 p.group("Panel19", [&m](Layout& g) { g.row({S::stretch(), "Cgravar", m.ajuda}); });
                 p.widget("SHreflxs", 1);
             }}};
        // Every page in its place; those the wizard never shows stay empty.
        std::vector<Page> paginas;
        // 26 tabs, TabSheet1 to TabSheet26, so each key of conteudo lands on the tab numbered one
        // higher.
        for (int i = 0; i < 26; ++i) {
            const auto it = conteudo.find(i);
            paginas.push_back({"TabSheet" + std::to_string(i + 1), it == conteudo.end() ? LayoutFn() : it->second});
        }
        l.pages("PageControl1", paginas);
        // The member's backup button name goes into the left group of the wizard's buttons.
        wizardButtons(l, m.backup);
    };
    v.offscreen = foraDaTela(m);
    // The same 780 by 460 start size for every member.
    v.width = 780;
    v.height = 460;
    // Registered under the member's nome, one layout per member.
    registerLayout(m.nome, std::move(v));
}


// ---- The night premium: one hours column, the percentage month by month.

void registerNightPremium()
{
    WindowLayout v;
    v.body = [](Layout& l) {
        // Night premium pages: 0 the options, 1 to 5 the grids, 6 the paid reflexes, 7 the
        // reflexes sheet, 8 the reflection option; 9 to 21 stay empty.
        std::map<int, LayoutFn> conteudo{
            {0,
             [](Layout& p) {
                 p.group("GroupBox1", [](Layout& g) { g.widget("Rdvm"); });
                 p.group("GroupBox2", [](Layout& g) {
                     g.row({"Button9", S::stretch()});
                     // Unlike the interval claims, the options here carry the Rsim and Rnao choice
                     // inside GroupBox2.
                     g.group("GroupBox11", [](Layout& r) { r.row({"Rsim", "Rnao", S::stretch()}); });
                     g.columns(
                         {[](Layout& c) { c.widget("Cr1s").widget("Crf").widget("Cterco").widget("Crap").stretch(); },
                          [](Layout& c) { c.widget("Ccom").widget("CInsal").widget("Cperic").stretch(); },
                          [](Layout& c) { c.widget("Cmesferias").widget("CDemoApAdnot").widget("Czerado").stretch(); }});
                 });
                 p.stretch();
             }},
            {1, grade("GroupBox3", "Sphe", {"Button4", "Button6", S::stretch()})},
            {2, grade("GroupBox4", "Sdm", {"Button3", S::stretch()})},
            {3, grade("GroupBox5", "Span", {"Button1", S::stretch()})},
            {4, grade("GroupBox6", "Shemn", {"Button2", S::stretch(), "Bcartao"})},
            {5,
             [](Layout& p) {
                 // Page 5 sets two framed grids side by side, each with its own buttons, both
                 // sharing the page's height.
                 p.columns({grade("GroupBox7", "Shenp", {"Button5", S::stretch(), "Chnegativas"}),
                            grade("GroupBox8", "Sdsrpago", {"Button7", S::stretch(), "Chnegativasdsr"})},
                           1);
             }},
            {6, reflexos},
            {7,
             [](Layout& p) {
                 p.group("Panel20", [](Layout& g) { g.row({S::stretch(), "Cgravarn", "Button8"}); });
                 p.widget("SHreflxsn", 1);
             }},
            {8, [](Layout& p) {
                 p.group("GroupBox9", [](Layout& g) { g.widget("Radsim").widget("Radnao").widget("Cdemodif"); });
                 p.stretch();
             }}};
        std::vector<Page> paginas;
        // 22 tabs here, against 26 for the interval claims.
        for (int i = 0; i < 22; ++i) {
            const auto it = conteudo.find(i);
            paginas.push_back({"TabSheet" + std::to_string(i + 1), it == conteudo.end() ? LayoutFn() : it->second});
        }
        l.pages("PageControl1", paginas);
        wizardButtons(l);
    };
    // These widgets are built but placed off screen, on no page.
    v.offscreen = {"Rdvucp",     "Stconvrn", "Srechnt",  "Srechnt2", "Srechnt3", "Srechncom",    "Srechninsal",
                   "Srechnperic", "SHEnsalDSRn", "Spag", "StempDM",  "StempPAN", "StempHN",      "StempHNp",
                   "Stempdsrpago", "Stemp2",  "Stemp3",   "Stemp2p",  "Stemp3p",  "Stemp2c",      "Stemp3c",
                   "Srechn",     "SHEnsalDSR", "Stconvr", "StempHD",  "StempHDp"};
    // Wider than the design's 554 so that the options, and the six tabs of
    // the paid reflexes, read whole.
    v.width = 780;
    v.height = 420;
    registerLayout("FADnoturno", std::move(v));
}

// ---- The fillers of the hours grids.

void registerFillers()
{
    // The card filler: the period and CB1 as labelled fields, two buttons under them, and ST1
    // taking the rest of the height; STx stays off screen.
    WindowLayout cartao;
    cartao.body = [](Layout& l) {
        l.group("Panel1", [](Layout& p) {
            p.fields({{"Label1", {"Eperiodo", S::stretch()}}, {"Label2", {"CB1"}}});
            p.row({"Button1", "Button2", S::stretch()});
        });
        l.widget("ST1", 1);
    };
    cartao.offscreen = {"STx"};
    cartao.width = 560;
    cartao.height = 420;
    registerLayout("Fpreencp", std::move(cartao));

    // The daily-totals filler: the Digite caption, the M50 and M100 fields, two radio buttons, the
    // buttons at the right, and StringGrid1 off screen.
    WindowLayout diarias;
    diarias.body = [](Layout& l) {
        l.widget("Digite");
        l.fields({{"Label1", {"M50", S::stretch()}}, {"Label2", {"M100", S::stretch()}}});
        l.widget("RadioButton1").widget("RadioButton2");
        l.row({S::stretch(), "Button1", "Button2"});
        l.stretch();
    };
    diarias.offscreen = {"StringGrid1"};
    diarias.width = 470;
    diarias.height = 220;
    registerLayout("F_IIIpree", std::move(diarias));
}

}  // namespace

void registerIntervalsViews()
{
    // The two fixed windows first, then one interval layout per entry of membrosDeIntervalo, each
    // entry held by reference in its layout.
    registerNightPremium();
    registerFillers();
    for (const calvora::MembroDeIntervalo& m : calvora::membrosDeIntervalo()) registerInterval(m);
}

}  // namespace ui
