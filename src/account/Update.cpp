// The update offer at login when the published version differs from this
// program's: the hand-over file for the updater, the download of the updater
// and the hand-over itself.

#include "app/Application.h"
#include "app/UAnaForm.h"
#include "data/Config.h"
#include "data/Gerekli.h"
#include "data/IniFile.h"
#include "net/Net.h"
#include "ui/Dialogs.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

const QString kUpdater = QStringLiteral("Tupdate.exe");

// A value on one line of the hand-over file: line breaks would end the value
// and start lines of their own.
QString oneLine(QString value)
{
    value.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value;
}

QString sha256Of(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return QString::fromLatin1(h.result().toHex());
}

// Downloads the updater and checks it against the approved digest of the
// settings. False when it did not arrive whole or is not the approved file;
// nothing is then left in the folder.
bool fetchUpdater(const QString &target)
{
    const AppConfig &c = config();
    Net::FtpSource src;
    src.host = c.ftpHost;
    src.port = c.ftpPort;
    src.user = c.ftpUser;
    src.password = c.ftpPassword;
    src.tls = c.ftpTls;
    src.directory = QStringLiteral("/DownloadTVR/");
    src.file = kUpdater;
    src.timeouts = {c.ftpConnectTimeout, c.ftpTimeout};
    try {
        Net::ftpGet(src, target);
    } catch (const Net::NetError &) {
        return false;
    }
    const QString approved = c.updaterSha256.trimmed().toLower();
    if (approved.isEmpty() || sha256Of(target) != approved) {
        QFile::remove(target);
        return false;
    }
    return true;
}

} // namespace

void TFrmAnaForm::GuncellemeTeklif()
{
    if (Dialogs::Question(QStringLiteral("Umarım güzel şeyler vardır."),
                          QStringLiteral(" Veriyon Farkı Vardır. Yeni veriyon indirilsin mi? "))
        != Dialogs::Answer::Yes)
        return;

    // Without a server to fetch from nothing is started: the login stays usable.
    if (config().ftpHost.isEmpty()) {
        Dialogs::Error(QStringLiteral("Güncelleme alınamıyor: ayar dosyasında [ftp] host değeri yok."));
        return;
    }

    PLogin->setVisible(false);
    MemoLogin->setVisible(true);
    MemoInsert(QStringLiteral("- Yeni versiyon dosyaları kontrol ediliyor. Lütfen Bekleyiniz.  "));
    Wait::ms(1000);

    const QString dir = appDir();
    const QString ini = QDir(dir).filePath(QStringLiteral("update.ini"));
    const QString section = QStringLiteral("updateversiyon");
    iniWrite(ini, section, QStringLiteral("oldupdate"), PanelVersiyon->text());
    iniWrite(ini, section, QStringLiteral("newupdate"), oneLine(VERSIYON.V_NO));
    iniWrite(ini, section, QStringLiteral("versiyonsize"), oneLine(VERSIYON.V_BOYUT));
    iniWrite(ini, section, QStringLiteral("versiyonnot"), oneLine(VERSIYON.V_NOT));
    iniWrite(ini, section, QStringLiteral("uygulama"), QStringLiteral("Zerkon.exe"));

    const QString updater = QDir(dir).filePath(kUpdater);
    if (!fetchUpdater(updater)) {
        Dialogs::Error(QStringLiteral("Dosya Alınamadı\r(") + kUpdater + QLatin1Char(')'));
        return;
    }
    App::OpenFile(updater);
    // The program ends at once, without a sign-out record: quitting sends the
    // window a close event, which must find the closing already done.
    m_closing = true;
    App::Terminate();
}
