#include "support/servers/Nginx.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace test {
namespace {

/// A free port that the system gives to no other test meanwhile, and that nginx may still listen on.
struct ReservedPort
{
    ReservedPort()
    {
        int const on = 1;
        setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* const generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (bind(descriptor, generic, size) != 0 || getsockname(descriptor, generic, &size) != 0)
            throw std::runtime_error("no free port on loopback");
        port = std::to_string(ntohs(address.sin_port));
    }
    ~ReservedPort() { close(descriptor); }

    int const descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::string port;
};

} // namespace

Nginx::Nginx()
{
    setenv("no_proxy", "127.0.0.1,localhost", /*overwrite=*/1);
    ChildProcess openssl({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=test", "-addext",
                          "subjectAltName=IP:127.0.0.1", "-keyout", mHome / "key.pem", "-out", GetCertificateFile()},
                         mHome / "openssl.log");
    if (openssl.Wait() != 0)
        throw std::runtime_error("no certificate: " + mHome.Read("openssl.log"));

    ReservedPort const plain;
    ReservedPort const secure;
    mPort = plain.port;
    mSecurePort = secure.port;

    std::ostringstream configuration;
    configuration << "daemon off; master_process off; pid pid; events {}\n"
                  << "http {\n"
                  << "  access_log off; client_body_temp_path t; proxy_temp_path t; fastcgi_temp_path t;\n"
                  << "  uwsgi_temp_path t; scgi_temp_path t;\n"
                  << "  server {\n"
                  << "    listen 127.0.0.1:" << mPort << "; listen 127.0.0.1:" << mSecurePort << " ssl http2;\n"
                  << "    ssl_certificate certificate.pem; ssl_certificate_key key.pem;\n"
                  << "    root " << files.Path() << ";\n"
                  << "  }\n"
                  << "}\n";
    mHome.Write("nginx.conf", configuration.str());

    mProcess.emplace(
        std::vector<std::string>{"/usr/sbin/nginx", "-e", "stderr", "-p", mHome.Path(), "-c", "nginx.conf"},
        mHome / "nginx.log");

    // It writes this file when it is listening.
    auto const deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!std::filesystem::exists(mHome / "pid"))
    {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("nginx did not start: " + mHome.Read("nginx.log"));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

} // namespace test
