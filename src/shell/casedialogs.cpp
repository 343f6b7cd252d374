/*
 * Holds the case window's dialogs and the date-edit helpers they share with it. Each dialog
 * reaches the case window through FormEV(app()) and writes into its components. TFadmdem copies
 * typed captions into the Cadm/Cdemi boxes and the kept edits Ead/Edem. TFdeflacao passes the
 * checked salary, ST1 and Form12's Stab1 to calc::deflaciona. TFdsrtrab writes "Sim" or "Não" into
 * columns of the day grid Sdsr, then ticks Cminha.
 */
#include "shell/casedialogs.h"

#include "calc/case_grids.h"
#include "core/datetext.h"
#include "core/text.h"
#include "core/typedvalue.h"
#include "forms/typedcheck.h"
#include "platform/dialogs.h"
#include "shell/app.h"
#include "shell/caseform.h"
#include "shell/legaltables.h"

namespace calvora {

void dataEntrar(forms::Edit& e)
{
    // Only an edit that still holds nothing but the blank mask is emptied, so typing starts clean;
    // a partly typed date is kept as it is.
    if (e.text() == core::kMascaraData) e.setText("");
}

void dataSair(forms::Edit& e) { e.setText(core::dataDigitada(e.text())); }

void ligaData(forms::Edit& e)
{
    // Ten characters fit a full date such as "31/12/2020".
    e.maxLength = 10;
    // The handlers hold e by reference, so the edit must live as long as its handlers do.
    e.OnEnter = [&e] { dataEntrar(e); };
    e.OnClick = [&e] { dataEntrar(e); };
    e.OnExit = [&e] { dataSair(e); };
}

namespace {

bool perguntaDesmarcar()
{
    return plat::MessageDlgDefault("Se escolher SIM ira desmarcar todos os campos, continuar?",
                                   plat::MsgType::Confirmation, plat::mbYes | plat::mbNo, 0,
                                   plat::mrYes) == plat::mrYes;
}

}  // namespace

// ---- Fadmdem

TFadmdem::TFadmdem(App& app) : Window(app, "Fadmdem", "Mude o texto ")
{
    stayOnTop = true;
    sizeable = false;
    Edit1.maxLength = 20;
    Edit2.maxLength = 20;
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { close(); };
    Button3.OnClick = [this] { Button3Click(); };
}

void TFadmdem::Button1Click()
{
    TFormEV& ev = FormEV(app());
    // An edit left blank leaves its date's caption, box and kept text as
    // they were: a report never prints a date without its label.
    auto aplica = [](const forms::Edit& novo, forms::CheckBox& caixa, forms::Edit& guardado) {
        if (core::trim(novo.text()).empty()) return;
        caixa.setChecked(false);
        // The box's own click sets its standard caption: the typed one goes last.
        caixa.setCaption(novo.text());
        guardado.setText(novo.text());
    };
    // Edit1 feeds the admission box and its kept edit Ead, and Edit2 feeds the dismissal box and
    // Edem.
    aplica(Edit1, ev.Cadm, ev.Ead);
    aplica(Edit2, ev.Cdemi, ev.Edem);
    close();
}

void TFadmdem::Button3Click()
{
    TFormEV& ev = FormEV(app());
    // "Desfazer" puts the standard captions back on both the dialog's labels and the case window's
    // boxes, then empties the typed and kept texts.
    Label2.setCaption("Admissão");
    Label3.setCaption("Demissão");
    ev.Cadm.setChecked(false);
    ev.Cdemi.setChecked(false);
    ev.Cadm.setCaption("Admissão");
    ev.Cdemi.setCaption("Demissão");
    for (forms::Edit* e : {&Edit1, &Edit2, &ev.Ead, &ev.Edem}) e->setText("");
    close();
}

// ---- Fdeflacao

TFdeflacao::TFdeflacao(App& app) : Window(app, "Fdeflacao", "Deflacionar o último salário")
{
    stayOnTop = true;
    sizeable = false;
    Edeflacao.setKind(calc::campoDoUltimoSalario());
    Edeflacao.setMoney(true);
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { close(); };
}

void TFdeflacao::Button1Click()
{
    // The typed salary is checked against its field kind before the salary grid is touched.
    forms::checkTyped(*this);
    TFormEV& ev = FormEV(app());
    calc::deflaciona(ev.ST1, Edeflacao.text(), Form12(app()).Stab1, ev.REPnao.checked());
}

// ---- Fdsrtrab

TFdsrtrab::TFdsrtrab(App& app) : Window(app, "Fdsrtrab", "DSRs")
{
    stayOnTop = true;
    sizeable = false;
    ligaData(dtaini);
    dtaini.setKind(core::field(core::ValueKind::Date, "Iniciar no dia"));
    // The "reflexos" boxes fill column 4 and the "dobro" boxes fill column 2. Each clear button
    // below empties the same column, and column 5 is the one the scales use.
    Button1.OnClick = [this] { marcar({&Cseg, &Cter, &Cqua, &Cqui, &Csex, &Csab, &Cdom, &Cfer}, 4); };
    Button4.OnClick = [this] { marcar({&Cseg1, &Cter1, &Cqua1, &Cqui1, &Csex1, &Csab1, &Cdom1, &Cfer1}, 2); };
    Button2.OnClick = [this] { desmarcar(4); };
    Button5.OnClick = [this] { desmarcar(2); };
    Button7.OnClick = [this] { desmarcar(5); };
    Button6.OnClick = [this] { Button6Click(); };
    Button3.OnClick = [this] { close(); };
}

void TFdsrtrab::FormShow() { PageControl1.setActivePageIndex(0); }

void TFdsrtrab::marcar(const std::vector<forms::CheckBox*>& boxes, int col)
{
    // boxes[i] is matched to kDias[i], so each box list must follow the order Seg…Feriado. A list
    // shorter than eight only tests its first days.
    static const char* const kDias[8] = {"Seg", "Ter", "Qua", "Qui", "Sex", "Sáb", "Dom", "Feriado"};
    TFormEV& ev = FormEV(app());
    core::Grid& dias = ev.Sdsr;
    {
        core::Grid::Batch batch(dias);
        // Row 0 is skipped as the header, and column 1 holds the weekday text. For example, a row
        // reading "Dom" with Cdom ticked gets "Sim" in column col.
        for (int r = 1; r < dias.rowCount(); ++r)
            for (std::size_t i = 0; i < boxes.size(); ++i)
                if (boxes[i]->checked() && dias.cell(1, r) == kDias[i]) dias.setCell(col, r, "Sim");
    }
    // Cminha marks the day grid as the user's own marking.
    ev.Cminha.setChecked(true);
    plat::ShowMessage("Opções marcadas.");
}

void TFdsrtrab::desmarcar(int col)
{
    // Answering No leaves the grid and Cminha untouched.
    if (!perguntaDesmarcar()) return;
    core::Grid& dias = FormEV(app()).Sdsr;
    {
        core::Grid::Batch batch(dias);
        for (int r = 1; r < dias.rowCount(); ++r) dias.setCell(col, r, "Não");
    }
    // The marks taken off are the user's, kept as marks put on are.
    FormEV(app()).Cminha.setChecked(true);
    plat::ShowMessage("Opções desmarcadas.");
}

void TFdsrtrab::m4x2(const std::string& cdx, int nux, int numm, int colx, bool ccfer)
{
    TFormEV& ev = FormEV(app());
    // When marcaEscala returns false, nothing is reported as marked and Cminha is left as it was.
    if (!calc::marcaEscala(ev.Sdsr, cdx, nux, numm, colx, ccfer)) {
        plat::ShowMessage("Data inicial não encontrada.");
        return;
    }
    ev.Cminha.setChecked(true);
    plat::ShowMessage("Opções marcadas.");
}

void TFdsrtrab::Button6Click()
{
    // A start day that is no date is refused by name, not reported as a
    // day the grid lacks.
    forms::checkTyped(TabSheet2);
    struct Escala {
        const forms::RadioButton* radio;
        int trabalho, ciclo;
    };
    // Each scale gives its working days and its cycle length. For example, 4 x 2 works 4 days of
    // every 6, and 12 x 36 works 1 day of every 2. Any checked scale is written into column 5,
    // with Ccdesc deciding whether holidays count as rest days.
    const Escala escalas[] = {{&R4x2dsrt, 4, 6}, {&R5x1dsrt, 5, 6}, {&R5x2dsrt, 5, 7}, {&R6x1dsrt, 6, 7},
                              {&R12x36dsrt, 1, 2}};
    for (const Escala& e : escalas)
        if (e.radio->checked()) m4x2(dtaini.text(), e.trabalho, e.ciclo, 5, Ccdesc.checked());
}

// Each window is looked up by the name it was registered under.
TFadmdem& Fadmdem(const App& app) { return app.get<TFadmdem>("Fadmdem"); }
TFdeflacao& Fdeflacao(const App& app) { return app.get<TFdeflacao>("Fdeflacao"); }
TFdsrtrab& Fdsrtrab(const App& app) { return app.get<TFdsrtrab>("Fdsrtrab"); }

}  // namespace calvora
