#pragma once
// HTTP form posts (the SMS gateway) and FTP downloads (the updater), plus the
// clock and the random source. Qt Core and libcurl only: nothing here knows
// a widget.
//
// Each service has a seam of the same shape as the message-box seam: a
// replacement installed with the set...() function answers instead of the
// real one (tests without sockets, fixed times, fixed codes); an empty
// function restores the real one.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

namespace Net {

// A transfer that did not complete. The text names what failed in general
// terms: never an address, an account, a password or a URL.
class NetError : public std::runtime_error {
public:
    explicit NetError(const QString &text) : std::runtime_error(text.toStdString()) {}
};

// Seconds before the connect, and the whole transfer, give up.
struct Timeouts {
    int connect = 10;
    int total = 30;
};

// ---- HTTP

struct HttpRequest {
    QString url;
    QList<QPair<QByteArray, QByteArray>> headers;   // name, value
    QByteArray body;
    Timeouts timeouts;
};

struct HttpReply {
    int status = 0;
    QByteArray contentType;
    QByteArray body;
};

// Form encoding of one field line "name=value": name and value (split at
// the first "=") are encoded separately. Letters, digits and "*-._" stay,
// a blank becomes "+", every other character goes as its UTF-8 bytes, each
// "%XX" with upper-case hexadecimal digits.
QByteArray formEncodeLine(const QString &line);
// Lines encoded one by one and joined with "&".
QByteArray formEncode(const QStringList &lines);

// Posts the lines as an HTML form (HTTP/1.0, "Accept: */*", content type
// application/x-www-form-urlencoded) and returns the reply body decoded by
// the character set the reply declares (UTF-8 when it declares none).
// Throws NetError on a connection failure, a timeout or an HTTP error status.
QString postForm(const QString &url, const QStringList &lines, const Timeouts &timeouts);

// The transport that sends a request; throws NetError when nothing usable
// came back. Tests replace it.
void setHttpTransport(std::function<HttpReply(const HttpRequest &)> transport);

// ---- SMS gateway

// The request of one SMS to the gateway, as the one form field
// "data=<sms>...</sms>" that postForm sends: the gateway account, the
// sender name, the text and the number. Characters with a meaning in XML are
// written as references in every value, so a value cannot change the
// structure of the request.
QString smsRequest(const QString &user, const QString &password, const QString &sender, const QString &text,
                   const QString &number);

// The gateway's reply starts with a status digit, '1' for an accepted
// message. The digit, or -1 when the reply does not start with one.
int smsReplyDigit(const QString &reply);

// Length of a text against one SMS. A text whose characters all belong to
// the GSM 7-bit alphabet goes as 7-bit: 160 characters in one SMS, 153 per
// part of a longer one. The Turkish letters outside that alphabet (ğ Ğ ı İ
// ş Ş ç) travel through the Turkish shift table, which costs the message a
// 3-byte header: such a text holds 155 in one SMS, 149 per part, and each of
// these letters, like the alphabet's escaped signs (€ [ ] { } \ ^ ~ |),
// counts twice. Any other character (e.g. an emoji or "â") makes the whole
// text go as UCS-2: 70 in one SMS, 67 per part.
struct SmsLength {
    int used = 0;       // characters (7-bit units) the text takes
    int limit = 160;    // what one SMS holds in the text's encoding
    int parts = 1;      // SMS the text needs (0 for an empty text)
    bool unicode = false;
};
SmsLength smsLength(const QString &text);

// ---- FTP

struct FtpSource {
    QString host;
    int port = 21;
    QString user;
    QString password;
    bool tls = false;          // explicit TLS on the control and data channels
    QString directory;         // e.g. "/DownloadTVR/"
    QString file;              // e.g. "Tupdate.exe"
    Timeouts timeouts;
};

// Downloads source into target: passive mode over IPv4, a change into the
// directory, binary transfer. The data goes to a temporary file in the
// target's folder that replaces target only once the whole file has
// arrived; on any failure nothing is left behind and NetError is thrown.
// The credentials are given to the client as options, never as part of a URL.
void ftpGet(const FtpSource &source, const QString &target);

// The downloader; tests replace it.
void setFtpTransport(std::function<void(const FtpSource &, const QString &target)> transport);

} // namespace Net

namespace Clock {
// The current local time.
QDateTime now();
void setClock(std::function<QDateTime()> clock);
} // namespace Clock

namespace Random {
// A uniformly drawn integer from low to high inclusive, from the system's
// secure generator.
int between(int low, int high);
void setSource(std::function<int(int low, int high)> source);
} // namespace Random
