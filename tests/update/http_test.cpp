// The HTTPS client against a server on this computer: what it fetches, and
// each thing its policy refuses, with the message the user reads.
#include <gtest/gtest.h>

#include "platform/http.h"
#include "update/fatualizacao.h"
#include "update/update_server.h"

namespace {

using updatetest::Keys;
using updatetest::Server;

// One server serves the whole suite. It is created before the first test and deleted after the
// last, while each test gets its own curl client trusting the test certificate.
class Https : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = new Server("leitor:segredo"); }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }

    // The default limit is 1 << 20, that is 1048576 bytes.
    static plat::HttpRequest request(const std::string& name, std::uint64_t maxBytes = 1 << 20)
    {
        plat::HttpRequest r;
        r.url = server->url() + "/indices/pelk/" + name;
        r.user = "leitor";
        r.password = "segredo";
        r.maxBytes = maxBytes;
        return r;
    }
    // The message of the HttpError the request ends with.
    static std::string failure(plat::Http& http, const plat::HttpRequest& r)
    {
        // Other exception types propagate. A request that succeeds returns "(no error)", which the
        // callers' find() then fails to match.
        try {
            http.get(r);
        } catch (const plat::HttpError& e) {
            return e.what();
        }
        return "(no error)";
    }

    static Server* server;
    plat::CurlHttp http{{Keys::get().cert}};
};

Server* Https::server = nullptr;

}  // namespace

TEST_F(Https, FetchesTheWholeBodyWithAuthenticationAndProgress)
{
    std::string body;
    // 40000 bytes cycling through a to z.
    for (int i = 0; i < 40000; ++i) body += static_cast<char>('a' + i % 26);
    server->put("tabela.bin", body);
    plat::HttpRequest r = request("tabela.bin", body.size());
    std::uint64_t announced = 0, received = 0;
    // The announced size is kept only when nonzero, so a call that reports no size does not erase
    // one already seen.
    r.progress = [&](std::uint64_t a, std::uint64_t n) {
        if (a) announced = a;
        received = n;
    };
    EXPECT_EQ(http.get(r), body);
    EXPECT_EQ(announced, body.size());
    EXPECT_EQ(received, body.size());
    EXPECT_EQ(server->requests().back(), "GET /indices/pelk/tabela.bin auth");
}

TEST_F(Https, EachRefusalIsAnErrorTheUserReads)
{
    std::string body(100, 'x');
    server->put("cem.bin", body);
    server->put("cortado.bin", body);
    server->put("cortado.bin.cut", "");
    server->put("desvio.bin.redirect", "http://127.0.0.1:1/indices/pelk/cem.bin");
    plat::CurlHttp untrusting{{Keys::get().otherCert}};
    struct Case {
        const char* what;
        plat::Http* client;
        plat::HttpRequest request;
        const char* message;
    };
    plat::HttpRequest wrongPassword = request("cem.bin");
    wrongPassword.password = "errada";
    plat::HttpRequest plain = request("cem.bin");
    plain.url = "http://127.0.0.1:1/indices/pelk/cem.bin";
    const Case cases[] = {
        {"certificate nobody trusts", &untrusting, request("cem.bin"), "não pôde ser verificado"},
        {"redirect to http", &http, request("desvio.bin"), "redirecionou para um endereço que não é https"},
        {"body cut short", &http, request("cortado.bin"), "foi interrompida antes do fim"},
        {"body above the limit", &http, request("cem.bin", 99), "é maior que o esperado (99 bytes)"},
        {"http address", &http, plain, "Somente endereços https"},
        {"missing file", &http, request("nenhum.bin"), "não existe no servidor (erro HTTP 404)"},
        {"wrong password", &http, wrongPassword, "recusou o usuário e a senha (erro HTTP 401)"},
    };
    for (const Case& c : cases) EXPECT_NE(failure(*c.client, c.request).find(c.message), std::string::npos) << c.what;
}

TEST_F(Https, CredentialsNeverFollowARedirectToAnotherHost)
{
    server->put("c.bin", "conteudo");
    // A redirect to the same host is followed with credentials. A redirect to localhost counts as
    // another host, gets none, ends in 401, and the log shows "-".
    server->put("desvio.bin.redirect", server->url() + "/indices/pelk/c.bin");  // same host: followed, with them
    EXPECT_EQ(http.get(request("desvio.bin")), "conteudo");
    EXPECT_EQ(server->requests().back(), "GET /indices/pelk/c.bin auth");
    std::string other = server->url();
    other.replace(other.find("127.0.0.1"), 9, "localhost");
    server->put("fora.bin.redirect", other + "/indices/pelk/c.bin");
    EXPECT_NE(failure(http, request("fora.bin")).find("erro HTTP 401"), std::string::npos);
    EXPECT_EQ(server->requests().back(), "GET /indices/pelk/c.bin -");
}

TEST_F(Https, CancelEndsTheTransferUnderWay)
{
    server->put("grande.bin", std::string(200000, 'z'));
    plat::HttpRequest r = request("grande.bin");
    // Reports cancellation from the first check, so the transfer ends in HttpCancelled.
    r.cancelled = [] { return true; };
    EXPECT_THROW(http.get(r), plat::HttpCancelled);
}

TEST(HttpsStopped, AServerThatIsGoneCannotBeReached)
{
    Server server;
    const std::string url = server.url() + "/indices/pelk/x";
    // The address is taken before the stop, so the request goes to a port that no longer answers.
    server.stop();
    plat::CurlHttp http{{Keys::get().cert}};
    plat::HttpRequest r;
    r.url = url;
    r.maxBytes = 10;
    try {
        http.get(r);
        FAIL();
    } catch (const plat::HttpError& e) {
        EXPECT_EQ(std::string(e.what()), "Não foi possível conectar a 127.0.0.1: o servidor não respondeu.");
    }
}

TEST(HttpMessages, AHostThatCannotBeResolvedReadsAsTheSocketMessage)
{
    // CURLE_COULDNT_RESOLVE_HOST: no name server is asked in a test.
    const std::string raw = plat::transferFailureMessage(6, "https://atualiza.exemplo/indices/pelk/versao.ver");
    EXPECT_EQ(calvora::TFatualizacao::messageFor(raw), "Erro de soquete # 11001 - Site não encontrado ou fora do ar");
}
