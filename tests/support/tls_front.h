/*
 * Ends TLS for a client and relays the decrypted bytes to a plain port, and the answers back. The
 * constructor makes the certificate and then starts the thread, whose loop hands accepted sockets
 * to Serve(). A client under test connects to Port() and can trust the file named by
 * CertificateFile().
 */
#pragma once

#include <array>
#include <csignal>
#include <memory>
#include <thread>

#include <arpa/inet.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <unistd.h>

#include "platform/folders.h"
#include "support/loopback_listener.h"

namespace corvane::test {

/// Puts TLS, with a fresh self-signed certificate for "localhost", in front of a plain loopback port.
/// It serves one connection at a time, on a thread of its own, and stops with the object.
class TlsFront {
 public:
  explicit TlsFront(uint16_t plainPort) : _plainPort(plainPort) {
    // Writing to a socket whose peer has gone would otherwise kill the test process. The setting
    // is process-wide and outlasts this object.
    std::signal(SIGPIPE, SIG_IGN);
    // Must precede the thread, because handshakes use the certificate and key stored in the
    // context.
    MakeCertificate();
    _thread = std::jthread([this](std::stop_token stop) {
      for (pollfd entry{_listener.Socket(), POLLIN}; !stop.stop_requested();) {
        if (::poll(&entry, 1, PollMilliseconds) > 0) Serve(::accept(_listener.Socket(), nullptr, nullptr), stop);
      }
    });
  }

  uint16_t Port() const { return _listener.Port(); }
  std::string CertificateFile() const { return _folder / "certificate.pem"; }

 private:
  static constexpr int PollMilliseconds = 5;

  template <class T>
  using Handle = std::unique_ptr<T, void (*)(T*)>;

  static sockaddr_in Loopback(uint16_t port) { return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}}; }

  void MakeCertificate() {
    const Handle<EVP_PKEY> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const Handle<X509> certificate(X509_new(), &X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    // Issuer and subject are the same name, as befits a self-signed certificate.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour before now until an hour after, in seconds.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes after the fields are set, since the signature covers them.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    // The context takes its own references to the certificate and key, so the handles here may
    // free theirs.
    SSL_CTX_use_certificate(_context.get(), certificate.get());
    SSL_CTX_use_PrivateKey(_context.get(), key.get());
    const Handle<BIO> file(BIO_new_file(CertificateFile().c_str(), "w"), &BIO_free_all);
    PEM_write_bio_X509(file.get(), certificate.get());
  }

  void Serve(int client, const std::stop_token& stop) {
    // The handshake blocks in reads, where the stop token is not checked; a silent client makes a
    // read fail after two seconds.
    const timeval patience{.tv_sec = 2};
    ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));
    const Handle<SSL> tls(SSL_new(_context.get()), &SSL_free);
    SSL_set_fd(tls.get(), client);
    const int server = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = Loopback(_plainPort);
    // The plain port is connected to only once the handshake has succeeded.
    bool open = SSL_accept(tls.get()) == 1 &&
                ::connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;

    std::array<pollfd, 2> ends{{{client, POLLIN}, {server, POLLIN}}};
    // Room for a full TLS record, so one SSL_read leaves no decrypted bytes behind that poll on
    // the socket could not see.
    std::array<char, SSL3_RT_MAX_PLAIN_LENGTH> buffer;
    while (open && !stop.stop_requested()) {
      ::poll(ends.data(), ends.size(), PollMilliseconds);
      // Any event counts, including a hang-up: the read then returns zero or less and ends the
      // relay. A short write ends it too.
      if (ends[0].revents != 0) {
        const int count = SSL_read(tls.get(), buffer.data(), buffer.size());
        open = count > 0 && ::write(server, buffer.data(), static_cast<size_t>(count)) == count;
      } else if (ends[1].revents != 0) {
        const auto count = static_cast<int>(::read(server, buffer.data(), buffer.size()));
        open = count > 0 && SSL_write(tls.get(), buffer.data(), count) == count;
      }
    }
    ::close(server);
    ::close(client);
  }

  platform::TemporaryFolder _folder;
  Handle<SSL_CTX> _context{SSL_CTX_new(TLS_server_method()), &SSL_CTX_free};
  LoopbackListener _listener;
  uint16_t _plainPort;
  // Last, so that it is joined before the listener and the context it uses are destroyed.
  std::jthread _thread;
};

}  // namespace corvane::test
