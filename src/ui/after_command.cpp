#include "ui/after_command.h"

#include <QObject>
#include <QTimer>
#include <memory>

namespace ui {

namespace {

int& meioDoComando()
{
    static int n = 0;
    return n;
}

void posta(QObject* context, std::shared_ptr<std::function<void()>> f)
{
    QTimer::singleShot(0, context, [context, f] {
        // Qt runs an event posted during a round of events in the next
        // round, so putting it off again never loops within one.
        if (meioDoComando() > 0)
            posta(context, f);
        else
            (*f)();
    });
}

}  // namespace

void afterCommand(QObject* context, std::function<void()> f)
{
    posta(context, std::make_shared<std::function<void()>>(std::move(f)));
}

MidCommand::MidCommand() { ++meioDoComando(); }

MidCommand::~MidCommand() { --meioDoComando(); }

}  // namespace ui
