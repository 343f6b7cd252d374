#pragma once
// The program at rest: every event it and the window system have waiting
// handled, with those they queue meanwhile (the work the program leaves
// for a command's end, the layouts Qt puts off to its next round, the
// activations and exposures the offscreen window system queues as a window
// is shown), until a round of events finds nothing to do. What a test
// looks at next is then what the program rests in, however long a loaded
// machine takes to get there: a count of rounds or a time can look
// half-way.
//
// A timer not yet due is not waited for (a button shown pressed a moment by
// its Alt letter, the cursor's blink): a test waits for what it does. A
// test's own timer that polls for a box to close runs at a pace, never at
// every round, or the program would never be found at rest. On a real
// display the window manager answers at its own pace: the display tests
// wait for its answer itself (the window where the program has it, the
// keys given).
#include <QAbstractEventDispatcher>
#include <QDeadlineTimer>
#include <QEventLoop>

// False when the program never comes to rest (something keeps posting work),
// after a minute.
inline bool assenta()
{
    QAbstractEventDispatcher* eventos = QAbstractEventDispatcher::instance();
    const QDeadlineTimer prazo(60000);
    while (!prazo.hasExpired())
        if (!eventos->processEvents(QEventLoop::AllEvents)) return true;
    return false;
}
