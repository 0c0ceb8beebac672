// Quick search and recent customers of the main window's "Ara" tab.

#include "data/Gerekli.h"
#include "app/UAnaForm.h"
#include "card/UAra.h"
#include "data/UData.h"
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
    // The box takes the room the tab gives it and never asks for more: its
    // size follows the layout, not the length of what is typed.
    E_Ara->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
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
    grid->SetRowColor([q](int row) -> std::optional<QColor> {
        if (q->RecordCount() == 0 || q->FieldIndex(QStringLiteral("T_AKTIF")) < 0)
            return std::nullopt;
        if (q->FieldAt(row, QStringLiteral("T_AKTIF")).AsInteger() == 0)
            return passiveRowColor();
        return std::nullopt;
    });
}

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
    q->Clear();
    q->Add(QStringLiteral("SELECT"));
    q->Add(QStringLiteral("M.T_MUSTERIID,"));
    q->Add(QStringLiteral("M.T_ADI,"));
    q->Add(QStringLiteral("M.T_TEL,"));
    q->Add(QStringLiteral("M.T_TELII,"));
    q->Add(QStringLiteral("M.T_ADRES,"));
    q->Add(QStringLiteral("M.T_NOT,"));
    q->Add(QStringLiteral("MA.T_PLAKA,"));
    q->Add(QStringLiteral("MA.T_ARACNOT,MA.T_AKTIF"));
    q->Add(QStringLiteral("FROM AT_MUSTERI M"));
    q->Add(QStringLiteral("LEFT JOIN AT_MUSTERI_ARAC MA ON MA.T_FIRMAID = M.T_FIRMAID"));
    q->Add(QStringLiteral("AND MA.T_MUSTERIID = M.T_MUSTERIID and MA.T_AKTIF IN (0,1)"));
    q->Add(QStringLiteral("WHERE M.T_FIRMAID = :FIRMAID"));
    q->Add(QStringLiteral("AND ("));
    // The typed text matches literally: "%", "_" and "\" are escaped and the
    // text is bound, never spliced.
    q->Add(QStringLiteral("M.T_ADI LIKE CONCAT('%', :ARA, '%')"));
    q->Add(QStringLiteral("OR M.T_ADRES LIKE CONCAT('%', :ARA, '%')"));
    q->Add(QStringLiteral("OR M.T_NOT LIKE CONCAT('%', :ARA, '%')"));
    q->Add(QStringLiteral("OR MA.T_PLAKA LIKE CONCAT('%', :ARA, '%')"));
    q->Add(QStringLiteral("OR MA.T_SASENO LIKE CONCAT('%', :ARA, '%')"));
    q->Add(QStringLiteral("OR REPLACE(MA.T_PLAKA,' ','') LIKE CONCAT('%', :ARA, '%')"));
    q->Add(QStringLiteral("OR MA.T_ARACNOT LIKE CONCAT('%', :ARA, '%')"));
    q->Add(QStringLiteral("OR REPLACE(REPLACE(REPLACE(M.T_TEL,'(',''),')',''),'-','') LIKE CONCAT('%', :ARA, '%')"));
    q->Add(QStringLiteral(")"));
    q->Add(QStringLiteral("AND M.T_AKTIF IN (0,1)"));
    q->Add(QStringLiteral("order by M.T_ADI,MA.T_PLAKA"));
    q->ParamByName(QStringLiteral("FIRMAID"), KULLANICIBILGI.FIRMAID);
    q->ParamByName(QStringLiteral("ARA"), likeEscape(text));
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

    showResultPanel(4);
    TDBGrid *g = GridAraSonuc;
    g->HideColumn(0);
    g->SetColumn(1, QStringLiteral("Adı"), grid_hesapla + 142);
    g->SetColumn(2, QStringLiteral("Tel"), grid_hesapla + 130);
    g->HideColumn(3);
    g->HideColumn(4);
    g->SetColumn(5, QStringLiteral("Müşteri Not"), grid_hesapla + 130);
    g->SetColumn(6, QStringLiteral("Plaka"), grid_hesapla + 90);
    g->SetColumn(7, QStringLiteral("Araç Not"), grid_hesapla + 130);
    g->HideColumn(8);
    ApplyVerticalBarRule(g, rows, 7);
    g->HideHorizontalBar();
}

// Shows the result panel over the hosting area and computes the column
// width share of its grid (both lists use grid_ilk 651).
void TFrmAnaForm::showResultPanel(int divisorOffset)
{
    PanelSonuc->setVisible(true);
    PanelSonuc->raise();
    grid_ilk = 651;
    grid_son = GridAraSonuc->width();
    grid_hesapla = GridHesapla(grid_ilk, grid_son, GridAraSonuc->ColumnCount(), divisorOffset);
}

void TFrmAnaForm::BtnSonBakilanAracClick()
{
    CloseChildScreen();

    bindResultGrid(GridAraSonuc);
    TUniQuery *q = FrmData->UniAra;
    q->Clear();
    // The nine most recently opened distinct (customer, vehicle, visit)
    // entries, each at its latest opening. Grouping the workshop's history
    // first lets the server pick the nine before joining, instead of joining
    // and de-duplicating the whole, ever-growing history on every click.
    q->Add(QStringLiteral("SELECT BAK.T_MUSTERIID,BAK.T_ARACID,BAK.T_BAKIMID ,MUS.T_ADI,MAR.T_PLAKA,MBAK.T_TARIH BAKIM_TAR,MAR.T_AKTIF"));
    q->Add(QStringLiteral("FROM (SELECT S.T_FIRMAID,S.T_MUSTERIID,S.T_ARACID,S.T_BAKIMID,MAX(S.T_CREATETAR) T_CREATETAR"));
    q->Add(QStringLiteral("FROM AT_SON_BAKILAN S"));
    q->Add(QStringLiteral("WHERE S.T_FIRMAID = :FIRMAID"));
    q->Add(QStringLiteral("GROUP BY S.T_FIRMAID,S.T_MUSTERIID,S.T_ARACID,S.T_BAKIMID"));
    q->Add(QStringLiteral("ORDER BY T_CREATETAR DESC LIMIT 9) BAK"));
    q->Add(QStringLiteral("LEFT JOIN AT_MUSTERI MUS ON MUS.T_FIRMAID = BAK.T_FIRMAID"));
    q->Add(QStringLiteral("AND MUS.T_MUSTERIID = BAK.T_MUSTERIID"));
    q->Add(QStringLiteral("LEFT JOIN AT_MUSTERI_ARAC MAR ON MUS.T_FIRMAID = MAR.T_FIRMAID"));
    q->Add(QStringLiteral("AND MUS.T_MUSTERIID = MAR.T_MUSTERIID"));
    q->Add(QStringLiteral("AND MAR.T_ARACID = BAK.T_ARACID"));
    q->Add(QStringLiteral("LEFT JOIN AT_MUSTERI_ARAC_BAKIM MBAK ON MBAK.T_FIRMAID = MAR.T_FIRMAID"));
    q->Add(QStringLiteral("AND MAR.T_MUSTERIID = MBAK.T_MUSTERIID"));
    q->Add(QStringLiteral("AND MAR.T_ARACID = MBAK.T_ARACID"));
    q->Add(QStringLiteral("AND MBAK.T_BAKIMID = BAK.T_BAKIMID"));
    q->Add(QStringLiteral("ORDER BY BAK.T_CREATETAR DESC"));
    q->ParamByName(QStringLiteral("FIRMAID"), KULLANICIBILGI.FIRMAID);
    q->Open();

    if (q->RecordCount() == 0) {
        PanelSonuc->setVisible(false);
        ShowWarning(QStringLiteral(" Son Bakılan Müşteri Listesi Bulunamadı."), 0);
        return;
    }

    showResultPanel(5);
    TDBGrid *g = GridAraSonuc;
    g->HideColumn(0);
    g->HideColumn(1);
    g->HideColumn(2);
    g->SetColumn(3, QStringLiteral("Adı"), grid_hesapla + 450);
    g->SetColumn(4, QStringLiteral("Plaka"), grid_hesapla + 170);
    g->HideColumn(5);
    g->HideColumn(6);
    // The list sets its own vertical bar instead of keeping the one of the
    // search shown before it. The panel has room for six rows under the
    // title row, as for the search list, and this list holds up to nine: the
    // bar comes with the seventh row, when there is something to scroll to,
    // and a list that fits shows none.
    ApplyVerticalBarRule(g, q->RecordCount(), 7);
    g->HideHorizontalBar();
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

void TFrmAnaForm::BtnSonucGonderClick()
{
    PanelSonuc->setVisible(false);
    TUniQuery *ara = FrmData->UniAra;
    if (ara->RecNo() < 0)
        return;   // no chosen row: no customer to open
    ShowChildScreen(QStringLiteral("FrmAra"), this);
    if (!FrmAra)
        return;

    FrmAra->LblMusteriAd->setText(ara->FieldByName(QStringLiteral("T_ADI")).AsString());
    FrmAra->E_SeciliMusteriID->setText(QString::number(ara->FieldByName(QStringLiteral("T_MUSTERIID")).AsInteger()));
    E_Ara->clear();

    TUniQuery *q = FrmData->UniGonder;
    q->Clear();
    q->Add(QStringLiteral("Insert into AT_SON_BAKILAN (T_FIRMAID,T_MUSTERIID)"));
    q->Add(QStringLiteral("values(:FIRMAID,:MUSTERIID)"));
    q->ParamByName(QStringLiteral("FIRMAID"), KULLANICIBILGI.FIRMAID);
    q->ParamByName(QStringLiteral("MUSTERIID"), FrmAra->E_SeciliMusteriID->text().toInt());
    q->ExecSQL();

    FrmAra->BtnAracGosterClick();
}
