#pragma once
// The two filler windows of the interval claims' hours page, as far as the
// claim windows set them up before showing them: the daily-hours filler
// (the daily hours times the working days of each month) learns which
// window it writes into and what to ask; the time-card filler is given the
// overtime percentages to choose from and is prepared for the card the
// overtime window uses. Their own pages and fillings come with the card
// fillers.
#include <string>

#include "shell/window.h"

namespace calvora {

class TF_IIIpree : public Window {
public:
    explicit TF_IIIpree(App& app);
    forms::Label Digite{*this, "Digite"};
    // The interval window whose hours the filler writes ("F_IIE" ...).
    std::string estado;
};

class TFpreencp : public Window {
public:
    explicit TFpreencp(App& app);
    forms::ComboBox CB1{*this, "CB1"};
    // The preparations for the card in use: the daily card by its punch
    // layout (two marks, entry and exit by interval, entry-interval-exit)
    // or the weekly card.
    virtual void limpa() {}
    virtual void limpa2() {}
    virtual void limpa3() {}
    virtual void limpa4() {}
};

// The window of that name.
TF_IIIpree& F_IIIpree(const App& app);
TFpreencp& Fpreencp(const App& app);

}  // namespace calvora
