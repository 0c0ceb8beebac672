// The performed-operations window of one maintenance visit: the catalogue on
// the left, the entry row, the visit's lines with their total, the popup
// that edits, deletes or changes the quantity of a line, and the window's own
// warning line.

#include "work/UYapilanIslemler.h"
#include "data/Batch.h"
#include "data/Ids.h"

#include "work/OperationsStatements.h"

#include "data/Gerekli.h"
#include "data/Money.h"
#include "data/UData.h"
#include "data/Values.h"
#include "ui/DataGrid.h"
#include "ui/Dialogs.h"
#include "ui/FieldRules.h"
#include "ui/Frame.h"
#include "ui/MoneyEdit.h"
#include "ui/PanelBaslik.h"
#include "ui/Skin.h"
#include "ui/Slider.h"
#include "ui/Widgets.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <climits>

TFrmYapilanIslemler *FrmYapilanIslemler = nullptr;

using Ui::named;
using Ui::tahoma;

namespace {

const QSize kDesignedSize(1044, 565);

// The signed-in workshop's row is gone or unreadable.
const QString kFirmaOkunamadi = QStringLiteral("Hata! Firma Bilgileri Alınamadı.");

// Quantity x unit price beyond what the line's total column holds.
const QString kToplamSigmaz = QStringLiteral("Tutar Çok Büyük: Miktar x Birim Fiyat Toplam Sütununa Sığmıyor.");

// Catalogue list: only the name, over the whole width.
const GridLayout kCatalogueLayout{
    0, 0, 16,
    {GridColumn{1, QStringLiteral("İşlem Adı"), 0, false, Qt::AlignLeft, Qt::AlignCenter}}};

// The visit's lines.
const GridLayout kLinesLayout{
    693, 3, 12,
    {GridColumn{1, QStringLiteral("İşlem Adı"), 260, true, Qt::AlignLeft, Qt::AlignCenter},
     GridColumn{2, QStringLiteral("Miktar"), 55, true, Qt::AlignCenter, Qt::AlignCenter},
     GridColumn{3, QStringLiteral("B.Fiyat"), 85, true, Qt::AlignRight, Qt::AlignCenter, 0, QStringLiteral("#,##0.00")},
     GridColumn{4, QStringLiteral("Tutar"), 86, true, Qt::AlignRight, Qt::AlignCenter, 0, QStringLiteral("#,##0.00")},
     GridColumn{15, QStringLiteral("Açıklama"), 0, false, Qt::AlignLeft, Qt::AlignCenter, 8}}};

} // namespace

// ---------------------------------------------------------------- construction

TFrmYapilanIslemler::TFrmYapilanIslemler(QWidget *owner) : TModalDialog(owner)
{
    setObjectName(QStringLiteral("FrmYapilanIslemler"));
    setWindowTitle(QStringLiteral("FrmYapilanIslemler"));
    setInstance(&FrmYapilanIslemler, this);
    setFont(tahoma(16));
    buildLayout();
    // A single fixed border: the designed size, not resized by dragging
    // (maximised with the main window, see changeEvent), opened centred on
    // the screen rather than over the card.
    setFixedSize(kDesignedSize);
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen)
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    wireHandlers();
    FormCreate();
}

TFrmYapilanIslemler::~TFrmYapilanIslemler() = default;

void TFrmYapilanIslemler::buildLayout()
{
    auto *root = new QHBoxLayout(this);
    // The help panel lies over the left edge; the layout keeps its strip free.
    root->setContentsMargins(TPanelBaslik::CollapsedWidth, 0, 0, 0);
    root->setSpacing(0);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(4, 2, 4, 0);
    body->setSpacing(2);
    root->addLayout(body, 1);

    // Caption row with the two close buttons.
    auto *top = new QHBoxLayout;
    LblSecilen = named(new QLabel(this), "LblSecilen");
    LblSecilen->setTextFormat(Qt::PlainText);
    LblSecilen->setAlignment(Qt::AlignCenter);
    LblSecilen->setFont(tahoma(21));
    // A long caption is cut, it never widens the window.
    LblSecilen->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    LblSecilen->setMinimumWidth(0);
    BtnKapat = Ui::speedButton(this, "BtnKapat", QStringLiteral("✕"), QStringLiteral("Kapat"));
    sButton1 = named(new QPushButton(QStringLiteral("X"), this), "sButton1");
    sButton1->setToolTip(QStringLiteral("Kapat"));
    sButton1->setAutoDefault(false);
    sButton1->setFixedWidth(32);
    top->addWidget(LblSecilen, 1);
    top->addWidget(BtnKapat);
    top->addWidget(sButton1);
    body->addLayout(top);

    auto *middle = new QHBoxLayout;
    middle->setSpacing(6);
    body->addLayout(middle, 1);

    // Left column: the catalogue.
    auto *left = named(new QWidget(this), "PanelSol");
    left->setFixedWidth(314);
    {
        auto *l = new QVBoxLayout(left);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(2);
        auto *search = new QHBoxLayout;
        sEdit1 = named(new QLineEdit(left), "sEdit1");
        BtnMusteriAraMenu = Ui::speedButton(left, "BtnMusteriAraMenu", QStringLiteral("🔍"), QStringLiteral("Ara"));
        auto *ara = new QLabel(QStringLiteral("Ara : "), left);
        ara->setBuddy(sEdit1);
        search->addWidget(ara);
        search->addWidget(sEdit1, 1);
        search->addWidget(BtnMusteriAraMenu);
        l->addLayout(search);

        GridIslem = new TDBGrid(QStringLiteral("GridIslem"), left);
        Ui::styleGrid(GridIslem, 16);
        GridIslem->setFrameShape(QFrame::NoFrame);
        QPalette pal = GridIslem->palette();
        pal.setColor(QPalette::Base, QColor(206, 224, 255));
        GridIslem->setPalette(pal);
        GridIslem->horizontalHeader()->setStretchLastSection(true);
        LblIslemYok = named(new QLabel(left), "LblIslemYok");
        LblIslemYok->setText(QStringLiteral("Hesabınızda kayıtlı İşlem Bulunamadı.\n\nTanımlama sekmesinde bulunan \"Yapılan İşlem\" ekranından tanımlama yapınız."));
        LblIslemYok->setAlignment(Qt::AlignCenter);
        LblIslemYok->setWordWrap(true);
        LblIslemYok->setVisible(false);
        l->addWidget(GridIslem, 1);
        l->addWidget(LblIslemYok, 1);

        LblMalzAciklama = named(new QLabel(left), "LblMalzAciklama");
        LblMalzAciklama->setTextFormat(Qt::PlainText);
        QFont italic = tahoma(13);
        italic.setItalic(true);
        LblMalzAciklama->setFont(italic);
        LblMalzAciklama->setWordWrap(true);
        LblMalzAciklama->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        LblMalzAciklama->setFixedHeight(36);
        l->addWidget(LblMalzAciklama);
    }
    middle->addWidget(left);

    // Right area: entry row over the visit's lines.
    auto *right = new QVBoxLayout;
    right->setSpacing(2);
    middle->addLayout(right, 1);

    LblIslemAdi = named(new QLabel(this), "LblIslemAdi");
    LblIslemAdi->setTextFormat(Qt::PlainText);
    LblIslemAdi->setAlignment(Qt::AlignCenter);
    LblIslemAdi->setFont(tahoma(24, true));
    LblIslemAdi->setWordWrap(true);
    // A long name wraps inside a fixed box; it never grows the window.
    LblIslemAdi->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    LblIslemAdi->setFixedHeight(60);
    right->addWidget(LblIslemAdi);

    // The entry area: the description over the whole width (its hint is a
    // full sentence and must stay readable at the window's normal size), the
    // quantity, price and "customer brought it" switch under it, and the tall
    // add button to the right of both.
    auto *entry = new QHBoxLayout;
    entry->setSpacing(4);
    auto *fieldRows = new QVBoxLayout;
    fieldRows->setSpacing(2);
    auto *fields = new QHBoxLayout;
    E_Aciklama = named(new QLineEdit(this), "E_Aciklama");
    E_Aciklama->setFont(tahoma(13));
    E_Aciklama->setPlaceholderText(QStringLiteral("Yaptığınız işlemle ilgili açıklama yazabilirsiniz."));
    E_Aciklama->setMinimumWidth(E_Aciklama->fontMetrics().horizontalAdvance(E_Aciklama->placeholderText()) + 16);
    E_Miktar = named(new QSpinBox(this), "E_Miktar");
    E_Miktar->setRange(1, INT_MAX);
    E_Miktar->setValue(1);
    // Sized for a few digits: the spin box would otherwise size itself for
    // the largest number it accepts.
    E_Miktar->setFixedWidth(90);
    E_Tutar = named(new QLineEdit(this), "E_Tutar");
    MoneyField::Setup(E_Tutar);
    E_Tutar->setPlaceholderText(QStringLiteral("0,00"));
    E_Tutar->setText(QStringLiteral("0,00"));
    E_Tutar->setMinimumWidth(110);
    S_MalzMusteriMiGetirdi = named(new TSlider(this), "S_MalzMusteriMiGetirdi");
    auto *miktarLbl = new QLabel(QStringLiteral("Miktar : "), this);
    miktarLbl->setBuddy(E_Miktar);
    auto *fiyatLbl = new QLabel(QStringLiteral("B.Fiyat : "), this);
    fiyatLbl->setBuddy(E_Tutar);
    auto *getirdiLbl = named(new QLabel(QStringLiteral("Müşteri mi  getirdi? :"), this), "LblMusteriMiGetirdi");
    getirdiLbl->setFont(tahoma(13));
    getirdiLbl->setBuddy(S_MalzMusteriMiGetirdi);
    fields->addWidget(miktarLbl);
    fields->addWidget(E_Miktar);
    fields->addSpacing(8);
    fields->addWidget(fiyatLbl);
    fields->addWidget(E_Tutar, 1);
    fields->addSpacing(8);
    fields->addWidget(getirdiLbl);
    fields->addWidget(S_MalzMusteriMiGetirdi);
    fieldRows->addWidget(E_Aciklama);
    fieldRows->addLayout(fields);
    entry->addLayout(fieldRows, 1);
    BtnEkle = named(new QToolButton(this), "BtnEkle");
    // A glyph, no caption.
    BtnEkle->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    BtnEkle->setIconSize(QSize(28, 28));
    BtnEkle->setAutoRaise(true);
    BtnEkle->setFixedWidth(48);
    BtnEkle->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    entry->addWidget(BtnEkle);
    right->addLayout(entry);

    GridIslemSecili = new TDBGrid(QStringLiteral("GridIslemSecili"), this);
    Ui::styleGrid(GridIslemSecili, 16);
    GridIslemSecili->setContextMenuPolicy(Qt::CustomContextMenu);
    // The description column, the last one shown, takes the width the
    // computed columns leave, so the warranty note is read in full.
    GridIslemSecili->horizontalHeader()->setStretchLastSection(true);
    LblEkliIslemYok = named(new QLabel(this), "LblEkliIslemYok");
    LblEkliIslemYok->setText(QStringLiteral("Bu bakımda Yapılan İşlemler Bulunamadı.\n\nYeni işlem eklemek için sol taraftan işlem seçip ekleyiniz."));
    LblEkliIslemYok->setAlignment(Qt::AlignCenter);
    LblEkliIslemYok->setVisible(false);
    right->addWidget(GridIslemSecili, 1);
    right->addWidget(LblEkliIslemYok, 1);

    PopEklenenIslemler = named(new QMenu(this), "PopEklenenIslemler");
    P_Sil = PopEklenenIslemler->addAction(QStringLiteral("Sil"));
    P_Sil->setObjectName(QStringLiteral("P_Sil"));
    P_Duzelt = PopEklenenIslemler->addAction(QStringLiteral("Düzelt"));
    P_Duzelt->setObjectName(QStringLiteral("P_Duzelt"));
    PopEklenenIslemler->addSeparator();
    P_MiktarEkle = PopEklenenIslemler->addAction(QStringLiteral("Miktar Ekle  (+1)"));
    P_MiktarEkle->setObjectName(QStringLiteral("P_MiktarEkle"));
    P_MiktarAzalt = PopEklenenIslemler->addAction(QStringLiteral("Miktar Azalt (-1)"));
    P_MiktarAzalt->setObjectName(QStringLiteral("P_MiktarAzalt"));

    auto *bottom = new QHBoxLayout;
    sLabel3 = named(new QLabel(QStringLiteral("* Renkli olan kayıtlar müşterinin kendisi getirdiği malzemelerdir."), this), "sLabel3");
    QFont note = tahoma(13);
    note.setItalic(true);
    sLabel3->setFont(note);
    LblToplamTutar = named(new QLabel(QStringLiteral("Toplam : 0,00"), this), "LblToplamTutar");
    LblToplamTutar->setTextFormat(Qt::PlainText);
    LblToplamTutar->setFont(tahoma(19));
    LblToplamTutar->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sLabel1 = named(new QLabel(QStringLiteral("   TL"), this), "sLabel1");
    sLabel1->setFont(tahoma(19));
    sLabel1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bottom->addWidget(sLabel3, 1);
    bottom->addWidget(LblToplamTutar);
    bottom->addWidget(sLabel1);
    right->addLayout(bottom);

    LblUyariIslemler = named(new QLabel(this), "LblUyariIslemler");
    LblUyariIslemler->setTextFormat(Qt::PlainText);
    LblUyariIslemler->setAlignment(Qt::AlignCenter);
    LblUyariIslemler->setFont(tahoma(19, true));
    LblUyariIslemler->setFixedHeight(26);
    LblUyariIslemler->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setSkin(LblUyariIslemler, QStringLiteral("TRANSPARENT"));
    body->addWidget(LblUyariIslemler);

    TimUyar = new QTimer(this);
    TimUyar->setObjectName(QStringLiteral("TimUyar"));
    TimUyar->setInterval(1000);

    // Hidden hand-over state.
    sPanel17 = named(new QFrame(this), "sPanel17");
    sPanel17->setVisible(false);
    E_Y_MusteriID = Ui::hiddenEdit(sPanel17, "E_Y_MusteriID");
    E_Y_AracID = Ui::hiddenEdit(sPanel17, "E_Y_AracID");
    E_Y_BakimID = Ui::hiddenEdit(sPanel17, "E_Y_BakimID");
    E_IslemID = Ui::hiddenEdit(sPanel17, "E_IslemID");
    BtnY_IslemGetir = Ui::hiddenButton(sPanel17, "BtnY_IslemGetir");
    BtnY_IslemEklenenGetir = Ui::hiddenButton(sPanel17, "BtnY_IslemEklenenGetir");

    PanelBaslik = new TPanelBaslik(this, QStringLiteral("İşlem Ekle"), 500);
}

void TFrmYapilanIslemler::wireHandlers()
{
    connect(BtnKapat, &QToolButton::clicked, this, &TFrmYapilanIslemler::BtnKapatClick);
    connect(sButton1, &QPushButton::clicked, this, &TFrmYapilanIslemler::BtnKapatClick);
    connect(BtnY_IslemGetir, &QPushButton::clicked, this, &TFrmYapilanIslemler::BtnY_IslemGetirClick);
    connect(BtnY_IslemEklenenGetir, &QPushButton::clicked, this, &TFrmYapilanIslemler::BtnY_IslemEklenenGetirClick);
    connect(GridIslem, &TDBGrid::CellClick, this, &TFrmYapilanIslemler::GridIslemCellClick);
    // The user's switch; the window's own switching runs the rule itself.
    connect(S_MalzMusteriMiGetirdi, &TSlider::SliderChange, this, &TFrmYapilanIslemler::S_MalzMusteriMiGetirdiSliderChange);
    hookKeyPress(E_Miktar, [this](QWidget *s, QChar &k) { E_MiktarKeyPress(s, k); });
    hookKeyPress(E_Tutar, [this](QWidget *s, QChar &k) { E_TutarKeyPress(s, k); });
    hookKeyDown(E_Tutar, [this](QWidget *s, int &k, Qt::KeyboardModifiers) { E_TutarKeyDown(s, k); });
    hookExit(E_Tutar, [this](QWidget *) { E_TutarExit(); });
    hookKeyPress(E_Aciklama, [this](QWidget *s, QChar &k) { E_AciklamaKeyPress(s, k); });
    connect(BtnEkle, &QToolButton::clicked, this, &TFrmYapilanIslemler::BtnEkleClick);
    connect(GridIslemSecili, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        PopEklenenIslemlerPopup();
        PopEklenenIslemler->popup(GridIslemSecili->viewport()->mapToGlobal(p));
    });
    connect(P_Sil, &QAction::triggered, this, &TFrmYapilanIslemler::P_SilClick);
    connect(P_Duzelt, &QAction::triggered, this, &TFrmYapilanIslemler::P_DuzeltClick);
    connect(P_MiktarEkle, &QAction::triggered, this, &TFrmYapilanIslemler::P_MiktarEkleClick);
    connect(P_MiktarAzalt, &QAction::triggered, this, &TFrmYapilanIslemler::P_MiktarAzaltClick);
    connect(TimUyar, &QTimer::timeout, this, &TFrmYapilanIslemler::TimUyarTimer);

    TUniQuery *bos = FrmData->UniBos;
    GridIslem->setQuery(bos);
    TUniQuery *bos2 = FrmData->UniBos2;
    GridIslemSecili->setQuery(bos2);
    GridIslemSecili->SetRowColor([bos2](int row) -> std::optional<QColor> {
        if (KULLANICIBILGI.RENK_KULLANILSINMI == 1 && bos2->FieldAt(row, QStringLiteral("TUR")).AsInteger() == 0)
            return colorFromText(KULLANICIBILGI.RENK_MUSTERIGETIRDI);
        return std::nullopt;
    });
}

// ---------------------------------------------------------------- window

void TFrmYapilanIslemler::FormCreate()
{
    PanelBaslik->ApplyTitleLook(BtnKapat, KULLANICIBILGI.BASLIK_TEMA, Frame::yasla());
    // Fixed help texts: this window has no screen-help record.
    PanelBaslik->SetTexts(QStringLiteral("İşlem Ekle"),
                          QStringLiteral("Araca Yapılan işlemleri seçiniz. Yeni işlem tanıtmak için Tanımlama Menüsünden Yapılan İşlemler Ekranını Kullanınız."),
                          QString(), QString(), 500);
    BtnY_IslemGetirClick();
    BtnY_IslemEklenenGetirClick();
}

void TFrmYapilanIslemler::ReceiveVisit(const QString &secilen, const QString &musteriId, const QString &aracId,
                                       const QString &bakimId)
{
    LblSecilen->setText(secilen);
    E_Y_MusteriID->setText(musteriId);
    E_Y_AracID->setText(aracId);
    E_Y_BakimID->setText(bakimId);
    BtnY_IslemEklenenGetirClick();
}

void TFrmYapilanIslemler::BtnKapatClick()
{
    // The opener refreshes the card once the modal call returns; Esc, both
    // buttons and the window's close box all end here or in reject().
    reject();
}

void TFrmYapilanIslemler::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::WindowStateChange) {
        if (windowState() & Qt::WindowMaximized) {
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        } else {
            setFixedSize(kDesignedSize);
        }
    }
    TModalDialog::changeEvent(e);
}

void TFrmYapilanIslemler::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    if (!E_Y_BakimID)
        return;
    // Column widths follow the window: the lines are read again when the
    // size really changed. The entry row is kept, so a half-filled line
    // survives maximising the window.
    m_sizeGuard.onResize(e, [this] { loadLines(); });
}

VisitKey TFrmYapilanIslemler::visit() const
{
    return VisitKey{idParam(E_Y_MusteriID->text()), idParam(E_Y_AracID->text()), idParam(E_Y_BakimID->text())};
}

// ---------------------------------------------------------------- loads

void TFrmYapilanIslemler::resetEntryRow()
{
    duzenleniyor = 0;
    LblIslemAdi->clear();
    LblMalzAciklama->clear();
    E_IslemID->clear();
    E_Aciklama->clear();
    E_Miktar->setValue(1);
    E_Tutar->setText(QStringLiteral("0,00"));
    m_picked = Picked{};
    m_edited = Edited{};
    setSlider(false);
    E_Tutar->setEnabled(true);
}

void TFrmYapilanIslemler::BtnY_IslemGetirClick()
{
    resetEntryRow();
    TUniQuery *q = FrmData->UniBos;
    operationsCatalogue(q, KULLANICIBILGI.FIRMAID);
    q->Open();
    if (q->RecordCount() == 0) {
        GridIslem->setVisible(false);
        LblIslemYok->setVisible(true);
        return;
    }
    ApplyGridLayout(GridIslem, kCatalogueLayout);
    GridIslem->setVisible(true);
    LblIslemYok->setVisible(false);
}

void TFrmYapilanIslemler::BtnY_IslemEklenenGetirClick()
{
    resetEntryRow();
    loadLines();
}

void TFrmYapilanIslemler::loadLines()
{
    if (E_Y_BakimID->text().isEmpty())
        return;
    const Ui::SizeGuard::Loading loading(m_sizeGuard);
    TUniQuery *q = FrmData->UniBos2;
    operationsLines(q, KULLANICIBILGI.FIRMAID, visit());
    q->Open();
    showLines();
}

void TFrmYapilanIslemler::writeAndReload(TUniQuery *write)
{
    // The write and the lines after it in one request; a conflict runs the
    // request again as a whole.
    const Ui::SizeGuard::Loading loading(m_sizeGuard);
    TUniQuery *q = FrmData->UniBos2;
    operationsLines(q, KULLANICIBILGI.FIRMAID, visit());
    TWritesAhead writes{write};
    retryOnConflict([&] {
        TBatch b;
        writes.addTo(b);
        b.open(q);
        writes.run(b);
    });
    resetEntryRow();
    showLines();
}

void TFrmYapilanIslemler::showLines()
{
    TUniQuery *q = FrmData->UniBos2;
    if (q->RecordCount() == 0) {
        GridIslemSecili->setVisible(false);
        LblEkliIslemYok->setVisible(true);
        LblToplamTutar->setText(QStringLiteral("Toplam : 0,00"));
        return;
    }
    GridIslemSecili->setVisible(true);
    LblEkliIslemYok->setVisible(false);
    // The grid's real width before the column sizing reads it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    grid_ilk = kLinesLayout.ilk;
    grid_son = GridIslemSecili->width();
    grid_hesapla = ApplyGridLayout(GridIslemSecili, kLinesLayout);
    LblToplamTutar->setText(QStringLiteral("Toplam : ")
                            + Money::format(kurus(q->FieldAt(0, QStringLiteral("TOPLAMTUTAR")).Value())));
}

// ---------------------------------------------------------------- entry row

void TFrmYapilanIslemler::setSlider(bool on)
{
    S_MalzMusteriMiGetirdi->setChecked(on);   // runs the change handler, also for the same state
}

void TFrmYapilanIslemler::GridIslemCellClick(int row, int)
{
    duzenleniyor = 0;
    setSlider(false);
    TUniQuery *q = FrmData->UniBos;
    if (q->RecordCount() == 0)
        return;
    if (row >= 0)
        q->SetRecNo(row);
    m_picked.kartId = q->FieldByName(QStringLiteral("T_KARTID")).AsInteger();
    m_picked.kartAdi = q->FieldByName(QStringLiteral("T_KARTADI")).AsString();
    m_picked.tutar = q->FieldByName(QStringLiteral("T_TUTAR")).Value();
    m_picked.garanti = q->FieldByName(QStringLiteral("T_GARANTI")).AsInteger();
    m_picked.garantiSure = q->FieldByName(QStringLiteral("T_GARANTISURE")).AsInteger();
    m_picked.garantiSureTur = q->FieldByName(QStringLiteral("T_GARANTISURETUR")).AsInteger();
    LblIslemAdi->setText(m_picked.kartAdi);
    LblMalzAciklama->setText(q->FieldByName(QStringLiteral("T_KARTACIKLAMA")).AsString());
    E_Miktar->setValue(1);
    E_Tutar->setText(Money::format(kurus(m_picked.tutar)));
    E_IslemID->setText(QString::number(m_picked.kartId));
    E_Miktar->setFocus(Qt::OtherFocusReason);
}

void TFrmYapilanIslemler::S_MalzMusteriMiGetirdiSliderChange()
{
    if (LblIslemAdi->text().isEmpty())
        return;
    if (S_MalzMusteriMiGetirdi->isChecked()) {
        E_Tutar->setEnabled(false);
        E_Tutar->setText(QStringLiteral("0,00"));
        return;
    }
    E_Tutar->setEnabled(true);
    // The picked entry's price in add mode, the edited line's current
    // catalogue price in edit mode.
    const QVariant price = E_IslemID->text().isEmpty() ? m_edited.kartTutar : m_picked.tutar;
    E_Tutar->setText(Money::format(kurus(price)));
}

void TFrmYapilanIslemler::E_MiktarKeyPress(QWidget *, QChar &key)
{
    if (key == KeyEnter) {
        key = QChar();
        E_Tutar->setFocus(Qt::OtherFocusReason);
    }
}

void TFrmYapilanIslemler::E_TutarKeyPress(QWidget *, QChar &key)
{
    MoneyField::KeyPress(E_Tutar, key, [this] { BtnEkleClick(); });
}

void TFrmYapilanIslemler::E_TutarKeyDown(QWidget *, int &key)
{
    MoneyField::KeyDown(E_Tutar, key);
}

void TFrmYapilanIslemler::E_TutarExit()
{
    MoneyField::Exit(E_Tutar, false, E_Tutar);
}

void TFrmYapilanIslemler::E_AciklamaKeyPress(QWidget *, QChar &key)
{
    if (key == KeyEnter) {
        key = QChar();
        BtnEkleClick();
    }
}

// ---------------------------------------------------------------- add / update

void TFrmYapilanIslemler::BtnEkleClick()
{
    if (E_Y_MusteriID->text().isEmpty()) {
        Uyar(QStringLiteral("Hata! Müşteri Bilgileri Alınamadı."), 1);
        return;
    }
    if (E_Y_AracID->text().isEmpty()) {
        Uyar(QStringLiteral("Hata! Araç Bilgileri Alınamadı."), 1);
        return;
    }
    if (E_Y_BakimID->text().isEmpty()) {
        Uyar(QStringLiteral("Hata! Bakım Bilgileri Alınamadı."), 1);
        return;
    }
    if (E_IslemID->text().isEmpty() && duzenleniyor == 0) {
        Uyar(QStringLiteral("Sol listeden İşlem Seçiniz."), 1);
        return;
    }
    if (E_Miktar->text().isEmpty()) {
        Uyar(QStringLiteral("Miktar kısmı Boş Olamaz."), 1);
        return;
    }

    VisitLine line;
    const bool musteriGetirdi = S_MalzMusteriMiGetirdi->isChecked();
    if (musteriGetirdi) {
        line.tur = 0;
    } else if (duzenleniyor == 0) {
        line.tur = 1;
        line.garanti = m_picked.garanti;
        line.garantiSure = m_picked.garantiSure;
        line.garantiSureTur = m_picked.garantiSureTur;
    } else {
        // An edit gives the line its entry's current warranty.
        line.tur = 1;
        line.garanti = m_edited.kGaranti;
        line.garantiSure = m_edited.kGarantiSure;
        line.garantiSureTur = m_edited.kGarantiSureTur;
    }

    // Amounts in kuruş, bound as exact decimals. A price that is no amount
    // (an empty field too, in both modes) or more than the column holds is
    // refused here, and so is a total the column cannot hold: before any
    // statement.
    const QString fiyat = E_Tutar->text();
    const std::optional<qint64> parsed = Money::parse(fiyat);
    if (!parsed) {
        Uyar(Money::refusal(fiyat), 1);
        E_Tutar->setFocus(Qt::OtherFocusReason);
        return;
    }
    line.adet = toInt(E_Miktar->text());
    // The customer's own material is never charged.
    const qint64 birim = musteriGetirdi ? 0 : *parsed;
    const std::optional<qint64> toplam = Money::times(birim, line.adet);
    if (!toplam) {
        Uyar(kToplamSigmaz, 1);
        E_Tutar->setFocus(Qt::OtherFocusReason);
        return;
    }
    line.birimFiyat = Money::sqlText(birim);
    line.tutar = Money::sqlText(*toplam);
    line.aciklama = E_Aciklama->text();

    const int firma = KULLANICIBILGI.FIRMAID;
    const VisitKey v = visit();
    TUniQuery *g = FrmData->UniGonder;

    if (duzenleniyor == 1) {
        // The line loaded by Düzelt or ±1, whichever row is selected now.
        line.islemId = m_edited.islemId;
        operationsUpdate(g, firma, v, line, m_edited.siraId);
        const QString name = LblIslemAdi->text();
        writeAndReload(g);
        Uyar(name + QStringLiteral(" Güncellendi."), 0);
        duzenleniyor = 0;
        return;
    }

    line.islemId = toInt(E_IslemID->text());
    // The look-ups behind the questions in one request: the duplicate test
    // and, for a workshop-supplied entry, the running warranty. The line
    // number itself is taken by the insert.
    operationsLineNumber(g, firma, v, line.islemId);
    TUniQuery warranty(QStringLiteral("ZkGaranti"), QString::fromLatin1(TFrmData::ConnectionName));
    const bool askForWarranty = !musteriGetirdi;
    {
        TBatch b;
        if (askForWarranty) {
            operationsWarranty(&warranty, firma, v, line.islemId);
            b.open(&warranty);
        }
        b.open(g);
        b.run();
    }
    // A workshop-supplied entry still under warranty on this vehicle is
    // offered free of charge. The free line carries no warranty of its own:
    // the earlier line's warranty keeps covering the part.
    const bool warrantyFree = askForWarranty && askWarranty(&line, &warranty);
    line.birimFiyat = Money::sqlText(warrantyFree ? 0 : birim);
    line.tutar = Money::sqlText(warrantyFree ? 0 : *toplam);
    if (!warrantyFree)
        line.aciklama = E_Aciklama->text();
    if (g->RecordCount() == 0) {
        // The signed-in workshop's row could not be read: nothing is written.
        Dialogs::Error(kFirmaOkunamadi);
        return;
    }
    if (g->FieldByName(QStringLiteral("ISLEM_SAY")).AsInteger() > 0) {
        const QString text = LblIslemAdi->text() + QStringLiteral(" İşlemi daha önceden listeye eklemiştiniz. ")
                             + QStringLiteral(" Devam Etmek İstiyor musunuz?");
        if (Dialogs::Question(QStringLiteral("Tekrardan eklensin mi?."), text) != Dialogs::Answer::Yes)
            return;
    }
    // The line number is taken by the server in the insert, which runs
    // again when another copy of the program took it meanwhile.
    operationsInsertNumbered(g, firma, v, line);
    const QString name = LblIslemAdi->text();
    writeAndReload(g);
    if (g->RowsAffected() == 0) {
        // The signed-in workshop's row could not be read: nothing was written.
        Dialogs::Error(kFirmaOkunamadi);
        return;
    }
    Uyar(name + QStringLiteral(" Kaydedildi."), 0);
}

bool TFrmYapilanIslemler::askWarranty(VisitLine *line, const TUniQuery *g)
{
    if (g->RecordCount() == 0)
        return false;
    const QString takildi = g->FieldByName(QStringLiteral("TAKILDI")).AsString();
    const QString bitis = g->FieldByName(QStringLiteral("BITIS")).AsString();
    const QString hint = LblIslemAdi->text() + QStringLiteral(" ") + takildi
                         + QStringLiteral(" tarihinde takıldı, garantisi ") + bitis
                         + QStringLiteral(" tarihine kadar sürüyor.");
    Uyar(hint, 1);
    if (Dialogs::Question(QStringLiteral("Garanti"),
                          hint + QStringLiteral(" Garanti kapsamında ücretsiz eklensin mi?"))
        != Dialogs::Answer::Yes)
        return false;
    line->garanti = 0;
    line->garantiSure = 0;
    line->garantiSureTur = 0;
    const QString typed = E_Aciklama->text().trimmed();
    line->aciklama = (QStringLiteral("Garanti kapsamında ücretsiz (") + takildi + QStringLiteral(" tarihli bakımda takılan)")
                      + (typed.isEmpty() ? QString() : QStringLiteral(" - ") + typed))
                         .left(500);
    return true;
}

// ---------------------------------------------------------------- popup

void TFrmYapilanIslemler::PopEklenenIslemlerPopup()
{
    TUniQuery *q = FrmData->UniBos2;
    if (q->RecordCount() > 0)
        P_MiktarAzalt->setEnabled(q->FieldByName(QStringLiteral("T_ADET")).AsInteger() != 1);
}

bool TFrmYapilanIslemler::loadSelectedLine()
{
    TUniQuery *q = FrmData->UniBos2;
    if (q->RecordCount() == 0)
        return false;
    duzenleniyor = 1;
    E_IslemID->clear();
    m_edited.siraId = q->FieldByName(QStringLiteral("T_SIRAID")).AsInteger();
    m_edited.islemId = q->FieldByName(QStringLiteral("T_ISLEMID")).AsInteger();
    m_edited.kartAdi = q->FieldByName(QStringLiteral("T_KARTADI")).AsString();
    m_edited.birimFiyat = q->FieldByName(QStringLiteral("T_BIRIMFIYAT")).Value();
    m_edited.kartTutar = q->FieldByName(QStringLiteral("KARTTUTAR")).Value();
    m_edited.kGaranti = q->FieldByName(QStringLiteral("KGARANTI")).AsInteger();
    m_edited.kGarantiSure = q->FieldByName(QStringLiteral("KGARANTISURE")).AsInteger();
    m_edited.kGarantiSureTur = q->FieldByName(QStringLiteral("KGARANTISURETUR")).AsInteger();
    const int adet = q->FieldByName(QStringLiteral("T_ADET")).AsInteger();
    const bool on = q->FieldByName(QStringLiteral("TUR")).AsInteger() == 0;
    const QString aciklama = q->FieldByName(QStringLiteral("T_ACIKLAMA")).AsString();

    LblIslemAdi->setText(m_edited.kartAdi);
    E_Miktar->setValue(adet);
    E_Tutar->setText(Money::format(kurus(m_edited.birimFiyat)));
    E_Aciklama->setText(aciklama);
    // The rule runs when the switch goes on, or off from on (then the price
    // becomes the entry's current catalogue price).
    const bool wasOn = S_MalzMusteriMiGetirdi->isChecked();
    if (on || wasOn)
        setSlider(on);
    // A charged line shows its own price, also after a customer-supplied
    // line was loaded (switching the slider off put the catalogue's there).
    if (!on)
        E_Tutar->setText(Money::format(kurus(m_edited.birimFiyat)));
    return true;
}

void TFrmYapilanIslemler::P_DuzeltClick()
{
    if (!loadSelectedLine())
        return;
    E_Miktar->setFocus(Qt::OtherFocusReason);
}

void TFrmYapilanIslemler::changeQuantity(int delta)
{
    if (!loadSelectedLine())
        return;
    // The line keeps its own unit price: the total follows the quantity,
    // never a changed catalogue price.
    if (!S_MalzMusteriMiGetirdi->isChecked())
        E_Tutar->setText(Money::format(kurus(m_edited.birimFiyat)));
    const qint64 next = qint64(E_Miktar->value()) + delta;
    E_Miktar->setValue(int(qBound(qint64(1), next, qint64(INT_MAX))));
    duzenleniyor = 1;
    BtnEkleClick();
}

void TFrmYapilanIslemler::P_MiktarEkleClick() { changeQuantity(1); }

void TFrmYapilanIslemler::P_MiktarAzaltClick() { changeQuantity(-1); }

void TFrmYapilanIslemler::P_SilClick()
{
    TUniQuery *q = FrmData->UniBos2;
    if (q->RecordCount() == 0)
        return;
    duzenleniyor = 1;
    E_IslemID->clear();
    const QString name = q->FieldByName(QStringLiteral("T_KARTADI")).AsString();
    operationsDelete(FrmData->UniGonder, KULLANICIBILGI.FIRMAID, visit(),
                     q->FieldByName(QStringLiteral("T_SIRAID")).AsInteger(),
                     q->FieldByName(QStringLiteral("T_ISLEMID")).AsInteger());
    writeAndReload(FrmData->UniGonder);
    Uyar(name + QStringLiteral(" Silindi."), 0);
}

// ---------------------------------------------------------------- warning line

void TFrmYapilanIslemler::Uyar(const QString &message, int look)
{
    LblUyariIslemler->setText(message);
    uyarSure = 1;
    setSkin(LblUyariIslemler, look == 0 ? QStringLiteral("SLIDER_ON") : QStringLiteral("SLIDER_OFF"));
    TimUyar->start();
}

void TFrmYapilanIslemler::TimUyarTimer()
{
    if (uyarSure == 0)
        return;
    ++uyarSure;
    if (uyarSure >= KULLANICIBILGI.UYARI_SURESI) {
        setSkin(LblUyariIslemler, QStringLiteral("TRANSPARENT"));
        LblUyariIslemler->clear();
        uyarSure = 0;
        TimUyar->stop();
    }
}
