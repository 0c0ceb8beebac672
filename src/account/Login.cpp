// Sign-in of a workshop on the main window's login panel.

#include "app/Application.h"
#include "data/Gerekli.h"
#include "app/UAnaForm.h"
#include "account/LoginStatements.h"
#include "ui/EnabledStateGuard.h"
#include "data/Config.h"
#include "data/IniFile.h"
#include "data/System.h"
#include "data/UData.h"
#include "ui/Dialogs.h"
#include "ui/FieldRules.h"
#include "ui/Widgets.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>

using Ui::named;
using Ui::tahoma;

namespace {

// Lower-case hexadecimal MD5 of the UTF-8 bytes: the digest stored for every
// account of the service.
QString passwordDigest(const QString &password)
{
    // Used to hash the password before it is compared with the stored value. Registration.cpp has
    // its own copy, and both must give the same text for the same password, or accounts created
    // there cannot sign in here. QByteArray::toHex gives lower-case digits, so the result is
    // always 32 characters from 0-9 and a-f.
    return QString::fromLatin1(QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Md5).toHex());
}

// Server error: a table of the statement does not exist.
constexpr int kNoSuchTable = 1146;

// Machines on which sign-ins are not recorded (the operator's own); none.
bool unrecordedMachine(const QString &) { return false; }

// The message-list line that names why the database could not be reached.
QString connectFailureLine(ConnectFailure why)
{
    // Each known reason gets a line that points the user at what to check. The access-denied and
    // rights cases point to the settings file. Any other value, including ones added to
    // ConnectFailure later, falls to the generic line.
    switch (why) {
    case ConnectFailure::Unreachable:
        return QStringLiteral("- Veritabanı sunucusuna ulaşılamıyor. İnternet bağlantınızı kontrol edip tekrar deneyiniz.");
    case ConnectFailure::AccessDenied:
        return QStringLiteral("- Veritabanı sunucusu erişimi reddetti. Ayarlardaki kullanıcı adını ve şifreyi kontrol ediniz.");
    case ConnectFailure::NoRights:
        return QStringLiteral("- Veritabanı '%1' bu hesaba açık değil. Ayarlardaki kullanıcı adını ve veritabanı adını kontrol ediniz; "
                              "hesaba bu veritabanında yetki verilmesi gerekir.")
            .arg(config().db.database);
    case ConnectFailure::NoDatabase:
        return QStringLiteral("- Veritabanı sunucuda bulunamadı. Ayarlardaki veritabanı adını kontrol ediniz.");
    case ConnectFailure::Tls:
        return QStringLiteral("- Veritabanı sunucusunun sertifikası doğrulanamadı; güvenli bağlantı kurulamadı.");
    default:
        return QStringLiteral("- Veritabanına bağlanılamadı.");
    }
}

using Ui::EnabledStateGuard;

// Next login record number (over all workshops).
TUniQuery *loginRecordIdQuery()
{
    // Returns the shared UniBosta object, which is the same query that BtnLoginGirisClick used for
    // the account lookup. Calling this replaces that query's statement, so the account's columns
    // must be read out before it is called.
    TUniQuery *q = FrmData->UniBosta;
    LoginStatements::nextLoginRecordId(q);
    return q;
}

} // namespace

// ---------------------------------------------------------------- layout

void TFrmAnaForm::buildLogin()
{
    // The sign-in box is held between 460 and 560 pixels wide and is centred in the outer grid.
    // Its rows are: title, mail, password, buttons, and the message list at the bottom.
    PLogin = named(new QFrame(MainPanel), "PLogin");
    auto *outer = new QGridLayout(PLogin);
    auto *box = new QFrame(PLogin);
    box->setFrameShape(QFrame::StyledPanel);
    box->setMaximumWidth(560);
    box->setMinimumWidth(460);
    auto *g = new QGridLayout(box);

    auto *title = new QLabel(QStringLiteral("Zerkon"), box);
    title->setFont(tahoma(26, true));
    title->setAlignment(Qt::AlignCenter);
    g->addWidget(title, 0, 0, 1, 2);

    ELoginMailAdresi = named(new QLineEdit(box), "ELoginMailAdresi");
    ELoginMailAdresi->setPlaceholderText(QStringLiteral("Mail Adresi"));
    auto *lm = new QLabel(QStringLiteral("Mail Adresi : "), box);
    lm->setBuddy(ELoginMailAdresi);
    ELoginSifre = named(new QLineEdit(box), "ELoginSifre");
    ELoginSifre->setPlaceholderText(QStringLiteral("Şifre"));
    ELoginSifre->setEchoMode(QLineEdit::Password);
    auto *ls = new QLabel(QStringLiteral("Şifre : "), box);
    ls->setBuddy(ELoginSifre);
    g->addWidget(lm, 1, 0);
    g->addWidget(ELoginMailAdresi, 1, 1);
    g->addWidget(ls, 2, 0);
    g->addWidget(ELoginSifre, 2, 1);

    BtnLoginGiris = named(new QPushButton(QStringLiteral("Giriş"), box), "BtnLoginGiris");
    BtnLoginYeniKayit = named(new QPushButton(QStringLiteral("Yeni Profil Oluştur"), box), "BtnLoginYeniKayit");
    BtnLoginSifremiUnuttum = named(new QPushButton(QStringLiteral("Şifremi Unuttum"), box), "BtnLoginSifremiUnuttum");
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(BtnLoginSifremiUnuttum);
    buttons->addWidget(BtnLoginYeniKayit);
    buttons->addStretch();
    buttons->addWidget(BtnLoginGiris);
    g->addLayout(buttons, 3, 0, 1, 2);

    // The read-only message list is limited to 110 pixels in height. It receives the lines added
    // by MemoInsert; every failure path sets it visible before writing.
    MemoLogin = named(new QPlainTextEdit(box), "MemoLogin");
    MemoLogin->setReadOnly(true);
    MemoLogin->setFrameShape(QFrame::NoFrame);
    MemoLogin->setMaximumHeight(110);
    MemoLogin->setStyleSheet(QStringLiteral("color: #b03a2e; background: transparent;"));
    g->addWidget(MemoLogin, 4, 0, 1, 2);

    outer->addWidget(box, 0, 0, Qt::AlignCenter);

    // Only the mail field is lower-cased. The account statement compares the mail exactly, so it
    // matches addresses stored in lower case.
    setCharCaseLower(ELoginMailAdresi);
    hookKeyPress(ELoginMailAdresi, [this](QWidget *s, QChar &k) { ELoginMailAdresiKeyPress(s, k); });
    hookKeyPress(ELoginSifre, [this](QWidget *s, QChar &k) { ELoginSifreKeyPress(s, k); });
    // Only the sign-in and forgotten-password buttons are wired here. BtnLoginYeniKayit is created
    // here but connected in buildRegistration, so buildLogin has to run first.
    connect(BtnLoginGiris, &QPushButton::clicked, this, &TFrmAnaForm::BtnLoginGirisClick);
    connect(BtnLoginSifremiUnuttum, &QPushButton::clicked, this, &TFrmAnaForm::BtnLoginSifremiUnuttumClick);
}

// ---------------------------------------------------------------- login

void TFrmAnaForm::ELoginMailAdresiKeyPress(QWidget *, QChar &key)
{
    // The key arrives by reference. Replacing it with a null QChar keeps the Enter out of the
    // field while focus moves to the password.
    if (key == KeyEnter) {
        key = QChar();
        ELoginSifre->setFocus();
    }
}

void TFrmAnaForm::ELoginSifreKeyPress(QWidget *, QChar &key)
{
    // Enter in the password field runs the whole sign-in, exactly as a click on the button does.
    if (key == KeyEnter) {
        key = QChar();
        BtnLoginGirisClick();
    }
}

void TFrmAnaForm::BtnLoginGirisClick()
{
    // The field checks come before any connection attempt: mail first, then password. Each failure
    // focuses the offending field and adds one line.
    if (ELoginMailAdresi->text().isEmpty()) {
        ELoginMailAdresi->setFocus();
        MemoLogin->setVisible(true);
        MemoInsert(QStringLiteral("- Mail Adresi Boş Olmaz. Kaydınız yoksa yeni profil oluşturabilirsiniz."));
        return;
    }
    if (ELoginSifre->text().isEmpty()) {
        ELoginSifre->setFocus();
        MemoLogin->setVisible(true);
        MemoInsert(QStringLiteral("- Şifre Boş Olamaz. Şifrenizi hatırlamıyorsanız \"Şifremi Unuttum\" butonuna tıklayınız."));
        return;
    }
    // When ConnectDB fails, lastConnectFailure tells which message line to show. Nothing else is
    // attempted.
    if (!ConnectDB()) {
        MemoLogin->setVisible(true);
        MemoInsert(connectFailureLine(lastConnectFailure()));
        return;
    }

    // One statement fetches the account, the next login-record number and the published version
    // all at once. The password is sent only as its digest.
    TUniQuery *q = FrmData->UniBosta;
    LoginStatements::account(q, ELoginMailAdresi->text(), passwordDigest(ELoginSifre->text()));
    try {
        q->Open();
    } catch (const DbError &e) {
        // A database without the program's tables (the schema never
        // loaded): said on the login line, with how to load it. A single
        // missing table is a fault of its own and goes to the error box.
        if (e.code() != kNoSuchTable)
            throw;
        // This runs only for error 1146. SAY is 0 when neither AT_FIRMA nor AT_OPTIONS exists, and
        // 1 or 2 otherwise. Any non-zero count rethrows the original error, because then the
        // schema is present and one table is missing.
        TUniQuery *schema = FrmData->UniGonder;
        LoginStatements::schemaTables(schema);
        schema->Open();
        if (schema->FieldByName(QStringLiteral("SAY")).AsInteger() > 0)
            throw;
        MemoLogin->setVisible(true);
        MemoInsert(QStringLiteral("- Veritabanı '%1' içinde Zerkon şeması yok. Şemayı yükleyiniz: mariadb %1 < schema/schema.sql")
                       .arg(config().db.database));
        return;
    }

    // A wrong mail and a wrong password both give zero rows and therefore the same line. The
    // password is cleared and the connection dropped, so the next attempt reconnects through
    // ConnectDB.
    if (q->RecordCount() == 0) {
        MemoLogin->setVisible(true);
        MemoInsert(QStringLiteral("- Giriş bilgileriniz hatalıdır."));
        ELoginSifre->clear();
        ELoginSifre->setFocus();
        FrmData->Disconnect();
        return;
    }

    // All columns are copied here, while q still holds the account row, because the login-record
    // step below reuses the same query object. GIRISID taken here is overwritten there.
    KULLANICIBILGI.FIRMAID = q->FieldByName("T_FIRMAID").AsInteger();
    KULLANICIBILGI.ADI = q->FieldByName("T_ADI").AsString();
    KULLANICIBILGI.TELEFON = q->FieldByName("T_TEL").AsString();
    KULLANICIBILGI.MAIL = q->FieldByName("T_MAIL").AsString();
    KULLANICIBILGI.ADRES = q->FieldByName("T_ADRES").AsString();
    KULLANICIBILGI.SIFRE = q->FieldByName("T_SIFRE").AsString();
    KULLANICIBILGI.AKTIF = q->FieldByName("T_AKTIF").AsInteger();
    KULLANICIBILGI.RENK_KULLANILSINMI = q->FieldByName("T_RENK_KULLANILSINMI").AsInteger();
    KULLANICIBILGI.RENK_ODEME = q->FieldByName("T_RENK_ODEME").AsString();
    KULLANICIBILGI.RENK_MUSTERIGETIRDI = q->FieldByName("T_RENK_MUSTERIGETIRDI").AsString();
    KULLANICIBILGI.BASLIK_TEMA = q->FieldByName("T_BASLIK_TEMA").AsString();
    KULLANICIBILGI.BASLIK_YASLA = q->FieldByName("T_BASLIK_YASLA").AsString();
    KULLANICIBILGI.UYARI_SURESI = q->FieldByName("T_UYARI_SURESI").AsInteger();
    KULLANICIBILGI.GIRISID = q->FieldByName("KUL_GIRISID").AsInteger();
    KULLANICIBILGI.FIRMAADI = q->FieldByName("T_FIRMAADI").AsString();
    VERSIYON.V_NO = q->FieldByName("VERSIYON").AsString();
    VERSIYON.V_BOYUT = q->FieldByName("VERSIYONBOYUT").AsString();
    VERSIYON.V_NOT = q->FieldByName("VERSIYONNOT").AsString();

    // unrecordedMachine returns false for every name, so this block runs on each successful
    // lookup. The record is written before the version and blocked-account checks, so those runs
    // are recorded too.
    if (!unrecordedMachine(KULLANICIBILGI.PC_NAME)) {
        retryOnConflict([&] {
            // Read right before the insert: another copy may have taken the
            // number of the login statement meanwhile.
            KULLANICIBILGI.GIRISID = nextId(loginRecordIdQuery());
            TUniQuery *g = FrmData->UniGonder;
            LoginStatements::loginRecord(g, KULLANICIBILGI.GIRISID, KULLANICIBILGI.FIRMAID, KULLANICIBILGI.PC_NAME,
                                         KULLANICIBILGI.PC_IP, PanelVersiyon->text());
            g->ExecSQL();
        });
    }

    // The version check comes before the blocked check. An account with an outdated program is
    // offered the update and left on the login panel, whichever its T_AKTIF value.
    if (PanelVersiyon->text() != VERSIYON.V_NO) {
        GuncellemeTeklif();
        return;
    }

    // A blocked account is disconnected and shown the reason. After the Wait::ms(7000) pause the
    // main window is closed, so no further attempt is possible from this run.
    if (KULLANICIBILGI.AKTIF == 0) {
        FrmData->Disconnect();
        MemoLogin->setVisible(true);
        MemoInsert(QStringLiteral("- Girişiniz Sistem Yöneticisi Tarafından Engellenmiştir. Bir yanlışlık olduğunu düşünüyorsanız mail atabilirsiniz."));
        Wait::ms(7000);
        close();
        return;
    }

    // The account's stored alignment word is turned into the yasla setting, and the current value
    // is passed along with it.
    yasla = yaslaFromWord(KULLANICIBILGI.BASLIK_YASLA, yasla);

    // A statement failing from here on leaves through the standard error
    // box; the login controls are then given back, so the user can try again
    // instead of facing a panel where nothing can be clicked.
    EnabledStateGuard loginControls({ELoginMailAdresi, ELoginSifre, BtnLoginGiris,
                                     BtnLoginSifremiUnuttum, BtnLoginYeniKayit});
    // The guard is given the widgets before they are disabled here. On an exception it re-enables
    // them, and on the success path dismiss() leaves them disabled behind the hidden panel.
    ELoginMailAdresi->setEnabled(false);
    ELoginSifre->setEnabled(false);
    BtnLoginGiris->setEnabled(false);
    BtnLoginSifremiUnuttum->setEnabled(false);
    BtnLoginYeniKayit->setEnabled(false);

    // The sign-in mail is kept under section Login in system.ini in the application directory.
    iniWrite(QDir(appDir()).filePath(QStringLiteral("system.ini")), QStringLiteral("Login"),
             QStringLiteral("KullanıcıKodu"), ELoginMailAdresi->text());

    MemoLogin->setVisible(true);
    MemoInsert(QStringLiteral("- Firmanın Yetkileri Kontrol Ediliyor."));
    Wait::ms(1000);

    // Counting unread announcements reuses q after its login-record use. The statement builder
    // clears it first.
    LoginStatements::unreadAnnouncements(q, KULLANICIBILGI.FIRMAID);
    q->Open();
    BadgeDuyuru->setText(QString::number(q->FieldByName("SAY").AsInteger()));
    placeBadge();

    // The panel is swapped for the main menu and lower panel only after every statement above has
    // succeeded. The ping timer starts only for a signed-in workshop.
    PLogin->setVisible(false);
    MainMenu->setVisible(true);
    MainPanelALT->setVisible(true);
    LblUyari->setVisible(true);
    TimPing->start();
    setWindowTitle(KULLANICIBILGI.FIRMAADI);
    loginControls.dismiss();
}

void TFrmAnaForm::BtnLoginSifremiUnuttumClick()
{
    // A reset needs a mail address. Without one, the handler writes a message line and focuses the
    // field, and no question is shown.
    if (ELoginMailAdresi->text().isEmpty()) {
        MemoLogin->setVisible(true);
        MemoInsert(QStringLiteral("- Şifre Sıfırlamada Mail Adresi Boş Olmaz."));
        ELoginMailAdresi->setFocus();
        return;
    }
    Dialogs::Question(QStringLiteral("Devredilsin mi?."),
                      QStringLiteral("Geçici Şifreniz SMS olarak gönderilecektir. Devam Etmek İstiyor musunuz?"));
}
