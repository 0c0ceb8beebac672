// One copy of the program saving through its own handlers, for the test that
// runs several copies against one workshop at the same moment.
//
//   zt_saver --action payment|visit|login|catalogue|line|customer|vehicle|transfer|register|readmark|opening
//            --count N --copy K [--delay MS] [--pause MS] [--hosts LIST]
//
// Uses the database that the calling test prepared (ZERKON_TEST_SOCKET,
// ZERKON_TEST_DB); with --delay through a relay that holds every piece of
// data back for MS milliseconds each way, as a server far away does; with
// --hosts over TCP to the listed servers (a cluster's nodes, the first one
// first; account from ZT_DB_USER / ZT_DB_PASSWORD). Signs in and opens what the action needs, prints "ready",
// waits for a line on standard input so that every copy starts saving at
// once, then does N saves. Each save carries the mark "zt-K-i" in a text
// column, so the test can tell a lost save from a doubled one. Every box the
// program showed is printed as "box<TAB>kind<TAB>text", each save that showed
// one as "failed<TAB>mark", the conflicts retried as "retries<TAB>N"; "done"
// ends the run.
//
// A new kind of save is one more row in the actions table below.

#include "app/Application.h"
#include "card/CardFixture.h"
#include "data/Config.h"
#include "data/Ids.h"
#include "net/Net.h"
#include "notices/UDuyuru.h"
#include "ui/DateField.h"
#include "records/UAracDevir.h"
#include "records/UMusteri.h"
#include "ui/PhoneEdit.h"
#include "work/UIslemTanit.h"
#include "work/UYapilanIslemler.h"

#include "DelayRelay.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QCommandLineParser>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace {

// Runs a handler the way the message loop runs it: what it throws reaches
// the application's standard error box.
void runHandler(const std::function<void()> &handler)
{
    QMetaObject::invokeMethod(qApp, handler, Qt::QueuedConnection);
    QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall);
}

// Customer 10 with vehicle 101 and a visit charged 1.000.000,00, so that no
// payment of the run ever exceeds the balance.
constexpr int kCustomer = 10;

struct Saver {
    MainWindowFixture &f;
    TFrmAra *card = nullptr;
    std::unique_ptr<TFrmYapilanIslemler> lines;
    int copy = 0;
    int count = 0;
    int done = 0;
};

struct Action {
    const char *name;
    // Brings the window to where the user saves (signed in, card open);
    // false when it could not.
    bool (*setup)(Saver &);
    // One save through the program's handler, marked with the text.
    void (*save)(Saver &, const QString &mark);
    // What the user does after a save ended in the error box, before the
    // next one (none: just the next save).
    void (*recover)(Saver &) = nullptr;
};

bool openCustomers(Saver &s)
{
    CardTest::signIn(s.f);
    s.f.w->ShowChildScreen(QStringLiteral("FrmMusteri"));
    return FrmMusteri != nullptr;
}

// The customer screen with customer 10's vehicles listed.
bool openVehicles(Saver &s)
{
    if (!openCustomers(s))
        return false;
    TUniQuery *q = FrmData->UniMusteri;
    for (int r = 0; r < q->RecordCount(); ++r)
        if (q->FieldAt(r, QStringLiteral("T_MUSTERIID")).AsInteger() == kCustomer)
            FrmMusteri->GridMusterilerCellClick(r);
    return FrmMusteri->E_MusteriID->text() == QString::number(kCustomer);
}

bool openCard(Saver &s)
{
    CardTest::signIn(s.f);
    s.card = CardTest::openCard(s.f, kCustomer, QStringLiteral("Ahmet Yılmaz"), QStringLiteral("34ABC01"));
    return s.card != nullptr;
}

const Action kActions[] = {
    {"payment",
     [](Saver &s) {
         if (!openCard(s))
             return false;
         QTest::mouseClick(s.card->BtnHesapGoster, Qt::LeftButton);
         QTest::mouseClick(s.card->BtnHesapHareketleri, Qt::LeftButton);
         return true;
     },
     [](Saver &s, const QString &mark) {
         s.card->O_OdenenTutar->setText(QStringLiteral("1,00"));
         s.card->O_OdemeTuru->setEditText(QStringLiteral("Nakit"));
         s.card->O_OdemeAciklama->setText(mark);
         QTest::mouseClick(s.card->BtnOdemeKaydet, Qt::LeftButton);
     },
     [](Saver &s) {
         // The account list the failed action was reloading is empty: the
         // user shows it again before paying again.
         QTest::mouseClick(s.card->BtnHesapHareketleri, Qt::LeftButton);
     }},
    {"visit", openCard,
     [](Saver &s, const QString &mark) {
         QTest::mouseClick(s.card->BtnBakimYeni, Qt::LeftButton);
         s.card->DateGelisTar->SetDate(QDate(2026, 3, 1));
         s.card->E_B_Km->setText(QStringLiteral("1000"));
         s.card->E_B_Kisi->setText(mark);
         QTest::mouseClick(s.card->BtnBakimKaydet, Qt::LeftButton);
     }},
    {"catalogue",
     [](Saver &s) {
         CardTest::signIn(s.f);
         s.f.w->ShowChildScreen(QStringLiteral("FrmIslemTanit"));
         return FrmIslemTanit != nullptr;
     },
     [](Saver &, const QString &mark) {
         FrmIslemTanit->E_IslemAdi->setText(mark);
         FrmIslemTanit->E_IslemFiyat->setText(QStringLiteral("5,00"));
         runHandler([] { FrmIslemTanit->BtnIslemKaydetClick(); });
     }},
    {"line",
     [](Saver &s) {
         if (!openCard(s))
             return false;
         // The window the card's pencil opens, here without its modal loop:
         // the same hand-over, then saves through its own add handler.
         s.lines = std::make_unique<TFrmYapilanIslemler>(s.card);
         s.lines->ReceiveVisit(QStringLiteral("34ABC01"), QString::number(kCustomer), QStringLiteral("101"), QStringLiteral("1"));
         s.lines->show();
         return true;
     },
     [](Saver &s, const QString &mark) {
         // Every save picks an entry of its own, so the duplicate question
         // never comes up: entries 100 + copy * count + i (see the test).
         const int entry = 100 + s.copy * s.count + s.done++;
         TUniQuery *list = FrmData->UniBos;
         for (int r = 0; r < list->RecordCount(); ++r) {
             if (list->FieldAt(r, QStringLiteral("T_KARTID")).AsInteger() == entry) {
                 s.lines->GridIslemCellClick(r, 1);
                 break;
             }
         }
         s.lines->E_Aciklama->setText(mark);
         runHandler([&s] { s.lines->BtnEkleClick(); });
     }},
    {"opening",
     [](Saver &s) {
         CardTest::signIn(s.f);
         return true;
     },
     [](Saver &s, const QString &) {
         // The quick search finds the one vehicle and opens its card: the
         // recent-openings row and the stamp of the selected vehicle.
         s.f.w->E_Ara->setText(QStringLiteral("34ABC01"));
         runHandler([&s] { s.f.w->BtnMusteriAraMenuClick(); });
     }},
    {"customer", openCustomers,
     [](Saver &s, const QString &mark) {
         FrmMusteri->BtnMusteriYeniClick();
         FrmMusteri->E_MusteriAdi->setText(mark);
         // A phone of its own for every save: 5, the copy, the save's number.
         FrmMusteri->E_MusteriTel->setText(QStringLiteral("5%1%2").arg(s.copy).arg(s.done++, 8, 10, QLatin1Char('0')));
         runHandler([] { FrmMusteri->BtnMusteriKaydetClick(); });
     }},
    {"vehicle", openVehicles,
     [](Saver &s, const QString &mark) {
         FrmMusteri->E_AracPlaka->setText(QStringLiteral("Z%1 %2").arg(s.copy).arg(s.done++));
         FrmMusteri->E_AracYil->setText(QStringLiteral("2020"));
         FrmMusteri->E_AracNot->setText(mark);
         runHandler([] { FrmMusteri->BtnAracKaydetClick(); });
     }},
    {"transfer", openVehicles,
     [](Saver &s, const QString &mark) {
         // Vehicle 1000 + copy * count + i of customer 10 goes to customer 11;
         // the window as Arac_DevretClick fills it, without its modal loop.
         const int aracId = 1000 + s.copy * s.count + s.done++;
         TFrmAracDevir::Source src;
         src.musteriId = kCustomer;
         src.musteriAdi = QStringLiteral("Ahmet Yılmaz");
         src.aracId = QString::number(aracId);
         src.plaka = QStringLiteral("T %1").arg(aracId);
         src.yil = QStringLiteral("2015");
         src.saseNo = QStringLiteral("CH-%1").arg(aracId);
         auto *d = new TFrmAracDevir(FrmMusteri);
         d->ReceiveVehicle(src);
         d->show();
         d->E_AracNot->setText(mark);
         Seams::answer({Dialogs::Answer::Yes});
         runHandler([d] { d->BtnAracDevirETClick(); });
         delete d;
         // The confirmation asked is no failure.
         Dialogs::shown().removeIf([](const Dialogs::Shown &b) { return b.kind == Dialogs::Kind::Question; });
     }},
    {"register",
     [](Saver &s) {
         // The gateway answers "accepted" without a socket; the code is fixed.
         config().smsUrl = QStringLiteral("http://gateway.invalid/panel/smsgonder1Npost.php");
         config().smsUser = config().smsPassword = config().smsSender = QStringLiteral("x");
         Net::setHttpTransport([](const Net::HttpRequest &) { return Net::HttpReply{200, "text/plain", "1"}; });
         Random::setSource([](int, int) { return 1234; });
         TFrmAnaForm *w = s.f.w;
         w->BtnLoginYeniKayitClick();
         w->E_Yeni_AdiSoyadi->setText(QStringLiteral("Yetkili"));
         w->E_Yeni_FirmaAdi->setText(QStringLiteral("Oto"));
         w->E_Yeni_Tel->setText(QStringLiteral("5321234567"));
         w->E_Yeni_Mail->setText(QStringLiteral("ilk@zt.test"));
         w->E_Yeni_Sifre->setText(QStringLiteral("pw"));
         w->E_Yeni_SifreTekrar->setText(QStringLiteral("pw"));
         w->CheckHizmetSozlesmesi->setChecked(true);
         Seams::answer({Dialogs::Answer::Yes});
         runHandler([w] { w->BtnProfiliTamamlaClick(); });
         if (!w->G_SmsOnay->isVisible())
             return false;
         Dialogs::shown().clear();   // the question before the send belongs to the set-up
         return true;
     },
     [](Saver &s, const QString &mark) {
         // One account per save: the code entered, the account written.
         TFrmAnaForm *w = s.f.w;
         w->E_Yeni_AdiSoyadi->setText(QStringLiteral("Yetkili"));
         w->E_Yeni_FirmaAdi->setText(mark);
         w->E_Yeni_Tel->setText(QStringLiteral("5321234567"));
         w->E_Yeni_Mail->setText(mark + QStringLiteral("@zt.test"));
         w->E_Yeni_Sifre->setText(QStringLiteral("pw"));
         w->E_SmsOnayGir->setText(QStringLiteral("1234"));
         runHandler([w] { w->BtnKaydiTamamlaClick(); });
     }},
    {"readmark",
     [](Saver &s) {
         CardTest::signIn(s.f);
         s.f.w->ShowChildScreen(QStringLiteral("FrmDuyuru"));
         return FrmDuyuru != nullptr;
     },
     [](Saver &s, const QString &) {
         // Every copy opens the same announcements, in the same order.
         const int id = ++s.done;
         TUniQuery *list = FrmData->UniDuyuru;
         for (int r = 0; r < list->RecordCount(); ++r)
             if (list->FieldAt(r, QStringLiteral("T_DUYURU_ID")).AsInteger() == id)
                 runHandler([r] { FrmDuyuru->GridDuyuruCellClick(r, 2); });
     }},
    {"login",
     [](Saver &s) {
         s.f.w->ELoginMailAdresi->setText(QStringLiteral("usta@servis.com"));
         s.f.w->ELoginSifre->setText(QStringLiteral("pw"));
         return true;
     },
     [](Saver &s, const QString &mark) {
         // The machine name is what the login record keeps of this copy.
         KULLANICIBILGI.PC_NAME = mark;
         runHandler([&s] { s.f.w->BtnLoginGirisClick(); });
     }},
};

QString kindName(Dialogs::Kind k)
{
    switch (k) {
    case Dialogs::Kind::Question: return QStringLiteral("question");
    case Dialogs::Kind::Information: return QStringLiteral("information");
    case Dialogs::Kind::Error: return QStringLiteral("error");
    }
    return QString();
}

} // namespace

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TUniQuery::setTextCheck(checkProgramText);

    QCommandLineParser args;
    args.addOption({QStringLiteral("action"), QStringLiteral("Kind of save."), QStringLiteral("name")});
    args.addOption({QStringLiteral("count"), QStringLiteral("Saves to do."), QStringLiteral("n")});
    args.addOption({QStringLiteral("copy"), QStringLiteral("Number of this copy."), QStringLiteral("k")});
    args.addOption({QStringLiteral("delay"), QStringLiteral("Network delay each way (ms)."), QStringLiteral("ms"), QStringLiteral("0")});
    args.addOption({QStringLiteral("pause"), QStringLiteral("Pause between saves (ms)."), QStringLiteral("ms"), QStringLiteral("0")});
    args.addOption({QStringLiteral("hosts"), QStringLiteral("Servers to use over TCP."), QStringLiteral("list")});
    args.process(app);

    const Action *action = nullptr;
    for (const Action &a : kActions)
        if (args.value(QStringLiteral("action")) == QLatin1String(a.name))
            action = &a;
    const int count = args.value(QStringLiteral("count")).toInt();
    const QString copy = args.value(QStringLiteral("copy"));
    if (!action || count <= 0 || copy.isEmpty()) {
        std::fprintf(stderr, "usage: zt_saver --action payment|visit|login|catalogue|line|customer|vehicle|transfer|register|readmark|opening --count N --copy K [--delay MS] [--pause MS] [--hosts LIST]\n");
        return 2;
    }

    TestDb::attach();
    if (const QString hosts = args.value(QStringLiteral("hosts")); !hosts.isEmpty()) {
        config().db.socket.clear();
        config().db.host = hosts;
        config().db.user = qEnvironmentVariable("ZT_DB_USER");
        config().db.password = qEnvironmentVariable("ZT_DB_PASSWORD");
        config().db.connectTimeout = 3;
    }
    std::unique_ptr<DelayRelay> relay;
    if (const int delay = args.value(QStringLiteral("delay")).toInt(); delay > 0) {
        relay = std::make_unique<DelayRelay>(config().db.socket, delay);
        if (!relay->port()) {
            std::fprintf(stderr, "zt_saver: relay did not start\n");
            return 3;
        }
        config().db.socket.clear();
        config().db.host = QStringLiteral("127.0.0.1");
        config().db.port = relay->port();
    }
    MainWindowFixture f;
    Saver s{f};
    s.copy = copy.toInt();
    s.count = count;
    if (!action->setup(s)) {
        std::fprintf(stderr, "zt_saver: setup of %s failed\n", action->name);
        for (const auto &b : Dialogs::shown())
            std::fprintf(stderr, "  %s\n", qPrintable(b.text));
        return 3;
    }

    std::printf("ready\n");
    std::fflush(stdout);
    std::string go;
    std::getline(std::cin, go);

    QStringList failed;
    for (int i = 0; i < count; ++i) {
        const qsizetype boxes = Dialogs::shown().size();
        const QString mark = QStringLiteral("zt-%1-%2").arg(copy).arg(i);
        action->save(s, mark);
        QCoreApplication::processEvents();
        if (Dialogs::shown().size() > boxes) {
            failed << mark;
            if (action->recover)
                action->recover(s);
        }
        if (const int pause = args.value(QStringLiteral("pause")).toInt(); pause > 0)
            QThread::msleep(pause);
    }

    for (const auto &b : Dialogs::shown()) {
        QString text = b.text;
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        std::printf("box\t%s\t%s\n", qPrintable(kindName(b.kind)), text.toUtf8().constData());
    }
    for (const QString &m : failed)
        std::printf("failed\t%s\n", qPrintable(m));
    std::printf("retries\t%lld\n", conflictRetries());
    std::printf("done\n");
    std::fflush(stdout);
    return 0;
}
