#pragma once

#include "support/ScratchFolder.h"
#include "support/servers/ChildProcess.h"

#include <optional>

namespace test {

/// A real nginx on loopback, plain and with TLS. It serves the files of `files` as "/NAME".
class Nginx
{
public:
    Nginx();

    std::string URL(std::string const& path) const { return "http://127.0.0.1:" + mPort + path; }
    std::string SecureURL(std::string const& path) const { return "https://127.0.0.1:" + mSecurePort + path; }

    /// Self-signed, for the address 127.0.0.1.
    std::string GetCertificateFile() const { return mHome / "certificate.pem"; }

    ScratchFolder files;

private:
    ScratchFolder mHome;
    std::string mPort;
    std::string mSecurePort;
    std::optional<ChildProcess> mProcess;
};

} // namespace test
