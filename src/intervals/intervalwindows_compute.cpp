// The interval claim windows: the computation of the claim.
#include "intervals/intervalwindows.h"

namespace calvora {

void TJanelaDeIntervalo::sbtn17() {}

void TJanelaDeIntervalo::VCom2(forms::StringGrid&, int) {}

}  // namespace calvora
