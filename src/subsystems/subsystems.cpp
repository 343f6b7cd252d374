/*
 * Registers every subsystem with one App by calling each subsystem's register function in a fixed
 * sequence, the shell first and the editor last.
 */
#include "subsystems/subsystems.h"

#include "editor/subsystem.h"
#include "intervals/subsystem.h"
#include "overtime/subsystem.h"
#include "premiums/subsystem.h"
#include "report/subsystem.h"
#include "rubrics/subsystem.h"
#include "shell/subsystem.h"
#include "taxes/subsystem.h"
#include "timecards/subsystem.h"
#include "update/subsystem.h"

namespace calvora {

// Takes the App by reference, so each register call below adds to that same object.
void registerSubsystems(App& app)
{
    registerShell(app);
    registerTimecards(app);
    registerOvertime(app);
    registerIntervals(app);
    registerPremiums(app);
    registerRubrics(app);
    registerTaxes(app);
    registerReport(app);
    registerUpdate(app);
    registerEditor(app);
}

}  // namespace calvora
