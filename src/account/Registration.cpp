// Registration of a new workshop on the main window: the panel beside the
// login panel, the field checks, the one-time code sent by SMS through the
// gateway, the countdown and the account row.

#include "app/Application.h"
#include "app/UAnaForm.h"
#include "data/Config.h"
#include "data/Gerekli.h"
#include "data/Ids.h"
#include "data/System.h"
#include "data/UData.h"
#include "net/Net.h"
#include "ui/Dialogs.h"
#include "ui/FieldRules.h"
#include "ui/PhoneEdit.h"
#include "ui/Widgets.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

using Ui::named;
using Ui::tahoma;

namespace {

// This must stay identical to the copy in Login.cpp. Registration stores this digest, and sign-in
// compares the typed password's digest with it.
QString passwordDigest(const QString &password)
{
    return QString::fromLatin1(QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Md5).toHex());
}

const QString kServiceTerms = QStringLiteral(
    "• Girdiğiniz bilgiler hizmetin sunucularında saklanır ve yalnızca firmanız tarafından görülür.\n"
    "• Programı kullanabilmek için bilgisayarınızın internete bağlı olması gerekir.\n"
    "• Bağlantı kesintileri veya donanım arızaları nedeniyle kaybolan verilerden hizmet sağlayıcı sorumlu "
    "tutulamaz; önemli bilgilerinizi ayrıca kayıt altında tutunuz.\n"
    "• Her kullanıcının bir kullanıcı kodu (mail adresi) vardır ve bu kod sonradan değiştirilemez.\n"
    "• Görüş ve önerilerinizi destek mail adresimize iletebilirsiniz.\n"
    "• Şifrenizin gizliliğinden siz sorumlusunuz; şifrenizi kimseyle paylaşmayınız.\n"
    "• Programa girdiğiniz içeriğin sahibi firmanızdır.\n"
    "• Program üzerinde yapılan tüm işlemler kayıt altına alınır.");

// The confirmation message with the given code text.
QString smsText(const QString &code)
{
    // The one builder serves both the real code that is sent and the masked code that is logged.
    // The two texts therefore differ only in the code's digits.
    return QStringLiteral("Firma Takip/Kontrol programına üyelik için tek seferlik onay kodunuz : ") + code
        + QStringLiteral("\r ") + config().webAddress + QStringLiteral(" \r İşlerinizi Kolaylaştırın.");
}

void duplicateMailQuestion(const QString &mail)
{
    // This is reached from two places: the check before any SMS is sent, and the duplicate-key
    // path of the final insert.
    Dialogs::Question(QStringLiteral("Mükerrer Mail Kayıt"),
                      mail + QStringLiteral(" Mail Adresi ile daha önceden kayıt yapılmış. Şifrenizi unuttuysanız şifre "
                                            "sıfırlamayı deneyebilirsiniz. Şifre sıfırlamak için \"Evet\" "
                                            "tıklayabilirsiniz."));
}

int mailCount(const QString &mail)
{
    // Uses the shared UniBosta query, so the caller must already hold an open connection. Any
    // query text built on that object before this call is lost.
    TUniQuery *q = FrmData->UniBosta;
    q->Clear();
    q->Add(QStringLiteral("SELECT count(*) VARMI FROM AT_FIRMA A\nWHERE A.T_MAIL = :MAIL"));
    q->ParamByName(QStringLiteral("MAIL"), mail);
    q->Open();
    return q->FieldByName(QStringLiteral("VARMI")).AsInteger();
}

// Clears a flag on every way out of a handler.
struct FlagGuard {
    bool &flag;
    explicit FlagGuard(bool &f) : flag(f) { flag = true; }
    ~FlagGuard() { flag = false; }
};

} // namespace

// ---------------------------------------------------------------- layout

void TFrmAnaForm::buildRegistration()
{
    // Three groups sit side by side under a back button: the entry fields, the service terms with
    // the approval check box and complete button, and the SMS confirmation group.
    PYeniKullanici = named(new QFrame(MainPanel), "PYeniKullanici");
    auto *outer = new QVBoxLayout(PYeniKullanici);
    outer->setContentsMargins(8, 6, 8, 6);

    auto *top = new QHBoxLayout;
    BtnLoginGeri = named(new QPushButton(QStringLiteral("Geri"), PYeniKullanici), "BtnLoginGeri");
    top->addWidget(BtnLoginGeri);
    top->addStretch(1);
    outer->addLayout(top);

    auto *row = new QHBoxLayout;
    outer->addLayout(row, 1);

    G_YoneticiBilgi = named(new QGroupBox(QStringLiteral("Yeni Kullanıcı Bilgileri"), PYeniKullanici), "G_YoneticiBilgi");
    auto *g = new QGridLayout(G_YoneticiBilgi);
    // The lambda captures the grid and group by reference and is only called within this function.
    // Each call puts a right-aligned plain-text label in column 0 and the edit in column 1 of row
    // r.
    auto field = [&](int r, const QString &label, QLineEdit *edit, const QString &hint) {
        auto *l = new QLabel(label, G_YoneticiBilgi);
        l->setTextFormat(Qt::PlainText);
        l->setBuddy(edit);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit->setPlaceholderText(hint);
        g->addWidget(l, r, 0);
        g->addWidget(edit, r, 1);
    };
    E_Yeni_AdiSoyadi = named(new QLineEdit(G_YoneticiBilgi), "E_Yeni_AdiSoyadi");
    E_Yeni_AdiSoyadi->setMaxLength(50);
    E_Yeni_FirmaAdi = named(new QLineEdit(G_YoneticiBilgi), "E_Yeni_FirmaAdi");
    E_Yeni_FirmaAdi->setMaxLength(50);
    E_Yeni_Tel = named(new TPhoneEdit(G_YoneticiBilgi), "E_Yeni_Tel");
    E_Yeni_Mail = named(new QLineEdit(G_YoneticiBilgi), "E_Yeni_Mail");
    E_Yeni_Mail->setMaxLength(50);
    E_Yeni_Sifre = named(new QLineEdit(G_YoneticiBilgi), "E_Yeni_Sifre");
    E_Yeni_Sifre->setEchoMode(QLineEdit::Password);
    E_Yeni_SifreTekrar = named(new QLineEdit(G_YoneticiBilgi), "E_Yeni_SifreTekrar");
    E_Yeni_SifreTekrar->setEchoMode(QLineEdit::Password);
    field(0, QStringLiteral("Adı Soyadı : "), E_Yeni_AdiSoyadi, QStringLiteral("Adı Soyadı"));
    field(1, QStringLiteral("Firma Adı :"), E_Yeni_FirmaAdi, QStringLiteral("Adı Soyadı"));
    field(2, QStringLiteral("Telefon Numarası : "), E_Yeni_Tel, QStringLiteral("Telefon Numarası"));
    field(3, QStringLiteral("Mail Adresi : "), E_Yeni_Mail, QStringLiteral("Mail Adresi"));
    field(4, QStringLiteral("Şifre : "), E_Yeni_Sifre, QStringLiteral("Şifre"));
    field(5, QStringLiteral("Şifre Tekrar : "), E_Yeni_SifreTekrar, QStringLiteral("Şifre Tekrar"));
    BtnSifreGoster = named(new QPushButton(G_YoneticiBilgi), "BtnSifreGoster");
    BtnSifreGoster->setIcon(BtnSifreGoster->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    BtnSifreGoster->setFixedWidth(30);
    BtnSifreGoster->setFocusPolicy(Qt::NoFocus);
    // One button spans grid rows 4 and 5, which are the two password fields. It never takes focus,
    // so the Enter chain skips it.
    g->addWidget(BtnSifreGoster, 4, 2, 2, 1);
    // An empty stretching row 6 keeps the fields packed at the top of the group.
    g->setRowStretch(6, 1);
    G_YoneticiBilgi->setMinimumWidth(430);
    row->addWidget(G_YoneticiBilgi);

    G_HizmetSozlesmesi = named(new QGroupBox(QStringLiteral("Hizmet Sözleşmesi"), PYeniKullanici), "G_HizmetSozlesmesi");
    auto *h = new QVBoxLayout(G_HizmetSozlesmesi);
    Memo_HizmetSozlesmesi = named(new QPlainTextEdit(G_HizmetSozlesmesi), "Memo_HizmetSozlesmesi");
    Memo_HizmetSozlesmesi->setReadOnly(true);
    Memo_HizmetSozlesmesi->setPlainText(kServiceTerms);
    Memo_HizmetSozlesmesi->setFont(tahoma(13));
    h->addWidget(Memo_HizmetSozlesmesi, 1);
    CheckHizmetSozlesmesi = named(new QCheckBox(QStringLiteral("Hizmet Sözlemesini okudum ve onaylıyorum."), G_HizmetSozlesmesi),
                                  "CheckHizmetSozlesmesi");
    h->addWidget(CheckHizmetSozlesmesi);
    BtnProfiliTamamla = named(new QPushButton(QStringLiteral("Yeni Profil Bilgileri Tamamla"), G_HizmetSozlesmesi),
                              "BtnProfiliTamamla");
    h->addWidget(BtnProfiliTamamla);
    row->addWidget(G_HizmetSozlesmesi, 1);

    G_SmsOnay = named(new QGroupBox(QStringLiteral("Sms Onay"), PYeniKullanici), "G_SmsOnay");
    auto *s = new QGridLayout(G_SmsOnay);
    LGeriSayim = named(new QLabel(G_SmsOnay), "LGeriSayim");
    LGeriSayim->setFont(tahoma(19, true));
    LGeriSayim->setAlignment(Qt::AlignCenter);
    LGeriSayim->setTextFormat(Qt::PlainText);
    s->addWidget(LGeriSayim, 0, 0, 1, 2);
    E_SmsOnayGir = named(new QLineEdit(G_SmsOnay), "E_SmsOnayGir");
    auto *ls = new QLabel(QStringLiteral("SMS Kodu : "), G_SmsOnay);
    ls->setBuddy(E_SmsOnayGir);
    s->addWidget(ls, 1, 0);
    s->addWidget(E_SmsOnayGir, 1, 1);
    BtnKaydiTamamla = named(new QPushButton(QStringLiteral("Kaydı Tamamla"), G_SmsOnay), "BtnKaydiTamamla");
    s->addWidget(BtnKaydiTamamla, 2, 0, 1, 2);
    BtnTekrarSmsGonder = named(new QPushButton(QStringLiteral("Tekrar SMS Gönder"), G_SmsOnay), "BtnTekrarSmsGonder");
    s->addWidget(BtnTekrarSmsGonder, 3, 0, 1, 2);
    s->setRowStretch(4, 1);
    G_SmsOnay->setMinimumWidth(260);
    row->addWidget(G_SmsOnay);

    setCharCaseLower(E_Yeni_Mail);
    // Enter moves along the fields, through the check box to the button;
    // Enter on the button completes the profile. Every Enter is swallowed.
    const QList<QWidget *> chain = {E_Yeni_AdiSoyadi, E_Yeni_FirmaAdi, E_Yeni_Tel, E_Yeni_Mail,
                                    E_Yeni_Sifre, E_Yeni_SifreTekrar, CheckHizmetSozlesmesi, BtnProfiliTamamla};
    // The loop stops one short of the end, so the last entry, BtnProfiliTamamla, gets no forward
    // hook and receives its own hook below. Each lambda captures its target widget by value.
    for (int i = 0; i + 1 < chain.size(); ++i) {
        QWidget *next = chain[i + 1];
        hookKeyPress(chain[i], [next](QWidget *, QChar &key) {
            if (key == KeyEnter) {
                key = QChar();
                next->setFocus();
            }
        });
    }
    hookKeyPress(BtnProfiliTamamla, [this](QWidget *, QChar &key) {
        if (key == KeyEnter) {
            key = QChar();
            BtnProfiliTamamlaClick();
        }
    });

    // BtnLoginYeniKayit comes from buildLogin, which therefore must already have run.
    connect(BtnLoginYeniKayit, &QPushButton::clicked, this, &TFrmAnaForm::BtnLoginYeniKayitClick);
    connect(BtnLoginGeri, &QPushButton::clicked, this, &TFrmAnaForm::BtnLoginGeriClick);
    connect(BtnProfiliTamamla, &QPushButton::clicked, this, &TFrmAnaForm::BtnProfiliTamamlaClick);
    connect(BtnKaydiTamamla, &QPushButton::clicked, this, &TFrmAnaForm::BtnKaydiTamamlaClick);
}

// ---------------------------------------------------------------- handlers

void TFrmAnaForm::BtnLoginYeniKayitClick()
{
    // Without a connection to the internet the login panel stays as it is, and only an information
    // box is shown.
    if (!InternetVarMi()) {
        Dialogs::Information(QStringLiteral("Zerkon"),
                             QStringLiteral("Programı Kullanabilmeniz için Bilgisayarınızın İnternete Bağlı olması Gerekmektedir."));
        return;
    }
    PLogin->setVisible(false);
    PYeniKullanici->setVisible(true);
    E_Yeni_AdiSoyadi->setFocus();
}

void TFrmAnaForm::BtnProfiliTamamlaClick()
{
    // One code per registration: a click that arrives while the request is
    // on its way, or after the code went out, sends nothing.
    if (m_smsSending || m_smsSent)
        return;
    FlagGuard sending(m_smsSending);

    // The resend button stays hidden until a sent code's countdown reaches zero.
    BtnTekrarSmsGonder->setVisible(false);

    // refuse returns void, so the checks below can write return refuse(...). Each refusal shows a
    // box and focuses the field to be corrected.
    auto refuse = [](QWidget *focus, const QString &text, const QString &caption = QStringLiteral("Eksik Bilgi")) {
        Dialogs::Information(caption, text);
        focus->setFocus();
    };
    // Checks run in this order: name, firm, mail, password, repeat, equality, phone, terms. A
    // phone field still showing TPhoneEdit::blankText() counts as empty.
    if (E_Yeni_AdiSoyadi->text().isEmpty())
        return refuse(E_Yeni_AdiSoyadi, QStringLiteral("Sizi tanımamız için Adınız ve Soyadınızı giriniz. "));
    if (E_Yeni_FirmaAdi->text().isEmpty())
        return refuse(E_Yeni_FirmaAdi, QStringLiteral("Firma adını giriniz. "));
    if (E_Yeni_Mail->text().isEmpty())
        return refuse(E_Yeni_Mail, QStringLiteral("E-Mail adresini Giriniz. "));
    if (E_Yeni_Sifre->text().isEmpty())
        return refuse(E_Yeni_Sifre, QStringLiteral("Giriş Şifresi Belirleyiniz. "));
    if (E_Yeni_SifreTekrar->text().isEmpty())
        return refuse(E_Yeni_SifreTekrar, QStringLiteral("Giriş Şifresinin Tekrarını Giriniz. "));
    if (E_Yeni_Sifre->text() != E_Yeni_SifreTekrar->text())
        return refuse(E_Yeni_Sifre, QStringLiteral("Tam kaydı oluştururken bir baktım ki Şifreler uyuşmuyor. "),
                      QStringLiteral("Hatalı şifre girişi"));
    if (E_Yeni_Tel->text() == TPhoneEdit::blankText())
        return refuse(E_Yeni_Tel, QStringLiteral("Telefon Numarasını Giriniz. "));
    if (!CheckHizmetSozlesmesi->isChecked())
        return refuse(CheckHizmetSozlesmesi, QStringLiteral("Hizmet Sözleşmesini kabul ediniz. "));

    const QString mail = E_Yeni_Mail->text();
    // When ConnectDB fails, count stays 0 and the flow goes on to sending the SMS. The connection
    // is closed right after the count.
    int count = 0;
    if (ConnectDB()) {
        count = mailCount(mail);
        FrmData->Disconnect();
    }
    if (count != 0) {
        duplicateMailQuestion(mail);
        return;
    }

    // missingSmsSetting names the absent gateway setting, and an empty result means all are
    // present. Nothing is sent while one is missing.
    const QString missing = missingSmsSetting();
    if (!missing.isEmpty()) {
        Dialogs::Error(QStringLiteral("SMS gönderilemiyor: ayar dosyasında ") + missing
                       + QStringLiteral(" değeri yok."));
        return;
    }

    // The number is shown with a leading 0 added to the field's text. Any answer other than Yes
    // stops before a code is drawn.
    if (Dialogs::Question(QStringLiteral("Son Aşama."),
                          QStringLiteral("0") + E_Yeni_Tel->text()
                              + QStringLiteral(" Telefon numarasına SMS onay kodu gönderilecektir.Devam Etmek İstiyor musunuz? "))
        != Dialogs::Answer::Yes)
        return;

    // The code is kept in RastgeleSMSOnayKodu for BtnKaydiTamamlaClick. Both bounds have four
    // digits, which matches the length check made there.
    RastgeleSMSOnayKodu = Random::between(1000, 9998);
    const QString code = QString::number(RastgeleSMSOnayKodu);
    const QString sms_metni = smsText(code);
    const QString sms_gidennumara = E_Yeni_Tel->text();
    const AppConfig &c = config();
    const QString reply = Net::postForm(
        c.smsUrl, {Net::smsRequest(c.smsUser, c.smsPassword, c.smsSender, sms_metni, sms_gidennumara)},
        Net::Timeouts{c.smsConnectTimeout, c.smsTimeout});

    // A negative digit means the reply does not start with a digit. That case throws an error
    // quoting the reply's first character; digit 1 is taken as sent, and any other digit gives an
    // information box with the contact mail.
    const int digit = Net::smsReplyDigit(reply);
    if (digit < 0)
        throw std::runtime_error(QStringLiteral("'%1' geçerli bir tamsayı değil.").arg(reply.left(1)).toStdString());
    if (digit != 1) {
        Dialogs::Information(QStringLiteral("Mesaj Gönderilemiyor"),
                             QStringLiteral("Bir sebepten dolayı mesajınız atılamadı. Bir hata olduğunu düşüyorsanız "
                                            "lütfen mail atınız. ")
                                 + c.contactMail);
        return;
    }
    // Set only after a reply of 1. From here on, later clicks or Enters on the complete button
    // send nothing.
    m_smsSent = true;

    LGeriSayim->clear();
    G_YoneticiBilgi->setEnabled(false);
    G_HizmetSozlesmesi->setEnabled(false);
    G_SmsOnay->setVisible(true);
    // The timer starts before gerisayim is set, which is fine because its first tick runs later
    // from the event loop. The label starts empty and the first tick shows 179.
    TimSmsOnay->start();
    gerisayim = 180;
    BtnLoginGeri->setVisible(false);
    BtnProfiliTamamla->setVisible(false);
    E_SmsOnayGir->setFocus();

    if (ConnectDB()) {
        // The log keeps the message with the code's digits masked: the table
        // is readable by every installed copy of the program.
        TUniQuery *g = FrmData->UniGonder;
        g->Clear();
        g->Add(QStringLiteral("INSERT INTO SMS_LOG (T_MODUL,T_EKRAN,T_MESAJ,T_TEL,T_SONUC,T_CREATEUSER,T_PC,T_IP)\n"
                              "values(:MODUL,:EKRAN,:MESAJ,:TEL,:SONUC,:CREATEUSER,:PC,:IP )"));
        g->ParamByName(QStringLiteral("MODUL"), 5);
        g->ParamByName(QStringLiteral("EKRAN"), QStringLiteral("YeniKayıt"));
        // The masked text has as many asterisks as the code has digits; for example, a four-digit
        // code is logged as ****. The gateway's raw reply is stored beside it.
        g->ParamByName(QStringLiteral("MESAJ"), smsText(QString(code.size(), QLatin1Char('*'))));
        g->ParamByName(QStringLiteral("TEL"), sms_gidennumara);
        g->ParamByName(QStringLiteral("SONUC"), reply);
        g->ParamByName(QStringLiteral("CREATEUSER"), 0);
        g->ParamByName(QStringLiteral("PC"), KULLANICIBILGI.PC_NAME);
        g->ParamByName(QStringLiteral("IP"), KULLANICIBILGI.PC_IP);
        execSafeToRepeat(g);
        FrmData->Disconnect();
    }
}

void TFrmAnaForm::TimSmsOnayTimer()
{
    // The label text is what BtnKaydiTamamlaClick tests for expiry, so the counter and the label
    // must change together. Reaching 0 reveals the resend button and stops the ticks.
    gerisayim -= 1;
    LGeriSayim->setText(QString::number(gerisayim));
    if (gerisayim <= 0) {
        BtnTekrarSmsGonder->setVisible(true);
        TimSmsOnay->stop();
    }
}

void TFrmAnaForm::BtnKaydiTamamlaClick()
{
    // Expiry is read from the label, not from gerisayim. The label only shows 0 after the
    // countdown has run out.
    if (LGeriSayim->text() == QLatin1String("0")) {
        Dialogs::Information(QStringLiteral("Süre Doldu"),
                             QStringLiteral("Tek kullanımlık kodun süresi dolduğundan işleme devam edemezsiniz. "
                                            "Tekrardan mesaj atmayı deneyin."));
        return;
    }
    // A code of any length other than four is refused before the comparison, and the field is
    // emptied.
    if (E_SmsOnayGir->text().size() != 4) {
        Dialogs::Information(QStringLiteral("Eksik Bilgi"), QStringLiteral("Onay Kodunu eksik girdiniz."));
        E_SmsOnayGir->clear();
        E_SmsOnayGir->setFocus();
        return;
    }
    // The comparison is made against the decimal text of the stored code, so an input with a
    // leading zero or spaces never matches.
    if (E_SmsOnayGir->text() != QString::number(RastgeleSMSOnayKodu)) {
        Dialogs::Information(QStringLiteral("Hatalı Bilgi"), QStringLiteral("Hatalı SMS Kodu Girdiniz."));
        E_SmsOnayGir->clear();
        E_SmsOnayGir->setFocus();
        return;
    }
    // When ConnectDB fails, the handler returns without any message, and the SMS panel stays open
    // for another try.
    if (!ConnectDB())
        return;

    const QString mail = E_Yeni_Mail->text();
    bool mailTaken = false;
    // The lambda may run more than once. Every attempt rebuilds the id query and the insert,
    // because the previous run replaced the shared query's text.
    retryOnConflict([&] {
        // Read right before the insert, again on each attempt: another
        // registration may have taken the number meanwhile.
        TUniQuery *q = FrmData->UniBosta;
        q->Clear();
        q->Add(QStringLiteral("SELECT\n(SELECT MAX(T.T_FIRMAID)+1 SIRA FROM AT_FIRMA T) FIRMAID"));
        const int id = nextId(q);
        q->Clear();
        q->Add(QStringLiteral("Insert into AT_FIRMA (T_FIRMAID,T_ADI,T_TEL,T_MAIL,T_SIFRE,T_FIRMAADI)\n"
                              "values(:FIRMAID,:ADI,:TELNO,:MAIL,:SIFRE,:FIRMAADI)"));
        q->ParamByName(QStringLiteral("FIRMAID"), id);
        q->ParamByName(QStringLiteral("ADI"), E_Yeni_AdiSoyadi->text());
        q->ParamByName(QStringLiteral("TELNO"), E_Yeni_Tel->text());
        q->ParamByName(QStringLiteral("MAIL"), mail);
        q->ParamByName(QStringLiteral("SIFRE"), passwordDigest(E_Yeni_Sifre->text()));
        q->ParamByName(QStringLiteral("FIRMAADI"), E_Yeni_FirmaAdi->text());
        try {
            q->ExecSQL();
        } catch (const DbError &e) {
            // The address was registered by someone else since the check.
            if (e.code() == 1062 && mailCount(mail) > 0) {
                mailTaken = true;
                return;
            }
            throw;
        }
    });
    if (mailTaken) {
        duplicateMailQuestion(mail);
        return;
    }

    // On success, the new mail is put into the sign-in field and the new-profile button is hidden.
    // BtnLoginGeriClick then returns to the login panel, empties the registration fields and
    // disconnects before the success line is written.
    ELoginMailAdresi->setText(mail);
    BtnLoginYeniKayit->setVisible(false);
    BtnLoginGeriClick();
    MemoLogin->setVisible(true);
    MemoInsert(QStringLiteral("- Yeni Profiliniz Oluşturuldu."));
}

void TFrmAnaForm::BtnLoginGeriClick()
{
    // Focus goes to the password field because the mail field may already be filled, as it is
    // after a completed registration. The SMS group is hidden and the connection dropped, so the
    // next step reconnects for itself.
    PLogin->setVisible(true);
    PYeniKullanici->setVisible(false);
    ELoginSifre->setFocus();
    E_Yeni_AdiSoyadi->clear();
    E_Yeni_Mail->clear();
    E_Yeni_Sifre->clear();
    E_Yeni_SifreTekrar->clear();
    E_Yeni_Tel->clear();
    E_SmsOnayGir->clear();
    CheckHizmetSozlesmesi->setChecked(false);
    G_SmsOnay->setVisible(false);
    FrmData->Disconnect();
}
