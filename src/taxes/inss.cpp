#include "taxes/inss.h"

#include "shell/app.h"

namespace calvora {

TForm1_INSS::TForm1_INSS(App& app) : ClaimWindow(app, "Form1_INSS", "INSS", 11, 2) { criarBotoes(); }

TForm1_INSS& Form1_INSS(const App& app) { return app.get<TForm1_INSS>("Form1_INSS"); }

}  // namespace calvora
