#include "shell/legaltables.h"

#include "shell/scratch.h"

namespace calvora {

TForm12::TForm12(App& app) : Window(app, "Form12") {}

TFtemp::TFtemp(App& app) : Window(app, "Ftemp") {}

}  // namespace calvora
