// The report assembly: the sections of both report files in their order.
#include "report/reportwindows.h"

namespace calvora {

// The assembly of the sections comes with the report; until then a run
// writes no report file.
void TFFim::impxcd() {}
void TFFim::impqxcd() {}

}  // namespace calvora
