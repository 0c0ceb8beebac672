// Quick search and recent customers of the main window's "Ara" tab.

#include "data/Gerekli.h"
#include "data/Ids.h"
#include "app/UAnaForm.h"
#include "card/UAra.h"
#include "data/UData.h"
#include "search/SearchStatements.h"
#include "ui/DataGrid.h"
#include "ui/FieldRules.h"
#include "ui/Skin.h"
#include "ui/Widgets.h"

using Ui::named;
using Ui::tahoma;

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>

// ---------------------------------------------------------------- layout

// The "Ara" tab: the search box, the search and recent-customers buttons.
void TFrmAnaForm::buildSearchTab()
{
    auto *l = new QHBoxLayout(TabAra);
    l->setContentsMargins(8, 4, 8, 4);
    auto *lbl = new QLabel(QStringLiteral("Ara : "), TabAra);
    E_Ara = named(new QLineEdit(TabAra), "E_Ara");
    E_Ara->setPlaceholderText(QStringLiteral("Plaka / Kişi / Şirket  / Not / Şase No"));
    E_Ara->setAlignment(Qt::AlignCenter);
    E_Ara->setFont(tahoma(32));
    E_Ara->setMinimumWidth(420);
    E_Ara->setStyleSheet(QStringLiteral("color: black;"));
    lbl->setBuddy(E_Ara);
    BtnMusteriAraMenu = named(new QToolButton(TabAra), "BtnMusteriAraMenu");
    BtnMusteriAraMenu->setText(QStringLiteral("Ara"));
    BtnMusteriAraMenu->setToolTip(QStringLiteral("Yeni Müşteri Ekle"));
    BtnMusteriAraMenu->setMinimumSize(48, 44);
    BtnSonBakilanArac = named(new QToolButton(TabAra), "BtnSonBakilanArac");
    BtnSonBakilanArac->setText(QStringLiteral("Son 9"));
    BtnSonBakilanArac->setToolTip(QStringLiteral("Ekrana Çağrılan Son 9 Müşteri Listesi"));
    BtnSonBakilanArac->setMinimumSize(48, 44);
    l->addWidget(lbl);
    l->addWidget(E_Ara, 1);
    l->addWidget(BtnMusteriAraMenu);
    l->addWidget(BtnSonBakilanArac);
    l->addStretch();

    connect(BtnMusteriAraMenu, &QToolButton::clicked, this, &TFrmAnaForm::BtnMusteriAraMenuClick);
    connect(BtnSonBakilanArac, &QToolButton::clicked, this, &TFrmAnaForm::BtnSonBakilanAracClick);
    E_Ara->installEventFilter(this);
    setCharCaseUpper(E_Ara);
    hookKeyPress(E_Ara, [this](QWidget *s, QChar &k) { E_AraKeyPress(s, k); });
}

void TFrmAnaForm::buildResultPanel()
{
    // Quick-search result panel: lies over the hosting area, near the top centre.
    PanelSonuc = named(new QFrame(MainPanel), "PanelSonuc");
    PanelSonuc->setFrameShape(QFrame::StyledPanel);
    PanelSonuc->resize(664, 167);
    auto *sonucLayout = new QVBoxLayout(PanelSonuc);
    sonucLayout->setContentsMargins(0, 0, 0, 0);
    GridAraSonuc = new TDBGrid(QStringLiteral("GridAraSonuc"), PanelSonuc);
    GridAraSonuc->setFrameShape(QFrame::NoFrame);
    QPalette gridPalette = GridAraSonuc->palette();
    gridPalette.setColor(QPalette::Base, QColor(240, 240, 240));
    gridPalette.setColor(QPalette::Text, Qt::black);
    GridAraSonuc->setPalette(gridPalette);
    GridAraSonuc->SetRowHeight(23);
    sonucLayout->addWidget(GridAraSonuc);
    BtnSonucGonder = named(new QPushButton(QStringLiteral("BtnSonucGonder"), PanelSonuc), "BtnSonucGonder");
    BtnSonucGonder->setVisible(false);
    PanelSonuc->setVisible(false);
    connect(BtnSonucGonder, &QPushButton::clicked, this, &TFrmAnaForm::BtnSonucGonderClick);
    connect(GridAraSonuc, &TDBGrid::CellClick, this, &TFrmAnaForm::GridAraSonucCellClick);
}

void TFrmAnaForm::placeResultPanel()
{
    const int w = qMin(664, MainPanel->width());
    PanelSonuc->setGeometry((MainPanel->width() - w) / 2, 4, w, 167);
    PanelSonuc->raise();
}

// ---------------------------------------------------------------- search

namespace {

// The result grid shows UniAra. The data module may be created after the main
// window, so the grid is tied to it on first use. Rows whose T_AKTIF reads 0
// (a passive vehicle, or a customer without vehicle, whose empty T_AKTIF
// reads 0) get the passive fill; this is the grid's only colouring.
void bindResultGrid(TDBGrid *grid)
{
    TUniQuery *q = FrmData->UniAra;
    if (grid->query() == q)
        return;
    grid->setQuery(q);
    grid->SetRowColor(passiveRows(q));
}

// Columns of the search result, by position in its SELECT list: name,
// phone, customer note, plate and vehicle note shown; the identifier, second
// phone, address and status hidden. The panel has room for six rows under
// the title row: the vertical bar comes with the seventh.
static const GridLayout SearchResultLayout{651, 4, 7, {
    {1, QStringLiteral("Adı"), 142},
    {2, QStringLiteral("Tel"), 130},
    {5, QStringLiteral("Müşteri Not"), 130},
    {6, QStringLiteral("Plaka"), 90},
    {7, QStringLiteral("Araç Not"), 130},
}};

// Columns of the recent list: name and plate shown; identifiers, visit date
// and status hidden. The list sets its own vertical bar instead of keeping
// the one of the search shown before it; with room for six rows and up to
// nine in the list, the bar comes with the seventh row, when there is
// something to scroll to, and a list that fits shows none.
static const GridLayout RecentListLayout{651, 5, 7, {
    {3, QStringLiteral("Adı"), 450},
    {4, QStringLiteral("Plaka"), 170},
}};

} // namespace

void TFrmAnaForm::E_AraClick() { E_Ara->clear(); }

void TFrmAnaForm::E_AraKeyPress(QWidget *, QChar &key)
{
    if (key != KeyEnter)
        key = wordCapital(E_Ara, key);
    if (key == KeyEnter)
        BtnMusteriAraMenuClick();
}

void TFrmAnaForm::BtnMusteriAraMenuClick()
{
    CloseChildScreen();
    const QString text = E_Ara->text();
    if (text.isEmpty())
        return;

    bindResultGrid(GridAraSonuc);
    TUniQuery *q = FrmData->UniAra;
    SearchStatements::quickSearch(q, KULLANICIBILGI.FIRMAID, text);
    q->Open();

    const int rows = q->RecordCount();
    if (rows == 1) {
        q->First();
        UYGULAMA_ICI.T_ARANANKELIME = q->FieldByName(QStringLiteral("T_PLAKA")).AsString();
        BtnSonucGonderClick();
        return;
    }
    if (rows == 0) {
        ShowWarning(QStringLiteral("\"") + text + QStringLiteral("\" ilgili kayıt bulunamadı."), 1);
        E_Ara->setFocus();
        PanelSonuc->setVisible(false);
        return;
    }

    showResultPanel(SearchResultLayout);
}

// Shows the result panel over the hosting area and lays its grid out from
// the list's table; grid_ilk, grid_son and grid_hesapla keep the values of
// the width rule.
void TFrmAnaForm::showResultPanel(const GridLayout &layout)
{
    PanelSonuc->setVisible(true);
    PanelSonuc->raise();
    grid_ilk = layout.ilk;
    grid_son = GridAraSonuc->width();
    grid_hesapla = ApplyGridLayout(GridAraSonuc, layout);
}

void TFrmAnaForm::BtnSonBakilanAracClick()
{
    CloseChildScreen();

    bindResultGrid(GridAraSonuc);
    TUniQuery *q = FrmData->UniAra;
    SearchStatements::recentList(q, KULLANICIBILGI.FIRMAID);
    q->Open();

    if (q->RecordCount() == 0) {
        PanelSonuc->setVisible(false);
        ShowWarning(QStringLiteral(" Son Bakılan Müşteri Listesi Bulunamadı."), 0);
        return;
    }

    showResultPanel(RecentListLayout);
}

void TFrmAnaForm::GridAraSonucCellClick(int row, int)
{
    TUniQuery *q = FrmData->UniAra;
    if (row < 0 || row >= q->RecordCount())
        return;
    // The card opens for the clicked row, whatever row was current before.
    q->SetRecNo(row);
    UYGULAMA_ICI.T_ARANANKELIME = q->FieldAt(row, QStringLiteral("T_PLAKA")).AsString();
    BtnSonucGonderClick();
}

void TFrmAnaForm::openCustomerCard(const QString &name, int musteriId, const QString &plate)
{
    // The card's vehicle list selects the first vehicle whose plate holds
    // the searched text, as after a search by that plate.
    UYGULAMA_ICI.T_ARANANKELIME = plate;
    ShowChildScreen(QStringLiteral("FrmAra"), this);
    if (!FrmAra)
        return;
    FrmAra->ReceiveCustomer(name, musteriId);
    TUniQuery *q = FrmData->UniGonder;
    SearchStatements::recordOpening(q, KULLANICIBILGI.FIRMAID, FrmAra->E_SeciliMusteriID->text().toInt());
    execSafeToRepeat(q);
    FrmAra->BtnAracGosterClick();
}

void TFrmAnaForm::BtnSonucGonderClick()
{
    PanelSonuc->setVisible(false);
    TUniQuery *ara = FrmData->UniAra;
    if (ara->RecNo() < 0)
        return;   // no chosen row: no customer to open
    ShowChildScreen(QStringLiteral("FrmAra"), this);
    if (!FrmAra)
        return;

    FrmAra->ReceiveCustomer(ara->FieldByName(QStringLiteral("T_ADI")).AsString(),
                            ara->FieldByName(QStringLiteral("T_MUSTERIID")).AsInteger());
    E_Ara->clear();

    // The opening record travels in the request that loads the card.
    TUniQuery *q = FrmData->UniGonder;
    SearchStatements::recordOpening(q, KULLANICIBILGI.FIRMAID, FrmAra->E_SeciliMusteriID->text().toInt());
    FrmAra->openVehicles(q);
}
