// Benchmark of the daily road on a database at service scale (bench/generate.sh):
// signs one workshop in, offscreen, and drives the program's own handlers —
// quick search, opening the card, selecting a vehicle, the account statement,
// saving a visit and a payment, the catalogue list, the recent list — many times over varying
// customers. Prints, per action, the statements the query objects sent and
// the median and 95th percentile of the wall time:
//
//     ACTION statements=N median_ms=X p95_ms=Y
//
// With --relay MS the program talks to the server through bench/relay.py,
// which holds each direction MS milliseconds and counts round trips; each
// line then also carries round_trips=R, the mean per run of the action.
//
// The database comes from the ZERKON_DB_* variables, as for the program.
// Options: --workshop N (default 500), --repeat N (default 200), --seed N,
// --relay MS.
// The save actions write visits and payments into the database, and every
// card opening adds a recent-customers row, as the program does.

#include "app/Application.h"
#include "data/Gerekli.h"
#include "app/UAnaForm.h"
#include "card/UAra.h"
#include "data/Config.h"
#include "work/UIslemTanit.h"
#include "data/System.h"
#include "data/UData.h"
#include "ui/DataGrid.h"
#include "ui/Dialogs.h"
#include "ui/FieldRules.h"
#include "work/UYapilanIslemler.h"
#include "records/UAracDevir.h"
#include "records/UMusteri.h"
#include "ui/PhoneEdit.h"
#include "notices/UDuyuru.h"
#include "reports/UBakimHatirlatma.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Run settings filled by parseOptions; the defaults apply to any option not given on the command
// line.
struct Options {
    int workshop = 500;
    int repeat = 200;
    unsigned seed = 20220708;
    int relayDelayMs = -1;   // < 0: straight to the server
    QStringList only;        // empty: every action
};

// The relay's process, stopped also when the run ends through fail().
qint64 g_relayPid = 0;

// Reports on standard error and ends the process with status 2. std::exit does not unwind the
// stack, so the Relay object local to main is never destroyed; the relay is therefore killed here
// by the process id saved in g_relayPid.
[[noreturn]] void fail(const QString &why)
{
    std::fprintf(stderr, "zerkon_bench: %s\n", qPrintable(why));
    if (g_relayPid > 0)
        ::kill(pid_t(g_relayPid), SIGTERM);
    std::exit(2);
}

// Reads the options in order, starting after the program name at index 0. An option that is not
// recognised, or a numeric option without a following value, ends the run through fail().
Options parseOptions(const QStringList &args)
{
    Options o;
    for (int i = 1; i < args.size(); ++i) {
        const QString a = args.at(i);
        // Consumes the next argument as a number by advancing i. Negative numbers are rejected.
        // Zero is rejected for every option except --relay, where 0 means a relay that adds no
        // delay but still counts round trips.
        auto value = [&]() {
            if (i + 1 >= args.size())
                fail(QStringLiteral("%1 needs a value").arg(a));
            bool ok = false;
            const int v = args.at(++i).toInt(&ok);
            if (!ok || v < 0 || (v == 0 && a != QLatin1String("--relay")))
                fail(QStringLiteral("%1 needs a positive number").arg(a));
            return v;
        };
        if (a == QLatin1String("--workshop"))
            o.workshop = value();
        else if (a == QLatin1String("--repeat"))
            o.repeat = value();
        else if (a == QLatin1String("--seed"))
            o.seed = unsigned(value());
        else if (a == QLatin1String("--relay"))
            o.relayDelayMs = value();
        else if (a == QLatin1String("--only") && i + 1 < args.size())
            o.only = args.at(++i).split(QLatin1Char(','));
        else
            fail(QStringLiteral("unknown argument %1 (options: --workshop N --repeat N --seed N --relay MS --only A,B)").arg(a));
    }
    return o;
}

// Errors shown by the program (standard error box) stop the benchmark: a
// timing of a failing action means nothing.
QStringList g_errors;

void installSeams()
{
    // Every dialog the program raises reaches this answerer. Error texts are kept in g_errors so
    // that runHandler can stop the run; questions get Yes and every other kind gets Ok.
    Dialogs::setAnswerer([](const Dialogs::Shown &s) {
        if (s.kind == Dialogs::Kind::Error)
            g_errors << s.text;
        // The overpayment question is answered Yes, so the payment is saved.
        return s.kind == Dialogs::Kind::Question ? Dialogs::Answer::Yes : Dialogs::Answer::Ok;
    });
    // The remaining seams are set so that no handler blocks or leaves the run. The waiter ignores
    // its argument, the internet check always passes, the terminator does nothing and the opener
    // reports success.
    Wait::setWaiter([](int) {});
    setInternetCheck([] { return true; });
    App::setTerminator([] {});
    App::setOpener([](const QString &) { return true; });
}

// Wraps each call into the program so that a thrown std::exception or a recorded error box ends
// the run with the action's name. g_errors is never cleared, because any entry at all stops the
// process.
void runHandler(const char *what, const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &e) {
        fail(QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromUtf8(e.what())));
    }
    if (!g_errors.isEmpty())
        fail(QStringLiteral("%1: error box: %2").arg(QLatin1String(what), g_errors.join(QStringLiteral(" | "))));
}

// The relay between the program and the server (bench/relay.py), when asked for.
struct Relay {
    // The python3 process running the relay script; it is stopped by the destructor or by fail().
    QProcess process;
    // The relay's control port, read from its first output line and used by roundTrips().
    quint16 control = 0;

    // Starts the relay towards the configured server and points the
    // configuration at it.
    void start(int delayMs)
    {
        // Taken by reference, so the host, port and socket written below change the settings the
        // program connects with.
        DbSettings &db = config().db;
        QStringList args{QStringLiteral(ZERKON_SOURCE_DIR "/bench/relay.py"), QStringLiteral("--delay-ms"),
                         QString::number(delayMs)};
        // A configured socket takes precedence over host and port. An empty host is sent to the
        // relay as 127.0.0.1.
        if (!db.socket.isEmpty())
            args << QStringLiteral("--to-socket") << db.socket;
        else
            args << QStringLiteral("--to")
                 << QStringLiteral("%1:%2").arg(db.host.isEmpty() ? QStringLiteral("127.0.0.1") : db.host).arg(db.port);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral("python3"), args);
        if (!process.waitForStarted(10000))
            fail(QStringLiteral("the relay did not start"));
        // Saved as soon as the process exists, so that fail() can still kill it if the readiness
        // checks below fail.
        g_relayPid = process.processId();
        // The relay's first line of standard output must announce its listening port and control
        // port. The regular expression captures the listening port first and the control port
        // second.
        if (!process.waitForReadyRead(10000))
            fail(QStringLiteral("the relay did not start"));
        const QString line = QString::fromUtf8(process.readLine()).trimmed();
        static const QRegularExpression re(QStringLiteral("listen=127\\.0\\.0\\.1:(\\d+) control=127\\.0\\.0\\.1:(\\d+)"));
        const auto m = re.match(line);
        if (!m.hasMatch())
            fail(QStringLiteral("unexpected line from the relay: %1").arg(line));
        // Clearing the socket and pointing host and port at the relay's listening port sends every
        // later connection through the relay.
        db.socket.clear();
        db.host = QStringLiteral("127.0.0.1");
        db.port = m.captured(1).toInt();
        control = quint16(m.captured(2).toUInt());
    }

    // Round trips the relay counted so far.
    qint64 roundTrips() const
    {
        // Each call opens a new connection to the control port and reads until the relay stops
        // sending for 5 seconds or closes the connection. The whole answer is then trimmed to a
        // single line.
        QTcpSocket s;
        s.connectToHost(QStringLiteral("127.0.0.1"), control);
        if (!s.waitForConnected(5000))
            fail(QStringLiteral("the relay's control port does not answer"));
        QByteArray all;
        while (s.waitForReadyRead(5000))
            all += s.readAll();
        all += s.readAll();
        const QByteArray line = all.trimmed();
        if (!line.startsWith("round_trips="))
            fail(QStringLiteral("unexpected answer from the relay: %1").arg(QString::fromUtf8(line)));
        // 12 is the length of the prefix "round_trips=", so the remainder is the running count.
        return line.mid(12).toLongLong();
    }

    // Runs when main returns normally. Runs that end through fail() rely on the kill in fail()
    // instead.
    ~Relay()
    {
        if (process.state() != QProcess::NotRunning) {
            process.terminate();
            process.waitForFinished(5000);
        }
    }
};
// Null when no --relay was given. measure and measureInWindow then record no round trips.
Relay *g_relay = nullptr;

// Each vector gets one entry per kept run. ms and statements always grow together; roundTrips
// grows only with a relay.
struct Result {
    std::vector<double> ms;
    std::vector<qint64> statements;
    std::vector<qint64> roundTrips;
};

// Nearest-rank percentile on a sorted copy. With 200 values, p=0.95 gives rank ceil(190)=190,
// which is index 189; p=0.5 gives rank 100, index 99, the lower of the two middle values.
double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    const size_t rank = size_t(std::ceil(p * double(v.size())));
    return v[std::min(v.size() - 1, rank == 0 ? 0 : rank - 1)];
}

// Runs `setup` untimed, then times `action` together with the event
// processing it causes (layout and repaint of what it showed).
// Between two actions a user reads the screen: the program waits for input
// for a moment, untimed, and what it does then (a card built ahead) is not
// part of the next action.
void idle()
{
    // Runs a nested event loop for 5 ms, so timers and queued events from the setup are handled
    // before the clock starts.
    QEventLoop loop;
    QTimer::singleShot(5, &loop, &QEventLoop::quit);
    loop.exec();
}

void measure(Result &r, bool keep, const std::function<void()> &setup, const char *name,
             const std::function<void()> &action)
{
    // Setup and the events it queues run before the counters are read, so none of their statements
    // or time count against the action.
    runHandler(name, setup);
    QCoreApplication::processEvents();
    idle();
    // The statement and round-trip counts are read before the timer starts. This keeps the
    // control-port connection out of the measured time.
    const qint64 tripsBefore = g_relay ? g_relay->roundTrips() : 0;
    const qint64 before = TUniQuery::statementsSent();
    QElapsedTimer t;
    t.start();
    runHandler(name, action);
    QCoreApplication::processEvents();
    // The elapsed time covers the handler and the events it queued, processed by processEvents
    // just above.
    const qint64 ns = t.nsecsElapsed();
    // Warm-up runs do everything a kept run does but record nothing.
    if (keep) {
        r.ms.push_back(double(ns) / 1e6);
        r.statements.push_back(TUniQuery::statementsSent() - before);
        if (g_relay)
            r.roundTrips.push_back(g_relay->roundTrips() - tripsBefore);
    }
}

// Runs `setup` untimed and opens the performed-operations window through the
// card's pencil (untimed: the window's own loads); then times `inWindow`,
// run inside the window's modal loop, the window's closing and the card's
// refresh that follows it.
void measureInWindow(Result &r, bool keep, const std::function<void()> &setup, const char *name,
                     const std::function<void(TFrmYapilanIslemler *)> &inWindow)
{
    // Same order as measure: setup and idle time are untimed. The counters and the clock start
    // inside the window instead.
    runHandler(name, setup);
    QCoreApplication::processEvents();
    idle();
    qint64 before = 0;
    qint64 tripsBefore = 0;
    QElapsedTimer t;
    bool opened = false;
    // Queued before the pencil's click so that it fires from inside the event loop the window
    // runs. If no window exists when it fires, it returns without setting opened.
    QTimer::singleShot(0, [&] {
        TFrmYapilanIslemler *win = FrmYapilanIslemler;
        if (!win)
            return;
        opened = true;
        // Lets the window finish its own loading before the counters are read, so those loads stay
        // untimed.
        QCoreApplication::processEvents();
        tripsBefore = g_relay ? g_relay->roundTrips() : 0;
        before = TUniQuery::statementsSent();
        t.start();
        inWindow(win);
        // Closing the window lets the click handler below return. The time read after it therefore
        // includes the closing and the card's refresh.
        win->BtnKapatClick();
    });
    // Returns only after the queued lambda has run and closed the window.
    runHandler(name, [] { FrmAra->BtnIslemEkleClick(); });
    QCoreApplication::processEvents();
    const qint64 ns = t.nsecsElapsed();
    // Checked after the handler returns, because the timer could only run during it.
    if (!opened)
        fail(QStringLiteral("%1: the performed-operations window did not open").arg(QLatin1String(name)));
    if (keep) {
        r.ms.push_back(double(ns) / 1e6);
        r.statements.push_back(TUniQuery::statementsSent() - before);
        if (g_relay)
            r.roundTrips.push_back(g_relay->roundTrips() - tripsBefore);
    }
}

// Sample values of the signed-in workshop, read through a scratch query
// object before anything is timed.
struct Samples {
    struct Vehicle {
        int musteri;
        QString plate;
        int vehicles;   // listed vehicles of the customer (active and passive)
    };
    std::vector<Vehicle> activeVehicles;   // active vehicle of an active customer
    std::vector<QString> phoneDigits;      // customers with exactly one listed vehicle
    std::vector<QString> nameParts;
};

// Fails the run when the workshop has no active vehicle of an active customer, or no
// single-vehicle customer, because several actions draw from those lists.
Samples readSamples()
{
    Samples s;
    TUniQuery *q = FrmData->UniBos2;
    q->Clear();
    q->Add(QStringLiteral("SELECT A.T_MUSTERIID, A.T_PLAKA, A.T_AKTIF,"));
    // ARACSAY counts the customer's vehicles with T_AKTIF 0 or 1, the same filter as the outer
    // rows. A customer with ARACSAY 1 therefore appears on exactly one row.
    q->Add(QStringLiteral("(SELECT COUNT(*) FROM AT_MUSTERI_ARAC X WHERE X.T_FIRMAID = A.T_FIRMAID"));
    q->Add(QStringLiteral(" AND X.T_MUSTERIID = A.T_MUSTERIID AND X.T_AKTIF IN (0,1)) ARACSAY,"));
    // Removes brackets and dashes from the phone number. The last 7 characters then give the
    // digits typed into quick search.
    q->Add(QStringLiteral("REPLACE(REPLACE(REPLACE(M.T_TEL,'(',''),')',''),'-','') TELNO"));
    q->Add(QStringLiteral("FROM AT_MUSTERI_ARAC A JOIN AT_MUSTERI M ON M.T_FIRMAID = A.T_FIRMAID AND M.T_MUSTERIID = A.T_MUSTERIID"));
    q->Add(QStringLiteral("WHERE A.T_FIRMAID = :FIRMAID AND A.T_AKTIF IN (0,1) AND M.T_AKTIF = 1"));
    q->Add(QStringLiteral("ORDER BY A.T_ARACID"));
    q->ParamByName(QStringLiteral("FIRMAID"), KULLANICIBILGI.FIRMAID);
    q->Open();
    // Each row is read by index rather than by moving the cursor.
    for (int i = 0; i < q->RecordCount(); ++i) {
        const int musteri = q->FieldAt(i, QStringLiteral("T_MUSTERIID")).AsInteger();
        const int count = q->FieldAt(i, QStringLiteral("ARACSAY")).AsInteger();
        // Only vehicles whose own T_AKTIF is 1 become search and card samples. Phone samples are
        // taken whatever the vehicle's flag.
        if (q->FieldAt(i, QStringLiteral("T_AKTIF")).AsInteger() == 1)
            s.activeVehicles.push_back({musteri, q->FieldAt(i, QStringLiteral("T_PLAKA")).AsString(), count});
        if (count == 1)
            s.phoneDigits.push_back(q->FieldAt(i, QStringLiteral("TELNO")).AsString().right(7));
    }
    for (const char *p : {"Yılmaz", "Kaya", "Demir", "Şahin", "Çelik", "Yıldız", "Öztürk", "Aydın",
                          "Arslan", "Doğan", "Kılıç", "Koç", "Kurt", "Polat", "Ahmet", "Mehmet",
                          "Ayşe", "Zeynep", "İsmail", "Hüseyin"})
        s.nameParts.push_back(turkishUpper(QString::fromUtf8(p)));
    if (s.activeVehicles.empty() || s.phoneDigits.empty())
        fail(QStringLiteral("workshop %1 has no vehicles: generate the data first (bench/generate.sh)")
                 .arg(KULLANICIBILGI.FIRMAID));
    return s;
}

// The offscreen platform warns "This plugin does not support
// propagateSizeHints()" each time a window's size limits change, thousands
// of times a run (and Qt notes a missing XDG_RUNTIME_DIR once); the
// benchmark prints only its own lines, so those are dropped and every other
// message goes where it went.
QtMessageHandler g_previousHandler = nullptr;
// Drops only the two listed messages. Everything else goes to the handler that was installed
// before; if there was none, the message is discarded.
void benchMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("does not support propagateSizeHints()"))
        || message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

// Signs in through the login panel and reads samples. Then each selected action runs its warm-up
// and kept repetitions in the order of the actions list, and one line is printed per action.
int main(int argc, char **argv)
{
    // Installed before the application object exists, so messages raised while it is built are
    // filtered too.
    g_previousHandler = qInstallMessageHandler(benchMessages);
    // Set before the application object is constructed, because Qt chooses the platform plugin at
    // that point.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    const Options opt = parseOptions(app.arguments());
    installSeams();
    Relay relay;
    // The relay starts before the data module and the main form are created. The rewritten
    // connection settings are therefore in place before either exists.
    if (opt.relayDelayMs >= 0) {
        relay.start(opt.relayDelayMs);
        g_relay = &relay;
    }

    FrmData = new TFrmData(&app);
    auto *w = new TFrmAnaForm();
    // A fixed window size, so that every run lays out the same screen.
    w->resize(1280, 720);
    w->show();
    QCoreApplication::processEvents();

    // Sign in through the login panel.
    w->ELoginMailAdresi->setText(QStringLiteral("bench%1@zerkon.test").arg(opt.workshop));
    w->ELoginSifre->setText(QStringLiteral("bench"));
    // The login is built from the workshop number with a fixed password, as the generated data
    // provides.
    runHandler("login", [w] { w->BtnLoginGirisClick(); });
    // Sign-in counts as successful only when the signed-in firm id equals the --workshop number.
    // Otherwise the form's first memo line is reported, or a hint about the database connection
    // when that line is empty.
    if (KULLANICIBILGI.FIRMAID != opt.workshop)
        fail(QStringLiteral("could not sign in as workshop %1: %2")
                 .arg(opt.workshop)
                 .arg(w->MemoLines().value(0, QStringLiteral("no database connection?"))));
    QCoreApplication::processEvents();

    const Samples s = readSamples();
    // Every random choice below comes from this one generator, so a given --seed repeats the same
    // sequence of draws.
    std::mt19937 rnd(opt.seed);
    // Returns a reference to a uniformly chosen element. Both ends of the index range are
    // included, so the vector must not be empty.
    auto pick = [&rnd](const auto &v) -> const auto & {
        return v[std::uniform_int_distribution<size_t>(0, v.size() - 1)(rnd)];
    };
    // Vehicles whose customer has at least two listed vehicles, so that select_vehicle always has
    // another row to click.
    std::vector<Samples::Vehicle> twoVehicles;
    for (const auto &v : s.activeVehicles)
        if (v.vehicles >= 2)
            twoVehicles.push_back(v);

    // Quick search as a user does it: text in the search box, then the menu's search button.
    auto search = [w](const QString &text) {
        w->E_Ara->setText(text);
        w->BtnMusteriAraMenuClick();
    };
    // Opens the card of this vehicle's customer through a plate search.
    auto openCard = [&](const Samples::Vehicle &v) {
        search(v.plate);
        // A plate search must leave a card open whose selected customer is the sample's customer;
        // anything else ends the run.
        if (!FrmAra || FrmAra->E_SeciliMusteriID->text().toInt() != v.musteri)
            fail(QStringLiteral("the plate %1 did not open its customer's card").arg(v.plate));
    };
    auto expectWarning = [](const char *what, const QString &part) {
        // A save counts only if the program's in-app message contains the expected text and its
        // colour value is 0.
        if (!UYGULAMA_ICI.UYAR_MESAJ.contains(part) || UYGULAMA_ICI.UYAR_RENK != 0)
            fail(QStringLiteral("%1 did not succeed: %2").arg(QLatin1String(what), UYGULAMA_ICI.UYAR_MESAJ));
    };

    // Opens a card whose selected visit belongs to the card's customer (and,
    // when asked, has lines), so the pencil opens the window.
    auto openEditableVisit = [&](bool withLines) {
        // Draws up to 50 random cards. A card is skipped if it has no selected visit, if the
        // visit's customer differs from the card's, or, when lines are required, if the visit's
        // line query is empty.
        for (int attempt = 0; attempt < 50; ++attempt) {
            openCard(pick(s.activeVehicles));
            if (FrmAra->E_BakimID->text().isEmpty())
                continue;
            if (FrmData->UniBakim->FieldByName(QStringLiteral("T_MUSTERIID")).AsString() != FrmAra->E_SeciliMusteriID->text())
                continue;
            if (withLines && FrmData->UniParca->RecordCount() == 0)
                continue;
            return;
        }
        fail(QStringLiteral("no card with an editable visit found"));
    };

    // The customer screen hosted, and a customer of the list selected.
    // Phones, plates and chassis numbers of their own in every run: the
    // saves of earlier runs stay in the database.
    qint64 serial = 0;
    // Read once, so every value made by the two lambdas below shares this run's time part and
    // differs only by serial.
    const qint64 runMs = QDateTime::currentMSecsSinceEpoch();
    auto uniquePhone = [&] {
        // A 10-character phone number: "5" followed by a zero-padded 9-digit number. If runMs/100
        // ends in 123456 and serial becomes 7, the result is 5123456007.
        return QStringLiteral("5%1").arg((runMs / 100) % 1000000 * 1000 + (++serial % 1000), 9, 10, QLatin1Char('0'));
    };
    auto uniqueMark = [&](const char *prefix) {
        // The run's time part is multiplied by 1000 and the serial modulo 1000 is added. The sum
        // is written in base 36 in upper case after the prefix, so marks stay distinct within 1000
        // saves of one run.
        return QLatin1String(prefix) + QString::number((runMs % 100000000000LL) * 1000 + (++serial % 1000), 36).toUpper();
    };
    // Hosts the customer screen only when it is not already open, so later setups reuse it.
    auto openCustomers = [&] {
        if (!FrmMusteri)
            w->ShowChildScreen(QStringLiteral("FrmMusteri"));
    };
    auto pickCustomer = [&] {
        openCustomers();
        // The list is reloaded when a search text would filter it or when it is empty, so the
        // random row is drawn from the full customer list.
        if (!FrmMusteri->E_MusteriAra->text().isEmpty() || FrmData->UniMusteri->RecordCount() == 0) {
            FrmMusteri->E_MusteriAra->clear();
            FrmMusteri->BtnMusteriGetirClick();
        }
        const int rows = FrmData->UniMusteri->RecordCount();
        FrmMusteri->GridMusterilerCellClick(std::uniform_int_distribution<int>(0, rows - 1)(rnd));
    };

    // One benchmark action. run performs one repetition and records it only when its second
    // argument is true.
    struct Action {
        const char *name;
        std::function<void(Result &, bool)> run;
    };
    const std::vector<Action> actions{
        {"search_plate", [&](Result &r, bool keep) {
             // Taken by reference into the sample vector, which outlives the repetition.
             const auto &v = pick(s.activeVehicles);
             QString plate = v.plate;
             // Half the draws remove the blanks from the plate, so both forms of input are timed.
             if (rnd() % 2)
                 plate.remove(QLatin1Char(' '));   // typed without blanks
             measure(r, keep, [] {}, "search_plate", [&] { search(plate); });
             if (!FrmAra)
                 fail(QStringLiteral("plate %1 found nothing").arg(plate));
         }},
        {"search_name", [&](Result &r, bool keep) {
             const QString part = pick(s.nameParts);
             measure(r, keep, [] {}, "search_name", [&] { search(part); });
         }},
        {"search_phone", [&](Result &r, bool keep) {
             const QString digits = pick(s.phoneDigits);
             measure(r, keep, [] {}, "search_phone", [&] { search(digits); });
             if (!FrmAra)
                 fail(QStringLiteral("phone digits %1 found nothing").arg(digits));
         }},
        {"open_card", [&](Result &r, bool keep) {
             int row = 0;
             measure(r, keep,
                     [&] {
                         search(pick(s.nameParts));
                         const int rows = FrmData->UniAra->RecordCount();
                         if (rows < 2)
                             fail(QStringLiteral("a name search listed %1 rows").arg(rows));
                         // Any row of the result list, drawn after the search. Only the click that
                         // opens the card is timed.
                         row = std::uniform_int_distribution<int>(0, rows - 1)(rnd);
                     },
                     "open_card", [&] { w->GridAraSonucCellClick(row, 1); });
             if (!FrmAra)
                 fail(QStringLiteral("no card opened"));
         }},
        {"select_vehicle", [&](Result &r, bool keep) {
             int row = 0;
             measure(r, keep,
                     [&] {
                         openCard(pick(twoVehicles));
                         // Row 1 is clicked when the current vehicle is on row 0, and row 0
                         // otherwise, so the click always changes the selected vehicle.
                         const int cur = FrmData->UniArac->RecNo();
                         row = cur == 0 ? 1 : 0;
                     },
                     "select_vehicle", [&] { FrmAra->GridAraclarimCellClick(row, 1); });
         }},
        {"account_statement", [&](Result &r, bool keep) {
             measure(r, keep,
                     [&] {
                         openCard(pick(s.activeVehicles));
                         // Shows the account panel untimed; only the statement button is timed.
                         FrmAra->BtnHesapGosterClick();
                     },
                     "account_statement", [&] { FrmAra->BtnHesapHareketleriClick(); });
         }},
        {"save_visit", [&](Result &r, bool keep) {
             measure(r, keep,
                     [&] {
                         openCard(pick(s.activeVehicles));
                         FrmAra->BtnBakimYeniClick();
                         // A mileage between 100000 and 199999. The last-mileage field is cleared
                         // so the new value is not compared with an earlier entry.
                         FrmAra->E_B_Km->setText(QString::number(100000 + rnd() % 100000));
                         FrmAra->E_B_SonKm->clear();
                         FrmAra->E_B_Kisi->setText(QStringLiteral("Ölçüm"));
                     },
                     "save_visit", [&] { FrmAra->BtnBakimKaydetClick(); });
             expectWarning("save_visit", QStringLiteral("Tarihli Bakım Kaydedildi."));
         }},
        {"save_payment", [&](Result &r, bool keep) {
             measure(r, keep,
                     [&] {
                         openCard(pick(s.activeVehicles));
                         FrmAra->BtnHesapGosterClick();
                         FrmAra->BtnHesapHareketleriClick();
                         // Written with a decimal comma, as the program's money fields expect.
                         FrmAra->O_OdenenTutar->setText(QStringLiteral("150,00"));
                         FrmAra->O_OdemeAciklama->setText(QStringLiteral("Ölçüm"));
                     },
                     "save_payment", [&] { FrmAra->BtnOdemeKaydetClick(); });
             expectWarning("save_payment", QStringLiteral("Ödeme Kaydedildi."));
         }},
        {"catalogue_list", [&](Result &r, bool keep) {
             measure(r, keep,
                     [&] {
                         if (!FrmIslemTanit)
                             w->ShowChildScreen(QStringLiteral("FrmIslemTanit"));
                     },
                     "catalogue_list", [&] { FrmIslemTanit->BtnIslemGetirClick(); });
             // Run after the timing, so the check does not count toward the catalogue action's
             // numbers.
             if (FrmData->UniMusteri->RecordCount() == 0)
                 fail(QStringLiteral("the catalogue is empty"));
         }},
        {"add_line", [&](Result &r, bool keep) {
             int row = 0;
             measureInWindow(r, keep,
                             [&] {
                                 openEditableVisit(false);
                                 // A row from 0 to 39. It is clamped inside the window once the
                                 // list's length is known.
                                 row = int(rnd() % 40);
                             },
                             "add_line", [&](TFrmYapilanIslemler *win) {
                                 // Keeps the row within the window's operation list, so a list
                                 // shorter than 40 rows still gets a valid click.
                                 row = std::min(row, FrmData->UniBos->RecordCount() - 1);
                                 win->GridIslemCellClick(row, 1);
                                 // A line priced at 0,00 is given an amount before it is added.
                                 if (win->E_Tutar->text() == QLatin1String("0,00"))
                                     win->E_Tutar->setText(QStringLiteral("125,50"));
                                 win->E_Aciklama->setText(QStringLiteral("Ölçüm"));
                                 win->BtnEkleClick();
                                 if (!win->LblUyariIslemler->text().endsWith(QStringLiteral(" Kaydedildi.")))
                                     fail(QStringLiteral("add_line did not succeed: %1").arg(win->LblUyariIslemler->text()));
                             });
         }},
        {"edit_line", [&](Result &r, bool keep) {
             measureInWindow(r, keep, [&] { openEditableVisit(true); },
                             "edit_line", [&](TFrmYapilanIslemler *win) {
                                 TUniQuery *lines = FrmData->UniBos2;
                                 // Picks any line of the visit, which openEditableVisit(true)
                                 // guarantees to exist, before the edit button loads it.
                                 lines->SetRecNo(int(rnd() % unsigned(lines->RecordCount())));
                                 win->P_DuzeltClick();
                                 win->E_Miktar->setValue(1 + int(rnd() % 5));
                                 win->E_Aciklama->setText(QStringLiteral("Düzeltme"));
                                 win->BtnEkleClick();
                                 if (!win->LblUyariIslemler->text().endsWith(QStringLiteral(" Güncellendi.")))
                                     fail(QStringLiteral("edit_line did not succeed: %1").arg(win->LblUyariIslemler->text()));
                             });
         }},
        {"customer_list", [&](Result &r, bool keep) {
             // The search box is cleared untimed, so the timed load lists every customer. The
             // check after it then requires at least 100 rows.
             measure(r, keep, [&] { openCustomers(); FrmMusteri->E_MusteriAra->clear(); },
                     "customer_list", [&] { FrmMusteri->BtnMusteriGetirClick(); });
             if (FrmData->UniMusteri->RecordCount() < 100)
                 fail(QStringLiteral("the customer list holds %1 rows").arg(FrmData->UniMusteri->RecordCount()));
         }},
        {"customer_search", [&](Result &r, bool keep) {
             measure(r, keep, [&] { openCustomers(); FrmMusteri->E_MusteriAra->setText(pick(s.nameParts)); },
                     "customer_search", [&] { FrmMusteri->BtnMusteriAraClick(); });
         }},
        {"save_customer", [&](Result &r, bool keep) {
             measure(r, keep,
                     [&] {
                         openCustomers();
                         FrmMusteri->BtnMusteriYeniClick();
                         FrmMusteri->E_MusteriAdi->setText(QStringLiteral("Ölçüm Müşteri"));
                         // A phone number unique to this run, because customers saved by earlier
                         // runs stay in the database.
                         FrmMusteri->E_MusteriTel->setText(uniquePhone());
                     },
                     "save_customer", [&] { FrmMusteri->BtnMusteriKaydetClick(); });
             expectWarning("save_customer", QStringLiteral(" Kaydedildi."));
         }},
        {"save_vehicle", [&](Result &r, bool keep) {
             measure(r, keep,
                     [&] {
                         pickCustomer();
                         // Plate and chassis number are unique to this run, because vehicles saved
                         // by earlier runs stay in the database.
                         FrmMusteri->E_AracPlaka->setText(uniqueMark("Z"));
                         FrmMusteri->E_AracYil->setText(QStringLiteral("2020"));
                         FrmMusteri->ComboAracMarka->setEditText(QStringLiteral("Fiat"));
                         FrmMusteri->E_AracSaseNo->setText(uniqueMark("ZB"));
                     },
                     "save_vehicle", [&] { FrmMusteri->BtnAracKaydetClick(); });
             expectWarning("save_vehicle", QStringLiteral(" Plakalı Araç Kaydedildi."));
         }},
        {"transfer", [&](Result &r, bool keep) {
             // Created in the setup and deleted right after the timing, so each repetition uses a
             // new window.
             TFrmAracDevir *d = nullptr;
             measure(r, keep,
                     [&] {
                         // A vehicle of its own with a chassis number, then the
                         // window as the menu entry fills it (without its modal loop).
                         pickCustomer();
                         FrmMusteri->E_AracPlaka->setText(uniqueMark("T"));
                         FrmMusteri->E_AracYil->setText(QStringLiteral("2018"));
                         FrmMusteri->E_AracSaseNo->setText(uniqueMark("ZT"));
                         FrmMusteri->BtnAracKaydetClick();
                         // Row 0 of the customer's vehicle query supplies the vehicle handed to
                         // the transfer window.
                         TUniQuery *a = FrmData->UniArac;
                         a->SetRecNo(0);
                         TFrmAracDevir::Source src;
                         src.musteriId = FrmMusteri->E_MusteriID->text().toInt();
                         src.musteriAdi = FrmMusteri->LblMusteriAdi->text();
                         src.aracId = a->FieldByName(QStringLiteral("T_ARACID")).AsString();
                         src.plaka = a->FieldByName(QStringLiteral("T_PLAKA")).AsString();
                         src.yil = a->FieldByName(QStringLiteral("T_YIL")).AsString();
                         src.saseNo = a->FieldByName(QStringLiteral("T_SASENO")).AsString();
                         d = new TFrmAracDevir(FrmMusteri);
                         d->ReceiveVehicle(src);
                         d->show();
                     },
                     "transfer", [&] { d->BtnAracDevirETClick(); });
             // Deleted explicitly, even though FrmMusteri is its parent, so the windows do not
             // pile up over the repetitions.
             delete d;
             expectWarning("transfer", QStringLiteral("Araç Devir İşlemi Başarılı..."));
         }},
        {"announcements", [&](Result &r, bool keep) {
             // The hosted screen is closed untimed, so each timed run builds the announcements
             // screen again.
             measure(r, keep, [&] { w->CloseChildScreen(); },
                     "announcements", [&] { w->ShowChildScreen(QStringLiteral("FrmDuyuru")); });
             if (!FrmDuyuru || FrmData->UniDuyuru->RecordCount() == 0)
                 fail(QStringLiteral("the workshop has no announcements: generate the data first (bench/generate.sh)"));
         }},
        {"mark_read", [&](Result &r, bool keep) {
             int row = -1;
             measure(r, keep,
                     [&] {
                         if (!FrmDuyuru)
                             w->ShowChildScreen(QStringLiteral("FrmDuyuru"));
                         // An unread announcement drawn at random.
                         std::vector<int> unread;
                         // Unread rows are found by index after the screen has loaded its list.
                         TUniQuery *q = FrmData->UniDuyuru;
                         for (int i = 0; i < q->RecordCount(); ++i)
                             if (q->FieldAt(i, QStringLiteral("OKUDUMU")).AsInteger() == 0)
                                 unread.push_back(i);
                         // Each kept or warm-up run marks one announcement as read. A workshop
                         // with too few unread ones therefore runs out part-way through.
                         if (unread.empty())
                             fail(QStringLiteral("workshop %1 has read every announcement: use another --workshop or "
                                                 "generate the data again (--replace)").arg(KULLANICIBILGI.FIRMAID));
                         row = pick(unread);
                     },
                     "mark_read", [&] { FrmDuyuru->GridDuyuruCellClick(row, 2); });
             // The same row must now show OKUDUMU 1, which confirms the click marked it read.
             if (FrmData->UniDuyuru->FieldAt(row, QStringLiteral("OKUDUMU")).AsInteger() != 1)
                 fail(QStringLiteral("mark_read did not mark the announcement read"));
         }},
        {"due_list", [&](Result &r, bool keep) {
             measure(r, keep,
                     [&] {
                         if (!FrmBakimHatirlatma)
                             w->ShowChildScreen(QStringLiteral("FrmBakimHatirlatma"));
                     },
                     "due_list", [&] { FrmBakimHatirlatma->BtnListeleClick(); });
             if (FrmBakimHatirlatma->rows().isEmpty())
                 fail(QStringLiteral("the due list is empty: generate the data first (bench/generate.sh)"));
         }},
        // Last, so that the card openings above have added to the history it
        // reads, as a day's work does.
        {"recent_list", [&](Result &r, bool keep) {
             // Timed with no setup, because it reads the history that the earlier card openings
             // left behind.
             measure(r, keep, [] {}, "recent_list", [&] { w->BtnSonBakilanAracClick(); });
             if (FrmData->UniAra->RecordCount() == 0)
                 fail(QStringLiteral("the recent list is empty"));
         }},
    };

    // At least 5 warm-up runs, or a tenth of --repeat when that is larger. The default 200 gives
    // 20 warm-up runs, 220 in all.
    const int warmup = std::max(5, opt.repeat / 10);
    std::fprintf(stderr, "workshop %d, %d repetitions per action after %d warm-up runs\n",
                 opt.workshop, opt.repeat, warmup);
    for (const Action &a : actions) {
        // With --only, actions not named there are skipped; the others keep their order in the
        // list.
        if (!opt.only.isEmpty() && !opt.only.contains(QLatin1String(a.name)))
            continue;
        Result r;
        // Only runs from index warmup onward are kept, so each vector ends with exactly opt.repeat
        // entries.
        for (int i = 0; i < warmup + opt.repeat; ++i)
            a.run(r, i >= warmup);
        // The largest statement count over the kept runs is reported, not a median.
        const qint64 statements = *std::max_element(r.statements.begin(), r.statements.end());
        std::string trips;
        if (!r.roundTrips.empty()) {
            double sum = 0;
            for (qint64 n : r.roundTrips)
                sum += double(n);
            char buf[64];
            // The mean round trips per kept run, printed with one decimal.
            std::snprintf(buf, sizeof buf, " round_trips=%.1f", sum / double(r.roundTrips.size()));
            trips = buf;
        }
        // Flushed after each line, so results appear while later actions are still running.
        std::printf("%s statements=%lld%s median_ms=%.2f p95_ms=%.2f\n", a.name, static_cast<long long>(statements),
                    trips.c_str(), percentile(r.ms, 0.5), percentile(r.ms, 0.95));
        std::fflush(stdout);
    }

    // Closes the hosted screen before the main window is closed and deleted.
    w->CloseChildScreen();
    w->close();   // the sign-out record, as when the program closes
    delete w;
    return 0;
}
