#include "overtime/overtime.h"

namespace calvora {

TF_HEs::TF_HEs(App& app) : Window(app, "F_HEs", "Horas Extras") {}

}  // namespace calvora
