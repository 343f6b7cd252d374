#include "update/fatualizacao.h"

#include "core/errors.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "shell/app.h"

namespace calvora {

TFatualizacao::TFatualizacao(App& app) : Window(app, "Fatualizacao", "Atualização") {}

void TFatualizacao::FormCreate() { app().setErrorHandler(&TFatualizacao::ManipulaExcecoes); }

std::string TFatualizacao::messageFor(const std::string& what)
{
    if (what.compare(0, 20, "Socket Error # 11001") == 0)
        return "Erro de soquete # 11001 - Site não encontrado ou fora do ar";
    return what;
}

void TFatualizacao::ManipulaExcecoes(std::exception_ptr e)
{
    plat::setCursor(plat::Cursor::Default);
    std::string what;
    try {
        std::rethrow_exception(e);
    } catch (const core::SilentAbort&) {
        return;
    } catch (const std::bad_alloc&) {
        what = "Memória insuficiente para concluir a operação.";
    } catch (const std::exception& ex) {
        what = ex.what();
    } catch (...) {
        what = "Erro desconhecido.";
    }
    plat::MessageDlgDefault(messageFor(what), plat::MsgType::Information, plat::mbOK, 0, plat::mrOk);
}

TFatualizacao& Fatualizacao(const App& app) { return app.get<TFatualizacao>("Fatualizacao"); }

}  // namespace calvora
