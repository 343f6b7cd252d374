#include "report/reportwindows.h"

namespace calvora {

TFFim::TFFim(App& app) : Window(app, "FFim") {}

TFmeuresumo::TFmeuresumo(App& app) : Window(app, "Fmeuresumo", "Meu Resumo Geral dos Haveres")
{
    stayOnTop = true;
}

TFtitulos::TFtitulos(App& app, std::string name) : Window(app, std::move(name), "Configurar Meus Títulos")
{
    stayOnTop = true;
}

}  // namespace calvora
