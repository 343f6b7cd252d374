/*
 * Fetches a whole response body over HTTPS, either through libcurl or from a table of scripted
 * answers, and turns every refusal into a Portuguese HttpError message. Both clients run
 * checkRequest first and share the message builders, so a caller sees the same text either way. In
 * CurlHttp::get, libcurl's callbacks write into one Transfer record on the stack, which marks an
 * over-limit body or a cancel. After the transfer, get reads those marks before libcurl's result
 * code and then the HTTP status. http() hands out the installed client, or a static CurlHttp made
 * on first use.
 */
#include "platform/http.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace plat {

namespace {

Http* current = nullptr;

bool startsWithHttps(const std::string& url)
{
    static const std::string scheme = "https://";
    if (url.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        char c = url[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != scheme[i]) return false;
    }
    return true;
}

// "https://host:port/path" -> "host".
std::string hostOf(const std::string& url)
{
    const std::size_t start = url.find("://");
    if (start == std::string::npos) return url;
    std::size_t end = url.find_first_of("/?#", start + 3);
    std::string host = url.substr(start + 3, end == std::string::npos ? std::string::npos : end - start - 3);
    const std::size_t at = host.rfind('@');
    if (at != std::string::npos) host = host.substr(at + 1);
    if (!host.empty() && host.front() != '[') {
        const std::size_t colon = host.find(':');
        if (colon != std::string::npos) host = host.substr(0, colon);
    }
    return host;
}

// Shared by onData and onProgress through libcurl's user pointer; it lives on get's stack for the
// one call and points at the caller's request.
struct Transfer {
    const HttpRequest* request = nullptr;
    std::string body;
    bool tooLarge = false;
    bool cancelled = false;
};

std::size_t onData(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // A body may reach maxBytes exactly: with a limit of 100 and 90 bytes held, a 10-byte chunk is
    // kept and an 11-byte one stops the transfer.
    if (t.body.size() + n > t.request->maxBytes) {
        // Returning fewer bytes than offered makes libcurl fail with a write error; this flag lets
        // get report the failure as too large rather than as that error.
        t.tooLarge = true;
        return 0;  // ends the transfer
    }
    t.body.append(data, n);
    return n;
}

int onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t)
{
    auto& t = *static_cast<Transfer*>(user);
    // libcurl passes negative counts when a size is unknown; the caller receives them as 0.
    if (t.request->progress)
        t.request->progress(static_cast<std::uint64_t>(total < 0 ? 0 : total),
                            static_cast<std::uint64_t>(now < 0 ? 0 : now));
    if (t.request->cancelled && t.request->cancelled()) {
        t.cancelled = true;
        // A nonzero return aborts the transfer; the flag lets get throw HttpCancelled instead of
        // reporting libcurl's abort code.
        return 1;
    }
    return 0;
}

void globalInit()
{
    static std::once_flag once;
    // call_once runs curl_global_init a single time, even when clients are built on several
    // threads.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

}  // namespace

void checkRequest(const HttpRequest& request)
{
    if (!startsWithHttps(request.url))
        throw HttpError("Somente endereços https são aceitos para baixar arquivos: \"" + request.url + "\".");
    if (request.maxBytes == 0) throw HttpError("Nenhum tamanho máximo foi dado para \"" + request.url + "\".");
}

std::string tooLargeMessage(const std::string& url, std::uint64_t maxBytes)
{
    return "O arquivo \"" + url + "\" é maior que o esperado (" + std::to_string(maxBytes) +
           " bytes): a transferência foi interrompida.";
}

std::string transferFailureMessage(int curlCode, const std::string& url)
{
    const std::string host = hostOf(url);
    switch (static_cast<CURLcode>(curlCode)) {
    case CURLE_COULDNT_RESOLVE_HOST: return "Socket Error # 11001 Host not found: " + host;
    case CURLE_COULDNT_RESOLVE_PROXY: return "O proxy não foi encontrado ao buscar \"" + url + "\".";
    case CURLE_COULDNT_CONNECT: return "Não foi possível conectar a " + host + ": o servidor não respondeu.";
    case CURLE_OPERATION_TIMEDOUT: return host + " não respondeu a tempo: a transferência foi interrompida.";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        return "O certificado de " + host + " não pôde ser verificado: a conexão foi recusada.";
    case CURLE_SSL_CONNECT_ERROR: return "Não foi possível estabelecer uma conexão segura com " + host + ".";
    case CURLE_UNSUPPORTED_PROTOCOL:
        // The address asked for is always https: only a redirect leads here.
        return "\"" + url + "\" redirecionou para um endereço que não é https: a transferência foi recusada.";
    case CURLE_TOO_MANY_REDIRECTS: return "\"" + url + "\" redirecionou vezes demais: a transferência foi recusada.";
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
        return "A transferência de \"" + url + "\" foi interrompida antes do fim.";
    case CURLE_LOGIN_DENIED: return host + " recusou o usuário e a senha.";
    default: break;
    }
    // Any code not handled above gets libcurl's own description beside its number.
    return "Falha ao baixar \"" + url + "\" (erro " + std::to_string(curlCode) + ": " +
           curl_easy_strerror(static_cast<CURLcode>(curlCode)) + ").";
}

std::string statusMessage(long status, const std::string& url)
{
    const std::string host = hostOf(url);
    if (status == 401 || status == 403)
        return host + " recusou o usuário e a senha (erro HTTP " + std::to_string(status) + ").";
    if (status == 404) return "O arquivo \"" + url + "\" não existe no servidor (erro HTTP 404).";
    // Only 2xx counts as success in get, so a 3xx that arrives here is a redirect libcurl did not
    // follow.
    if (status < 400)
        return "\"" + url + "\" respondeu com um redirecionamento que não pôde ser seguido (HTTP " +
               std::to_string(status) + ").";
    return host + " respondeu com o erro HTTP " + std::to_string(status) + " para \"" + url + "\".";
}

CurlHttp::CurlHttp() : CurlHttp(Options{}) {}

CurlHttp::CurlHttp(Options options) : options_(std::move(options)) { globalInit(); }

std::string CurlHttp::get(const HttpRequest& request)
{
    checkRequest(request);
    // The unique_ptr runs curl_easy_cleanup on every exit, including each throw below.
    Easy easy(curl_easy_init(), &curl_easy_cleanup);
    if (!easy) throw HttpError("Não foi possível iniciar a transferência de \"" + request.url + "\".");
    CURL* c = easy.get();
    Transfer t;
    t.request = &request;
    char errorText[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
    // Both the first request and every redirect are held to https, which is why a redirect to http
    // ends as CURLE_UNSUPPORTED_PROTOCOL.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    // Credentials never follow a redirect to another host.
    curl_easy_setopt(c, CURLOPT_UNRESTRICTED_AUTH, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    if (!options_.trustAnchor.empty()) {
        // CAPATH is cleared so that only the given PEM file is consulted, not a directory of
        // system certificates.
        curl_easy_setopt(c, CURLOPT_CAINFO, options_.trustAnchor.c_str());
        curl_easy_setopt(c, CURLOPT_CAPATH, nullptr);
    }
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 30L);
    // Keeps libcurl from using signals for its timeouts, which matters when get runs off the main
    // thread.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Calvora");
    // A size the server announces above the limit ends the transfer at once.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
    if (!request.user.empty()) {
        curl_easy_setopt(c, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
        curl_easy_setopt(c, CURLOPT_USERNAME, request.user.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, request.password.c_str());
    }
    // Both callbacks receive &t; NOPROGRESS must be 0, or the progress callback never runs and
    // cancel is never asked.
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &onData);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &onProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode rc = curl_easy_perform(c);
    // Order matters: a cancel and an over-limit body also leave rc nonzero, so their flags are
    // read first to get their own messages; MAXFILESIZE yields CURLE_FILESIZE_EXCEEDED before any
    // body arrives.
    if (t.cancelled) throw HttpCancelled();
    if (t.tooLarge || rc == CURLE_FILESIZE_EXCEEDED) throw HttpError(tooLargeMessage(request.url, request.maxBytes));
    if (rc != CURLE_OK) throw HttpError(transferFailureMessage(rc, request.url));
    long status = 0;
    // The status is read only after a clean transfer; a 3xx or 4xx that libcurl completed still
    // fails here.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status >= 300) throw HttpError(statusMessage(status, request.url));
    return std::move(t.body);
}

std::string RecordingHttp::get(const HttpRequest& request)
{
    // The copy is recorded before any check, so a refused request still appears in requests; its
    // callbacks are cleared so the record keeps no captured state.
    HttpRequest copy = request;
    copy.progress = nullptr;
    copy.cancelled = nullptr;
    requests.push_back(copy);
    checkRequest(request);
    const auto it = answers.find(request.url);
    if (it == answers.end()) throw HttpError(statusMessage(404, request.url));
    const Answer& a = it->second;
    // A scripted failure wins over the status, the status over the size, and all three come before
    // any progress report.
    if (!a.failure.empty()) throw HttpError(a.failure);
    if (a.status < 200 || a.status >= 300) throw HttpError(statusMessage(a.status, request.url));
    const std::uint64_t size = a.body.size();
    if (size > request.maxBytes) throw HttpError(tooLargeMessage(request.url, request.maxBytes));
    // With a 10-byte body this reports (10, 5), runs during, asks cancelled, then reports (10, 10)
    // and asks again.
    for (int step = 0; step < 2; ++step) {
        if (request.progress) request.progress(size, step == 0 ? size / 2 : size);
        if (step == 0 && during) during(request);
        if (request.cancelled && request.cancelled()) throw HttpCancelled();
    }
    return a.body;
}

Http& http()
{
    if (current) return *current;
    // Built only when first needed without an installed client, so a run that installs its own
    // does not initialise libcurl here.
    static CurlHttp curl;
    return curl;
}

void setHttp(Http* h) { current = h; }

}  // namespace plat
