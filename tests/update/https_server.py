#!/usr/bin/env python3
"""A small HTTPS server for the update tests: serves a folder on 127.0.0.1.

    https_server.py FOLDER CERT KEY LOG [USER:PASSWORD]

Listens on a free port and prints it on the first line of its output. Every
request is written to LOG as "METHOD PATH AUTH" (AUTH is "auth" when the
request carried the expected basic authentication, "-" otherwise). A file
NAME.redirect in the folder answers NAME with a redirect to the address it
holds; a file NAME.cut makes NAME send only the first half of its bytes
(after announcing them all), then close the connection. Stops by itself after two minutes without a request.
Standard library only.
"""
import base64
import http.server
import os
import ssl
import sys

IDLE_SECONDS = 120


def main():
    folder, cert, key, log = sys.argv[1:5]
    credentials = sys.argv[5] if len(sys.argv) > 5 else ""
    expected = "Basic " + base64.b64encode(credentials.encode()).decode() if credentials else None

    class Handler(http.server.BaseHTTPRequestHandler):
        def log_message(self, *args):
            pass

        def do_GET(self):
            auth = self.headers.get("Authorization")
            with open(log, "a") as f:
                f.write("GET %s %s\n" % (self.path, "auth" if auth and auth == expected else "-"))
            if expected and auth != expected:
                self.send_response(401)
                self.send_header("WWW-Authenticate", 'Basic realm="atualizacao"')
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            name = os.path.normpath(self.path.split("?")[0]).lstrip("/")
            path = os.path.join(folder, name)
            if not os.path.realpath(path).startswith(os.path.realpath(folder)):
                self.send_error(403)
                return
            if os.path.isfile(path + ".redirect"):
                with open(path + ".redirect") as f:
                    target = f.read().strip()
                self.send_response(302)
                self.send_header("Location", target)
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            if not os.path.isfile(path):
                self.send_error(404)
                return
            with open(path, "rb") as f:
                body = f.read()
            cut = os.path.isfile(path + ".cut")
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body[: len(body) // 2] if cut else body)
            if cut:
                self.close_connection = True

    server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    server.timeout = IDLE_SECONDS
    idle = []
    server.handle_timeout = lambda: idle.append(True)
    print(server.server_address[1], flush=True)
    while not idle:
        server.handle_request()


if __name__ == "__main__":
    main()
