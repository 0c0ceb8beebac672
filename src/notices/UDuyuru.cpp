/*
 * Shows the workshop's announcements in a one-column grid beside a read-only text area and records
 * which of them this workshop has read. loadList fills the shared UniDuyuru query, which both the
 * grid and its row-colour rule read, so rows and colours come from the same result. A click shows
 * the text and, on a first reading, inserts a read mark through UniGonder, reloads the list,
 * reselects the same announcement and lowers the frame's unread count.
 */
#include "notices/UDuyuru.h"

#include "data/Gerekli.h"
#include "data/Ids.h"
#include "data/UData.h"
#include "ui/DataGrid.h"
#include "ui/FieldRules.h"
#include "ui/Frame.h"
#include "ui/PanelBaslik.h"
#include "ui/Widgets.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

TFrmDuyuru *FrmDuyuru = nullptr;

using Ui::named;
using Ui::tahoma;

namespace {

// Fill of read announcements: the system's menu-bar colour.
QColor menuBarColour()
{
    // The palette Qt uses for QMenuBar widgets, so the colour follows the platform style.
    return QApplication::palette("QMenuBar").color(QPalette::Window);
}

} // namespace

TFrmDuyuru::TFrmDuyuru(QWidget *owner) : THostedScreen(owner)
{
    setObjectName(QStringLiteral("FrmDuyuru"));
    setWindowTitle(QStringLiteral("Duyuru"));
    // The destructor clears this pointer only when it still points at this instance.
    FrmDuyuru = this;
    setFont(tahoma(16));
    resize(1050, 420);

    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 2, 4, 4);
    outer->setSpacing(4);

    // Room for the collapsed help panel, which lies over it.
    Panel = named(new QFrame(this), "Panel");
    Panel->setFixedWidth(TPanelBaslik::CollapsedWidth);
    outer->addWidget(Panel);

    GridDuyuru = new TDBGrid(QStringLiteral("GridDuyuru"), this);
    Ui::styleGrid(GridDuyuru, 16);
    {
        // With a white base, rows the colour rule leaves uncoloured show white.
        QPalette pal = GridDuyuru->palette();
        pal.setColor(QPalette::Base, Qt::white);
        GridDuyuru->setPalette(pal);
    }
    GridDuyuru->setFixedWidth(320);
    GridDuyuru->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridDuyuru->setSelectionMode(QAbstractItemView::SingleSelection);
    GridDuyuru->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridDuyuru->setQuery(FrmData->UniDuyuru);
    // Rows with OKUDUMU 1, the read ones, get the menu-bar colour; std::nullopt keeps the grid's
    // normal colour.
    GridDuyuru->SetRowColor([](int row) -> std::optional<QColor> {
        if (FrmData->UniDuyuru->FieldAt(row, QStringLiteral("OKUDUMU")).AsInteger() == 1)
            return menuBarColour();
        return std::nullopt;
    });
    outer->addWidget(GridDuyuru);

    // Read only: typing changes nothing, selecting and scrolling still work.
    MemoDuyuru = named(new QPlainTextEdit(this), "MemoDuyuru");
    MemoDuyuru->setReadOnly(true);
    MemoDuyuru->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    MemoDuyuru->setFrameShape(QFrame::NoFrame);
    MemoDuyuru->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    outer->addWidget(MemoDuyuru, 1);

    auto *side = new QVBoxLayout;
    BtnKapat = Ui::speedButton(this, "BtnKapat", QStringLiteral("✕"), QStringLiteral("Kapat"));
    side->addWidget(BtnKapat);
    side->addStretch(1);
    outer->addLayout(side);

    PanelBaslik = new TPanelBaslik(this, QStringLiteral("Duyuru"), 300);

    connect(BtnKapat, &QToolButton::clicked, this, &TFrmDuyuru::BtnKapatClick);
    connect(GridDuyuru, &TDBGrid::CellClick, this, &TFrmDuyuru::GridDuyuruCellClick);
    // Runs last, once the title's button and both views exist, because it uses them.
    FormCreate();
}

TFrmDuyuru::~TFrmDuyuru()
{
    if (FrmDuyuru == this)
        FrmDuyuru = nullptr;
}

void TFrmDuyuru::listStatement(TUniQuery *q, int firmaId)
{
    q->Clear();
    // OKUDUMU is 1 when this workshop already has a row in AT_DUYURU_FIRMA. Only active
    // announcements for every workshop (T_FIRMAID 0) or this one qualify; read ones stay listed,
    // unread ones only while today is not after the validity date, compared as 'YYYY.MM.DD' text
    // that sorts like the date, a missing date counting as today. Newest identifier first.
    q->Add(QStringLiteral(R"(SELECT ZKVSON.OKUDUMU,ZKVSON.T_DUYURU_ID,ZKVSON.T_KONU,ZKVSON.T_METIN  FROM
(SELECT ZKV.*
,CASE WHEN ZKV.OKUDUMU = 0 AND DATE_FORMAT(CURDATE(),'%Y.%m.%d') <= BOSGECERLILIKTAR  THEN 1
WHEN ZKV.OKUDUMU = 1 THEN 1 ELSE 0 END DURUM
FROM (SELECT CASE WHEN U.T_DUYURU_ID IS NULL THEN 0 ELSE 1 END OKUDUMU,
D.T_DUYURU_ID,D.T_KONU,D.T_METIN,D.T_GECERLILIKTAR GECERLILIKTAR,
CASE WHEN D.T_GECERLILIKTAR IS NULL THEN DATE_FORMAT(CURDATE(),'%Y.%m.%d')
ELSE  DATE_FORMAT(D.T_GECERLILIKTAR,'%Y.%m.%d') END BOSGECERLILIKTAR
FROM AT_DUYURU D
LEFT JOIN AT_DUYURU_FIRMA U ON U.T_DUYURU_ID = D.T_DUYURU_ID AND U.T_FIRMAID = :FIRMAID
WHERE D.T_AKTIF = 1
AND (D.T_FIRMAID = 0 or D.T_FIRMAID = :FIRMAID2)) ZKV ) ZKVSON
WHERE ZKVSON.DURUM = 1
ORDER BY  ZKVSON.T_DUYURU_ID DESC)"));
    // The workshop id appears twice in the text, so it is bound under two names.
    q->ParamByName(QStringLiteral("FIRMAID"), firmaId);
    q->ParamByName(QStringLiteral("FIRMAID2"), firmaId);
}

void TFrmDuyuru::readMarkStatement(TUniQuery *q, int duyuruId, int firmaId)
{
    q->Clear();
    q->Add(QStringLiteral("Insert into AT_DUYURU_FIRMA (T_DUYURU_ID,T_FIRMAID)\n"
                          "values(:DUYURUID,:USERID )"));
    // The workshop id goes into :USERID, filling the T_FIRMAID column.
    q->ParamByName(QStringLiteral("DUYURUID"), duyuruId);
    q->ParamByName(QStringLiteral("USERID"), firmaId);
}

void TFrmDuyuru::FormCreate()
{
    createTitle(PanelBaslik, BtnKapat);
    loadList();
}

void TFrmDuyuru::loadList()
{
    TUniQuery *q = FrmData->UniDuyuru;
    listStatement(q, KULLANICIBILGI.FIRMAID);
    q->Open();
    // With no rows the grid is hidden, the text area shows a message, and the column setup below
    // is skipped.
    if (q->RecordCount() == 0) {
        GridDuyuru->setVisible(false);
        MemoDuyuru->setPlainText(QStringLiteral("Duyuru Yok"));
        return;
    }
    GridDuyuru->setVisible(true);
    // Columns follow the SELECT order: 0 OKUDUMU, 1 T_DUYURU_ID and 3 T_METIN are hidden, leaving
    // only T_KONU in column 2.
    GridDuyuru->HideColumn(0);
    GridDuyuru->HideColumn(1);
    GridDuyuru->HideColumn(3);
    GridDuyuru->SetColumn(2, QStringLiteral("Duyurular"), 300, Qt::AlignLeft, Qt::AlignCenter);
    ApplyVerticalBarRule(GridDuyuru, q->RecordCount(), VerticalBarFrom);
}

void TFrmDuyuru::GridDuyuruCellClick(int row, int)
{
    TUniQuery *q = FrmData->UniDuyuru;
    // Negative or out-of-range rows are ignored.
    if (q->RecordCount() == 0 || row < 0 || row >= q->RecordCount())
        return;
    MemoDuyuru->setPlainText(q->FieldAt(row, QStringLiteral("T_METIN")).AsString());
    // An announcement already read only shows its text: nothing is written and the list is not
    // reloaded.
    if (q->FieldAt(row, QStringLiteral("OKUDUMU")).AsInteger() != 0)
        return;
    // The id is kept because loadList below replaces every row of q.
    const int id = q->FieldAt(row, QStringLiteral("T_DUYURU_ID")).AsInteger();
    TUniQuery *g = FrmData->UniGonder;
    readMarkStatement(g, id, KULLANICIBILGI.FIRMAID);
    // A deadlock or a cluster's certification failure undid the insert: it
    // runs again. Another copy of the program signed in as this workshop
    // marked it first (duplicate key): the mark is there, which is all this
    // click wanted.
    retryOnConflict([g] {
        try {
            g->ExecSQL();
        } catch (const DbError &e) {
            if (e.code() != 1062)
                throw;
        }
    });
    // The list again, with the same announcement chosen (by its identifier:
    // a newly published one may have moved it down).
    loadList();
    // When no row carries the id, none is selected.
    for (int r = 0; r < q->RecordCount(); ++r)
        if (q->FieldAt(r, QStringLiteral("T_DUYURU_ID")).AsInteger() == id) {
            GridDuyuru->SelectRow(r);
            break;
        }
    // Reached only for an announcement listed as unread, once its mark is written or found already
    // present.
    Frame::lowerUnreadCount();
}

void TFrmDuyuru::FormClose()
{
    // The emitted pointer tells the host which screen is closing.
    emit Closed(this);
}

void TFrmDuyuru::BtnKapatClick()
{
    closeScreen();
}
