/*
 * Runs the two filler windows of the interval claims. The time-card filler copies into ST1 the
 * days of the card the overtime window uses: the daily card in F_CartM's S2T, or the weekly card
 * in FHEsemanal's ST1. It then computes the interjornada there from the typed period and the
 * case's rest days, and sends it to F_IIE's Shemd in the column of the chosen percentage. Each
 * filling records a stamp of the calculation, the card and the percentage list, and Calcular and
 * Enviar compare against it first. The daily-hours filler writes its 50% and 100% hours into Shemd
 * of the window named by estado, then closes.
 */
#include "intervals/interval_fillers.h"

#include <algorithm>

#include "core/datetext.h"
#include "core/numtext.h"
#include "core/text.h"
#include "core/typedvalue.h"
#include "forms/typedcheck.h"
#include "platform/dialogs.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/session.h"

namespace calvora {

namespace {

// A grid of another window, or nullptr while that window lacks it.
forms::StringGrid* gradeDe(const App& app, const char* janela, const char* nome)
{
    // The cast also yields nullptr when a component of that name exists but is not a StringGrid.
    return dynamic_cast<forms::StringGrid*>(app.window(janela).findComponent(nome));
}

// The percentage titles of the interjornada window, the send field's items.
std::vector<std::string> percentuais(const App& app)
{
    std::vector<std::string> titulos;
    if (const forms::StringGrid* sphe = gradeDe(app, "F_IIE", "Sphe"))
        for (int r = 1; r < sphe->rowCount(); ++r) titulos.push_back(sphe->cell(0, r));
    return titulos;
}

// A daily time half typed: more than the blank ":" but not the five characters.
bool parcial(const forms::MaskEdit& e)
{
    const std::size_t n = core::charCount(core::trim(e.text()));
    // The trimmed blank mask "  :  " is ":" (1 character), so it is not partial; "08:3" (4) is
    // partial; "08:30" (5) is complete.
    return n > 1 && n < 5;
}

}  // namespace

// ---- "Preenchimento usando o Cartão de Ponto".

TFpreencp::TFpreencp(App& app) : Window(app, "Fpreencp", "Preenchimento usando o Cartão de Ponto")
{
    stayOnTop = true;
    Eperiodo.maxLength = 5;
    Eperiodo.setText("11:00");
    Eperiodo.setKind(campoPeriodo());
    // The column the interjornada goes to is one of the claim's
    // percentages: a text typed over the list would send it to the first.
    CB1.setItemsOnly(Label2.caption());
    STx.setVisible(false);
    const char* titulos[] = {"Data", "Dia", "Entrada", "Saída"};
    for (int c = 0; c < 4; ++c) ST1.setCell(c, 0, titulos[c]);
    ST1.editing = true;
    // The marks may be mended by hand before "Calcular", and the
    // interjornada before "Enviar".
    for (int c : {2, 3}) ST1.setColumnKind(c, campoMarca());
    ST1.setColumnKind(4, core::field(core::ValueKind::TimeOfDay));
    ST1.setColumnKind(5, core::field(core::ValueKind::Hours));
    // Only the mark, time and hours columns get the time mask; the date and day columns are edited
    // without one.
    ST1.OnGetEditMask = [](int col, int, std::string& mask) {
        if (col >= 2) mask = "!99:99;1";
    };
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    Eperiodo.OnClick = [this] { EperiodoClick(); };
    Eperiodo.OnEnter = [this] { EperiodoEnter(); };
    Eperiodo.OnExit = [this] { EperiodoExit(); };
}

bool TFpreencp::emUso(FonteDoCartao f) const
{
    switch (f) {
    // A daily card counts only while F_HEs's Rdvucp is checked and F_CartM's matching punch-layout
    // radio is checked; the weekly card depends on Rcart44 alone.
    case FonteDoCartao::RA3: return marcado(app(), "F_HEs", "Rdvucp") && marcado(app(), "F_CartM", "RA3");
    case FonteDoCartao::RESI: return marcado(app(), "F_HEs", "Rdvucp") && marcado(app(), "F_CartM", "RESI");
    case FonteDoCartao::REIFS: return marcado(app(), "F_HEs", "Rdvucp") && marcado(app(), "F_CartM", "REIFS");
    case FonteDoCartao::Semanal: break;
    }
    return marcado(app(), "F_HEs", "Rcart44");
}

std::optional<FonteDoCartao> TFpreencp::cartaoEmUso() const
{
    // The first source in use wins, in the order RA3, RESI, REIFS, Semanal; nullopt means the
    // overtime claim uses no card.
    for (FonteDoCartao f : {FonteDoCartao::RA3, FonteDoCartao::RESI, FonteDoCartao::REIFS, FonteDoCartao::Semanal})
        if (emUso(f)) return f;
    return std::nullopt;
}

void TFpreencp::diasDoCartao(core::Grid& dias, FonteDoCartao f) const
{
    const forms::StringGrid* fonte =
        f == FonteDoCartao::Semanal ? gradeDe(app(), "FHEsemanal", "ST1") : gradeDe(app(), "F_CartM", "S2T");
    const core::Grid vazio(1, 1, 0, 0);
    // When the source grid is missing, an empty 1x1 grid stands in, and the last argument tells
    // preencheDias whether the card is both in use and found.
    preencheDias(dias, fonte ? *fonte : vazio, f, emUso(f) && fonte);
}

std::string TFpreencp::carimbo() const
{
    // Example: calculation 7 with no card in use gives "7|" followed by the stamp of the
    // percentage list. With a card, the card's kind and the stamp of its day columns 0 to 3 come
    // between them.
    std::string s = std::to_string(session().numeroDoCalculo);
    if (const std::optional<FonteDoCartao> f = cartaoEmUso()) {
        core::Grid dias(4, 2, 2, 1);
        diasDoCartao(dias, *f);
        s += "|" + std::to_string(static_cast<int>(*f)) + "|" + carimboDaGrade(dias, 0, 3);
    }
    return s + "|" + carimboDaLista(percentuais(app()));
}

void TFpreencp::preencher(FonteDoCartao f)
{
    STx.setColCount(6);
    STx.setRowCount(1);
    diasDoCartao(ST1, f);
    // Records what ST1 was filled from, so that fonteIntacta can later tell whether the card or
    // the percentages changed since.
    fonte_.leu(carimbo());
}

void TFpreencp::limpa() { preencher(FonteDoCartao::RA3); }

void TFpreencp::limpa2() { preencher(FonteDoCartao::RESI); }

void TFpreencp::limpa3() { preencher(FonteDoCartao::REIFS); }

void TFpreencp::limpa4() { preencher(FonteDoCartao::Semanal); }

bool TFpreencp::lerCartao(bool manterEscolha)
{
    const std::optional<FonteDoCartao> f = cartaoEmUso();
    if (!f) return false;
    std::vector<std::string> itens = percentuais(app());
    const std::string escolha = CB1.text();
    // The previous choice survives only when asked for and still one of the items; otherwise the
    // first percentage is chosen, or empty text when there are none.
    const bool mantem = manterEscolha && std::find(itens.begin(), itens.end(), escolha) != itens.end();
    const std::string primeiro = itens.empty() ? std::string() : itens.front();
    CB1.setItems(std::move(itens));
    CB1.setText(mantem ? escolha : primeiro);
    preencher(*f);
    return true;
}

bool TFpreencp::fonteIntacta(const char* botao)
{
    const auto rele = [this] {
        if (lerCartao(true)) return;
        // The overtime claim uses no card any more: a list without days.
        diasDoCartao(ST1, FonteDoCartao::RESI);
        fonte_.leu(carimbo());
    };
    // The click goes on only when confere returns true, with rele as the way it is given to reread
    // the card.
    return fonte_.confere(carimbo(), rele, "O cartão de ponto ou os percentuais da Interjornada mudaram", botao);
}

void TFpreencp::Button1Click()
{
    // The stamp is checked first, then the typed values (a refusal throws, and nothing is
    // computed), and only then is the period normalised.
    if (!fonteIntacta("Calcular")) return;
    forms::checkTyped(*this);
    Eperiodo.setText(periodoDigitado(Eperiodo.text()));
    // The rest days of the case's day grid ("DSR?" "Sim").
    std::unordered_set<std::string> repousos;
    const forms::StringGrid& dsr = FormEV(app()).Sdsr;
    for (int r = 1; r < dsr.rowCount(); ++r)
        if (dsr.cell(4, r) == "Sim") repousos.insert(dsr.cell(0, r));
    calculaInterjornada(ST1, Eperiodo.text(), repousos);
}

void TFpreencp::Button2Click()
{
    // ST1 having fewer than six columns means Calcular has not yet filled in the result columns.
    if (ST1.colCount() < 6) {
        plat::ShowMessage("Primeiro clique no botão Calcular");
        return;
    }
    if (!fonteIntacta("Enviar")) return;
    forms::checkGrid(ST1);
    int col = 1;
    if (const forms::StringGrid* sphe = gradeDe(app(), "F_IIE", "Sphe"))
        for (int r = 1; r < sphe->rowCount(); ++r)
            if (sphe->cell(0, r) == CB1.text()) {
                // The chosen percentage's Sphe row is also its Shemd column. For example, a choice
                // found in Sphe row 2 goes to column 2; an unmatched choice falls back to column
                // 1.
                col = r;
                break;
            }
    enviar(col);
}

void TFpreencp::enviar(int col)
{
    if (forms::StringGrid* shemd = gradeDe(app(), "F_IIE", "Shemd"))
        if (col < shemd->colCount()) enviaInterjornada(*shemd, col, ST1);
}

void TFpreencp::FormShow()
{
    // A period that reads as zero minutes is reset to the 11:00 default each time the window is
    // shown.
    if (core::minutosDasHoras(Eperiodo.text()) == 0) Eperiodo.setText("11:00");
}

void TFpreencp::EperiodoClick()
{
    // The untouched mask "__:__" is cleared on click or entry, so typing starts on empty text.
    if (Eperiodo.text() == "__:__") Eperiodo.setText("");
}

void TFpreencp::EperiodoEnter() { EperiodoClick(); }

void TFpreencp::EperiodoExit() { Eperiodo.setText(periodoDigitado(Eperiodo.text())); }

// ---- "Preenchimento Automático".

TF_IIIpree::TF_IIIpree(App& app) : Window(app, "F_IIIpree", "Preenchimento Automático")
{
    stayOnTop = true;
    M50.setKind(campoDiario("Horas diárias a 50%"));
    M100.setKind(campoDiario("Horas diárias a 100%"));
    for (forms::MaskEdit* e : {&M50, &M100}) {
        e->maxLength = 5;
        // Both fields start as the blank mask, which parcial does not count as partial.
        e->setText("  :  ");
        // Backspace or Delete empties the whole time.
        e->OnKeyDown = [e](int& key, bool, bool) {
            if (key == forms::VK_BACK || key == forms::VK_DELETE) {
                e->setText("");
                // Setting key to 0 swallows the key after the field has been emptied.
                key = 0;
            }
        };
    }
    StringGrid1.setVisible(false);
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
}

void TF_IIIpree::Button1Click()
{
    // RadioButton2 sends the hours to Shemd column 5, and otherwise to column 4.
    const int colx = RadioButton2.checked() ? 5 : 4;
    for (forms::MaskEdit* e : {&M50, &M100})
        if (parcial(*e)) {
            plat::ShowMessage("Formatação incorreta de data.");
            e->setFocus();
            return;
        }
    forms::checkTyped(*this);
    // An estado naming none of the three interval windows writes nothing, even after the checks
    // pass.
    if (estado != "F_III" && estado != "F_IIJ" && estado != "F_IIE") return;
    if (forms::StringGrid* shemd = gradeDe(app(), estado.c_str(), "Shemd")) F_II(*shemd, colx);
}

void TF_IIIpree::Button2Click() { close(); }

void TF_IIIpree::F_II(core::Grid& tabx, int colx)
{
    preencheDiasUteis(tabx, FormEV(app()).Sdsr, colx, M50.text(), M100.text());
    // The window closes only after the fill; a refusal thrown earlier leaves it open.
    close();
}

TFpreencp& Fpreencp(const App& app) { return app.get<TFpreencp>("Fpreencp"); }
TF_IIIpree& F_IIIpree(const App& app) { return app.get<TF_IIIpree>("F_IIIpree"); }

}  // namespace calvora
