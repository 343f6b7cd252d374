#pragma once
// Downloads over HTTPS: one blocking GET at a time, on the calling thread.
//
// Policy, the same for every request and not open to the caller:
// - only "https://" addresses are fetched; a redirect is followed only to
//   another https address (at most five), never to http or any other scheme;
// - the server's certificate and host name are always verified, against the
//   system's trust store or, when one is given, the one added trust anchor;
// - a connection that cannot be made in 20 seconds, or a transfer that
//   stalls (less than one byte a second for 30 seconds), is given up;
// - a body larger than the caller's limit is cut off as soon as it passes
//   the limit and refused; the body never reaches the caller unless the
//   transfer ended whole with a 2xx answer;
// - user name and password go out as basic authentication only to the host
//   of the address asked for, never to a host a redirect leads to.
//
// Every failure is an HttpError whose message the user reads; "Cancelar"
// during a transfer is HttpCancelled ("Download cancelado"). A host that
// cannot be resolved reports "Socket Error # 11001 ...", the text the
// application-wide handler turns into its Portuguese message.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/errors.h"

namespace plat {

struct HttpRequest {
    std::string url;
    // Basic authentication when user is not empty.
    std::string user;
    std::string password;
    // The largest body accepted, in bytes.
    std::uint64_t maxBytes = 0;
    // As bytes arrive: the size the server announced (0 when none) and the
    // bytes received so far.
    std::function<void(std::uint64_t announced, std::uint64_t received)> progress;
    // Asked while the transfer runs; true ends it with HttpCancelled.
    std::function<bool()> cancelled;
};

class HttpError : public core::Error {
public:
    using core::Error::Error;
};

class HttpCancelled : public HttpError {
public:
    HttpCancelled() : HttpError("Download cancelado") {}
};

class Http {
public:
    virtual ~Http() = default;
    // The whole body of a 2xx answer. Throws HttpError, HttpCancelled.
    virtual std::string get(const HttpRequest& request) = 0;
};

// The checks every client makes before a request goes out: an https
// address and a limit. Throws HttpError.
void checkRequest(const HttpRequest& request);
// The message of a body that passed the caller's limit.
std::string tooLargeMessage(const std::string& url, std::uint64_t maxBytes);
// The message for a failed transfer, from libcurl's result code (the code
// is an int so that this header needs no libcurl).
std::string transferFailureMessage(int curlCode, const std::string& url);
// The message for an HTTP status of 300 and above.
std::string statusMessage(long status, const std::string& url);

// libcurl with the policy above.
class CurlHttp : public Http {
public:
    struct Options {
        // A PEM file with a certificate trusted in place of the system's
        // store (a test server's own); empty: the system's store.
        std::string trustAnchor;
    };
    CurlHttp();
    explicit CurlHttp(Options options);
    std::string get(const HttpRequest& request) override;

private:
    Options options_;
};

// Answers from a table of addresses and records every request; the same
// checks and limits as the real client, so the callers' handling of a
// refusal is tested without a server. Progress is reported twice (half the
// body, then all of it), and cancelled() asked after each report.
class RecordingHttp : public Http {
public:
    struct Answer {
        std::string body;
        long status = 200;
        // Thrown as an HttpError in place of an answer when not empty.
        std::string failure;
    };
    std::string get(const HttpRequest& request) override;

    std::map<std::string, Answer> answers;  // by url; a url without one answers 404
    // The requests in order, without their callbacks.
    std::vector<HttpRequest> requests;
    // Runs in the middle of each transfer, after the first progress report
    // (a test clicks "Cancelar" there).
    std::function<void(const HttpRequest&)> during;
};

// The client in use: libcurl unless another was installed.
Http& http();
void setHttp(Http* h);

}  // namespace plat
