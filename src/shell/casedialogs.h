#pragma once
// The case window's dialogs: the captions of the contract dates, the
// deflation of the last salary, and the marking of rest days and special
// work scales in the day grid.
#include "shell/window.h"

namespace calvora {

// The blank mask of an emptied date edit, and its repair when the user
// leaves it (the date edits of the case window and of its dialogs).
void dataEntrar(forms::Edit& e);
void dataSair(forms::Edit& e);
// Both, with the ten characters of a date, bound to a date edit.
void ligaData(forms::Edit& e);

// "Mude o texto ": the captions the report prints before the two contract
// dates.
class TFadmdem : public Window {
public:
    explicit TFadmdem(App& app);
    forms::Label Label1{*this, "Label1", nullptr, "Mude o texto dos campos Admissão e Demissão:"};
    forms::Panel Panel1{*this, "Panel1"};
    forms::Label Label2{*this, "Label2", &Panel1, "Admissão"};
    forms::Label Label4{*this, "Label4", &Panel1, "Digite o novo texto:"};
    forms::Edit Edit1{*this, "Edit1", &Panel1};
    forms::Panel Panel2{*this, "Panel2"};
    forms::Label Label3{*this, "Label3", &Panel2, "Demissão"};
    forms::Label Label5{*this, "Label5", &Panel2, "Digite o novo texto:"};
    forms::Edit Edit2{*this, "Edit2", &Panel2};
    forms::Button Button1{*this, "Button1", nullptr, "Aplicar"};
    forms::Button Button2{*this, "Button2", nullptr, "Fechar"};
    forms::Button Button3{*this, "Button3", nullptr, "Desfazer"};
    void Button1Click();
    void Button3Click();
};

// "Deflacionar o último salário".
class TFdeflacao : public Window {
public:
    explicit TFdeflacao(App& app);
    forms::Label Label1{*this, "Label1", nullptr, "Digite o último salário"};
    forms::Edit Edeflacao{*this, "Edeflacao"};
    forms::Button Button1{*this, "Button1", nullptr, "Deflacionar"};
    forms::Button Button2{*this, "Button2", nullptr, "Fechar"};
    void Button1Click();
};

// "DSRs": rest days marked by weekday, and special work scales.
class TFdsrtrab : public Window {
public:
    explicit TFdsrtrab(App& app);
    forms::Panel Panel1{*this, "Panel1"};
    forms::Label Label1{*this, "Label1", &Panel1, "MARQUE OS DIAS DO DSR E OS DSRS TRABALHADOS PARA INDENIZAÇÃO"};
    forms::PageControl PageControl1{*this, "PageControl1"};
    forms::TabSheet TabSheet1{*this, "TabSheet1", PageControl1, "DSR em Dobro e DSRs"};
    forms::GroupBox GroupBox1{*this, "GroupBox1", &TabSheet1, "Preenchimento automático  DSRs Trabalhado "};
    forms::Label Label2{*this, "Label2", &GroupBox1, "Para indenização em dobro (não pagos)"};
    forms::CheckBox Cseg1{*this, "Cseg1", &GroupBox1, "Segunda"};
    forms::CheckBox Cter1{*this, "Cter1", &GroupBox1, "Terça"};
    forms::CheckBox Cqua1{*this, "Cqua1", &GroupBox1, "Quarta"};
    forms::CheckBox Cqui1{*this, "Cqui1", &GroupBox1, "Quinta"};
    forms::CheckBox Csex1{*this, "Csex1", &GroupBox1, "Sexta"};
    forms::CheckBox Csab1{*this, "Csab1", &GroupBox1, "Sábado"};
    forms::CheckBox Cdom1{*this, "Cdom1", &GroupBox1, "Domingo", true};
    forms::CheckBox Cfer1{*this, "Cfer1", &GroupBox1, "Feriado", true};
    forms::Button Button4{*this, "Button4", &GroupBox1, "Marcar todos ..."};
    forms::Button Button5{*this, "Button5", &GroupBox1, "Desmarcar todos ..."};
    forms::GroupBox GroupBox2{*this, "GroupBox2", &TabSheet1, "Preenchimento automático  DSRs "};
    forms::Label Label3{*this, "Label3", &GroupBox2, "Para reflexos "};
    forms::CheckBox Cseg{*this, "Cseg", &GroupBox2, "Segunda"};
    forms::CheckBox Cter{*this, "Cter", &GroupBox2, "Terça"};
    forms::CheckBox Cqua{*this, "Cqua", &GroupBox2, "Quarta"};
    forms::CheckBox Cqui{*this, "Cqui", &GroupBox2, "Quinta"};
    forms::CheckBox Csex{*this, "Csex", &GroupBox2, "Sexta"};
    forms::CheckBox Csab{*this, "Csab", &GroupBox2, "Sábado"};
    forms::CheckBox Cdom{*this, "Cdom", &GroupBox2, "Domingo", true};
    forms::CheckBox Cfer{*this, "Cfer", &GroupBox2, "Feriado", true};
    forms::Button Button1{*this, "Button1", &GroupBox2, "Marcar todos ..."};
    forms::Button Button2{*this, "Button2", &GroupBox2, "Desmarcar todos ..."};
    forms::TabSheet TabSheet2{*this, "TabSheet2", PageControl1, "Descanso em Escalas Especiais"};
    forms::GroupBox GroupBox3{*this, "GroupBox3", &TabSheet2,
                              "Opção para preenchimento automático para uso  em cálculos de HE, horas in itinere, "
                              "intrajornada e interjornada  "};
    forms::RadioButton R12x36dsrt{*this, "R12x36dsrt", &GroupBox3, "12 x 36"};
    forms::RadioButton R4x2dsrt{*this, "R4x2dsrt", &GroupBox3, "4 x 2"};
    forms::RadioButton R5x1dsrt{*this, "R5x1dsrt", &GroupBox3, "5 x 1"};
    forms::RadioButton R5x2dsrt{*this, "R5x2dsrt", &GroupBox3, "5 x 2", true};
    forms::RadioButton R6x1dsrt{*this, "R6x1dsrt", &GroupBox3, "6 x 1"};
    forms::Label Label4{*this, "Label4", &GroupBox3, "Iniciar no dia:"};
    forms::Edit dtaini{*this, "dtaini", &GroupBox3, "__/__/____"};
    forms::CheckBox Ccdesc{*this, "Ccdesc", &GroupBox3, "Considerar feriado como dia de descanso"};
    forms::Button Button6{*this, "Button6", &GroupBox3, "Marcar todos ..."};
    forms::Button Button7{*this, "Button7", &GroupBox3, "Desmarcar todos ..."};
    forms::Panel Panel2{*this, "Panel2"};
    forms::Button Button3{*this, "Button3", &Panel2, "Fechar"};

    void FormShow() override;
    // Days whose weekday text is that of a ticked box get "Sim" in column col.
    void marcar(const std::vector<forms::CheckBox*>& boxes, int col);
    // Every day's cell in column col "Não", after the question.
    void desmarcar(int col);
    // A cyclic work scale into column colx of the day grid from day cdx.
    void m4x2(const std::string& cdx, int nux, int numm, int colx, bool ccfer);
    void Button6Click();
};

// The windows of that name.
TFadmdem& Fadmdem(const App& app);
TFdeflacao& Fdeflacao(const App& app);
TFdsrtrab& Fdsrtrab(const App& app);

}  // namespace calvora
