// Sign-in of a workshop on the main window's login panel.

#include "app/Application.h"
#include "data/Gerekli.h"
#include "app/UAnaForm.h"
#include "data/Config.h"
#include "data/IniFile.h"
#include "data/System.h"
#include "data/UData.h"
#include "ui/Dialogs.h"
#include "ui/FieldRules.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QFrame>

namespace {

// Lower-case hexadecimal MD5 of the UTF-8 bytes: the digest stored for every
// account of the service.
QString passwordDigest(const QString &password)
{
    return QString::fromLatin1(QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Md5).toHex());
}

// Machines on which sign-ins are not recorded (the operator's own); none.
bool unrecordedMachine(const QString &) { return false; }

// Next login record number (over all workshops).
TUniQuery *loginRecordIdQuery()
{
    TUniQuery *q = FrmData->UniBosta;
    q->Clear();
    q->Add(QStringLiteral("SELECT NVL(MAX(FG.T_SIRA),0)+1 KUL_GIRISID FROM AT_FIRMA_GIRIS FG"));
    return q;
}

} // namespace

void TFrmAnaForm::ELoginMailAdresiKeyPress(QWidget *, QChar &key)
{
    if (key == KeyEnter) {
        key = QChar();
        ELoginSifre->setFocus();
    }
}

void TFrmAnaForm::ELoginSifreKeyPress(QWidget *, QChar &key)
{
    if (key == KeyEnter) {
        key = QChar();
        BtnLoginGirisClick();
    }
}

void TFrmAnaForm::BtnLoginGirisClick()
{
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
    if (!ConnectDB())
        return;

    TUniQuery *q = FrmData->UniBosta;
    q->Clear();
    q->Add(QStringLiteral("SELECT"));
    q->Add(QStringLiteral("F.T_FIRMAID,F.T_ADI,F.T_AKTIF,F.T_TEL,F.T_TELII,F.T_ADRES,F.T_MAIL,F.T_SIFRE,F.T_RENK_KULLANILSINMI"));
    q->Add(QStringLiteral(",F.T_RENK_ODEME,F.T_RENK_MUSTERIGETIRDI,F.T_BASLIK_TEMA,F.T_BASLIK_YASLA,F.T_UYARI_SURESI"));
    // The first sign-in of an empty table gets record number 1.
    q->Add(QStringLiteral(",(SELECT NVL(MAX(FG.T_SIRA),0)+1 FROM AT_FIRMA_GIRIS FG) KUL_GIRISID"));
    q->Add(QStringLiteral(",(SELECT O.T_VERSIYON FROM AT_OPTIONS O WHERE O.T_AKTIF = 1) VERSIYON"));
    q->Add(QStringLiteral(",(SELECT O.T_VERSIYON_BOYUT FROM AT_OPTIONS O WHERE O.T_AKTIF = 1) VERSIYONBOYUT"));
    q->Add(QStringLiteral(",(SELECT O.T_VERSIYON_NOT FROM AT_OPTIONS O WHERE O.T_AKTIF = 1) VERSIYONNOT"));
    q->Add(QStringLiteral(",T_FIRMAADI"));
    q->Add(QStringLiteral("FROM AT_FIRMA F"));
    q->Add(QStringLiteral("WHERE F.T_MAIL = :MAIL"));
    q->Add(QStringLiteral("and F.T_SIFRE = :SIFRE"));
    q->ParamByName(QStringLiteral("MAIL"), ELoginMailAdresi->text());
    q->ParamByName(QStringLiteral("SIFRE"), passwordDigest(ELoginSifre->text()));
    q->Open();

    if (q->RecordCount() == 0) {
        MemoLogin->setVisible(true);
        MemoInsert(QStringLiteral("- Giriş bilgileriniz hatalıdır."));
        ELoginSifre->clear();
        ELoginSifre->setFocus();
        FrmData->Disconnect();
        return;
    }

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

    if (!unrecordedMachine(KULLANICIBILGI.PC_NAME)) {
        retryOnConflict([&] {
            // Read right before the insert: another copy may have taken the
            // number of the login statement meanwhile.
            KULLANICIBILGI.GIRISID = nextId(loginRecordIdQuery());
            TUniQuery *g = FrmData->UniGonder;
            g->Clear();
            g->Add(QStringLiteral("Insert into AT_FIRMA_GIRIS (T_SIRA,T_FIRMA_ID,T_MACHINE_NAME,T_MACHINE_IP,T_VERSIYON)"));
            g->Add(QStringLiteral("values(:SIRA,:FIRMAID,:MAKINEADI,:MAKINEIP,:VERSIYON )"));
            g->ParamByName(QStringLiteral("SIRA"), KULLANICIBILGI.GIRISID);
            g->ParamByName(QStringLiteral("FIRMAID"), KULLANICIBILGI.FIRMAID);
            g->ParamByName(QStringLiteral("MAKINEADI"), KULLANICIBILGI.PC_NAME);
            g->ParamByName(QStringLiteral("MAKINEIP"), KULLANICIBILGI.PC_IP);
            g->ParamByName(QStringLiteral("VERSIYON"), PanelVersiyon->text());
            g->ExecSQL();
        });
    }

    if (PanelVersiyon->text() != VERSIYON.V_NO) {
        GuncellemeTeklif();
        return;
    }

    if (KULLANICIBILGI.AKTIF == 0) {
        FrmData->Disconnect();
        MemoLogin->setVisible(true);
        MemoInsert(QStringLiteral("- Girişiniz Sistem Yöneticisi Tarafından Engellenmiştir. Bir yanlışlık olduğunu düşünüyorsanız mail atabilirsiniz."));
        Wait::ms(7000);
        close();
        return;
    }

    yasla = yaslaFromWord(KULLANICIBILGI.BASLIK_YASLA, yasla);

    ELoginMailAdresi->setEnabled(false);
    ELoginSifre->setEnabled(false);
    BtnLoginGiris->setEnabled(false);
    BtnLoginSifremiUnuttum->setEnabled(false);
    BtnLoginYeniKayit->setEnabled(false);

    iniWrite(QDir(appDir()).filePath(QStringLiteral("system.ini")), QStringLiteral("Login"),
             QStringLiteral("KullanıcıKodu"), ELoginMailAdresi->text());

    MemoLogin->setVisible(true);
    MemoInsert(QStringLiteral("- Firmanın Yetkileri Kontrol Ediliyor."));
    Wait::ms(1000);

    q->Clear();
    q->Add(QStringLiteral("SELECT COUNT(*) SAY  FROM"));
    q->Add(QStringLiteral("(SELECT ZKV.*"));
    q->Add(QStringLiteral(",CASE WHEN ZKV.OKUDUMU = 0 AND DATE_FORMAT(CURDATE(),'%Y.%m.%d') <= BOSGECERLILIKTAR  THEN 1"));
    q->Add(QStringLiteral("WHEN ZKV.OKUDUMU = 1 THEN 1 ELSE 0 END DURUM"));
    q->Add(QStringLiteral("FROM (SELECT CASE WHEN U.T_DUYURU_ID IS NULL THEN 0 ELSE 1 END OKUDUMU,"));
    q->Add(QStringLiteral("D.T_DUYURU_ID,D.T_KONU,D.T_METIN,D.T_GECERLILIKTAR GECERLILIKTAR,"));
    q->Add(QStringLiteral("CASE WHEN D.T_GECERLILIKTAR IS NULL THEN DATE_FORMAT(CURDATE(),'%Y.%m.%d')"));
    q->Add(QStringLiteral("ELSE  DATE_FORMAT(D.T_GECERLILIKTAR,'%Y.%m.%d') END BOSGECERLILIKTAR"));
    q->Add(QStringLiteral("FROM AT_DUYURU D"));
    q->Add(QStringLiteral("LEFT JOIN AT_DUYURU_FIRMA U ON U.T_DUYURU_ID = D.T_DUYURU_ID AND U.T_FIRMAID = :FIRMAID"));
    q->Add(QStringLiteral("WHERE D.T_AKTIF = 1"));
    q->Add(QStringLiteral("AND (D.T_FIRMAID = 0 or D.T_FIRMAID = :FIRMAID)) ZKV ) ZKVSON"));
    q->Add(QStringLiteral("WHERE ZKVSON.DURUM = 1"));
    q->Add(QStringLiteral("AND ZKVSON.OKUDUMU = 0"));
    q->ParamByName(QStringLiteral("FIRMAID"), KULLANICIBILGI.FIRMAID);
    q->Open();
    BadgeDuyuru->setText(QString::number(q->FieldByName("SAY").AsInteger()));
    BadgeDuyuru->adjustSize();

    PLogin->setVisible(false);
    MainMenu->setVisible(true);
    MainPanelALT->setVisible(true);
    LblUyari->setVisible(true);
    TimPing->start();
    setWindowTitle(KULLANICIBILGI.FIRMAADI);
}

void TFrmAnaForm::BtnLoginSifremiUnuttumClick()
{
    if (ELoginMailAdresi->text().isEmpty()) {
        MemoLogin->setVisible(true);
        MemoInsert(QStringLiteral("- Şifre Sıfırlamada Mail Adresi Boş Olmaz."));
        ELoginMailAdresi->setFocus();
        return;
    }
    Dialogs::Question(QStringLiteral("Devredilsin mi?."),
                      QStringLiteral("Geçici Şifreniz SMS olarak gönderilecektir. Devam Etmek İstiyor musunuz?"));
}

// The published version differs from this program's: offer the update.
// Downloading and handing over to the updater come with the self-update.
void TFrmAnaForm::GuncellemeTeklif()
{
    Dialogs::Question(QStringLiteral("Umarım güzel şeyler vardır."),
                      QStringLiteral(" Veriyon Farkı Vardır. Yeni veriyon indirilsin mi? "));
}
