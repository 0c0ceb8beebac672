// Maintenance visits on the customer card: the visits of the selected vehicle
// (following its chassis number across owners), visit selection, the
// new-visit form with its filling aids and Enter chain, saving and deleting.

#include "card/UAra.h"
#include "data/Ids.h"
#include "data/Batch.h"

#include "data/Gerekli.h"
#include "ui/Frame.h"
#include "card/CardCommon.h"
#include "ui/RowSelection.h"
#include "card/CardStatements.h"
#include "card/CardPrint.h"
#include "ui/DateField.h"
#include "data/UData.h"
#include "ui/DataGrid.h"
#include "ui/FieldRules.h"
#include "ui/MoneyEdit.h"
#include "ui/Skin.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QAction>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <limits>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

using namespace Card;

// ---------------------------------------------------------------- layout

void TFrmAra::buildVehiclePanel()
{
    PanelSeciliArac = named(new QFrame(this), "PanelSeciliArac");
    auto *l = new QVBoxLayout(PanelSeciliArac);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);

    PanelBakımBilgisi = named(new QFrame(PanelSeciliArac), "PanelBakımBilgisi");
    PanelBakımBilgisi->setMinimumHeight(164);
    auto *v = new QVBoxLayout(PanelBakımBilgisi);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    sPanel1 = named(new QFrame(PanelBakımBilgisi), "sPanel1");
    sPanel1->setFixedHeight(30);
    sPanel1->setFrameShape(QFrame::StyledPanel);
    {
        auto *h = new QHBoxLayout(sPanel1);
        h->setContentsMargins(4, 0, 2, 0);
        LblAracVarModel = named(new QLabel(QStringLiteral("Bakım Bilgileri"), sPanel1), "LblAracVarModel");
        LblAracVarModel->setFont(tahoma(16, true));
        BtnBakimYeni = speedButton(sPanel1, "BtnBakimYeni", QStringLiteral("+"), QStringLiteral("Yeni Bakım Ekle"));
        BtnBakimKaydet = speedButton(sPanel1, "BtnBakimKaydet", QStringLiteral("✔"), QStringLiteral("Seçili Bakımı Düzenle"));
        BtnBakimKaydet->setVisible(false);
        BtnBakımGetir = hiddenButton(sPanel1, "BtnBakımGetir");
        E_SeciliMusteriID = hiddenEdit(sPanel1, "E_SeciliMusteriID");
        E_SeciliAracIDBakim = hiddenEdit(sPanel1, "E_SeciliAracIDBakim");
        E_BakimID = hiddenEdit(sPanel1, "E_BakimID");
        BtnBakimYazdir = named(new QPushButton(QStringLiteral("Yazdır"), sPanel1), "BtnBakimYazdir");
        BtnBakimYazdir->setAutoDefault(false);
        BtnBakimYazdir->setToolTip(QStringLiteral("Aracın servis geçmişini yazdır"));
        h->addWidget(LblAracVarModel, 1);
        h->addWidget(BtnBakimYazdir);
        h->addWidget(BtnBakimYeni);
        h->addWidget(BtnBakimKaydet);
    }
    v->addWidget(sPanel1);

    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    GridBakim = new TDBGrid(QStringLiteral("GridBakim"), PanelBakımBilgisi);
    styleGrid(GridBakim, 11);
    GridBakim->setContextMenuPolicy(Qt::CustomContextMenu);
    PopBakim = named(new QMenu(this), "PopBakim");
    BtnBakimSil = PopBakim->addAction(QStringLiteral("Sil"));
    BtnBakimSil->setObjectName(QStringLiteral("BtnBakimSil"));
    LblBakimYok = named(new QLabel(PanelBakımBilgisi), "LblBakimYok");
    LblBakimYok->setText(QStringLiteral("Aracın Geliş Bilgisi Bulunamadı. \n\nYeni Bakım Eklemek için + Butonuna Tıklayın."));
    LblBakimYok->setAlignment(Qt::AlignCenter);
    LblBakimYok->setVisible(false);
    buildVisitForm();
    body->addWidget(GridBakim, 1);
    body->addWidget(LblBakimYok, 1);
    body->addWidget(PanelYeniEkle);
    v->addLayout(body, 1);
    l->addWidget(PanelBakımBilgisi);

    buildOperationsPanel();
    l->addWidget(PanelYapilanIslemler, 1);
}

void TFrmAra::buildVisitForm()
{
    PanelYeniEkle = named(new QFrame(PanelBakımBilgisi), "PanelYeniEkle");
    PanelYeniEkle->setFixedWidth(647);
    PanelYeniEkle->setFrameShape(QFrame::StyledPanel);
    PanelYeniEkle->setVisible(false);
    const QFont f = tahoma(16);
    auto *g = new QGridLayout(PanelYeniEkle);
    g->setContentsMargins(4, 2, 4, 2);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(2);
    auto label = [this, &f](const QString &text, QWidget *buddy) {
        auto *lbl = new QLabel(text, PanelYeniEkle);
        lbl->setFont(f);
        lbl->setBuddy(buddy);
        return lbl;
    };
    auto digits = [this, &f](const char *name) {
        auto *e = named(new QLineEdit(PanelYeniEkle), name);
        e->setFont(f);
        e->setMaxLength(9);
        // Digits only, whatever way the text arrives (typed or pasted).
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), e));
        return e;
    };

    DateGelisTar = new TDateField(QStringLiteral("DateGelisTar"), PanelYeniEkle);
    DateGelisTar->setFont(f);
    E_B_Km = digits("E_B_Km");
    E_B_KmEklenecek = named(new QSpinBox(PanelYeniEkle), "E_B_KmEklenecek");
    E_B_KmEklenecek->setFont(f);
    E_B_KmEklenecek->setAlignment(Qt::AlignCenter);
    E_B_KmEklenecek->setRange(1, std::numeric_limits<int>::max());
    E_B_KmEklenecek->setValue(10);
    BtnKmEkle = speedButton(PanelYeniEkle, "BtnKmEkle", QStringLiteral("»"),
                            QStringLiteral("Km alanında yukarıda yazılan rakamın X1.000 kmsini Sonraki bakım Km alanına ekler. "));
    E_B_SonKm = digits("E_B_SonKm");
    E_B_Kisi = named(new QLineEdit(PanelYeniEkle), "E_B_Kisi");
    E_B_Kisi->setFont(f);
    // No longer than its column (T_KISI, 150 characters): a longer text,
    // typed, pasted or copied from the customer name, never fails the save.
    E_B_Kisi->setMaxLength(150);
    BtnBakimeKendisiGetirdi = speedButton(PanelYeniEkle, "BtnBakimeKendisiGetirdi", QStringLiteral("☺"),
                                          QStringLiteral("Bakıma Kendisi Getirdi"));
    DateSonrakiGelisTar = new TDateField(QStringLiteral("DateSonrakiGelisTar"), PanelYeniEkle);
    DateSonrakiGelisTar->setFont(f);
    Label1 = named(new QLabel(QStringLiteral("X"), PanelYeniEkle), "Label1");
    Label1->setFont(tahoma(19, true));
    Label1->setCursor(Qt::PointingHandCursor);
    sLabel2 = named(new QLabel(QStringLiteral("* Sonraki geliş tarihi : Müşteri Son bakım km'de gelmezse seçtiğiniz tarihte sms atabilirsiniz."),
                               PanelYeniEkle), "sLabel2");
    QFont small = tahoma(11);
    small.setItalic(true);
    sLabel2->setFont(small);
    sLabel2->setWordWrap(true);

    g->addWidget(label(QStringLiteral("Geliş Tarihi : "), DateGelisTar), 0, 0);
    g->addWidget(DateGelisTar, 0, 1);
    g->addWidget(label(QStringLiteral("Km : "), E_B_Km), 0, 2);
    g->addWidget(E_B_Km, 0, 3);
    g->addWidget(Label1, 0, 5, Qt::AlignRight | Qt::AlignTop);
    auto *kmAid = new QHBoxLayout;
    kmAid->addWidget(E_B_KmEklenecek);
    kmAid->addWidget(BtnKmEkle);
    g->addLayout(kmAid, 1, 1);
    g->addWidget(label(QStringLiteral("Sonraki Bakım Km :"), E_B_SonKm), 1, 2);
    g->addWidget(E_B_SonKm, 1, 3);
    g->addWidget(label(QStringLiteral("Bakıma Getiren Kişi:"), E_B_Kisi), 2, 0);
    auto *who = new QHBoxLayout;
    who->addWidget(E_B_Kisi, 1);
    who->addWidget(BtnBakimeKendisiGetirdi);
    g->addLayout(who, 2, 1);
    g->addWidget(label(QStringLiteral("Sonraki Geliş Tarihi : "), DateSonrakiGelisTar), 2, 2);
    g->addWidget(DateSonrakiGelisTar, 2, 3);
    g->addWidget(sLabel2, 3, 0, 1, 6);
}

void TFrmAra::wireVisits()
{
    connect(BtnBakımGetir, &QPushButton::clicked, this, [this] { BtnBakımGetirClick(); });
    connect(GridBakim, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        PopBakim->popup(GridBakim->viewport()->mapToGlobal(p));
    });
    connect(BtnBakimSil, &QAction::triggered, this, &TFrmAra::BtnBakimSilClick);
    connect(BtnBakimYeni, &QToolButton::clicked, this, &TFrmAra::BtnBakimYeniClick);
    connect(BtnBakimYazdir, &QPushButton::clicked, this, &TFrmAra::BtnBakimYazdirClick);
    connect(BtnBakimKaydet, &QToolButton::clicked, this, &TFrmAra::BtnBakimKaydetClick);
    connect(BtnKmEkle, &QToolButton::clicked, this, &TFrmAra::BtnKmEkleClick);
    connect(BtnBakimeKendisiGetirdi, &QToolButton::clicked, this, &TFrmAra::BtnBakimeKendisiGetirdiClick);
    onClick(Label1, [this] { Label1Click(); });
    hookExit(E_B_Km, [this](QWidget *) { E_B_KmExit(); });
    hookExit(E_B_SonKm, [this](QWidget *) { E_B_SonKmExit(); });
    hookKeyPress(DateGelisTar, [this](QWidget *s, QChar &k) { DateGelisTarKeyPress(s, k); });
    hookKeyPress(E_B_Km, [this](QWidget *s, QChar &k) { E_B_KmKeyPress(s, k); });
    hookKeyPress(E_B_KmEklenecek, [this](QWidget *s, QChar &k) { E_B_KmEklenecekKeyPress(s, k); });
    hookKeyPress(E_B_SonKm, [this](QWidget *s, QChar &k) { E_B_SonKmKeyPress(s, k); });
    hookKeyPress(E_B_Kisi, [this](QWidget *s, QChar &k) { E_B_KisiKeyPress(s, k); });
    hookKeyPress(DateSonrakiGelisTar, [this](QWidget *s, QChar &k) { DateSonrakiGelisTarKeyPress(s, k); });


    TUniQuery *bakim = FrmData->UniBakim;
    GridBakim->setQuery(bakim);
    GridBakim->SetRowColor([this, bakim](int row) -> std::optional<QColor> {
        if (bakim->FieldAt(row, QStringLiteral("T_MUSTERIID")).AsString() != E_SeciliMusteriID->text())
            return QColor(255, 202, 194);
        return std::nullopt;
    });
    // A click or a keyboard move of the highlighted visit selects it, so the
    // pencil, the delete and the shown operations concern the row the user
    // sees.
    m_visitSelection = new RowSelection(
        GridBakim,
        [this, bakim](int row) {
            return row < bakim->RecordCount()
                   && bakim->FieldAt(row, QStringLiteral("T_BAKIMID")).AsString() == E_BakimID->text()
                   && bakim->FieldAt(row, QStringLiteral("T_ARACID")).AsString() == E_SeciliAracIDBakim->text();
        },
        [this](int row) { GridBakimCellClick(row); });
}

// ---------------------------------------------------------------- visits

void TFrmAra::resetVisitForm()
{
    E_B_Kisi->clear();
    E_B_SonKm->clear();
    E_B_Km->clear();
    DateGelisTar->clear();
    PanelYeniEkle->setVisible(false);
    BtnBakimYeni->setVisible(true);
    BtnBakimKaydet->setVisible(false);
}

void TFrmAra::clearOperationsArea()
{
    // No visit of this vehicle: nothing of the previous vehicle's visit stays
    // on screen or in the operations query (the delete check reads it).
    LblAracVarModel->setText(QStringLiteral("Bakım Bilgileri"));
    FrmData->UniParca->Close();
    GridYapilanIslemler->setVisible(false);
    LblIslemYok->setVisible(false);
    lblYapilanIslemlerBaslik->setText(QStringLiteral("Yapılan İşlemler"));
    LblToplamTutar->setText(QStringLiteral("Toplam : 0,00 ₺"));
}

void TFrmAra::clearVisits()
{
    const SuspendSelection loading(m_visitSelection);
    resetVisitForm();
    E_SeciliAracIDBakim->clear();
    E_BakimID->clear();
    FrmData->UniBakim->Close();
    showRightPanel(PanelSeciliArac);
    GridBakim->setVisible(false);
    LblBakimYok->setVisible(true);
    clearOperationsArea();
}

void TFrmAra::addVisitLoad(TBatch &b, VisitRequest &r, bool stampRecent)
{
    // r.vars (the vehicle chosen or given) first; then what reads it.
    b.exec(&r.vars);
    if (stampRecent) {
        CardStatements::recentChosenVehicle(&r.recent, KULLANICIBILGI.FIRMAID, idParam(E_SeciliMusteriID->text()));
        b.exec(&r.recent);
    }
    CardStatements::visitsOfChosen(FrmData->UniBakim, KULLANICIBILGI.FIRMAID);
    b.open(FrmData->UniBakim);
    CardStatements::newestVisitOfChosen(&r.newest, KULLANICIBILGI.FIRMAID);
    b.exec(&r.newest);
    CardStatements::operationsOfNewest(FrmData->UniParca, KULLANICIBILGI.FIRMAID, idParam(E_SeciliMusteriID->text()));
    b.open(FrmData->UniParca);
    CardStatements::chosenKeys(&r.keys);
    b.open(&r.keys);
}

void TFrmAra::BtnBakımGetirClick()
{
    loadVisits({});
}

void TFrmAra::loadVisits(const QList<TUniQuery *> &ahead)
{
    const SuspendSelection loading(m_visitSelection);
    resetVisitForm();
    E_BakimID->clear();

    // The list follows the physical vehicle: with a chassis number, the
    // visits of every record of the workshop carrying it (previous owners'
    // included); without one, the visits of this vehicle record.
    const QString saseNo = FrmData->UniArac->FieldByName(QStringLiteral("T_SASENO")).AsString();
    VisitRequest r;
    CardStatements::givenVehicle(&r.vars, idParam(E_SeciliAracIDBakim->text()), saseNo);
    TWritesAhead writes(ahead);
    retryOnConflict([&] {
        TBatch b;
        writes.addTo(b);
        addVisitLoad(b, r, false);
        writes.run(b);
    });
    showVisits(r);
}

void TFrmAra::showVisits(const VisitRequest &r)
{
    const SuspendSelection loading(m_visitSelection);
    TUniQuery *q = FrmData->UniBakim;
    if (q->RecordCount() == 0) {
        showRightPanel(PanelSeciliArac);
        GridBakim->setVisible(false);
        LblBakimYok->setVisible(true);
        clearOperationsArea();
        return;
    }
    GridBakim->setVisible(true);
    LblBakimYok->setVisible(false);
    showRightPanel(PanelSeciliArac);
    layoutVisitsGrid();
    LblAracVarModel->setText(q->FieldAt(0, QStringLiteral("ARAC")).AsString());
    E_BakimID->setText(q->FieldAt(0, QStringLiteral("T_BAKIMID")).AsString());
    // The newest visit may belong to another vehicle record of the same
    // chassis (a previous or later owner): its operations are looked up under
    // that record, as a click on the row does, never under the selected
    // vehicle with a visit number that means another visit there.
    E_SeciliAracIDBakim->setText(q->FieldAt(0, QStringLiteral("T_ARACID")).AsString());
    // The server took the newest visit in the same request; visits of one
    // date may come in another order there, and then the lines of the row
    // shown first are read again.
    const bool loaded = r.keys.FieldByName(QStringLiteral("BAKARACID")).AsString() == E_SeciliAracIDBakim->text()
                        && r.keys.FieldByName(QStringLiteral("BAKIMID")).AsString() == E_BakimID->text();
    showOperations(loaded);
}

void TFrmAra::layoutVisitsGrid()
{
    static const GridLayout layout{455, 5, 5, {
        {.pos = 1, .title = QStringLiteral("Tarih"), .width = 100, .align = Qt::AlignCenter},
        {.pos = 2, .title = QStringLiteral("Km"), .width = 100, .align = Qt::AlignRight},
        {.pos = 3, .title = QStringLiteral(" Son Km"), .width = 100, .align = Qt::AlignRight},
        {.pos = 4, .title = QStringLiteral("Getiren Kişi"), .width = 135},
    }};
    settleLayout();
    grid_ilk = layout.ilk;
    grid_son = GridBakim->width();
    grid_hesapla = ApplyGridLayout(GridBakim, layout);
    m_visitSelection->keepCurrentCellShown();
}

void TFrmAra::GridBakimCellClick(int row, int)
{
    const SuspendSelection selecting(m_visitSelection);
    TUniQuery *q = FrmData->UniBakim;
    if (row >= 0)
        q->SetRecNo(row);
    if (q->RecordCount() == 0)
        return;
    E_BakimID->setText(q->FieldByName(QStringLiteral("T_BAKIMID")).AsString());
    E_SeciliAracIDBakim->setText(q->FieldByName(QStringLiteral("T_ARACID")).AsString());
    BtnYapilanIslemlerClick();
}

// ---------------------------------------------------------------- new visit

void TFrmAra::BtnBakimYeniClick()
{
    TUniQuery *arac = FrmData->UniArac;
    if (arac->RecordCount() == 0)
        return;
    if (arac->FieldByName(QStringLiteral("T_AKTIF")).AsInteger() != 1) {
        ShowWarning(arac->FieldByName(QStringLiteral("T_PLAKA")).AsString()
                        + QStringLiteral(" Plakalı araç pasife alındığından yeni bakım oluşturamazsınız."),
                    1);
        return;
    }
    LblBakimYok->setVisible(false);
    E_B_Kisi->clear();
    E_B_SonKm->clear();
    E_B_Km->clear();
    DateSonrakiGelisTar->clear();
    PanelYeniEkle->setVisible(true);
    BtnBakimYeni->setVisible(false);
    BtnBakimKaydet->setVisible(true);
    E_B_Kisi->setEnabled(true);
    E_B_SonKm->setEnabled(true);
    E_B_Km->setEnabled(true);
    DateGelisTar->setEnabled(true);
    E_BakimID->clear();
    DateGelisTar->SetDate(QDate::currentDate());
    // The new visit belongs to the card's selected vehicle, also when a
    // previous owner's visit (and with it that owner's vehicle record) was
    // selected last.
    E_SeciliAracIDBakim->setText(arac->FieldByName(QStringLiteral("T_ARACID")).AsString());
}

void TFrmAra::Label1Click()
{
    resetVisitForm();
    LblBakimYok->setVisible(FrmData->UniBakim->RecordCount() == 0);
}

void TFrmAra::BtnKmEkleClick()
{
    if (E_B_Km->text().isEmpty() || E_B_KmEklenecek->cleanText().isEmpty())
        return;
    const qint64 next = qint64(toInt(E_B_Km->text())) + qint64(toInt(E_B_KmEklenecek->cleanText())) * 1000;
    // A reading the field cannot hold (more than nine digits) is not written.
    if (next > 999999999)
        return;
    E_B_SonKm->setText(QString::number(next));
}

void TFrmAra::BtnBakimeKendisiGetirdiClick()
{
    E_B_Kisi->setText(LblMusteriAd->text());
}

void TFrmAra::E_B_KmExit()
{
    if (!sayimi(E_B_Km->text())) {
        E_B_Km->clear();
        E_B_Km->setFocus(Qt::OtherFocusReason);
    }
}

void TFrmAra::E_B_SonKmExit()
{
    if (!sayimi(E_B_SonKm->text())) {
        E_B_SonKm->clear();
        E_B_SonKm->setFocus(Qt::OtherFocusReason);
    }
}

// Enter chain of the form; the key is passed on to the field.
void TFrmAra::DateGelisTarKeyPress(QWidget *, QChar &key)
{
    if (key == KeyEnter)
        E_B_Km->setFocus(Qt::OtherFocusReason);
}

void TFrmAra::E_B_KmKeyPress(QWidget *, QChar &key)
{
    if (key == KeyEnter)
        E_B_KmEklenecek->setFocus(Qt::OtherFocusReason);
}

void TFrmAra::E_B_KmEklenecekKeyPress(QWidget *, QChar &key)
{
    if (key == KeyEnter) {
        BtnKmEkleClick();
        E_B_SonKm->setFocus(Qt::OtherFocusReason);
    }
}

void TFrmAra::E_B_SonKmKeyPress(QWidget *, QChar &key)
{
    if (key == KeyEnter)
        E_B_Kisi->setFocus(Qt::OtherFocusReason);
}

void TFrmAra::E_B_KisiKeyPress(QWidget *, QChar &key)
{
    if (key == KeyEnter)
        DateSonrakiGelisTar->setFocus(Qt::OtherFocusReason);
}

void TFrmAra::DateSonrakiGelisTarKeyPress(QWidget *, QChar &key)
{
    if (key == KeyEnter)
        BtnBakimKaydetClick();
}

void TFrmAra::BtnBakimKaydetClick()
{
    if (DateGelisTar->IsEmpty()) {
        ShowWarning(QStringLiteral("Bakım Tarihi Giriniz."), 1);
        DateGelisTar->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (E_B_Km->text().isEmpty())
        E_B_Km->setText(QStringLiteral("0"));
    if (E_B_SonKm->text().isEmpty())
        E_B_SonKm->setText(QStringLiteral("0"));
    // 01.01.1989 stands for "no next visit date given".
    if (DateSonrakiGelisTar->IsEmpty())
        DateSonrakiGelisTar->SetDate(QDate(1989, 1, 1));

    const QDate tarih = DateGelisTar->Date();
    const QDate sonraki = DateSonrakiGelisTar->Date();
    const int musteri = toInt(E_SeciliMusteriID->text());
    const int arac = toInt(E_SeciliAracIDBakim->text());

    // The visit number counts per vehicle record, deleted visits included,
    // so a number is never given twice; the server takes it in the insert
    // itself, and the insert runs again when another copy of the program
    // took it meanwhile. The list and the newest visit's lines come back in
    // the same request.
    CardStatements::NewVisit v;
    v.firmaId = KULLANICIBILGI.FIRMAID;
    v.musteriId = musteri;
    v.aracId = arac;
    v.tarih = tarih;
    v.km = E_B_Km->text();
    v.kmSon = E_B_SonKm->text();
    v.kisi = E_B_Kisi->text();
    v.sonraki = sonraki;
    TUniQuery *ins = FrmData->UniGonder;
    CardStatements::insertVisitNumbered(ins, v);
    loadVisits({ins});
    ShowWarning(tarih.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" Tarihli Bakım Kaydedildi."), 0);
}

// ---------------------------------------------------------------- delete

void TFrmAra::BtnBakimSilClick()
{
    TUniQuery *q = FrmData->UniBakim;
    if (q->RecordCount() == 0)
        return;
    // No visit selected (the new-visit form was opened): nothing to delete.
    if (E_BakimID->text().isEmpty())
        return;
    // The row the user sees highlighted is the one deleted: when the grid's
    // current row was moved without a click (keyboard, right button), it is
    // selected first, so the checks, the message and the update agree.
    if (q->FieldByName(QStringLiteral("T_BAKIMID")).AsString() != E_BakimID->text()
        || q->FieldByName(QStringLiteral("T_ARACID")).AsString() != E_SeciliAracIDBakim->text())
        GridBakimCellClick(q->RecNo());

    const QString tarih = q->FieldByName(QStringLiteral("T_TARIH")).AsString();
    if (FrmData->UniParca->RecordCount() > 0) {
        ShowWarning(QStringLiteral("\"") + tarih
                        + QStringLiteral("\" Tarihli Bakıma İşlem Girildiğinden Silinemez! Önce İşlemleri Silin."),
                    1);
        return;
    }
    if (q->FieldByName(QStringLiteral("T_MUSTERIID")).AsString() != E_SeciliMusteriID->text()) {
        ShowWarning(QStringLiteral("Silme yapamazsınız. (Araç devredildiğinden önceki müşterinin sadece bakımlarını görebilirsiniz.)"), 1);
        return;
    }
    TUniQuery *u = FrmData->UniGonder;
    CardStatements::deleteVisit(u, KULLANICIBILGI.FIRMAID, idParam(E_SeciliMusteriID->text()),
                                idParam(E_SeciliAracIDBakim->text()), idParam(E_BakimID->text()));
    execSafeToRepeat(u);
    ShowWarning(QStringLiteral("\"") + tarih + QStringLiteral("\" Tarihli Bakım Silindi."), 0);
    BtnBakımGetirClick();
}

// ---------------------------------------------------------------- printing

void TFrmAra::BtnBakimYazdirClick()
{
    TUniQuery *arac = FrmData->UniArac;
    if (arac->RecordCount() == 0 || FrmData->UniBakim->RecordCount() == 0)
        return;
    // The visits as the list holds them; their lines in one statement by
    // the same chassis rule.
    const QString saseNo = arac->FieldByName(QStringLiteral("T_SASENO")).AsString();
    const QString plaka = arac->FieldByName(QStringLiteral("T_PLAKA")).AsString();
    const CardPrint::Heading h = printHeading();
    TUniQuery *lines = FrmData->UniBosta;
    CardStatements::historyLines(lines, KULLANICIBILGI.FIRMAID, saseNo, arac->FieldByName(QStringLiteral("T_ARACID")).Value());
    lines->Open();
    QString title = LblAracVarModel->text();
    if (title.isEmpty() || title == QLatin1String("Bakım Bilgileri"))
        title = plaka;
    auto doc = CardPrint::history(h, title, FrmData->UniBakim, lines, idParam(E_SeciliMusteriID->text()));
    CardPrint::show(this, doc.get(), CardPrint::fileName(QStringLiteral("Servis Geçmişi"), plaka));
}
