#pragma once
// The update server of the tests, on this computer only: openssl makes a
// self-signed certificate for 127.0.0.1 and localhost (and a second one
// nobody trusts)
// and the Ed25519 key that signs the list of files; https_server.py serves
// a temporary folder on 127.0.0.1 and is ended by its process id.
//
// Signing: the list is signed with the openssl command, not with the code
// under test, so a fault in the program's check cannot hide itself.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/http.h"
#include "testutil.h"
#include "update/signature.h"

extern char** environ;

namespace updatetest {

inline void run(const std::string& command)
{
    if (std::system((command + " >/dev/null 2>&1").c_str()) != 0) throw std::runtime_error("failed: " + command);
}

inline std::string base64(const std::string& bytes)
{
    static const char* t = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    unsigned int acc = 0;
    int bits = 0;
    for (unsigned char c : bytes) {
        acc = (acc << 8) | c;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out.push_back(t[(acc >> bits) & 63]);
        }
    }
    if (bits > 0) out.push_back(t[(acc << (6 - bits)) & 63]);
    while (out.size() % 4) out.push_back('=');
    return out;
}

// Keys and certificates, made once per test program.
class Keys {
public:
    static Keys& get()
    {
        static Keys k;
        return k;
    }
    std::filesystem::path dir;
    std::string cert, key, otherCert, signingKey, publicKey;

    // The Ed25519 signature of bytes with the signing key.
    std::string sign(const std::string& bytes) const
    {
        const std::string in = (dir / "assinar.in").string();
        const std::string out = (dir / "assinar.sig").string();
        testutil::writeBytes(in, bytes);
        run("openssl pkeyutl -sign -inkey " + signingKey + " -rawin -in " + in + " -out " + out);
        return testutil::readBytes(out);
    }

private:
    Keys()
    {
        dir = std::filesystem::temp_directory_path() / ("calvora_chaves_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        const auto p = [&](const char* n) { return (dir / n).string(); };
        cert = p("cert.pem");
        key = p("key.pem");
        otherCert = p("outro.pem");
        signingKey = p("assinatura.pem");
        const std::string req = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 "
                                "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1,DNS:localhost";
        run(req + " -keyout " + key + " -out " + cert);
        run(req + " -keyout " + p("outro.key") + " -out " + otherCert);
        run("openssl genpkey -algorithm ed25519 -out " + signingKey);
        run("openssl pkey -in " + signingKey + " -pubout -outform DER -out " + p("publica.der"));
        publicKey = base64(testutil::readBytes(p("publica.der")));
    }
    ~Keys() { std::filesystem::remove_all(dir); }
};

// The signed list of files for the files given, as the server publishes it.
inline std::string listOf(const std::map<std::string, std::string>& files)
{
    std::string list;
    for (const auto& [name, bytes] : files)
        list += calvora::sha256Hex(bytes) + "  " + std::to_string(bytes.size()) + "  " + name + "\n";
    return list;
}

// A recording client that serves files as the update server does, their
// list signed, and the data folder's settings that name that server.
// Answers the requests of "Atualizar Tabelas" as a server would.
inline void servirAtualizacao(plat::RecordingHttp& http, const std::string& dataFolder,
                              const std::map<std::string, std::string>& files)
{
    const std::string servidor = "https://atualiza.exemplo";
    testutil::writeBytes(dataFolder + "atualizacao.ini", "[Atualizacao]\r\nServidor=" + servidor +
                                                             "\r\nChavePublica=" + Keys::get().publicKey + "\r\n");
    const auto url = [&](const std::string& name) { return servidor + "/indices/pelk/" + name; };
    for (const auto& [name, bytes] : files) http.answers[url(name)].body = bytes;
    const std::string list = listOf(files);
    http.answers[url("sha256.lst")].body = list;
    http.answers[url("sha256.lst.sig")].body = Keys::get().sign(list);
}

class Server {
public:
    explicit Server(const std::string& credentials = "")
    {
        Keys& k = Keys::get();
        root_ = std::filesystem::temp_directory_path() /
                ("calvora_servidor_" + std::to_string(::getpid()) + "_" + std::to_string(counter()++));
        std::filesystem::create_directories(root_ / "www" / "indices" / "pelk");
        log_ = (root_ / "pedidos.log").string();
        const std::string script = std::string(CALVORA_FIXTURES) + "/../update/https_server.py";
        const std::string www = (root_ / "www").string();
        std::vector<std::string> args = {"python3", script, www, k.cert, k.key, log_};
        if (!credentials.empty()) args.push_back(credentials);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int fds[2];
        if (::pipe(fds) != 0) throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
        const int rc = posix_spawnp(&pid_, "python3", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        if (rc != 0) {
            ::close(fds[0]);
            throw std::runtime_error("python3 did not start");
        }
        FILE* out = ::fdopen(fds[0], "r");
        char line[32] = {};
        const bool got = std::fgets(line, sizeof line, out) != nullptr;
        std::fclose(out);
        if (!got) throw std::runtime_error("the test server did not start");
        std::string port(line);
        while (!port.empty() && (port.back() == '\n' || port.back() == '\r')) port.pop_back();
        url_ = "https://127.0.0.1:" + port;
    }
    ~Server()
    {
        stop();
        std::filesystem::remove_all(root_);
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    void stop()
    {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }
    const std::string& url() const { return url_; }
    // A file served under /indices/pelk/.
    std::string file(const std::string& name) const { return (root_ / "www" / "indices" / "pelk" / name).string(); }
    void put(const std::string& name, const std::string& bytes) const { testutil::writeBytes(file(name), bytes); }
    // The files, their list and the list's signature.
    void publish(const std::map<std::string, std::string>& files) const
    {
        for (const auto& [name, bytes] : files) put(name, bytes);
        const std::string list = listOf(files);
        put("sha256.lst", list);
        put("sha256.lst.sig", Keys::get().sign(list));
    }
    // "GET /path auth|-" per request, in order.
    std::vector<std::string> requests() const
    {
        std::vector<std::string> out;
        std::string line;
        std::istringstream in(testutil::readBytes(log_));
        while (std::getline(in, line)) out.push_back(line);
        return out;
    }

private:
    static int& counter()
    {
        static int n = 0;
        return n;
    }
    std::filesystem::path root_;
    std::string log_;
    std::string url_;
    pid_t pid_ = 0;
};

}  // namespace updatetest
