#include "work/UIslemTanit.h"

#include "data/Gerekli.h"
#include "data/Ids.h"
#include "data/Money.h"
#include "data/UData.h"
#include "data/Values.h"
#include "ui/DataGrid.h"
#include "ui/FieldRules.h"
#include "ui/Frame.h"
#include "ui/MoneyEdit.h"
#include "ui/PanelBaslik.h"
#include "ui/Skin.h"
#include "ui/Slider.h"
#include "ui/Widgets.h"
#include "work/CatalogueStatements.h"


#include <utility>
#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

using Ui::named;
using Ui::tahoma;

TFrmIslemTanit *FrmIslemTanit = nullptr;

namespace {

const QString kAdiBos = QStringLiteral("İşlem Adı Boş Olamaz");
const QString kTurSec = QStringLiteral("Garanti varsa Garanti Süre Türü Seçmeniz Gerekmektedir.");
const QString kSilinemez = QStringLiteral("İşlem Bakımlara Eklendiğinden silinemez. Artık Kullanmıyorsanız Pasife Alınız..");

// Columns of the list by position (see catalogueList); unlisted ones hidden.
const GridLayout kListLayout{615, 8, 0, {
    // pos, title, base width, sized, cells, title, point size, format
    {2, QStringLiteral("İşlem Adı"), 213, true, Qt::AlignLeft, Qt::AlignCenter, 0, QString()},
    {3, QStringLiteral("Açıklama"), 110, true, Qt::AlignLeft, Qt::AlignCenter, 0, QString()},
    {4, QStringLiteral("Tutar"), 75, true, Qt::AlignRight, Qt::AlignCenter, 0, QStringLiteral("#,##0.00")},
    {6, QStringLiteral("Garanti Durumu"), 150, true, Qt::AlignLeft, Qt::AlignCenter, 0, QString()},
    // "SK" keeps the grid's default width.
    {12, QStringLiteral("SK"), 0, false, Qt::AlignCenter, Qt::AlignCenter, 0, QString()},
}};

using Ui::plainLabel;

} // namespace

TFrmIslemTanit::TFrmIslemTanit(QWidget *owner) : THostedScreen(owner)
{
    setObjectName(QStringLiteral("FrmIslemTanit"));
    FrmIslemTanit = this;
    setFont(tahoma(16));
    resize(1050, 420);
    buildForm();
    buildList();
    buildHelpPanel();
    wireHandlers();
    FormCreate();
}

TFrmIslemTanit::~TFrmIslemTanit()
{
    if (FrmIslemTanit == this)
        FrmIslemTanit = nullptr;
}

void TFrmIslemTanit::buildForm()
{
    auto *outer = new QVBoxLayout(this);
    // The collapsed help panel lies over the left edge.
    outer->setContentsMargins(TPanelBaslik::CollapsedWidth, 2, 4, 4);
    outer->setSpacing(2);

    auto *top = new QHBoxLayout;
    top->addStretch(1);
    BtnKapat = Ui::speedButton(this, "BtnKapat", QStringLiteral("✕"), QStringLiteral("Kapat"));
    top->addWidget(BtnKapat);
    outer->addLayout(top);

    auto *body = new QHBoxLayout;
    body->setSpacing(6);
    outer->addLayout(body, 1);

    sGroupBox1 = named(new QGroupBox(QStringLiteral("İşlem Tanıt"), this), "sGroupBox1");
    sGroupBox1->setFixedWidth(400);
    body->addWidget(sGroupBox1);
    auto *g = new QGridLayout(sGroupBox1);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(6);

    auto label = [this](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text, sGroupBox1);
        l->setTextFormat(Qt::PlainText);
        l->setBuddy(buddy);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };

    E_IslemAdi = named(new QLineEdit(sGroupBox1), "E_IslemAdi");
    E_IslemAdi->setMaxLength(100);
    E_IslemFiyat = named(new QLineEdit(sGroupBox1), "E_IslemFiyat");
    MoneyField::Setup(E_IslemFiyat);
    E_IslemFiyat->setToolTip(QStringLiteral("İşlem Eklerken sabit fiyat ekler. Boş bırakırsanız her işlem eklediğinizde sizden fiyat isteyecektir."));
    E_IslemFiyat->setPlaceholderText(QStringLiteral("0,00 TL"));
    E_IslemFiyat->setMaxLength(20);
    E_IslemFiyat->setText(QStringLiteral("0,00"));
    E_IslemAciklama = named(new QLineEdit(sGroupBox1), "E_IslemAciklama");
    E_IslemAciklama->setMaxLength(100);
    E_IslemAciklama->setPlaceholderText(QStringLiteral("İşlemle ilgili açıklama"));

    // The on/off slider: a check box, on when checked.
    SGaranti = named(new TSlider(sGroupBox1), "SGaranti");
    SGaranti->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    E_G_Sure = named(new QSpinBox(sGroupBox1), "E_G_Sure");
    E_G_Sure->setAlignment(Qt::AlignCenter);
    // A Qt spin box stops at 99 unless told otherwise; the duration has no
    // upper limit of its own.
    E_G_Sure->setRange(1, std::numeric_limits<int>::max());
    E_G_Sure->setValue(1);
    E_G_Sure->setEnabled(false);
    Combo_G_Tur = named(new QComboBox(sGroupBox1), "Combo_G_Tur");
    // Item i is the unit code i + 1; no selection is the code 0.
    Combo_G_Tur->addItems({QStringLiteral("Yıl"), QStringLiteral("Ay"), QStringLiteral("Gün")});
    Combo_G_Tur->setPlaceholderText(QStringLiteral("Seçiniz"));
    Combo_G_Tur->setCurrentIndex(-1);
    Combo_G_Tur->setEnabled(false);

    BtnIslemKaydet = named(new QPushButton(QStringLiteral("Kaydet"), sGroupBox1), "BtnIslemKaydet");
    E_IslemID = Ui::hiddenEdit(sGroupBox1, "E_IslemID");

    g->addWidget(label(QStringLiteral("İşlem Adı : "), E_IslemAdi), 0, 0);
    g->addWidget(E_IslemAdi, 0, 1, 1, 2);
    g->addWidget(label(QStringLiteral("Fiyat : "), E_IslemFiyat), 1, 0);
    g->addWidget(E_IslemFiyat, 1, 1, 1, 2);
    g->addWidget(label(QStringLiteral("Açıklama : "), E_IslemAciklama), 2, 0);
    g->addWidget(E_IslemAciklama, 2, 1, 1, 2);
    g->addWidget(label(QStringLiteral("Garantisi   var mı? :"), SGaranti), 3, 0);
    g->addWidget(SGaranti, 3, 1);
    g->addWidget(E_G_Sure, 4, 1);
    g->addWidget(Combo_G_Tur, 4, 2);
    g->addWidget(BtnIslemKaydet, 5, 1, 1, 2);

    PanelDuzelt = named(new QFrame(sGroupBox1), "PanelDuzelt");
    PanelDuzelt->setFont(tahoma(19));
    PanelDuzelt->setFrameShape(QFrame::StyledPanel);
    {
        auto *h = new QHBoxLayout(PanelDuzelt);
        h->setContentsMargins(4, 2, 2, 2);
        LblDuzelt = plainLabel(PanelDuzelt, "LblDuzelt", QString());
        BtnDuzeltmeVazgec = Ui::speedButton(PanelDuzelt, "BtnDuzeltmeVazgec", QStringLiteral("✕"), QStringLiteral("Kapat"));
        h->addWidget(LblDuzelt, 1);
        h->addWidget(BtnDuzeltmeVazgec);
    }
    PanelDuzelt->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    PanelDuzelt->setVisible(false);
    g->addWidget(PanelDuzelt, 6, 0, 1, 3);
    g->setRowStretch(7, 1);

    sLabelFX1 = plainLabel(sGroupBox1, "sLabelFX1",
                           QStringLiteral("Fiyat: Araca işlem eklerken kullanılır.\nBoş Bırakırsanız işlem eklerken herzaman sizden güncel fiyatı isteyecektir."));
    sLabelFX1->setFont(tahoma(13, true));
    sLabelFX1->setAlignment(Qt::AlignCenter);
    sLabelFX1->setWordWrap(true);
    g->addWidget(sLabelFX1, 8, 0, 1, 3);
    g->setColumnStretch(2, 1);

    setTabOrder(E_IslemAdi, E_IslemFiyat);
    setTabOrder(E_IslemFiyat, E_IslemAciklama);
    setTabOrder(E_IslemAciklama, SGaranti);
    setTabOrder(SGaranti, BtnIslemKaydet);
    setTabOrder(BtnIslemKaydet, E_G_Sure);
    setTabOrder(E_G_Sure, Combo_G_Tur);

    sGroupBox2 = named(new QGroupBox(QStringLiteral("Kayıtlı İşlemleriniz"), this), "sGroupBox2");
    body->addWidget(sGroupBox2, 1);
}

void TFrmIslemTanit::buildList()
{
    auto *l = new QVBoxLayout(sGroupBox2);
    l->setContentsMargins(2, 2, 2, 2);
    Grid_IslemListesi = new TDBGrid(QStringLiteral("Grid_IslemListesi"), sGroupBox2);
    Ui::styleGrid(Grid_IslemListesi, 16);
    Grid_IslemListesi->setContextMenuPolicy(Qt::CustomContextMenu);
    LblIslemYok = plainLabel(sGroupBox2, "LblIslemYok",
                             QStringLiteral("Kayıtlı İşlem Bulunamadı.\n\nYeni İşlem Eklemek İçin Sol Kısmı Kullanınız."));
    LblIslemYok->setAlignment(Qt::AlignCenter);
    LblIslemYok->setWordWrap(true);
    LblIslemYok->setVisible(false);
    l->addWidget(Grid_IslemListesi, 1);
    l->addWidget(LblIslemYok, 1);

    PopIslemDuzelt = named(new QMenu(this), "PopIslemDuzelt");
    auto item = [this](const char *name, const QString &caption) {
        QAction *a = PopIslemDuzelt->addAction(caption);
        a->setObjectName(QString::fromUtf8(name));
        return a;
    };
    P_AktifEt = item("P_AktifEt", QStringLiteral("Aktif Et"));
    P_PasifEt = item("P_PasifEt", QStringLiteral("Pasif Et (Kullanıma Kapat)"));
    PopIslemDuzelt->addSeparator();
    P_Sil = item("P_Sil", QStringLiteral("Sil"));
    P_Düzelt = item("P_Düzelt", QStringLiteral("Düzelt"));
    PopIslemDuzelt->addSeparator();
    P_SikKullan = item("P_SikKullan", QStringLiteral("Sık Kullanılanlara Ekle"));
    P_SikKullanma = item("P_SikKullanma", QStringLiteral("Sık Kullanılanlardan Çıkart"));

    BtnIslemGetir = Ui::hiddenButton(this, "BtnIslemGetir");

    TUniQuery *q = FrmData->UniMusteri;
    Grid_IslemListesi->setQuery(q);
    // Passive entries in their own colour, whatever the workshop's colour
    // setting; deleted ones are drawn like active ones.
    Grid_IslemListesi->SetRowColor(passiveRows(q));
}

void TFrmIslemTanit::buildHelpPanel()
{
    PanelBaslik = new TPanelBaslik(this, QStringLiteral("Yapılan İşlem (Parça-Hizmet)"), 300);
}

void TFrmIslemTanit::wireHandlers()
{
    using Ui::onClick;
    connect(BtnKapat, &QToolButton::clicked, this, &TFrmIslemTanit::BtnKapatClick);
    connect(BtnIslemGetir, &QPushButton::clicked, this, &TFrmIslemTanit::BtnIslemGetirClick);
    connect(BtnDuzeltmeVazgec, &QToolButton::clicked, this, &TFrmIslemTanit::BtnDuzeltmeVazgecClick);
    connect(BtnIslemKaydet, &QPushButton::clicked, this, &TFrmIslemTanit::BtnIslemKaydetClick);
    connect(SGaranti, &TSlider::SliderChange, this, &TFrmIslemTanit::SGarantiSliderChange);
    hookKeyPress(E_IslemAdi, [this](QWidget *s, QChar &k) { E_IslemAdiKeyPress(s, k); });
    hookKeyPress(E_IslemFiyat, [this](QWidget *s, QChar &k) { E_IslemFiyatKeyPress(s, k); });
    hookKeyDown(E_IslemFiyat, [this](QWidget *s, int &k, Qt::KeyboardModifiers) { E_IslemFiyatKeyDown(s, k); });
    hookExit(E_IslemFiyat, [this](QWidget *) { E_IslemFiyatExit(); });
    hookKeyPress(E_IslemAciklama, [this](QWidget *s, QChar &k) { E_IslemAciklamaKeyPress(s, k); });
    hookKeyPress(Combo_G_Tur, [this](QWidget *s, QChar &k) { Combo_G_TurKeyPress(s, k); });
    connect(Grid_IslemListesi, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        if (FrmData->UniMusteri->RecordCount() == 0)
            return;
        PopIslemDuzeltPopup();
        PopIslemDuzelt->popup(Grid_IslemListesi->viewport()->mapToGlobal(p));
    });
    connect(P_AktifEt, &QAction::triggered, this, &TFrmIslemTanit::P_AktifEtClick);
    connect(P_PasifEt, &QAction::triggered, this, &TFrmIslemTanit::P_PasifEtClick);
    connect(P_Sil, &QAction::triggered, this, &TFrmIslemTanit::P_SilClick);
    connect(P_Düzelt, &QAction::triggered, this, &TFrmIslemTanit::P_DüzeltClick);
    connect(P_SikKullan, &QAction::triggered, this, &TFrmIslemTanit::P_SikKullanClick);
    connect(P_SikKullanma, &QAction::triggered, this, &TFrmIslemTanit::P_SikKullanmaClick);
}

// ---------------------------------------------------------------- lifecycle

void TFrmIslemTanit::FormCreate()
{
    // The workshop's title style and caption alignment (as the main window
    // derives it at login), then the help texts of this screen (the host has
    // set its form name before creating it).
    createTitle(PanelBaslik, BtnKapat);
    BtnIslemGetirClick();
}

void TFrmIslemTanit::FormClose()
{
    // The host empties its record of the hosted form name on this signal.
    emit Closed(this);
}

void TFrmIslemTanit::BtnKapatClick()
{
    closeScreen();
}

void TFrmIslemTanit::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // Column widths follow the grid's width, so the list is loaded again,
    // but only for a real change of size; a half-filled entry stays.
    m_sizeGuard.onResize(e, [this] { loadList(); });
}

// ---------------------------------------------------------------- reload

void TFrmIslemTanit::BtnIslemGetirClick()
{
    resetForm();
    loadList();
}

void TFrmIslemTanit::BtnDuzeltmeVazgecClick()
{
    BtnIslemGetirClick();
}

void TFrmIslemTanit::resetForm()
{
    E_IslemID->clear();
    E_IslemAdi->clear();
    E_IslemFiyat->setText(QStringLiteral("0,00"));
    E_IslemAdi->setEnabled(true);
    // The description is emptied too, or it would be saved with the next
    // new entry unnoticed.
    E_IslemAciklama->clear();
    Combo_G_Tur->setCurrentIndex(-1);
    SetGaranti(false);
    E_G_Sure->setMinimum(1);
    E_G_Sure->setValue(1);
    PanelDuzelt->setVisible(false);
}

void TFrmIslemTanit::loadList()
{
    // Placing the grid below must not start a second load from inside.
    const Ui::SizeGuard::Loading loading(m_sizeGuard);

    TUniQuery *q = FrmData->UniMusteri;
    q->Close();
    catalogueList(q, KULLANICIBILGI.FIRMAID);
    q->Open();
    if (q->RecordCount() == 0) {
        Grid_IslemListesi->setVisible(false);
        LblIslemYok->setVisible(true);
        return;
    }
    Grid_IslemListesi->setVisible(true);
    LblIslemYok->setVisible(false);
    // The widths are shared out of the width the grid has at the screen's
    // current size. The screen is resized while it is being shown, before
    // its layouts have placed anything, so they are run here.
    layout()->setGeometry(contentsRect());
    sGroupBox2->layout()->setGeometry(sGroupBox2->contentsRect());
    ApplyGridLayout(Grid_IslemListesi, kListLayout);
}

// ---------------------------------------------------------------- entry form

void TFrmIslemTanit::SetGaranti(bool on)
{
    SGaranti->setChecked(on);   // runs SGarantiSliderChange, also for the same state
}

void TFrmIslemTanit::SGarantiSliderChange()
{
    const bool on = SGaranti->isChecked();
    E_G_Sure->setEnabled(on);
    Combo_G_Tur->setEnabled(on);
}

void TFrmIslemTanit::E_IslemAdiKeyPress(QWidget *, QChar &key)
{
    if (key == KeyEnter)
        E_IslemFiyat->setFocus(Qt::OtherFocusReason);
}

void TFrmIslemTanit::E_IslemFiyatKeyPress(QWidget *, QChar &key)
{
    MoneyField::KeyPress(E_IslemFiyat, key, [this] { E_IslemAciklama->setFocus(Qt::OtherFocusReason); });
}

void TFrmIslemTanit::E_IslemFiyatKeyDown(QWidget *, int &key)
{
    MoneyField::KeyDown(E_IslemFiyat, key);
}

void TFrmIslemTanit::E_IslemFiyatExit()
{
    m_priceRefused = !MoneyField::Exit(E_IslemFiyat, true, E_IslemFiyat);
}

void TFrmIslemTanit::E_IslemAciklamaKeyPress(QWidget *, QChar &key)
{
    if (key == KeyEnter) {
        key = QChar();
        BtnIslemKaydetClick();
    }
}

void TFrmIslemTanit::Combo_G_TurKeyPress(QWidget *, QChar &key)
{
    // The unit is only chosen from the list: a typed letter would jump to
    // the item it starts.
    key = QChar();
}

void TFrmIslemTanit::BtnIslemKaydetClick()
{
    if (std::exchange(m_priceRefused, false))
        return;   // the refusal is on the warning line; the focus is back in the price
    if (E_IslemAdi->text().isEmpty()) {
        ShowWarning(kAdiBos, 1);
        E_IslemAdi->setFocus(Qt::OtherFocusReason);
        return;
    }
    const int garantivarmi = SGaranti->isChecked() ? 1 : 0;
    const int garantituru = unitCode(Combo_G_Tur->currentIndex());
    if (garantivarmi == 1 && garantituru == 0) {
        ShowWarning(kTurSec, 1);
        Combo_G_Tur->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The price as the exact decimal stored; an empty field is 0. A text
    // that is no amount, or more than the column holds, is refused here,
    // before any statement.
    const QString fiyat = E_IslemFiyat->text();
    const std::optional<qint64> fiyatKurus = fiyat.isEmpty() ? std::optional<qint64>(0) : Money::parse(fiyat);
    if (!fiyatKurus) {
        ShowWarning(Money::refusal(fiyat), 1);
        E_IslemFiyat->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString tutar = Money::sqlText(*fiyatKurus);
    const int sure = E_G_Sure->value();
    const int firma = KULLANICIBILGI.FIRMAID;
    const QString adi = E_IslemAdi->text();
    const QString aciklama = E_IslemAciklama->text();

    if (E_IslemID->text().isEmpty()) {
        // The number is read right before the insert, and read again when
        // another program took it in the meantime.
        retryOnConflict([&] {
            catalogueNextId(FrmData->UniBosta, firma);
            const int sira = nextId(FrmData->UniBosta);
            TUniQuery *ins = FrmData->UniGonder;
            ins->Close();
            catalogueInsert(ins, firma, sira, adi, aciklama, tutar, garantivarmi, sure, garantituru);
            ins->ExecSQL();
        });
        ShowWarning(adi + QStringLiteral(" Kaydedildi."), 0);
    } else {
        TUniQuery *upd = FrmData->UniGonder;
        upd->Close();
        catalogueUpdate(upd, firma, idParam(E_IslemID->text()), tutar, aciklama, garantivarmi, sure, garantituru);
        execSafeToRepeat(upd);
        ShowWarning(adi + QStringLiteral(" Güncellendi."), 0);
    }
    E_IslemAdi->setEnabled(true);
    E_IslemAdi->setFocus(Qt::OtherFocusReason);
    BtnIslemGetirClick();
}

// ---------------------------------------------------------------- popup

void TFrmIslemTanit::PopIslemDuzeltPopup()
{
    TUniQuery *q = FrmData->UniMusteri;
    if (q->RecordCount() == 0)
        return;
    const int aktif = q->FieldByName(QStringLiteral("T_AKTIF")).AsInteger();
    const int sk = q->FieldByName(QStringLiteral("T_SIKKULLANILAN")).AsInteger();
    P_AktifEt->setEnabled(aktif != 1);
    P_PasifEt->setEnabled(aktif == 1);
    P_SikKullan->setEnabled(sk != 1);
    P_SikKullanma->setEnabled(sk == 1);
    P_Sil->setEnabled(true);
    P_Düzelt->setEnabled(true);
}

void TFrmIslemTanit::markSelected(CatalogueMark mark, const QString &text)
{
    TUniQuery *q = FrmData->UniMusteri;
    if (q->RecordCount() == 0)
        return;
    const int kartId = q->FieldByName(QStringLiteral("T_KARTID")).AsInteger();
    const QString adi = q->FieldByName(QStringLiteral("T_KARTADI")).AsString();
    TUniQuery *upd = FrmData->UniGonder;
    upd->Close();
    catalogueMark(upd, KULLANICIBILGI.FIRMAID, kartId, mark);
    execSafeToRepeat(upd);
    ShowWarning(QLatin1Char('"') + adi + QLatin1Char('"') + text, 0);
    BtnIslemGetirClick();
}

void TFrmIslemTanit::P_AktifEtClick()
{
    markSelected(CatalogueMark::Aktif, QStringLiteral(" İşlemi Aktifleştirildi."));
}

void TFrmIslemTanit::P_PasifEtClick()
{
    markSelected(CatalogueMark::Pasif, QStringLiteral(" Pasife Alındı."));
}

void TFrmIslemTanit::P_SikKullanClick()
{
    markSelected(CatalogueMark::SikKullan, QStringLiteral(" İşlem Sık Kullanılanlara Eklendi."));
}

void TFrmIslemTanit::P_SikKullanmaClick()
{
    markSelected(CatalogueMark::SikKullanma, QStringLiteral(" İşlem Sık Kullanılanlardan Çıkartıldı."));
}

void TFrmIslemTanit::P_SilClick()
{
    TUniQuery *q = FrmData->UniMusteri;
    if (q->RecordCount() == 0)
        return;
    const int kartId = q->FieldByName(QStringLiteral("T_KARTID")).AsInteger();
    TUniQuery *say = FrmData->UniBosta;
    say->Close();
    catalogueUsage(say, KULLANICIBILGI.FIRMAID, kartId);
    say->Open();
    // The warnings start with the name field's text, as they always have
    // (normally empty here).
    if (say->FieldByName(QStringLiteral("SAY")).AsInteger() > 0) {
        ShowWarning(E_IslemAdi->text() + kSilinemez, 1);
        return;
    }
    TUniQuery *upd = FrmData->UniGonder;
    upd->Close();
    catalogueDelete(upd, KULLANICIBILGI.FIRMAID, kartId);
    execSafeToRepeat(upd);
    ShowWarning(E_IslemAdi->text() + QStringLiteral("İşlem Silindi."), 0);
    BtnIslemGetirClick();
}

void TFrmIslemTanit::P_DüzeltClick()
{
    TUniQuery *q = FrmData->UniMusteri;
    if (q->RecordCount() == 0)
        return;
    E_IslemAdi->setEnabled(false);
    E_IslemAdi->setText(q->FieldByName(QStringLiteral("T_KARTADI")).AsString());
    E_IslemID->setText(q->FieldByName(QStringLiteral("T_KARTID")).AsString());
    E_IslemAciklama->setText(q->FieldByName(QStringLiteral("T_KARTACIKLAMA")).AsString());
    // The entry's own price, so that saving a changed description keeps it.
    E_IslemFiyat->setText(Money::format(Money::fromColumn(q->FieldByName(QStringLiteral("FIYAT")).Value())));
    // The stored duration as it is, 0 included: saving without touching it
    // writes it back unchanged. Typed durations start at 1.
    const int sure = q->FieldByName(QStringLiteral("T_GARANTISURE")).AsInteger();
    E_G_Sure->setMinimum(qMin(1, sure));
    if (q->FieldByName(QStringLiteral("T_GARANTI")).AsInteger() == 1) {
        SetGaranti(true);
        E_G_Sure->setValue(sure);
        // A unit code outside the list leaves the drop-down empty; saving
        // with the warranty on is then refused.
        const int code = q->FieldByName(QStringLiteral("T_GARANTISURETUR")).AsInteger();
        Combo_G_Tur->setCurrentIndex(code >= 1 && code <= 3 ? code - 1 : -1);
    } else {
        SetGaranti(false);
        E_G_Sure->setValue(sure);
        Combo_G_Tur->setCurrentIndex(-1);
    }
    LblDuzelt->setText(QStringLiteral(" İşlem Düzenleniyor."));
    PanelDuzelt->setVisible(true);
    E_IslemFiyat->setFocus(Qt::OtherFocusReason);
}
