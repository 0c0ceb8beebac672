/*
 * Sends HTTP form posts and FTP downloads through libcurl, one easy handle per transfer, unless a
 * test has installed a replacement in g_http or g_ftp. postForm encodes the lines, posts them and
 * decodes the reply by its declared character set; the SMS helpers build the gateway's XML field,
 * read its status digit and measure a text in SMS units. ftpGet writes through a QSaveFile, so the
 * target changes only after a complete download. Clock and Random use a stored function when one
 * is set, otherwise the system.
 */
#include "net/Net.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStringDecoder>
#include <QUrl>

#include <curl/curl.h>

namespace Net {

namespace {

std::function<HttpReply(const HttpRequest &)> g_http;
std::function<void(const FtpSource &, const QString &)> g_ftp;

void globalInit()
{
    // A function-local static is initialised once, even across threads, so curl_global_init runs
    // before the first handle and never twice.
    static const bool done = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    Q_UNUSED(done);
}

// One easy handle for one transfer, freed on every way out.
struct Easy {
    CURL *h = nullptr;
    curl_slist *headers = nullptr;
    Easy()
    {
        globalInit();
        h = curl_easy_init();
        if (!h)
            throw NetError(QStringLiteral("Ağ istemcisi başlatılamadı."));
    }
    // libcurl does not copy the header list, so the handle's owner frees it here.
    ~Easy()
    {
        if (headers)
            curl_slist_free_all(headers);
        curl_easy_cleanup(h);
    }
    Easy(const Easy &) = delete;
    Easy &operator=(const Easy &) = delete;
};

// What failed, in words that name no address and no account.
QString failureText(const QString &what, CURLcode code)
{
    // The result ends with the numeric curl code, e.g. a timeout gives "İstek gönderilemedi: "
    // plus the timeout reason and " (28)".
    QString why;
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        why = QStringLiteral("sunucuya bağlanılamadı");
        break;
    case CURLE_OPERATION_TIMEDOUT:
        why = QStringLiteral("sunucu zamanında cevap vermedi");
        break;
    case CURLE_LOGIN_DENIED:
        why = QStringLiteral("sunucu kullanıcı adını veya şifreyi kabul etmedi");
        break;
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_REMOTE_ACCESS_DENIED:
        why = QStringLiteral("dosya sunucuda bulunamadı");
        break;
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
        why = QStringLiteral("aktarım yarıda kesildi");
        break;
    default:
        // Any other code falls back to libcurl's own description.
        why = QString::fromUtf8(curl_easy_strerror(code));
        break;
    }
    return what + QStringLiteral(": ") + why + QStringLiteral(" (") + QString::number(int(code)) + QLatin1Char(')');
}

size_t appendTo(char *data, size_t size, size_t count, void *target)
{
    // Every byte is reported as taken; returning fewer would make libcurl abort the transfer.
    static_cast<QByteArray *>(target)->append(data, qsizetype(size * count));
    return size * count;
}

// libcurl calls this once per header line; a later Content-Type line overwrites an earlier one,
// and other headers are ignored.
size_t captureContentType(char *data, size_t size, size_t count, void *target)
{
    const QByteArray line(data, qsizetype(size * count));
    const int colon = line.indexOf(':');
    // colon > 0 skips lines with no colon or one at the start, such as the status line and the
    // blank closing line.
    if (colon > 0 && line.left(colon).trimmed().toLower() == "content-type")
        *static_cast<QByteArray *>(target) = line.mid(colon + 1).trimmed();
    return size * count;
}

size_t writeFile(char *data, size_t size, size_t count, void *target)
{
    auto *f = static_cast<QSaveFile *>(target);
    // A short write returns 0, which makes libcurl stop with a write error, so the download fails
    // instead of continuing with lost data.
    return f->write(data, qint64(size * count)) == qint64(size * count) ? size * count : 0;
}

HttpReply curlPost(const HttpRequest &r)
{
    Easy e;
    HttpReply reply;
    const QByteArray url = r.url.toUtf8();
    for (const auto &[name, value] : r.headers)
        e.headers = curl_slist_append(e.headers, (name + ": " + value).constData());
    curl_easy_setopt(e.h, CURLOPT_URL, url.constData());
    // Keeps libcurl from using signals, which a multi-threaded Qt program needs.
    curl_easy_setopt(e.h, CURLOPT_NOSIGNAL, 1L);
    // An empty proxy string turns off any proxy, including one named in environment variables.
    curl_easy_setopt(e.h, CURLOPT_PROXY, "");
    curl_easy_setopt(e.h, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_0));
    curl_easy_setopt(e.h, CURLOPT_HTTPHEADER, e.headers);
    curl_easy_setopt(e.h, CURLOPT_POST, 1L);
    curl_easy_setopt(e.h, CURLOPT_POSTFIELDS, r.body.constData());
    // An explicit size lets the body hold any byte, and an empty body goes as zero bytes.
    curl_easy_setopt(e.h, CURLOPT_POSTFIELDSIZE, long(r.body.size()));
    curl_easy_setopt(e.h, CURLOPT_CONNECTTIMEOUT, long(r.timeouts.connect));
    curl_easy_setopt(e.h, CURLOPT_TIMEOUT, long(r.timeouts.total));
    curl_easy_setopt(e.h, CURLOPT_WRITEFUNCTION, appendTo);
    curl_easy_setopt(e.h, CURLOPT_WRITEDATA, &reply.body);
    curl_easy_setopt(e.h, CURLOPT_HEADERFUNCTION, captureContentType);
    curl_easy_setopt(e.h, CURLOPT_HEADERDATA, &reply.contentType);
    const CURLcode rc = curl_easy_perform(e.h);
    // A transport failure throws before any status is read; HTTP error statuses are judged by
    // postForm.
    if (rc != CURLE_OK)
        throw NetError(failureText(QStringLiteral("İstek gönderilemedi"), rc));
    long status = 0;
    curl_easy_getinfo(e.h, CURLINFO_RESPONSE_CODE, &status);
    reply.status = int(status);
    return reply;
}

QString decodeBody(const QByteArray &contentType, const QByteArray &body)
{
    QByteArray charset;
    // For "text/html; charset=\"ISO-8859-9\"" the loop keeps ISO-8859-9 without quotes; a later
    // charset part wins.
    for (const QByteArray &part : contentType.split(';')) {
        const QByteArray p = part.trimmed();
        if (p.toLower().startsWith("charset="))
            charset = p.mid(8).trimmed().replace('"', QByteArray());
    }
    if (!charset.isEmpty()) {
        QStringDecoder decoder(charset.constData());
        // An unknown character set name gives an invalid decoder, and the body falls through to
        // UTF-8.
        if (decoder.isValid())
            return decoder.decode(body);
    }
    return QString::fromUtf8(body);
}

void curlFtpGet(const FtpSource &s, const QString &target)
{
    Easy e;
    // Host and path only; the account goes in options of its own.
    QByteArray path;
    // "/DownloadTVR/" splits into one part, giving the path "/%2FDownloadTVR/Tupdate.exe"; empty
    // parts from outer or doubled slashes are dropped.
    const QStringList dirs = s.directory.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // "%2F" makes the directory absolute; the single-CWD method then sends
    // one CWD with the whole directory.
    path = "/%2F" + QUrl::toPercentEncoding(dirs.join(QLatin1Char('/')), "/") + "/" + QUrl::toPercentEncoding(s.file);
    // toAce turns an internationalised host name into its ASCII form; the port is always written,
    // even when it is 21.
    const QByteArray url = "ftp://" + QUrl::toAce(s.host) + ":" + QByteArray::number(s.port) + path;
    const QByteArray user = s.user.toUtf8();
    const QByteArray password = s.password.toUtf8();

    // The file is opened before any network traffic, so an unwritable target fails first.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        throw NetError(QStringLiteral("Dosya yazılamadı: ") + QFileInfo(target).fileName());

    curl_easy_setopt(e.h, CURLOPT_URL, url.constData());
    curl_easy_setopt(e.h, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(e.h, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(e.h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e.h, CURLOPT_PROXY, "");
    curl_easy_setopt(e.h, CURLOPT_IPRESOLVE, long(CURL_IPRESOLVE_V4));
    curl_easy_setopt(e.h, CURLOPT_FTP_USE_EPSV, 0L);   // PASV
    curl_easy_setopt(e.h, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
    curl_easy_setopt(e.h, CURLOPT_TRANSFERTEXT, 0L);   // TYPE I
    // Requires TLS on both channels; a server that cannot give it fails the transfer.
    if (s.tls)
        curl_easy_setopt(e.h, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(e.h, CURLOPT_CONNECTTIMEOUT, long(s.timeouts.connect));
    curl_easy_setopt(e.h, CURLOPT_TIMEOUT, long(s.timeouts.total));
    curl_easy_setopt(e.h, CURLOPT_WRITEFUNCTION, writeFile);
    curl_easy_setopt(e.h, CURLOPT_WRITEDATA, &out);
    const CURLcode rc = curl_easy_perform(e.h);
    if (rc != CURLE_OK) {
        // Discards the temporary file, so an existing target stays untouched.
        out.cancelWriting();
        throw NetError(failureText(QStringLiteral("Dosya alınamadı"), rc));
    }
    if (!out.commit())
        throw NetError(QStringLiteral("Dosya yazılamadı: ") + QFileInfo(target).fileName());
}

// The unreserved characters of form encoding; a blank becomes '+', everything else is
// percent-escaped.
bool keptInForm(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' || c == '-'
        || c == '.' || c == '_';
}

QByteArray encodePart(const QString &text)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    // A non-ASCII character arrives as several UTF-8 bytes, each negative as char, so none passes
    // keptInForm; the cast yields the unsigned byte. "a b&c" becomes "a+b%26c".
    for (const char c : text.toUtf8()) {
        if (keptInForm(c)) {
            out += c;
        } else if (c == ' ') {
            out += '+';
        } else {
            const auto b = static_cast<unsigned char>(c);
            out += '%';
            out += hex[b >> 4];
            out += hex[b & 15];
        }
    }
    return out;
}

} // namespace

QByteArray formEncodeLine(const QString &line)
{
    // Only the first '=' splits, so "data=x=1" gives "data=x%3D1"; a line without '=' is encoded
    // whole.
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return encodePart(line);
    return encodePart(line.left(eq)) + '=' + encodePart(line.mid(eq + 1));
}

QByteArray formEncode(const QStringList &lines)
{
    QByteArrayList parts;
    for (const QString &l : lines)
        parts << formEncodeLine(l);
    return parts.join('&');
}

QString postForm(const QString &url, const QStringList &lines, const Timeouts &timeouts)
{
    HttpRequest r;
    r.url = url;
    r.headers = {{"Accept", "*/*"}, {"Content-Type", "application/x-www-form-urlencoded"}};
    r.body = formEncode(lines);
    r.timeouts = timeouts;
    // A replacement that leaves status 0 fails below, like any status outside 100 to 399; a 3xx
    // passes with its body, since no redirect is followed.
    const HttpReply reply = g_http ? g_http(r) : curlPost(r);
    if (reply.status >= 400 || reply.status < 100)
        throw NetError(QStringLiteral("Sunucu isteği kabul etmedi (HTTP ") + QString::number(reply.status)
                       + QLatin1Char(')'));
    return decodeBody(reply.contentType, reply.body);
}

void setHttpTransport(std::function<HttpReply(const HttpRequest &)> transport) { g_http = std::move(transport); }

namespace {

// Characters with a meaning in XML written as references, so that a value
// cannot change the structure of the request. Ordinary values (digits,
// letters, blanks, line breaks) are unchanged.
QString xmlText(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        // "a<b" becomes "a&lt;b"; each character is checked alone, so "&amp;" becomes "&amp;amp;".
        switch (c.unicode()) {
        case '&': out += QStringLiteral("&amp;"); break;
        case '<': out += QStringLiteral("&lt;"); break;
        case '>': out += QStringLiteral("&gt;"); break;
        case '"': out += QStringLiteral("&quot;"); break;
        case '\'': out += QStringLiteral("&apos;"); break;
        default: out += c;
        }
    }
    return out;
}

// The GSM 7-bit default alphabet (one unit each), apart from letters and digits.
const QString kGsmBasic = QStringLiteral("@£$¥èéùìòÇ\nØø\rÅåΔ_ΦΓΛΩΠΨΣΘΞÆæßÉ !\"#¤%&'()*+,-./:;<=>?¡ÄÖÑÜ§¿äöñüà");
// Its escaped signs (two units each, no header needed).
const QString kGsmEscaped = QStringLiteral("\f^{}\\[~]|€");
// The Turkish letters of the Turkish shift table (two units each, and the
// table's header in the message).
const QString kTurkishShift = QStringLiteral("ĞİŞçğış");

} // namespace

QString smsRequest(const QString &user, const QString &password, const QString &sender, const QString &text,
                   const QString &number)
{
    // The kno element always goes empty and tur always Normal; only the five arguments vary.
    return QStringLiteral("data=<sms><kno></kno><kulad>") + xmlText(user) + QStringLiteral("</kulad><sifre>")
        + xmlText(password) + QStringLiteral("</sifre><gonderen>") + xmlText(sender)
        + QStringLiteral("</gonderen><mesaj>") + xmlText(text) + QStringLiteral("</mesaj><numaralar>")
        + xmlText(number) + QStringLiteral("</numaralar><tur>Normal</tur></sms>");
}

int smsReplyDigit(const QString &reply)
{
    // "1 OK" gives 1; an empty reply or one starting with a letter or blank gives -1.
    if (reply.isEmpty() || reply.at(0) < QLatin1Char('0') || reply.at(0) > QLatin1Char('9'))
        return -1;
    return reply.at(0).unicode() - '0';
}

SmsLength smsLength(const QString &text)
{
    SmsLength r;
    bool shift = false;
    int units = 0;
    // Counts 7-bit units and stops at the first character outside all three sets, since the whole
    // text is then measured in UTF-16 units.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || kGsmBasic.contains(c)) {
            units += 1;
        } else if (kGsmEscaped.contains(c)) {
            units += 2;
        } else if (kTurkishShift.contains(c)) {
            units += 2;
            shift = true;
        } else {
            r.unicode = true;
            break;
        }
    }
    // "Çiğ" takes 1+1+2 = 4 units with the shift table, so limit 155 and one part.
    int single = 160, perPart = 153;
    if (r.unicode) {
        // UTF-16 code units, so a character outside the basic plane, such as an emoji, counts two.
        units = int(text.size());
        single = 70;
        perPart = 67;
    } else if (shift) {
        single = 155;
        perPart = 149;
    }
    r.used = units;
    r.limit = single;
    // Rounded-up division: 161 plain units need (161+152)/153 = 2 parts; 71 UCS-2 units need
    // (71+66)/67 = 2.
    r.parts = units == 0 ? 0 : units <= single ? 1 : (units + perPart - 1) / perPart;
    return r;
}

void ftpGet(const FtpSource &source, const QString &target)
{
    if (g_ftp)
        g_ftp(source, target);
    else
        curlFtpGet(source, target);
}

void setFtpTransport(std::function<void(const FtpSource &, const QString &)> transport) { g_ftp = std::move(transport); }

} // namespace Net

namespace Clock {
static std::function<QDateTime()> g_clock;
QDateTime now() { return g_clock ? g_clock() : QDateTime::currentDateTime(); }
void setClock(std::function<QDateTime()> clock) { g_clock = std::move(clock); }
} // namespace Clock

namespace Random {
static std::function<int(int, int)> g_source;
int between(int low, int high)
{
    if (g_source)
        return g_source(low, high);
    // bounded excludes its upper end, hence high + 1; 64-bit bounds keep high = INT_MAX from
    // overflowing, and low equal to high returns low.
    return int(QRandomGenerator::system()->bounded(qint64(low), qint64(high) + 1));
}
void setSource(std::function<int(int, int)> source) { g_source = std::move(source); }
} // namespace Random
