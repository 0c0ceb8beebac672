/*
 * The maintenance reminder screen. It lists the workshop's vehicles whose service is due and texts
 * their customers. BtnListeleClick fills m_rows from ReportsStatements::dueList, and showRow draws
 * one m_rows entry into GridBakim, so every change goes to m_rows first and is then redrawn
 * through showRow or setStatus. BtnSmsGonderClick groups the chosen rows by customer. It posts one
 * message per group through postWithoutFreezing and writes one SMS_LOG row per vehicle. While a
 * send runs, m_sending blocks re-entry, the grid's double-click and closing, because the local
 * event loop keeps delivering user input.
 */
#include "reports/UBakimHatirlatma.h"

#include "data/Config.h"
#include "data/Gerekli.h"
#include "data/Ids.h"
#include "data/Query.h"
#include "data/UData.h"
#include "net/Net.h"
#include "reports/ReportsStatements.h"
#include "ui/Dialogs.h"
#include "ui/Frame.h"
#include "ui/PanelBaslik.h"
#include "ui/PhoneEdit.h"
#include "ui/Widgets.h"

#include <QEventLoop>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>

// Set by the constructor. The destructor clears it only while it still points at that instance.
TFrmBakimHatirlatma *FrmBakimHatirlatma = nullptr;

using Ui::named;
using Ui::tahoma;

namespace {

// Day and month have leading zeros. This is the form used in the grid and for the {TARIH}
// placeholder.
QString dateText(const QDate &d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

// 123456 as "123.456".
QString kmText(qint64 km)
{
    QString digits = QString::number(km);
    // Dots go in from the right, so the indexes still to come stay valid. For 1234567 the first
    // pass gives "1234.567" and the second gives "1.234.567". For "123" the loop starts at 0 and
    // does not run.
    for (int i = int(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char('.'));
    return digits;
}

// A phone that holds a whole number (ten digits at least), not the blank mask.
bool hasPhone(const QString &phone)
{
    // Only digits count, so spaces, brackets and mask characters don't matter. "(555) 123 45 67"
    // has ten digits and passes, while a mask with three digits typed does not.
    int digits = 0;
    for (const QChar c : phone)
        if (c.isDigit())
            ++digits;
    return digits >= 10;
}

// The outcome of one message on its way to the gateway.
struct SendResult {
    QString reply;
    // An empty error only means the request came back. The reply can still be a refusal, which the
    // caller checks.
    QString error;   // empty when the gateway answered
};

// Posts one request on a worker thread and waits for it in a local event
// loop, so the window keeps painting and the progress display's button
// stays usable while the gateway answers.
SendResult postWithoutFreezing(const QString &url, const QString &request, const Net::Timeouts &timeouts)
{
    // The lambda writes into result by reference. This holds because the function does not return
    // until the thread has finished and been joined.
    SendResult result;
    QThread *worker = QThread::create([&result, url, request, timeouts] {
        // The exception is caught inside the thread and carried back as text in result.error.
        try {
            result.reply = Net::postForm(url, {request}, timeouts);
        } catch (const std::exception &e) {
            result.error = QString::fromUtf8(e.what());
        }
    });
    QEventLoop loop;
    // The connection is made before start, so a request that finishes at once cannot emit finished
    // before anyone listens.
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    // This loop keeps handling events, so a click on Durdur sets m_stop here. The request already
    // on its way still runs to its end.
    loop.exec();
    // The thread is joined before delete, so the QThread is never destroyed while its run is still
    // unwinding.
    worker->wait();
    delete worker;
    return result;
}

} // namespace

// The {PLAKA}, {TARIH} and {FIRMA} placeholders are replaced in messageFor.
QString TFrmBakimHatirlatma::defaultTemplate()
{
    return QStringLiteral("Sayın müşterimiz, {PLAKA} plakalı aracınızın bakım zamanı: {TARIH}. "
                          "Randevu için bizi arayabilirsiniz. {FIRMA}");
}

TFrmBakimHatirlatma::TFrmBakimHatirlatma(QWidget *owner) : THostedScreen(owner)
{
    setObjectName(QStringLiteral("FrmBakimHatirlatma"));
    setWindowTitle(QStringLiteral("Bakım Hatırlatma"));
    FrmBakimHatirlatma = this;
    setFont(tahoma(14));
    resize(1050, 560);
    // The query is parented to the screen, so it is freed with the screen.
    m_query = new TUniQuery(QStringLiteral("UniBakimHatirlatma"), QString::fromLatin1(TFrmData::ConnectionName), this);

    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 2, 4, 4);
    outer->setSpacing(4);

    // Room for the collapsed help panel, which lies over it.
    Panel = named(new QFrame(this), "Panel");
    // The width matches the collapsed help panel, so the grid starts to the right of the panel.
    Panel->setFixedWidth(TPanelBaslik::CollapsedWidth);
    outer->addWidget(Panel);

    auto *main = new QVBoxLayout;
    outer->addLayout(main, 1);

    auto *top = new QHBoxLayout;
    auto *l1 = new QLabel(QStringLiteral("Bakım tarihi geçmiş, kilometresi dolmuş veya önümüzdeki"), this);
    E_Gun = named(new QSpinBox(this), "E_Gun");
    // The value goes to dueList as the number of days ahead. With 30, visits dated up to today
    // plus 30 are listed, past dates included.
    E_Gun->setRange(0, 365);
    E_Gun->setValue(30);
    E_Gun->setFixedWidth(70);
    auto *l2 = new QLabel(QStringLiteral("gün içinde bakımı gelen araçlar"), this);
    BtnListele = named(new QPushButton(QStringLiteral("Listele"), this), "BtnListele");
    LblAdet = named(new QLabel(this), "LblAdet");
    LblAdet->setTextFormat(Qt::PlainText);
    top->addWidget(l1);
    top->addWidget(E_Gun);
    top->addWidget(l2);
    top->addWidget(BtnListele);
    top->addStretch(1);
    top->addWidget(LblAdet);
    main->addLayout(top);

    GridBakim = named(new QTableWidget(0, ColumnCount, this), "GridBakim");
    GridBakim->setHorizontalHeaderLabels({QStringLiteral("Plaka"), QStringLiteral("Müşteri"), QStringLiteral("Telefon"),
                                          QStringLiteral("Son Bakım"), QStringLiteral("Bakım Tarihi / Km"),
                                          QStringLiteral("Neden"), QStringLiteral("Durum")});
    GridBakim->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows can be chosen at once, and rows of the same customer go out in one message.
    GridBakim->setSelectionMode(QAbstractItemView::ExtendedSelection);
    GridBakim->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridBakim->verticalHeader()->setVisible(false);
    GridBakim->verticalHeader()->setDefaultSectionSize(23);
    GridBakim->setFont(tahoma(14));
    GridBakim->horizontalHeader()->setFont(tahoma(14, true));
    GridBakim->horizontalHeader()->setStretchLastSection(true);
    // Widths are set for the columns before ColDurum. The last section stretches to fill the rest
    // of the width.
    const int widths[] = {90, 175, 115, 85, 190, 200};
    for (int c = 0; c < ColDurum; ++c)
        GridBakim->setColumnWidth(c, widths[c]);
    main->addWidget(GridBakim, 1);

    auto *bottom = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    auto *titleRow = new QHBoxLayout;
    auto *lt = new QLabel(QStringLiteral("SMS Metni"), this);
    lt->setFont(tahoma(14, true));
    titleRow->addWidget(lt);
    titleRow->addStretch(1);
    LblSmsUzunluk = named(new QLabel(this), "LblSmsUzunluk");
    LblSmsUzunluk->setTextFormat(Qt::PlainText);
    titleRow->addWidget(LblSmsUzunluk);
    left->addLayout(titleRow);
    MemoSablon = named(new QPlainTextEdit(this), "MemoSablon");
    MemoSablon->setPlainText(defaultTemplate());
    MemoSablon->setFixedHeight(70);
    left->addWidget(MemoSablon);
    LblSablonBilgi = Ui::plainLabel(this, "LblSablonBilgi",
                                    QStringLiteral("{PLAKA} plaka, {TARIH} bakım tarihi, {FIRMA} firma adı ile "
                                                   "değiştirilir. Müşteri başına bir SMS gönderilir."));
    left->addWidget(LblSablonBilgi);
    bottom->addLayout(left, 1);
    auto *right = new QVBoxLayout;
    right->addStretch(1);
    BtnSmsGonder = named(new QPushButton(QStringLiteral("SMS Gönder"), this), "BtnSmsGonder");
    BtnSmsGonder->setMinimumHeight(36);
    BtnSmsGonder->setMinimumWidth(110);
    right->addWidget(BtnSmsGonder);
    bottom->addLayout(right);
    main->addLayout(bottom);

    auto *side = new QVBoxLayout;
    BtnKapat = Ui::speedButton(this, "BtnKapat", QStringLiteral("✕"), QStringLiteral("Kapat"));
    side->addWidget(BtnKapat);
    side->addStretch(1);
    outer->addLayout(side);

    PanelBaslik = new TPanelBaslik(this, QStringLiteral("Bakım Hatırlatma"), 300);

    connect(BtnKapat, &QToolButton::clicked, this, &TFrmBakimHatirlatma::BtnKapatClick);
    connect(BtnListele, &QPushButton::clicked, this, &TFrmBakimHatirlatma::BtnListeleClick);
    connect(BtnSmsGonder, &QPushButton::clicked, this, &TFrmBakimHatirlatma::BtnSmsGonderClick);
    connect(GridBakim, &QTableWidget::cellDoubleClicked, this, &TFrmBakimHatirlatma::GridBakimDblClick);
    // The length label follows both the selection and the template, because the previewed message
    // depends on both.
    connect(GridBakim, &QTableWidget::itemSelectionChanged, this, &TFrmBakimHatirlatma::updateLength);
    connect(MemoSablon, &QPlainTextEdit::textChanged, this, &TFrmBakimHatirlatma::updateLength);
    // This is called last, so every widget and connection exists before the first listing.
    FormCreate();
}

TFrmBakimHatirlatma::~TFrmBakimHatirlatma()
{
    // A newer instance that has already taken the global is not unset.
    if (FrmBakimHatirlatma == this)
        FrmBakimHatirlatma = nullptr;
}

void TFrmBakimHatirlatma::FormCreate()
{
    createTitle(PanelBaslik, BtnKapat);
    BtnListeleClick();
}

void TFrmBakimHatirlatma::BtnListeleClick()
{
    // Today comes from Clock, and the same Clock supplies the overdue test in showRow.
    const QDate today = Clock::now().date();
    ReportsStatements::dueList(m_query, KULLANICIBILGI.FIRMAID, today, E_Gun->value());
    m_query->Open();

    // m_rows is rebuilt from scratch. Statuses from earlier sends are lost, except "Hatırlatıldı",
    // which comes back from HATIRLATILDI.
    m_rows.clear();
    for (int i = 0; i < m_query->RecordCount(); ++i) {
        auto f = [&](const char *name) { return m_query->FieldAt(i, QString::fromLatin1(name)); };
        Row r;
        r.musteriId = f("T_MUSTERIID").AsInteger();
        r.aracId = f("T_ARACID").AsInteger();
        r.bakimId = f("T_BAKIMID").AsInteger();
        r.plate = f("T_PLAKA").AsString();
        r.name = f("T_ADI").AsString();
        r.phone = f("T_TEL").AsString();
        r.lastVisit = f("T_TARIH").Value().toDate();
        r.nextDate = f("T_SONRAKIBAKIMTAR").Value().toDate();
        r.due = f("VADE").Value().toDate();
        r.kmSon = f("T_KMSON").AsInteger();
        // A NULL estimate leaves r.estimate at the Row's default.
        if (!f("TAHMINIKM").IsNull())
            r.estimate = qint64(f("TAHMINIKM").AsFloat());
        r.byDate = f("TARIHLI").AsInteger() == 1;
        r.byKm = f("KMLI").AsInteger() == 1;
        r.reminded = f("HATIRLATILDI").AsInteger() == 1;
        // Rows without an earlier reminder start with an empty status.
        if (r.reminded)
            r.status = QStringLiteral("Hatırlatıldı");
        m_rows << r;
    }

    // The selection is cleared before the row count changes, so selectedRows never hands back an
    // index from the old list that m_rows no longer has.
    GridBakim->clearSelection();
    // Existing items are kept, and showRow reuses them.
    GridBakim->setRowCount(int(m_rows.size()));
    for (int r = 0; r < m_rows.size(); ++r)
        showRow(r);
    LblAdet->setText(QString::number(m_rows.size()) + QStringLiteral(" araç"));
    updateLength();
}

void TFrmBakimHatirlatma::showRow(int r)
{
    const Row &row = m_rows.at(r);
    const QDate today = Clock::now().date();
    QString due;
    // A date-due row shows its date, even when its km is also due. A row due only by km shows the
    // estimate against the target, for example "≈ 10.250 km (bakım 10.000 km)".
    if (row.byDate)
        due = dateText(row.nextDate);
    else
        due = QStringLiteral("≈ ") + kmText(row.estimate) + QStringLiteral(" km (bakım ") + kmText(row.kmSon)
            + QStringLiteral(" km)");
    QStringList why;
    // With today 10.05, a next date of 08.05 gives "Tarihi geçti" and 12.05 gives "Tarihi
    // yaklaşıyor". When km is also due, the result is "Tarihi geçti, kilometresi doldu" in lower
    // case after the comma.
    if (row.byDate)
        why << (row.nextDate < today ? QStringLiteral("Tarihi geçti") : QStringLiteral("Tarihi yaklaşıyor"));
    if (row.byKm)
        why << (why.isEmpty() ? QStringLiteral("Kilometresi doldu") : QStringLiteral("kilometresi doldu"));
    const QStringList cells = {row.plate, row.name, row.phone, dateText(row.lastVisit), due,
                               why.join(QStringLiteral(", ")), row.status};
    for (int c = 0; c < ColumnCount; ++c) {
        auto *item = GridBakim->item(r, c);
        // Items are created only for rows that setRowCount has just added.
        if (!item) {
            item = new QTableWidgetItem;
            GridBakim->setItem(r, c, item);
        }
        item->setText(cells.at(c));
        item->setToolTip(cells.at(c));
        // Reminded rows in grey; a row whose send failed on a light red.
        item->setForeground(row.reminded ? QColor(0x60, 0x60, 0x60) : QColor(Qt::black));
        // Other rows are reset to the default brush, so a reused item loses an earlier red
        // background.
        if (row.status.startsWith(QStringLiteral("Gönderilemedi")))
            item->setBackground(QColor(0xff, 0xde, 0xde));
        else
            item->setBackground(QBrush());
    }
}

void TFrmBakimHatirlatma::setStatus(int r, const QString &status)
{
    m_rows[r].status = status;
    showRow(r);
}

QVector<int> TFrmBakimHatirlatma::selectedRows() const
{
    QVector<int> out;
    // Rows are reported whole because selection is by row. They are sorted, so batches follow the
    // list order even when the user picked rows out of order.
    const auto sel = GridBakim->selectionModel()->selectedRows();
    for (const QModelIndex &i : sel)
        out << i.row();
    std::sort(out.begin(), out.end());
    return out;
}

QString TFrmBakimHatirlatma::messageFor(const QVector<int> &rowIndexes) const
{
    QStringList plates;
    QDate due;
    for (int r : rowIndexes) {
        plates << m_rows.at(r).plate;
        // The earliest due date of the group fills {TARIH}. For rows due 15.06 and 01.06 it
        // becomes 01.06, and the plates are joined with ", ".
        if (!due.isValid() || m_rows.at(r).due < due)
            due = m_rows.at(r).due;
    }
    QString text = MemoSablon->toPlainText();
    text.replace(QStringLiteral("{PLAKA}"), plates.join(QStringLiteral(", ")));
    text.replace(QStringLiteral("{TARIH}"), dateText(due));
    text.replace(QStringLiteral("{FIRMA}"), KULLANICIBILGI.FIRMAADI);
    return text;
}

void TFrmBakimHatirlatma::updateLength()
{
    // The message of the first chosen row (else of the first row) as it
    // would go out.
    QString text = MemoSablon->toPlainText();
    const QVector<int> sel = selectedRows();
    // With nothing chosen, the first row stands in. With an empty list, the raw template is
    // measured.
    if (!sel.isEmpty())
        text = messageFor({sel.first()});
    else if (!m_rows.isEmpty())
        text = messageFor({0});
    const Net::SmsLength n = Net::smsLength(text);
    LblSmsUzunluk->setText(QStringLiteral("Uzunluk: %1 / %2 karakter, %3 SMS").arg(n.used).arg(n.limit).arg(n.parts));
    // The label turns red as soon as the message needs more than one SMS part.
    LblSmsUzunluk->setStyleSheet(n.parts > 1 ? QStringLiteral("color: #c62828;") : QString());
}

void TFrmBakimHatirlatma::GridBakimDblClick(int row, int)
{
    // This is ignored during a send, because closing would free the screen while the send loop
    // still uses it.
    if (m_sending || row < 0 || row >= m_rows.size())
        return;
    const Row r = m_rows.at(row);
    // The card takes this screen's place: this screen goes first (it is
    // freed once this handler has returned), then the card opens.
    closeScreen();
    Frame::openCustomerCard(r.name, r.musteriId, r.plate);
}

void TFrmBakimHatirlatma::BtnSmsGonderClick()
{
    // This guards against re-entry from the local event loop that runs during each post.
    if (m_sending)
        return;
    QVector<int> chosen = selectedRows();
    if (chosen.isEmpty()) {
        Dialogs::Information(QStringLiteral("Bakım Hatırlatma"),
                             QStringLiteral("Hatırlatma gönderilecek araçları listeden seçiniz."));
        return;
    }
    // missingSmsSetting gives the name of a missing setting, or empty when none is missing.
    const QString missing = missingSmsSetting();
    if (!missing.isEmpty()) {
        Dialogs::Error(QStringLiteral("SMS gönderilemiyor: ayar dosyasında ") + missing + QStringLiteral(" değeri yok."));
        return;
    }

    // A vehicle reminded for the same visit goes again only when the user says so.
    int reminded = 0;
    for (int r : chosen)
        if (m_rows.at(r).reminded)
            ++reminded;
    if (reminded > 0) {
        const bool again =
            Dialogs::Question(QStringLiteral("Daha Önce Hatırlatıldı"),
                              QString::number(reminded)
                                  + QStringLiteral(" araç için bu bakımın hatırlatması daha önce gönderildi. "
                                                   "Bu araçlara tekrar gönderilsin mi?"))
            == Dialogs::Answer::Yes;
        // When the user declines, the already reminded rows are dropped. If every chosen row was
        // reminded, batches ends up empty and the return below ends the click silently.
        if (!again) {
            QVector<int> rest;
            for (int r : chosen)
                if (!m_rows.at(r).reminded)
                    rest << r;
            chosen = rest;
        }
    }

    // One message per customer, for all of that customer's chosen vehicles,
    // in the order of the list.
    QVector<QVector<int>> batches;
    QVector<int> customers;
    // customers and batches grow together, so index c names the same customer in both. For rows 0
    // (customer 7), 1 (customer 9) and 2 (customer 7) the batches are [[0,2],[1]].
    for (int r : chosen) {
        const int c = int(customers.indexOf(m_rows.at(r).musteriId));
        if (c >= 0) {
            batches[c] << r;
        } else {
            customers << m_rows.at(r).musteriId;
            batches << QVector<int>{r};
        }
    }
    if (batches.isEmpty())
        return;
    if (Dialogs::Question(QStringLiteral("SMS Gönder"),
                          QString::number(batches.size())
                              + QStringLiteral(" müşteriye bakım hatırlatma SMS'i gönderilecektir. Devam etmek istiyor musunuz?"))
        != Dialogs::Answer::Yes)
        return;

    m_sending = true;
    m_stop = false;
    BtnSmsGonder->setEnabled(false);
    // The destructor runs on every exit from here on, an exception included. It frees the flag,
    // re-enables the button and schedules the dialog for deletion.
    struct Done {
        TFrmBakimHatirlatma *s;
        ~Done()
        {
            s->m_sending = false;
            s->BtnSmsGonder->setEnabled(true);
            if (s->FrmSmsGonderim) {
                s->FrmSmsGonderim->deleteLater();
                s->FrmSmsGonderim = nullptr;
            }
        }
    } done{this};

    FrmSmsGonderim = named(new QProgressDialog(this), "FrmSmsGonderim");
    FrmSmsGonderim->setWindowTitle(QStringLiteral("SMS Gönderiliyor"));
    FrmSmsGonderim->setCancelButton(named(new QPushButton(QStringLiteral("Durdur")), "BtnDurdur"));
    FrmSmsGonderim->setRange(0, int(batches.size()));
    // With auto close and auto reset off, reaching the maximum neither hides nor resets the
    // dialog. It stays until Done removes it.
    FrmSmsGonderim->setAutoClose(false);
    FrmSmsGonderim->setAutoReset(false);
    FrmSmsGonderim->setMinimumDuration(0);
    // Window-modal, so while the local event loop runs only the dialog takes input in this window.
    FrmSmsGonderim->setWindowModality(Qt::WindowModal);
    FrmSmsGonderim->setMinimumWidth(360);
    connect(FrmSmsGonderim, &QProgressDialog::canceled, this, [this] { m_stop = true; });
    FrmSmsGonderim->setValue(0);
    FrmSmsGonderim->show();

    const AppConfig &c = config();
    const QString url = c.smsUrl;
    const Net::Timeouts timeouts{c.smsConnectTimeout, c.smsTimeout};
    int sent = 0, failed = 0, stopped = 0;
    for (int b = 0; b < batches.size(); ++b) {
        const QVector<int> &rows = batches.at(b);
        // After Durdur, each remaining batch is only marked as stopped and counted. Nothing more
        // is posted.
        if (m_stop) {
            for (int r : rows)
                setStatus(r, QStringLiteral("Durduruldu, gönderilmedi"));
            ++stopped;
            continue;
        }
        FrmSmsGonderim->setLabelText(QStringLiteral("SMS gönderiliyor: %1 / %2").arg(b + 1).arg(batches.size()));
        // The bar shows how many batches are finished, not the one in flight.
        FrmSmsGonderim->setValue(b);

        const Row &first = m_rows.at(rows.first());
        // The batch's first row supplies the phone for the whole customer.
        if (!hasPhone(first.phone)) {
            for (int r : rows)
                setStatus(r, QStringLiteral("Gönderilemedi: telefon numarası yok"));
            ++failed;
            continue;
        }
        const QString text = messageFor(rows);
        const SendResult res =
            postWithoutFreezing(url, Net::smsRequest(c.smsUser, c.smsPassword, c.smsSender, text, first.phone), timeouts);
        QString status;
        if (!res.error.isEmpty()) {
            status = QStringLiteral("Gönderilemedi: ") + res.error;
        } else if (Net::smsReplyDigit(res.reply) != 1) {
            status = QStringLiteral("Gönderilemedi: sağlayıcı kabul etmedi (") + res.reply.left(40).trimmed()
                + QLatin1Char(')');
        }
        if (!status.isEmpty()) {
            for (int r : rows)
                setStatus(r, status);
            ++failed;
            continue;
        }
        // Sent: one log row per vehicle, so each visit counts as reminded.
        for (int r : rows) {
            ReportsStatements::Reminder log;
            log.firmaId = KULLANICIBILGI.FIRMAID;
            log.musteriId = m_rows.at(r).musteriId;
            log.aracId = m_rows.at(r).aracId;
            log.bakimId = m_rows.at(r).bakimId;
            log.screen = screenName();
            log.text = text;
            log.phone = first.phone;
            log.reply = res.reply;
            log.pc = KULLANICIBILGI.PC_NAME;
            log.ip = KULLANICIBILGI.PC_IP;
            TUniQuery *g = FrmData->UniGonder;
            ReportsStatements::logReminder(g, log);
            execSafeToRepeat(g);
            // The row turns grey, and a second send of it in this listing asks first.
            m_rows[r].reminded = true;
            setStatus(r, QStringLiteral("Gönderildi"));
        }
        ++sent;
    }
    // The bar is filled even when the loop ended with stopped or failed batches.
    FrmSmsGonderim->setValue(int(batches.size()));

    QString summary = QString::number(sent) + QStringLiteral(" SMS gönderildi");
    if (failed > 0)
        summary += QStringLiteral(", ") + QString::number(failed) + QStringLiteral(" gönderilemedi");
    if (stopped > 0)
        summary += QStringLiteral(", ") + QString::number(stopped) + QStringLiteral(" durduruldu");
    // The second argument is 1 when anything failed or was stopped, otherwise 0.
    ShowWarning(summary + QLatin1Char('.'), failed > 0 || stopped > 0 ? 1 : 0);
}

void TFrmBakimHatirlatma::BtnKapatClick()
{
    // Closing is refused during a send, because the send loop still uses this screen's rows and
    // widgets.
    if (m_sending)
        return;
    closeScreen();
}
