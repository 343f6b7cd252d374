#pragma once
// The settings of the update: "atualizacao.ini" in the data folder, section
// [Atualizacao]:
//   Servidor=https://...      the update server (default kServidorPadrao)
//   Usuario=, Senha=          basic authentication, sent only to that
//                             server; empty by default (no account)
//   ChavePublica=             the server's Ed25519 public key in base64;
//                             without it nothing is requested
#include <string>

#include "shell/session.h"

namespace calvora {

inline constexpr const char* kArquivoDaAtualizacao = "atualizacao.ini";
inline constexpr const char* kServidorPadrao = kSiteHost;

struct ConfiguracaoDaAtualizacao {
    std::string servidor;  // "https://host[:port][/path]", without a final "/"
    std::string usuario;
    std::string senha;
    std::string chave;  // the 32 bytes of the public key; empty: none given
};

// Reads the settings file at path (a missing file gives the defaults).
// Throws core::FileFormatError, with the user's message, for a server that
// is not an https address and for a key that cannot be read.
ConfiguracaoDaAtualizacao lerConfiguracao(const std::string& path);

}  // namespace calvora
