#pragma once
// The automatic fillers of the overtime cards: of the daily-totals card
// (every hour column of each day, from a template titled like the card's
// hour columns) and of the weekly card (its four clock marks). They are the
// time card's filler with their own differences (timecards/autofill.h):
//
// | | daily card | weekly card |
// |---|---|---|
// | card written | FTotDir.Shemd, template column q into card column q + 1 | FHEsemanal.ST1 columns 2 to 5 |
// | template columns | one per hour column of the card, titled like it | "Entrada", "Início Intervalo", "Fim Intervalo", "Saída" |
// | fill button | "Preencher Tabela" | "Preencher Cartão" |
// | unfilled template cells | "00:00" first | copied as they stand |
// | after a fill | closes, no message | "Dados enviados", stays open |
// | "Zerar Cartão" | none | every day's four marks "00:00", no question |
// | template cells | hours of a day, to 24:00 | times of day, to 24:00 |
//
// "Preencher" first reads the two dates and every template cell through
// their kinds (core/typedvalue.h): a cell or a date refused stops it with
// the field named, the card untouched and the filler open.
#include <string>
#include <vector>

#include "timecards/autofill.h"

namespace calvora {

class TF_PreenDir : public TPreenchimentoAutomatico {
public:
    explicit TF_PreenDir(App& app);

protected:
    core::Grid& cartao() override;
    std::vector<std::string> colunasDoModelo() override;
    std::vector<std::string> ajudaDoModelo() const override;
};

class TF_preenSem : public TPreenchimentoAutomatico {
public:
    explicit TF_preenSem(App& app);
    forms::Button Zerar{*this, "Zerar", nullptr, "Zerar Cartão"};
    // "Zerar Cartão".
    void ZerarClick();

protected:
    core::Grid& cartao() override;
    std::vector<std::string> colunasDoModelo() override;
    std::vector<std::string> ajudaDoModelo() const override;
};

// The windows of those names.
TF_PreenDir& F_PreenDir(const App& app);
TF_preenSem& F_preenSem(const App& app);

}  // namespace calvora
