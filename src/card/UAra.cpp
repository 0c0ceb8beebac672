// The customer card: construction and layout, the left column with its four
// buttons and sheets, the profile, the vehicles list and vehicle selection,
// resizing and closing.

#include "card/UAra.h"
#include "data/Ids.h"
#include "data/Batch.h"

#include "data/Gerekli.h"
#include "ui/Frame.h"
#include "card/CardCommon.h"
#include "ui/RowSelection.h"
#include "card/CardStatements.h"
#include "ui/DateField.h"
#include "data/UData.h"
#include "ui/DataGrid.h"
#include "ui/FieldRules.h"
#include "ui/MoneyEdit.h"
#include "ui/Skin.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

TFrmAra *FrmAra = nullptr;

// ---------------------------------------------------------------- helpers

namespace Card {

QString lira(double amount)
{
    return formatNumber(amount, QStringLiteral("#,##0.00")) + QStringLiteral(" ₺");
}

} // namespace Card

using namespace Card;

// ---------------------------------------------------------------- construction

TFrmAra::TFrmAra(QWidget *owner) : TFrmAra(Unbound{}, owner)
{
    bind();
}

TFrmAra::TFrmAra(Unbound, QWidget *parent) : THostedScreen(parent)
{
    setObjectName(QStringLiteral("FrmAra"));
    setFont(tahoma(16));
    resize(1050, 420);

    auto *main = new QHBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);

    buildLeftColumn();
    main->addWidget(sPanel4);

    auto *right = named(new QWidget(this), "PanelSag");
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);
    buildVehiclePanel();
    buildAccountPanel();
    rightLayout->addWidget(PanelSeciliArac);
    rightLayout->addWidget(PanelHesap);
    PanelSeciliArac->setVisible(false);
    PanelHesap->setVisible(false);
    main->addWidget(right, 1);

    // Labels that show the customer's data show it as typed, never as markup.
    for (QLabel *l : {LblMusteriAd, LblTel, LblTell, LblMail, LblNot, LblAracVarNot, LblAracVarModel,
                      lblYapilanIslemlerBaslik, LblToplamTutar, Hesap_Borc, Hesap_Odenen, Hesap_Kalan})
        l->setTextFormat(Qt::PlainText);
}

void TFrmAra::bind()
{
    FrmAra = this;
    wireCard();
    wireVisits();
    wireOperations();
    wireAccount();
    FormCreate();
}

TFrmAra::~TFrmAra()
{
    detachHooks(this);
    if (FrmAra == this)
        FrmAra = nullptr;
}

void TFrmAra::buildLeftColumn()
{
    sPanel4 = named(new QFrame(this), "sPanel4");
    sPanel4->setFixedWidth(256);
    sPanel4->setFrameShape(QFrame::Box);
    auto *col = new QVBoxLayout(sPanel4);
    col->setContentsMargins(2, 2, 2, 2);
    col->setSpacing(2);

    auto *top = new QHBoxLayout;
    LblMusteriAd = named(new QLabel(sPanel4), "LblMusteriAd");
    LblMusteriAd->setAlignment(Qt::AlignCenter);
    LblMusteriAd->setWordWrap(true);
    LblMusteriAd->setFont(tahoma(19, true));
    BtnKapat = speedButton(sPanel4, "BtnKapat", QStringLiteral("✕"), QStringLiteral("Kapat"));
    top->addWidget(LblMusteriAd, 1);
    top->addWidget(BtnKapat, 0, Qt::AlignTop | Qt::AlignRight);
    col->addLayout(top);

    GridPanel1 = named(new QWidget(sPanel4), "GridPanel1");
    GridPanel1->setFixedHeight(135);
    auto *g = new QGridLayout(GridPanel1);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(2);
    auto cell = [this](const char *name, const QString &caption, const QString &hint) {
        auto *b = speedButton(GridPanel1, name, caption, hint);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        b->setFont(tahoma(16, true));
        return b;
    };
    BtnProfilGoster = cell("BtnProfilGoster", QStringLiteral("Profil"), QStringLiteral("Kişi / Kurum Bilgilerini Düzenle"));
    BtnSMSGoster = cell("BtnSMSGoster", QStringLiteral("Sms Gönder"), QStringLiteral("İstediğin SMS Gönder"));
    BtnHesapGoster = cell("BtnHesapGoster", QStringLiteral("Hesap"), QStringLiteral("Bakiye Hesap Bilgisi"));
    BtnAracGoster = cell("BtnAracGoster", QStringLiteral("Araçlarım"), QStringLiteral("Kişi / Kurumun Araçları"));
    g->addWidget(BtnProfilGoster, 0, 0);
    g->addWidget(BtnSMSGoster, 0, 1);
    g->addWidget(BtnHesapGoster, 1, 0);
    g->addWidget(BtnAracGoster, 1, 1);
    col->addWidget(GridPanel1);

    Page = named(new QTabWidget(sPanel4), "Page");
    // Only the tab bar gets the sheet: on the page control it would restyle
    // every control of the left column.
    Page->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { width: 245px; height: 30px; }"));
    col->addWidget(Page, 1);

    // Profile sheet.
    TabProfil = named(new QWidget, "TabProfil");
    {
        auto *l = new QVBoxLayout(TabProfil);
        LblTel = named(new QLabel(TabProfil), "LblTel");
        LblTell = named(new QLabel(TabProfil), "LblTell");
        LblMail = named(new QLabel(TabProfil), "LblMail");
        LblMusteriNotBaslik = named(new QLabel(QStringLiteral("Müşteri Not"), TabProfil), "LblMusteriNotBaslik");
        LblMusteriNotBaslik->setFont(tahoma(16, true));
        LblNot = named(new QLabel(TabProfil), "LblNot");
        LblNot->setWordWrap(true);
        LblNot->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->addWidget(LblTel);
        l->addWidget(LblTell);
        l->addWidget(LblMail);
        l->addWidget(LblMusteriNotBaslik);
        l->addWidget(LblNot, 1);
    }
    TabSms = named(new QWidget, "TabSms");

    // Account totals sheet.
    Tabhesap = named(new QWidget, "Tabhesap");
    {
        auto *l = new QVBoxLayout(Tabhesap);
        sPanel3 = named(new QFrame(Tabhesap), "sPanel3");
        sPanel3->setFrameShape(QFrame::StyledPanel);
        auto *h = new QHBoxLayout(sPanel3);
        h->setContentsMargins(4, 2, 2, 2);
        auto *caption = named(new QLabel(QStringLiteral("Genel Hesap Bilgisi       "), sPanel3), "sPanel3Baslik");
        caption->setFont(tahoma(16, true));
        BtnHesapHareketleri = speedButton(sPanel3, "BtnHesapHareketleri", QStringLiteral("☰"), QStringLiteral("Hesap Hareketleri"));
        BtnHesapHareketi = hiddenButton(sPanel3, "BtnHesapHareketi");
        h->addWidget(caption, 1);
        h->addWidget(BtnHesapHareketleri);
        l->addWidget(sPanel3);
        auto *rows = new QGridLayout;
        auto row = [&](int r, const QString &caption, const char *name) {
            rows->addWidget(new QLabel(caption, Tabhesap), r, 0);
            auto *value = named(new QLabel(QStringLiteral("0,00 TL "), Tabhesap), name);
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            value->setFont(tahoma(16, true));
            rows->addWidget(value, r, 1);
            return value;
        };
        Hesap_Borc = row(0, QStringLiteral("Toplam   Borç"), "Hesap_Borc");
        Hesap_Odenen = row(1, QStringLiteral("Toplam Ödenen"), "Hesap_Odenen");
        Hesap_Kalan = row(2, QStringLiteral("Kalan"), "Hesap_Kalan");
        l->addLayout(rows);
        l->addStretch(1);
    }

    // Vehicles sheet.
    TabArac = named(new QWidget, "TabArac");
    {
        auto *l = new QVBoxLayout(TabArac);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        GridAraclarim = new TDBGrid(QStringLiteral("GridAraclarim"), TabArac);
        styleGrid(GridAraclarim, 11);
        PanelAracYok = named(new QFrame(TabArac), "PanelAracYok");
        auto *y = new QVBoxLayout(PanelAracYok);
        labelAracYok = named(new QLabel(PanelAracYok), "labelAracYok");
        labelAracYok->setText(QStringLiteral("Müşterinin Hesabında Kayıtlı Araç Bulunamadı.\n\n"
                                             "Yeni Araç Kaydetmek İçin;\n"
                                             "\"Müşteri İşlemleri\" Ekranını Kullanınız."));
        labelAracYok->setWordWrap(true);
        labelAracYok->setAlignment(Qt::AlignCenter);
        BtnAracEkle = speedButton(PanelAracYok, "BtnAracEkle", QStringLiteral("+"), QStringLiteral("Yeni Araç Ekle"));
        y->addStretch(1);
        y->addWidget(labelAracYok);
        y->addWidget(BtnAracEkle, 0, Qt::AlignHCenter);
        y->addStretch(1);
        PanelAracYok->setVisible(false);
        PanelAracVarNot = named(new QFrame(TabArac), "PanelAracVarNot");
        auto *n = new QVBoxLayout(PanelAracVarNot);
        LblAracVarNot = named(new QLabel(PanelAracVarNot), "LblAracVarNot");
        LblAracVarNot->setWordWrap(true);
        n->addWidget(LblAracVarNot);
        PanelAracVarNot->setVisible(false);
        l->addWidget(GridAraclarim, 1);
        l->addWidget(PanelAracYok, 1);
        l->addWidget(PanelAracVarNot);
    }

    Page->addTab(TabProfil, QStringLiteral("Profil"));
    Page->addTab(TabSms, QStringLiteral("Sms Gönder"));
    Page->addTab(Tabhesap, QStringLiteral("Hesap Hareketleri"));
    Page->addTab(TabArac, QStringLiteral("Araçlar"));
}

void TFrmAra::wireCard()
{
    connect(BtnKapat, &QToolButton::clicked, this, &TFrmAra::BtnKapatClick);
    connect(BtnProfilGoster, &QToolButton::clicked, this, &TFrmAra::BtnProfilGosterClick);
    connect(BtnSMSGoster, &QToolButton::clicked, this, &TFrmAra::BtnSMSGosterClick);
    connect(BtnHesapGoster, &QToolButton::clicked, this, &TFrmAra::BtnHesapGosterClick);
    connect(BtnAracGoster, &QToolButton::clicked, this, &TFrmAra::BtnAracGosterClick);

    // The grids show the data module's query objects. The colouring rules
    // read the drawn row of the grid's own query.
    TUniQuery *arac = FrmData->UniArac;
    GridAraclarim->setQuery(arac);
    GridAraclarim->SetRowColor(passiveRows(arac));
    // A click or a keyboard move of the highlighted vehicle selects it.
    m_vehicleSelection = new RowSelection(
        GridAraclarim,
        [this, arac](int row) {
            return row < arac->RecordCount()
                   && arac->FieldAt(row, QStringLiteral("T_ARACID")).AsString() == E_SeciliAracIDBakim->text();
        },
        [this](int row) { GridAraclarimCellClick(row); });
}

// ---------------------------------------------------------------- card

void TFrmAra::FormCreate()
{
    showSheet(TabArac);
}

void TFrmAra::showSheet(QWidget *sheet)
{
    for (int i = 0; i < Page->count(); ++i)
        Page->setTabVisible(i, Page->widget(i) == sheet);
    Page->setCurrentWidget(sheet);
}

void TFrmAra::showRightPanel(QFrame *panel)
{
    QFrame *other = panel == PanelHesap ? PanelSeciliArac : PanelHesap;
    other->setVisible(false);
    panel->setVisible(true);
}

void TFrmAra::settleLayout()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void TFrmAra::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // Column widths follow the grid width only when a grid is loaded; the
    // account grid is the one the card reloads on resize. Only a real change
    // of size reloads it, and a payment being typed stays as it is.
    if (PanelHesap->isVisibleTo(this))
        m_sizeGuard.onResize(e, [this] { loadAccount(false); });
}

void TFrmAra::ReceiveCustomer(const QString &name, int musteriId)
{
    LblMusteriAd->setText(name);
    E_SeciliMusteriID->setText(QString::number(musteriId));
}

void TFrmAra::FormClose()
{
    // The host clears its record of the hosted form name on this signal.
    emit Closed(this);
}

void TFrmAra::BtnKapatClick()
{
    closeScreen();
}

// ---------------------------------------------------------------- left column

void TFrmAra::BtnProfilGosterClick()
{
    showSheet(TabProfil);
    if (E_SeciliMusteriID->text().isEmpty())
        return;
    TUniQuery *q = FrmData->UniMusteri;
    CardStatements::profile(q, KULLANICIBILGI.FIRMAID, idParam(E_SeciliMusteriID->text()));
    q->Open();
    if (q->RecordCount() == 0)
        return;
    LblTel->setText(q->FieldByName(QStringLiteral("T_TEL")).AsString());
    LblTell->setText(q->FieldByName(QStringLiteral("T_TELII")).AsString());
    LblMail->setText(q->FieldByName(QStringLiteral("T_MAIL")).AsString());
    LblNot->setText(q->FieldByName(QStringLiteral("T_NOT")).AsString());
}

void TFrmAra::BtnSMSGosterClick()
{
    showSheet(TabSms);
}

void TFrmAra::BtnHesapGosterClick()
{
    showSheet(Tabhesap);
    BtnHesapHareketiClick();
}

// ---------------------------------------------------------------- vehicles

void TFrmAra::sendRecentUpdate()
{
    TUniQuery *q = FrmData->UniGonder;
    CardStatements::recentVehicle(q, idParam(E_SeciliAracIDBakim->text()), KULLANICIBILGI.FIRMAID,
                                  idParam(E_SeciliMusteriID->text()));
    execSafeToRepeat(q);
}

void TFrmAra::BtnAracGosterClick()
{
    openVehicles(nullptr);
}

void TFrmAra::openVehicles(TUniQuery *ahead)
{
    const SuspendSelection loading(m_vehicleSelection);
    const SuspendSelection loadingVisits(m_visitSelection);
    resetVisitForm();
    E_BakimID->clear();
    TUniQuery *q = FrmData->UniArac;
    CardStatements::vehicles(q, KULLANICIBILGI.FIRMAID, idParam(E_SeciliMusteriID->text()));
    // The vehicles, the choice below made by the server as well, the visits
    // of the chosen vehicle and the newest visit's lines: one request.
    VisitRequest r;
    CardStatements::chooseVehicle(&r.vars, KULLANICIBILGI.FIRMAID, idParam(E_SeciliMusteriID->text()),
                                  UYGULAMA_ICI.T_ARANANKELIME);
    // A conflict of a later statement leaves the opening record written
    // (each statement stands on its own): the request runs again without it.
    TWritesAhead writes(ahead ? QList<TUniQuery *>{ahead} : QList<TUniQuery *>{});
    retryOnConflict([&] {
        TBatch b;
        writes.addTo(b);
        b.open(q);
        addVisitLoad(b, r, true);
        writes.run(b);
    });

    // The vehicle of the search row: the first listed vehicle whose plate
    // contains the searched plate (every vehicle when there is none). The
    // filter stays on while the visits load, which reads the chassis number
    // of the current row.
    q->SetFilterContains(QStringLiteral("T_PLAKA"), UYGULAMA_ICI.T_ARANANKELIME);
    q->SetFiltered(true);
    QString selected;
    if (q->RecordCount() > 0) {
        selected = q->FieldByName(QStringLiteral("T_ARACID")).AsString();
        E_SeciliAracIDBakim->setText(selected);
        if (r.keys.FieldByName(QStringLiteral("ARACID")).AsString() == selected) {
            showVisits(r);
        } else {
            // The server read the text otherwise (letter case): the card's
            // own choice is loaded.
            sendRecentUpdate();
            BtnBakımGetirClick();
        }
    } else {
        // No vehicle selected: the visits of a card opened before stay in
        // the shared visits query; nothing of them may show here.
        clearVisits();
    }
    q->SetFiltered(false);
    // With the filter off the list shows every vehicle again; the selected
    // vehicle stays the current (highlighted) row, so that the new-visit
    // checks read the vehicle whose visits are shown.
    if (!selected.isEmpty()) {
        for (int r = 0; r < q->RecordCount(); ++r) {
            if (q->FieldAt(r, QStringLiteral("T_ARACID")).AsString() == selected) {
                q->SetRecNo(r);
                break;
            }
        }
    }
    showRightPanel(PanelSeciliArac);

    if (q->RecordCount() == 0) {
        PanelAracVarNot->setVisible(false);
        GridAraclarim->setVisible(false);
        PanelAracYok->setVisible(true);
        GridBakim->setVisible(false);
        LblBakimYok->setVisible(true);
        LblToplamTutar->setText(QStringLiteral("Toplam : 0,00 ₺"));
        GridYapilanIslemler->setVisible(false);
        LblIslemYok->setVisible(true);
    } else {
        PanelAracVarNot->setVisible(false);
        PanelAracYok->setVisible(false);
        GridAraclarim->setVisible(true);
        showSheet(TabArac);   // the grid measures its width on its sheet
        layoutVehiclesGrid();
    }
    showSheet(TabArac);
}

void TFrmAra::layoutVehiclesGrid()
{
    static const GridLayout layout{242, 5, 8, {
        {.pos = 1, .title = QStringLiteral("Plaka"), .width = 135},
        {.pos = 2, .title = QStringLiteral("Marka"), .width = 95},
    }};
    settleLayout();
    grid_ilk = layout.ilk;
    grid_son = GridAraclarim->width();
    grid_hesapla = ApplyGridLayout(GridAraclarim, layout);
    m_vehicleSelection->keepCurrentCellShown();
}

void TFrmAra::GridAraclarimCellClick(int row, int)
{
    const SuspendSelection selecting(m_vehicleSelection);
    TUniQuery *q = FrmData->UniArac;
    if (row >= 0)
        q->SetRecNo(row);
    LblToplamTutar->setText(QStringLiteral("Toplam : 0,00 ₺"));
    LblAracVarNot->setText(QStringLiteral("Araç Not : ") + q->FieldByName(QStringLiteral("T_ARACNOT")).AsString());
    PanelAracVarNot->setVisible(LblAracVarNot->text() != QStringLiteral("Araç Not : "));
    E_SeciliAracIDBakim->setText(q->FieldByName(QStringLiteral("T_ARACID")).AsString());
    // The recent-customers stamp travels with the visits' load.
    QList<TUniQuery *> ahead;
    if (q->RecordCount() > 0) {
        CardStatements::recentVehicle(FrmData->UniGonder, idParam(E_SeciliAracIDBakim->text()), KULLANICIBILGI.FIRMAID,
                                      idParam(E_SeciliMusteriID->text()));
        ahead << FrmData->UniGonder;
    }
    loadVisits(ahead);
}
