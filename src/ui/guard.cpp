/*
 * Runs a UI action so that no exception escapes it. guard calls the action through the installed
 * command runner, or directly if none is set, and returns true on success. A SilentAbort returns
 * false with no report. Any other exception goes to the installed error handler or, if none, to a
 * modal critical box over the top window. errorText gives an exception's what() text, or a fixed
 * message otherwise.
 */
#include "ui/guard.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include "core/errors.h"
#include "platform/dialogs.h"
#include "ui/top_window.h"

namespace ui {

namespace {

ErrorHandler& installed()
{
    // A function-local static, built on first use and shared by every later call.
    static ErrorHandler h;
    return h;
}

CommandRunner& runner()
{
    static CommandRunner r;
    return r;
}

void showError(std::exception_ptr e)
{
    QWidget* parent = topWindow();
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(plat::kApplicationTitle),
                    QString::fromUtf8(errorText(e)), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    keepAbove(box, parent);
    box.exec();
}

}  // namespace

void setErrorHandler(ErrorHandler handler) { installed() = std::move(handler); }

void setCommandRunner(CommandRunner r) { runner() = std::move(r); }

std::string errorText(std::exception_ptr e)
{
    try {
        // A null pointer skips the rethrow and ends with the fixed message below.
        if (e) std::rethrow_exception(e);
    } catch (const std::exception& x) {
        return x.what();
    } catch (...) {
    }
    return "Erro inesperado.";
}

bool guard(const std::function<void()>& f)
{
    std::exception_ptr failure;
    try {
        if (runner())
            runner()(f);
        else
            f();
        return true;
    } catch (const core::SilentAbort&) {
        return false;
    } catch (...) {
        failure = std::current_exception();
    }
    // The handler runs outside the catch block, and whatever it throws
    // stays here: nothing may unwind through Qt.
    try {
        if (installed())
            installed()(failure);
        else
            showError(failure);
    } catch (...) {
    }
    return false;
}

}  // namespace ui
