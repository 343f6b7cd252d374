/*
 * Every member is a component made on the form passed in and placed, directly or through
 * PageControl2, on the page passed in, so a window gets the whole page by holding one
 * ReflexosPagos. Each of the six tabs carries a label, a paid grid, a "Repetir" button and a
 * "Zerar resultados negativos" box. grades() hands out the grids, buttons and labels, and the
 * window wires them, lays them out on the months and checks them.
 */
#pragma once
// The page of what was already paid on the reflexes of the premiums and
// commissions, one tab each (the reflex and its weekly-rest reflex): the
// same components on the interval windows and on the night premium, laid
// on the page the window gives.
#include <array>

#include "forms/controls.h"
#include "forms/form.h"

namespace calvora {

struct ReflexosPagos {
  // f is a reference and p a raw pointer, so the form and the page must outlive the struct.
  ReflexosPagos(forms::Form &janela, forms::TabSheet *pagina)
      : f(janela), p(pagina) {}

private:
  // Declared above every component on purpose: members are initialised in declaration order, so
  // moving f or p below them would hand the components an unbound form and page.
  forms::Form &f;
  forms::TabSheet *p;

public:
  forms::Panel Panel11{f, "Panel11", p,
                       "Valores Pagos nos Reflexos na Insalubridade, "
                       "Periculosidade e Comissões"};
  // The tab control the six tabs sit on. The night premium wizard sets it back to its first tab
  // each time it moves onto this page.
  forms::PageControl PageControl2{f, "PageControl2", p};
  forms::TabSheet TabInsalubridade{f, "TabInsalubridade", PageControl2,
                                   "Insalubridade"};
  forms::Label Label1{f, "Label1", &TabInsalubridade,
                      "Reflexos na Insalubridade pagos "};
  // Month by month, the date and the amount already paid. The window's layout step writes
  // "Data#Valor Pago" defaults into it only on a calculation's first layout.
  forms::StringGrid SreflxHEPagas{
      f, "SreflxHEPagas", &TabInsalubridade, 2, 2, 1, 1};
  forms::Button Button13{f, "Button13", &TabInsalubridade, "Repetir"};
  forms::CheckBox Czerarinsal{f, "Czerarinsal", &TabInsalubridade,
                              "Zerar resultados negativos"};
  forms::TabSheet TabDSRsInsalubridade{f, "TabDSRsInsalubridade", PageControl2,
                                       "DSRs Insalubridade"};
  forms::Label Label2{f, "Label2", &TabDSRsInsalubridade,
                      "Valor Pago nos Reflexos dos DSRs da Insalubridade"};
  forms::StringGrid SReflxDSRsHE{
      f, "SReflxDSRsHE", &TabDSRsInsalubridade, 2, 2, 1, 1};
  forms::Button Button14{f, "Button14", &TabDSRsInsalubridade, "Repetir"};
  forms::CheckBox Cvpdsrinsal{f, "Cvpdsrinsal", &TabDSRsInsalubridade,
                              "Zerar resultados negativos"};
  forms::TabSheet TabPericulosidade{f, "TabPericulosidade", PageControl2,
                                    "Periculosidade"};
  forms::Label Label3{f, "Label3", &TabPericulosidade,
                      "Reflexos na Periculosidade pagos"};
  forms::StringGrid SreflxHEPagasp{
      f, "SreflxHEPagasp", &TabPericulosidade, 2, 2, 1, 1};
  forms::Button Button15{f, "Button15", &TabPericulosidade, "Repetir"};
  forms::CheckBox Czerarperic{f, "Czerarperic", &TabPericulosidade,
                              "Zerar resultados negativos"};
  forms::TabSheet TabDSRsPericulosidade{f, "TabDSRsPericulosidade",
                                        PageControl2, "DSRs Periculosidade"};
  forms::Label Label4{f, "Label4", &TabDSRsPericulosidade,
                      "Valor Pago nos Reflexos dos DSRs da Periculosidade"};
  forms::StringGrid SReflxDSRsHEp{
      f, "SReflxDSRsHEp", &TabDSRsPericulosidade, 2, 2, 1, 1};
  forms::Button Button16{f, "Button16", &TabDSRsPericulosidade, "Repetir"};
  forms::CheckBox CVPdsrperic{f, "CVPdsrperic", &TabDSRsPericulosidade,
                              "Zerar resultados negativos"};
  forms::TabSheet TabComissoes{f, "TabComissoes", PageControl2, "Comissões"};
  forms::Label Label5{f, "Label5", &TabComissoes,
                      "Valor Pago nos Reflexos das Comições"};
  forms::StringGrid SreflxHEPagasc{f, "SreflxHEPagasc", &TabComissoes, 2, 2, 1,
                                   1};
  forms::Button Button18{f, "Button18", &TabComissoes, "Repetir"};
  forms::CheckBox Czerarcomissao{f, "Czerarcomissao", &TabComissoes,
                                 "Zerar resultados negativos"};
  forms::TabSheet TabDSRsComissoes{f, "TabDSRsComissoes", PageControl2,
                                   "DSRs Comissões"};
  forms::Label Label6{f, "Label6", &TabDSRsComissoes,
                      "Valor Pago nos Reflexos dos DSRs das Comissões"};
  forms::StringGrid SReflxDSRsHEc{
      f, "SReflxDSRsHEc", &TabDSRsComissoes, 2, 2, 1, 1};
  forms::Button Button17{f, "Button17", &TabDSRsComissoes, "Repetir"};
  forms::CheckBox CVPdsrcom{f, "CVPdsrcom", &TabDSRsComissoes,
                            "Zerar resultados negativos"};

  // Each paid grid with its "Repetir" and the label above it (which names
  // the grid's amounts in a refusal), tab by tab.
  struct Aba {
    // The caption is read when editing is wired, so changing a label's text changes the name a
    // refusal gives that grid's amounts.
    forms::StringGrid *grade;
    forms::Button *repetir;
    forms::Label *rotulo;
  };
  // The array is built anew on each call, with six entries. The commission pair is listed
  // weekly-rest grid first, unlike the tab order, so any code that indexes the array by position
  // must follow this order.
  std::array<Aba, 6> grades() {
    return {{{&SreflxHEPagas, &Button13, &Label1},
             {&SReflxDSRsHE, &Button14, &Label2},
             {&SreflxHEPagasp, &Button15, &Label3},
             {&SReflxDSRsHEp, &Button16, &Label4},
             {&SReflxDSRsHEc, &Button17, &Label6},
             {&SreflxHEPagasc, &Button18, &Label5}}};
  }
};

} // namespace calvora
