/*
 * Reads the update settings from an ini file into a ConfiguracaoDaAtualizacao. The server is
 * trimmed, stripped of trailing slashes and checked to be an https address with a host part. A
 * key, when one is given, is decoded through lerChavePublica. Either failure throws a
 * FileFormatError that names the settings file.
 */
#include "update/updatesettings.h"

#include "core/errors.h"
#include "core/ini.h"
#include "core/text.h"
#include "update/signature.h"

namespace calvora {

namespace {

bool comecaCom(const std::string& s, const std::string& prefixo)
{
    if (s.size() < prefixo.size()) return false;
    for (std::size_t i = 0; i < prefixo.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefixo[i]) return false;
    }
    return true;
}

}  // namespace

ConfiguracaoDaAtualizacao lerConfiguracao(const std::string& path)
{
    const core::IniFile ini = core::IniFile::load(path);
    ConfiguracaoDaAtualizacao c;
    c.servidor = core::trim(ini.readString("Atualizacao", "Servidor", kServidorPadrao));
    c.usuario = ini.readString("Atualizacao", "Usuario", "");
    c.senha = ini.readString("Atualizacao", "Senha", "");
    const std::string chave = core::trim(ini.readString("Atualizacao", "ChavePublica", ""));

    while (!c.servidor.empty() && c.servidor.back() == '/') c.servidor.pop_back();
    const std::string resto = c.servidor.size() > 8 ? c.servidor.substr(8) : std::string();
    const bool valido = comecaCom(c.servidor, "https://") && !resto.empty() && resto.front() != '/' &&
                        resto.find_first_of("@?# \t\\") == std::string::npos;
    if (!valido)
        throw core::FileFormatError("O servidor de atualização em " + std::string(kArquivoDaAtualizacao) +
                                    " deve ser um endereço https:// (\"" + c.servidor +
                                    "\"). Nada foi baixado.");
    if (!chave.empty()) {
        const auto lida = lerChavePublica(chave);
        if (!lida)
            throw core::FileFormatError("A chave pública do servidor (ChavePublica) em " +
                                        std::string(kArquivoDaAtualizacao) +
                                        " não pôde ser lida. Nada foi baixado.");
        c.chave = *lida;
    }
    return c;
}

}  // namespace calvora
