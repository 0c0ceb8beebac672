// The customer screen: layout, the customer list and its search, customer
// selection and saving, the vehicles sheet with vehicle saving, and the
// status menus of both lists.

#include "records/UMusteri.h"
#include "data/Batch.h"

#include "records/RecordsStatements.h"
#include "records/UAracDevir.h"

#include "data/Gerekli.h"
#include "data/Ids.h"
#include "data/UData.h"
#include "data/Values.h"
#include "ui/DataGrid.h"
#include "ui/FieldRules.h"
#include "ui/Frame.h"
#include "ui/PanelBaslik.h"
#include "ui/PhoneEdit.h"
#include "ui/RowSelection.h"
#include "ui/Widgets.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <tuple>

// Runs the customer screen: it builds a fixed-width customer column and a right side with the
// customer fields and three sheets, lists the firm's customers with a search box, fills the fields
// when a customer is picked, and saves new or changed customers after a duplicate-phone check. The
// picked customer's id, kept as text in the hidden E_MusteriID, is the key that every vehicle
// load, vehicle save and status change reads; an empty id means no customer is picked. Customer
// and vehicle rows live in the shared FrmData queries returned by musteri() and arac(), which the
// two grids display directly. Checks run on UniBosta or UniBos, and writes go through UniGonder.
// The constructor must build every widget before wire() connects them, and only then does
// FormCreate load the makes and the customer list.
TFrmMusteri *FrmMusteri = nullptr;

using Ui::named;
using Ui::tahoma;
namespace St = RecordsStatements;

namespace {

// Shown in place of the customer grid whenever the customer query returns no rows;
// BtnMusteriGetirClick toggles the two so only one is visible at a time.
const QString kMusteriYok = QStringLiteral(
    "Hesabınızda kayıtlı Müşteri Bulunamadı.\n\n+ Butonuna tıklayarak yeni müşterinizi kaydedebilirsiniz.");
// Contains b and br tags, which is why buildCustomer sets its label to Qt::RichText.
const QString kBilgilendirme = QStringLiteral(
    "Her müşteri için tek sefer kayıt yapmanız gerekmektedir. Kayıt işleminden sonra Aşağıda bulunan "
    "<b>\"Araçlar\"</b> sekmesinden sınırsız araç kaydı yapabilirsiniz. <br><br>\n"
    "Müşterinin şimdiye kadar hesap hareketlerini de yine aşağıda bulunan <b>\"Hesap Hareketleri\"</b> "
    "sekmesinden ulaşabilirsiniz.");

// Builds a right-aligned label whose buddy is the given field. PlainText keeps markers such as "*"
// and ":" literal even though other labels on the screen use rich text.
QLabel *fieldLabel(QWidget *parent, const QString &text, QWidget *buddy)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setBuddy(buddy);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// Sets a cap on what the user can type into the field, for example 10 characters for the plate and
// 4 for the year.
QLineEdit *edit(QWidget *parent, const char *name, int maxLength)
{
    auto *e = named(new QLineEdit(parent), name);
    e->setMaxLength(maxLength);
    return e;
}

// Enter moves the focus to the next field of the chain; the key itself
// goes on unchanged.
void chain(QLineEdit *from, QWidget *to)
{
    // The lambda receives the key by reference but never assigns to it, so later handlers still
    // see Enter.
    hookKeyPress(from, [to](QWidget *, QChar &k) {
        if (k == KeyEnter)
            to->setFocus();
    });
}

// Returns the shared query objects. The grids are bound to these exact objects in wire(), so
// closing and reopening one of them changes what its grid shows.
TUniQuery *musteri() { return FrmData->UniMusteri; }
TUniQuery *arac() { return FrmData->UniArac; }

} // namespace

// ---------------------------------------------------------------- construction

TFrmMusteri::TFrmMusteri(QWidget *owner) : THostedScreen(owner)
{
    setObjectName(QStringLiteral("FrmMusteri"));
    // Publishes this instance globally. The destructor clears the pointer only if it still names
    // this screen, so a newer instance is not unset.
    FrmMusteri = this;
    setFont(tahoma(16));
    resize(1050, 420);

    auto *outer = new QHBoxLayout(this);
    // The collapsed help panel lies over the left edge.
    outer->setContentsMargins(TPanelBaslik::CollapsedWidth, 0, 0, 0);
    outer->setSpacing(4);
    buildLeft();
    outer->addWidget(sPanel7);
    auto *right = named(new QWidget(this), "PanelSag");
    outer->addWidget(right, 1);
    buildCustomer(right);
    // PanelBaslik is a later child of this widget, so it stacks above earlier siblings. Raising
    // BtnKapat, which is also a direct child of this widget, puts the close button back on top.
    PanelBaslik = new TPanelBaslik(this, QStringLiteral("Kasa Tanımlama"), 300);
    BtnKapat->raise();
    // Must follow the builders, because wire() dereferences every widget and binds the grids to
    // their queries. FormCreate comes last because it fills those grids.
    wire();
    FormCreate();
}

TFrmMusteri::~TFrmMusteri()
{
    // Detaches the key hooks installed through hookKeyPress for this screen before its child
    // widgets are destroyed.
    detachHooks(this);
    if (FrmMusteri == this)
        FrmMusteri = nullptr;
}

void TFrmMusteri::buildLeft()
{
    sPanel7 = named(new QFrame(this), "sPanel7");
    // The fixed 304-pixel width is also what layoutCustomers reads back as the grid width after it
    // activates this column's layout.
    sPanel7->setFixedWidth(304);
    auto *col = new QVBoxLayout(sPanel7);
    col->setContentsMargins(0, 2, 0, 0);
    col->setSpacing(2);

    auto *head = new QHBoxLayout;
    auto *title = new QLabel(QStringLiteral("Müşteriler"), sPanel7);
    title->setFont(tahoma(19, true));
    title->setAlignment(Qt::AlignCenter);
    BtnMusteriYeni = Ui::speedButton(sPanel7, "BtnMusteriYeni", QStringLiteral("+"), QStringLiteral("Yeni Müşteri Ekle"));
    head->addWidget(title, 1);
    head->addWidget(BtnMusteriYeni);
    col->addLayout(head);

    auto *search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Ara : "), sPanel7));
    E_MusteriAra = named(new QLineEdit(sPanel7), "E_MusteriAra");
    search->addWidget(E_MusteriAra, 1);
    BtnMusteriAra = Ui::speedButton(sPanel7, "BtnMusteriAra", QStringLiteral("Ara"), QStringLiteral("Ara"));
    search->addWidget(BtnMusteriAra);
    col->addLayout(search);

    GridMusteriler = new TDBGrid(QStringLiteral("GridMusteriler"), sPanel7);
    Ui::styleGrid(GridMusteriler, 16);
    // Custom menu policy is what makes the customContextMenuRequested connection in wire() fire
    // and open PopMusteriSil.
    GridMusteriler->setContextMenuPolicy(Qt::CustomContextMenu);
    col->addWidget(GridMusteriler, 1);
    labelMusteriYok = Ui::plainLabel(sPanel7, "labelMusteriYok", kMusteriYok);
    labelMusteriYok->setAlignment(Qt::AlignCenter);
    labelMusteriYok->setWordWrap(true);
    labelMusteriYok->setVisible(false);
    col->addWidget(labelMusteriYok, 1);

    // Each time the menu opens, PopMusteriSilPopup sets the items' enabled state and the delete
    // text for the clicked customer.
    PopMusteriSil = named(new QMenu(this), "PopMusteriSil");
    P_M_AktifEt = named(PopMusteriSil->addAction(QStringLiteral("Aktif Et")), "P_M_AktifEt");
    P_M_PasifEt = named(PopMusteriSil->addAction(QStringLiteral("Pasif Et (Kullanıma Kapat)")), "P_M_PasifEt");
    P_M_Sil = named(PopMusteriSil->addAction(QStringLiteral("Sil")), "P_M_Sil");
}

void TFrmMusteri::buildCustomer(QWidget *right)
{
    auto *rl = new QVBoxLayout(right);
    rl->setContentsMargins(0, 0, 2, 2);
    rl->setSpacing(2);

    auto *upper = named(new QFrame(right), "PanelMusteri");
    upper->setMinimumHeight(138);
    auto *ul = new QVBoxLayout(upper);
    ul->setContentsMargins(0, 0, 0, 0);
    ul->setSpacing(2);
    auto *titleBar = new QHBoxLayout;
    LblMusteriAdi = Ui::plainLabel(upper, "LblMusteriAdi", QStringLiteral("Müşteriler"));
    LblMusteriAdi->setAlignment(Qt::AlignCenter);
    LblMusteriAdi->setFont(tahoma(21, true));
    // Parented to the screen itself rather than to upper, so the raise() in the constructor orders
    // it against PanelBaslik.
    BtnKapat = Ui::speedButton(this, "BtnKapat", QStringLiteral("✕"), QStringLiteral("Kapat"));
    titleBar->addWidget(LblMusteriAdi, 1);
    titleBar->addWidget(BtnKapat, 0, Qt::AlignTop);
    ul->addLayout(titleBar);

    auto *g = new QGridLayout;
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    E_MusteriAdi = edit(upper, "E_MusteriAdi", 130);
    // Both phone fields are TPhoneEdit. An untouched field holds TPhoneEdit::blankText(), not an
    // empty string, which is the value the save compares against.
    E_MusteriTel = named(new TPhoneEdit(upper), "E_MusteriTel");
    E_MusteriTell = named(new TPhoneEdit(upper), "E_MusteriTell");
    E_MusteriAdres = edit(upper, "E_MusteriAdres", 150);
    E_MusteriNot = edit(upper, "E_MusteriNot", 150);
    E_MusteriMail = edit(upper, "E_MusteriMail", 50);
    g->addWidget(fieldLabel(upper, QStringLiteral("*Adı :"), E_MusteriAdi), 0, 0);
    g->addWidget(E_MusteriAdi, 0, 1);
    g->addWidget(fieldLabel(upper, QStringLiteral("*Tel No :"), E_MusteriTel), 0, 2);
    g->addWidget(E_MusteriTel, 0, 3);
    g->addWidget(fieldLabel(upper, QStringLiteral("Tel No 2:"), E_MusteriTell), 0, 4);
    g->addWidget(E_MusteriTell, 0, 5);
    g->addWidget(fieldLabel(upper, QStringLiteral("Adres :"), E_MusteriAdres), 1, 0);
    g->addWidget(E_MusteriAdres, 1, 1, 1, 5);
    g->addWidget(fieldLabel(upper, QStringLiteral("Not :"), E_MusteriNot), 2, 0);
    g->addWidget(E_MusteriNot, 2, 1, 1, 3);
    g->addWidget(fieldLabel(upper, QStringLiteral("Mail :"), E_MusteriMail), 2, 4);
    g->addWidget(E_MusteriMail, 2, 5);
    g->setColumnStretch(1, 3);
    g->setColumnStretch(3, 2);
    g->setColumnStretch(5, 2);
    BtnMusteriKaydet = named(new QPushButton(QStringLiteral("Kaydet"), upper), "BtnMusteriKaydet");
    BtnMusteriKaydet->setToolTip(QStringLiteral("Müşteriyi Kaydet"));
    BtnMusteriKaydet->setAutoDefault(false);
    // The save button spans all three field rows in the seventh column.
    g->addWidget(BtnMusteriKaydet, 0, 6, 3, 1);
    ul->addLayout(g);
    // Holds the selected customer's id as text. Every vehicle and status query reads it, and
    // BtnMusteriKaydetClick uses it to choose update when it is non-empty and insert when it is
    // empty. The two hidden buttons are reload triggers wired in wire().
    E_MusteriID = Ui::hiddenEdit(upper, "E_MusteriID");
    BtnMusteriGetir = Ui::hiddenButton(upper, "BtnMusteriGetir");
    BtnAracGetir = Ui::hiddenButton(upper, "BtnAracGetir");
    rl->addWidget(upper);

    Page = named(new QTabWidget(right), "Page");
    // TabBilgilendirme is shown while no customer is selected, and TabArac after a customer is
    // picked or saved.
    Page->setTabPosition(QTabWidget::South);
    Page->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { min-width: 230px; }"));
    Page->tabBar()->setExpanding(false);
    Page->setDocumentMode(false);
    TabBilgilendirme = named(new QWidget, "TabBilgilendirme");
    auto *bl = new QVBoxLayout(TabBilgilendirme);
    LblBilgilendirme = named(new QLabel(kBilgilendirme, TabBilgilendirme), "LblBilgilendirme");
    LblBilgilendirme->setTextFormat(Qt::RichText);
    LblBilgilendirme->setWordWrap(true);
    LblBilgilendirme->setAlignment(Qt::AlignCenter);
    bl->addWidget(LblBilgilendirme);
    TabArac = named(new QWidget, "TabArac");
    TabHesap = named(new QWidget, "TabHesap");
    auto *hl = new QHBoxLayout(TabHesap);
    auto *ht = new QLabel(QStringLiteral("Hesap Hareketleri"), TabHesap);
    ht->setFont(tahoma(19, true));
    hl->addWidget(ht, 1, Qt::AlignTop);
    // Laid out without an action.
    for (auto [name, glyph, hint] : {std::tuple{"BtnHesapYeni", "+", "Yeni Bakım Ekle"},
                                     std::tuple{"BtnHesapSil", "−", "Seçili Bakımı Sil !!!"},
                                     std::tuple{"BtnHesapDuzenle", "✎", "Seçili Bakımı Düzenle"}})
        hl->addWidget(Ui::speedButton(TabHesap, name, QString::fromUtf8(glyph), QString::fromUtf8(hint)), 0, Qt::AlignTop);
    Page->addTab(TabBilgilendirme, QStringLiteral("Bilgilendirme"));
    Page->addTab(TabArac, QStringLiteral("Araçlar"));
    Page->addTab(TabHesap, QStringLiteral("Hesap Hareketleri"));
    // Must run after TabArac is created above, because buildVehicles lays out into that sheet.
    buildVehicles();
    rl->addWidget(Page, 1);
}

void TFrmMusteri::buildVehicles()
{
    auto *vl = new QVBoxLayout(TabArac);
    vl->setContentsMargins(2, 2, 2, 2);
    vl->setSpacing(2);
    auto *head = new QHBoxLayout;
    auto *title = new QLabel(QStringLiteral("Araçlar"), TabArac);
    title->setFont(tahoma(19, true));
    BtnAracKaydet = Ui::speedButton(TabArac, "BtnAracKaydet", QStringLiteral("✓"), QStringLiteral("Yeni Araç Ekle"));
    head->addWidget(title, 1);
    head->addWidget(BtnAracKaydet);
    vl->addLayout(head);

    auto *fields = named(new QFrame(TabArac), "PanelAracAlanlari");
    auto *fl = new QVBoxLayout(fields);
    fl->setContentsMargins(0, 0, 0, 0);
    fl->setSpacing(2);
    auto *g = new QGridLayout;
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    E_AracPlaka = edit(fields, "E_AracPlaka", 10);
    E_AracPlaka->setPlaceholderText(QStringLiteral("Araç Plakası"));
    // The plate is upper-cased as it is typed and capped at 10 characters. It is compared after
    // spaces are stripped, in BtnAracKaydetClick.
    setCharCaseUpper(E_AracPlaka);
    E_AracYil = edit(fields, "E_AracYil", 4);
    E_AracYil->setAlignment(Qt::AlignCenter);
    // Accepts zero to four digits; for example, "20a" is refused while typing. An empty year still
    // gets through the validator, so BtnAracKaydetClick checks for it.
    E_AracYil->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), E_AracYil));
    ComboAracMarka = named(new QComboBox(fields), "ComboAracMarka");
    ComboAracMarka->setEditable(true);
    // With NoInsert, a make the user types is never added to the list. The raw currentText is sent
    // to vehicleCheck, which returns the MARKAID that gets stored.
    ComboAracMarka->setInsertPolicy(QComboBox::NoInsert);
    ComboAracMarka->lineEdit()->setPlaceholderText(QStringLiteral("Marka Seçiniz."));
    E_AracModel = edit(fields, "E_AracModel", 50);
    E_AracSaseNo = edit(fields, "E_AracSaseNo", 50);
    E_AracNot = edit(fields, "E_AracNot", 50);
    g->addWidget(fieldLabel(fields, QStringLiteral("* Plaka :"), E_AracPlaka), 0, 0);
    g->addWidget(E_AracPlaka, 0, 1);
    g->addWidget(fieldLabel(fields, QStringLiteral("* Yıl :"), E_AracYil), 0, 2);
    g->addWidget(E_AracYil, 0, 3);
    g->addWidget(fieldLabel(fields, QStringLiteral("Marka : "), ComboAracMarka), 0, 4);
    g->addWidget(ComboAracMarka, 0, 5);
    g->addWidget(fieldLabel(fields, QStringLiteral("Model :"), E_AracModel), 1, 0);
    g->addWidget(E_AracModel, 1, 1);
    g->addWidget(fieldLabel(fields, QStringLiteral("Şase No :"), E_AracSaseNo), 1, 2);
    g->addWidget(E_AracSaseNo, 1, 3);
    g->addWidget(fieldLabel(fields, QStringLiteral("Not :"), E_AracNot), 1, 4);
    g->addWidget(E_AracNot, 1, 5);
    g->setColumnStretch(1, 2);
    g->setColumnStretch(3, 2);
    g->setColumnStretch(5, 2);
    fl->addLayout(g);
    E_AracID = Ui::hiddenEdit(fields, "E_AracID");
    // The edit banner is visible only between Arac_DuzenleClick and the next vehiclesArrived,
    // which hides it.
    PanelDuzelt = named(new QFrame(fields), "PanelDuzelt");
    PanelDuzelt->setFrameShape(QFrame::StyledPanel);
    PanelDuzelt->setStyleSheet(QStringLiteral("#PanelDuzelt { background: #FFF3C4; }"));
    auto *dl = new QHBoxLayout(PanelDuzelt);
    dl->setContentsMargins(4, 0, 2, 0);
    LblDuzelt = Ui::plainLabel(PanelDuzelt, "LblDuzelt");
    LblDuzelt->setAlignment(Qt::AlignCenter);
    BtnDuzeltmeVazgec = Ui::speedButton(PanelDuzelt, "BtnDuzeltmeVazgec", QStringLiteral("✕"), QStringLiteral("Kapat"));
    dl->addWidget(LblDuzelt, 1);
    dl->addWidget(BtnDuzeltmeVazgec);
    PanelDuzelt->setVisible(false);
    fl->addWidget(PanelDuzelt);
    vl->addWidget(fields);

    GridAraclar = new TDBGrid(QStringLiteral("GridAraclar"), TabArac);
    Ui::styleGrid(GridAraclar, 16);
    GridAraclar->setContextMenuPolicy(Qt::CustomContextMenu);
    // Stays hidden until vehiclesArrived finds at least one vehicle row.
    GridAraclar->setVisible(false);
    vl->addWidget(GridAraclar, 1);
    labelAracYok = Ui::plainLabel(TabArac, "labelAracYok");
    labelAracYok->setAlignment(Qt::AlignCenter);
    labelAracYok->setWordWrap(true);
    labelAracYok->setVisible(false);
    vl->addWidget(labelAracYok, 1);

    // PopAracPopup sets these items' enabled state from the current vehicle before the menu is
    // shown.
    PopArac = named(new QMenu(this), "PopArac");
    PopArac->addSeparator();
    Arac_AktifEt = named(PopArac->addAction(QStringLiteral("Aktif Et")), "Arac_AktifEt");
    Arac_PasifEt = named(PopArac->addAction(QStringLiteral("Pasif Et (Kullanıma Kapatılır)")), "Arac_PasifEt");
    PopArac->addSeparator();
    Arac_Duzenle = named(PopArac->addAction(QStringLiteral("Düzenle")), "Arac_Duzenle");
    Arac_Sil = named(PopArac->addAction(QStringLiteral("Sil")), "Arac_Sil");
    PopArac->addSeparator();
    Arac_Devret = named(PopArac->addAction(QStringLiteral("Aracı Başka Müşteriye Devret")), "Arac_Devret");
}

void TFrmMusteri::wire()
{
    connect(BtnKapat, &QToolButton::clicked, this, &TFrmMusteri::BtnKapatClick);
    connect(BtnMusteriGetir, &QPushButton::clicked, this, &TFrmMusteri::BtnMusteriGetirClick);
    connect(BtnAracGetir, &QPushButton::clicked, this, &TFrmMusteri::BtnAracGetirClick);
    connect(BtnMusteriAra, &QToolButton::clicked, this, &TFrmMusteri::BtnMusteriAraClick);
    connect(BtnMusteriYeni, &QToolButton::clicked, this, &TFrmMusteri::BtnMusteriYeniClick);
    connect(BtnMusteriKaydet, &QPushButton::clicked, this, &TFrmMusteri::BtnMusteriKaydetClick);
    // Lets Enter on the focused save button click it.
    enterClicks(BtnMusteriKaydet);
    hookKeyPress(E_MusteriAra, [this](QWidget *s, QChar &k) { E_MusteriAraKeyPress(s, k); });
    chain(E_MusteriAdi, E_MusteriTel);
    chain(E_MusteriTel, E_MusteriTell);
    chain(E_MusteriTell, E_MusteriAdres);
    chain(E_MusteriAdres, E_MusteriNot);
    chain(E_MusteriNot, E_MusteriMail);
    // The last customer field does not move focus on Enter; it saves.
    hookKeyPress(E_MusteriMail, [this](QWidget *, QChar &k) {
        if (k == KeyEnter)
            BtnMusteriKaydetClick();
    });

    // Plate and model: word capitals, then the chain.
    hookKeyPress(E_AracPlaka, [this](QWidget *, QChar &k) {
        // wordCapital may replace the typed character, and the replacement is what continues on.
        // Enter is tested after the rewrite.
        k = wordCapital(E_AracPlaka, k);
        if (k == KeyEnter)
            E_AracYil->setFocus();
    });
    chain(E_AracYil, ComboAracMarka);
    hookKeyPress(ComboAracMarka, [this](QWidget *, QChar &k) {
        if (k == KeyEnter)
            E_AracModel->setFocus();
    });
    hookKeyPress(E_AracModel, [this](QWidget *, QChar &k) {
        k = wordCapital(E_AracModel, k);
        if (k == KeyEnter)
            E_AracSaseNo->setFocus();
    });
    chain(E_AracSaseNo, E_AracNot);
    hookKeyPress(E_AracNot, [this](QWidget *, QChar &k) {
        if (k == KeyEnter)
            BtnAracKaydetClick();
    });
    connect(BtnAracKaydet, &QToolButton::clicked, this, &TFrmMusteri::BtnAracKaydetClick);
    connect(BtnDuzeltmeVazgec, &QToolButton::clicked, this, &TFrmMusteri::BtnDuzeltmeVazgecClick);
    // The sheet's show handler runs when the sheet is selected.
    connect(Page, &QTabWidget::currentChanged, this, [this](int i) {
        if (Page->widget(i) == TabArac)
            TabAracShow();
    });

    TUniQuery *m = musteri();
    GridMusteriler->setQuery(m);
    // The rows are coloured by whatever rule passiveRows builds over the same query the grid
    // shows.
    GridMusteriler->SetRowColor(passiveRows(m));
    // A click or a keyboard move of the highlighted customer selects it.
    m_customerSelection = new Ui::RowSelection(
        GridMusteriler,
        [this, m](int row) {
            // The row counts as already selected only when it is in range, an id is selected, the
            // row's T_MUSTERIID equals that id, and the query's current record is this row. For
            // example, with E_MusteriID empty the test is false for every row.
            return row < m->RecordCount() && !E_MusteriID->text().isEmpty()
                   && m->FieldAt(row, QStringLiteral("T_MUSTERIID")).AsString() == E_MusteriID->text()
                   && m->RecNo() == row;
        },
        [this](int row) { GridMusterilerCellClick(row); });
    TUniQuery *a = arac();
    GridAraclar->setQuery(a);
    GridAraclar->SetRowColor(passiveRows(a));

    // The menu state is prepared before the popup so the items match the current row.
    // PopMusteriSilPopup also re-selects that customer and reloads the customer's vehicles.
    connect(GridMusteriler, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        PopMusteriSilPopup();
        PopMusteriSil->popup(GridMusteriler->viewport()->mapToGlobal(p));
    });
    connect(GridAraclar, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        PopAracPopup();
        PopArac->popup(GridAraclar->viewport()->mapToGlobal(p));
    });
    connect(P_M_AktifEt, &QAction::triggered, this, &TFrmMusteri::P_M_AktifEtClick);
    connect(P_M_PasifEt, &QAction::triggered, this, &TFrmMusteri::P_M_PasifEtClick);
    connect(P_M_Sil, &QAction::triggered, this, &TFrmMusteri::P_M_SilClick);
    connect(Arac_AktifEt, &QAction::triggered, this, &TFrmMusteri::Arac_AktifEtClick);
    connect(Arac_PasifEt, &QAction::triggered, this, &TFrmMusteri::Arac_PasifEtClick);
    connect(Arac_Duzenle, &QAction::triggered, this, &TFrmMusteri::Arac_DuzenleClick);
    connect(Arac_Sil, &QAction::triggered, this, &TFrmMusteri::Arac_SilClick);
    connect(Arac_Devret, &QAction::triggered, this, &TFrmMusteri::Arac_DevretClick);
}

// ---------------------------------------------------------------- lifecycle

void TFrmMusteri::FormCreate()
{
    // The makes are loaded before the customer list, so the make combo is filled before any
    // vehicle can be edited.
    createTitle(PanelBaslik, BtnKapat);
    loadMakes();
    BtnMusteriGetirClick();
}

// Only emits Closed. Any cleanup tied to closing is done by whatever receives the signal.
void TFrmMusteri::FormClose()
{
    // The host empties its record of the hosted form name on this signal.
    emit Closed(this);
}

void TFrmMusteri::BtnKapatClick()
{
    closeScreen();
}

void TFrmMusteri::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // A resize only reflows the vehicle grid, and only while its sheet is current and it has rows;
    // in every other case nothing is reloaded.
    if (!Page || Page->currentWidget() != TabArac || arac()->RecordCount() == 0)
        return;
    // The guard decides whether the reload runs. The reload re-queries the vehicles and lays out
    // the grid again at the new width.
    m_sizeGuard.onResize(e, [this] { BtnAracGetirClick(); });
}

void TFrmMusteri::loadMakes()
{
    // UniBosta is also the check query of both saves, so the makes are copied into the combo right
    // away and the query is free afterwards.
    TUniQuery *q = FrmData->UniBosta;
    St::makes(q);
    q->Open();
    ComboAracMarka->clear();
    for (int r = 0; r < q->RecordCount(); ++r)
        ComboAracMarka->addItem(q->FieldAt(r, QStringLiteral("MARKA")).AsString());
    // After loading, no make is preselected and the edit text is empty, so a new vehicle starts
    // with a blank make.
    ComboAracMarka->setCurrentIndex(-1);
    ComboAracMarka->setEditText(QString());
}

// ---------------------------------------------------------------- customers

void TFrmMusteri::BtnMusteriGetirClick()
{
    // A reload drops the selection. With E_MusteriID empty, a vehicle save is refused until a
    // customer is picked again. The vehicle note and chassis fields are cleared here too.
    for (QLineEdit *e : {E_MusteriID, E_MusteriAdi, E_MusteriAdres, E_MusteriMail, E_MusteriNot, E_AracNot, E_AracSaseNo})
        e->clear();
    E_MusteriTel->clear();
    E_MusteriTell->clear();
    LblMusteriAdi->clear();
    Page->setCurrentWidget(TabBilgilendirme);

    // Both guards are RAII scopes covering the rest of the function, including the early return.
    // Selection callbacks and resize reloads are held back while the query reopens.
    const Ui::SuspendSelection loading(m_customerSelection);
    const Ui::SizeGuard::Loading sizing(m_sizeGuard);
    TUniQuery *q = musteri();
    q->Close();
    // The search box text is passed to the statement as it stands, with the firm's id.
    St::customers(q, KULLANICIBILGI.FIRMAID, E_MusteriAra->text());
    q->Open();
    // With zero rows the grid is hidden and layoutCustomers is skipped entirely.
    if (q->RecordCount() == 0) {
        GridMusteriler->setVisible(false);
        labelMusteriYok->setVisible(true);
        return;
    }
    labelMusteriYok->setVisible(false);
    GridMusteriler->setVisible(true);
    layoutCustomers();
}

void TFrmMusteri::layoutCustomers()
{
    // Two columns get titles, Müşteri Adı at position 1 and Borç at position 8; the debt column is
    // right-aligned with a thousands-and-two-decimals format.
    static const GridLayout layout{300, 6, 0, {
        {.pos = 1, .title = QStringLiteral("Müşteri Adı"), .width = 175},
        {.pos = 8, .title = QStringLiteral("Borç"), .width = 90, .align = Qt::AlignRight, .format = QStringLiteral("#,##0.00")},
    }};
    // At creation the screen is not shown yet: the column's layout gives the
    // grid its width first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Activating the column's layout fixes the grid's width before it is read on the next lines.
    sPanel7->layout()->activate();
    // These members are shared with layoutVehicles, so they hold the values of whichever grid was
    // laid out last.
    grid_ilk = layout.ilk;
    grid_son = GridMusteriler->width();
    grid_hesapla = ApplyGridLayout(GridMusteriler, layout);
    // After the reload, the highlighted cell is scrolled back into view.
    m_customerSelection->keepCurrentCellShown();
}

void TFrmMusteri::BtnMusteriAraClick()
{
    BtnMusteriGetirClick();
}

// Enter in the search box runs the search; the key itself is not altered.
void TFrmMusteri::E_MusteriAraKeyPress(QWidget *, QChar &key)
{
    if (key == KeyEnter)
        BtnMusteriAraClick();
}

// With the default row of -1 the query's current record is used as is, which is how
// PopMusteriSilPopup calls it. Otherwise the query first moves to the clicked row.
void TFrmMusteri::GridMusterilerCellClick(int row, int)
{
    TUniQuery *q = musteri();
    // An empty customer list leaves every field and the current sheet unchanged.
    if (q->RecordCount() == 0)
        return;
    if (row >= 0)
        q->SetRecNo(row);
    auto f = [q](const char *name) { return q->FieldByName(QString::fromLatin1(name)).AsString(); };
    E_MusteriID->setText(f("T_MUSTERIID"));
    E_MusteriAdi->setText(f("T_ADI"));
    LblMusteriAdi->setText(f("T_ADI"));
    E_MusteriTel->setText(f("T_TEL"));
    E_MusteriTell->setText(f("T_TELII"));
    E_MusteriAdres->setText(f("T_ADRES"));
    E_MusteriMail->setText(f("T_MAIL"));
    E_MusteriNot->setText(f("T_NOT"));
    // Switching to TabArac runs TabAracShow when the sheet changes, and the vehicle reload
    // follows, so the new customer's vehicles replace the previous ones.
    Page->setCurrentWidget(TabArac);
    BtnAracGetirClick();
}

// Clearing E_MusteriID makes the next save an insert. The vehicle grid is not reloaded here.
void TFrmMusteri::BtnMusteriYeniClick()
{
    for (QLineEdit *e : {E_MusteriID, E_MusteriAdi, E_MusteriMail, E_MusteriNot, E_MusteriAdres, E_AracNot})
        e->clear();
    E_MusteriTel->clear();
    E_MusteriTell->clear();
    LblMusteriAdi->setText(QStringLiteral("Yeni Müşteri Kayıt İçin Sistem Hazır"));
    E_MusteriAdi->setFocus();
    Page->setCurrentWidget(TabBilgilendirme);
}

// Saves the customer after three local checks (name present, phone not blank, both phones
// acceptable) and a server check that supplies the new number and any duplicate phone.
void TFrmMusteri::BtnMusteriKaydetClick()
{
    if (E_MusteriAdi->text().isEmpty()) {
        ShowWarning(QStringLiteral("Müşteri Adı Boş Olamaz"), 1);
        E_MusteriAdi->setFocus();
        return;
    }
    // An untouched mask equals blankText(), so comparing with an empty string would never catch a
    // missing phone.
    if (E_MusteriTel->text() == TPhoneEdit::blankText()) {
        ShowWarning(QStringLiteral("Müşteri Telefon Numarası Boş Olamaz"), 1);
        E_MusteriTel->setFocus();
        return;
    }
    // A number left half typed is refused as the field refuses it when left.
    for (TPhoneEdit *tel : {E_MusteriTel, E_MusteriTell}) {
        if (!tel->IsAcceptable()) {
            ShowWarning(TPhoneEdit::incompleteMessage(), 1);
            tel->setFocus();
            return;
        }
    }
    St::Customer c;
    c.firmaId = KULLANICIBILGI.FIRMAID;
    c.adi = E_MusteriAdi->text();
    c.tel = E_MusteriTel->text();
    c.tell = E_MusteriTell->text();
    c.adres = E_MusteriAdres->text();
    c.mail = E_MusteriMail->text();
    c.not_ = E_MusteriNot->text();
    // The choice between update and insert rests only on whether an id is selected.
    const bool update = !E_MusteriID->text().isEmpty();
    TUniQuery *check = FrmData->UniBosta;
    TUniQuery *send = FrmData->UniGonder;
    QString refusal;
    int sira = 0;
    // Reads the check's outcome; false when the save is refused.
    auto checked = [&] {
        if (check->RecordCount() == 0) {
            refusal = QStringLiteral("Bir Hata Oluştu ! (MUSTERIID alınamadı). Tekrardan deneyiniz.");
            return false;
        }
        const QString other = check->FieldByName(QStringLiteral("TEL_VARMI")).AsString();
        if (!other.isEmpty()) {
            refusal = QStringLiteral("Mükerrer Kayıt! Telefon numarası \"") + other + QStringLiteral("\" Tanımlı.");
            return false;
        }
        return true;
    };
    if (update) {
        // The update check passes the customer's own id, while the insert check below passes an
        // empty id.
        St::customerCheck(check, c.firmaId, c.tel, idParam(E_MusteriID->text()));
        check->Open();
        if (checked()) {
            // The record is written only when the check passed; otherwise refusal is already set
            // and the code below reports it.
            c.musteriId = idParam(E_MusteriID->text());
            St::updateCustomer(send, c);
            execSafeToRepeat(send);
        }
    } else {
        // The number and the phone test are read, then the insert, which
        // runs only while the phone is still free, travels with the new
        // customer's (empty) vehicle list. Two copies of the program taking
        // one number collide on the key, and two saving one phone at once
        // have taken one number: the one that runs again reads both anew.
        // A phone taken between the test and the insert leaves the insert
        // without a row; the test then runs again and reports it.
        retryOnConflict([&] {
            for (;;) {
                refusal.clear();
                // refusal is cleared on every pass, so only the outcome of the final pass is
                // reported.
                St::customerCheck(check, c.firmaId, c.tel, idParam(QString()));
                // nextId reads the new number from the check's result. checked() then reads the
                // phone test from that same result.
                sira = nextId(check);
                if (!checked())
                    return;
                c.musteriId = sira;
                St::insertCustomerIfPhoneFree(send, c);
                // Sends the insert and opens the vehicle list of the new number in one batch. The
                // screen therefore already has the new customer's (empty) vehicle list when the
                // loop ends.
                writeWithVehicles(send, sira);
                // One affected row means the customer was inserted. Zero means the phone was taken
                // in the meantime, so the loop checks again, and that check sets the duplicate
                // refusal and returns.
                if (send->RowsAffected() == 1)
                    return;
            }
        });
    }
    if (!refusal.isEmpty()) {
        ShowWarning(refusal, 1);
        // A duplicate phone sends the focus back to the phone field. The "Bir Hata" refusal, where
        // no id could be read, leaves the focus where it was.
        if (!refusal.startsWith(QStringLiteral("Bir Hata")))
            E_MusteriTel->setFocus();
        return;
    }
    // An update reloads the customer list, which clears the selection. An insert keeps the new
    // customer selected by its number.
    if (update) {
        ShowWarning(c.adi + QStringLiteral(" Güncellendi."), 0);
        BtnMusteriGetirClick();
        return;
    }
    ShowWarning(c.adi + QStringLiteral(" Kaydedildi."), 0);
    E_MusteriID->setText(QString::number(sira));
    Page->setCurrentWidget(TabArac);
    LblMusteriAdi->setText(c.adi);
    // Passes true because the batch in writeWithVehicles has already opened arac() for the new
    // customer, so no second query runs.
    vehiclesArrived(true);
}

// ---------------------------------------------------------------- vehicles

void TFrmMusteri::BtnAracGetirClick()
{
    vehiclesArrived(false);
}

// Queues the write and then the opening of the vehicle list of musteriId, and runs both as one
// batch. The vehicle grid therefore shows the state just written.
void TFrmMusteri::writeWithVehicles(TUniQuery *write, const QVariant &musteriId)
{
    TBatch b;
    b.exec(write);
    St::vehicles(arac(), KULLANICIBILGI.FIRMAID, musteriId);
    b.open(arac());
    try {
        b.run();
    } catch (const DbError &e) {
        // An error after at least one batch step completed is rethrown as a new DbError with the
        // same message and 0 as its second argument. An error before any step is rethrown
        // unchanged.
        if (b.completed() > 0)
            throw DbError(e.message(), 0);
        throw;
    }
}

// loaded is true when the caller has already opened arac() for the current customer, and false to
// re-query it by E_MusteriID.
void TFrmMusteri::vehiclesArrived(bool loaded)
{
    // Re-enables the plate, clears the vehicle fields and hides the edit banner, so any edit
    // started by Arac_DuzenleClick ends here whichever path follows.
    E_AracPlaka->setEnabled(true);
    for (QLineEdit *e : {E_AracPlaka, E_AracYil, E_AracModel, E_AracNot, E_AracID, E_AracSaseNo})
        e->clear();
    ComboAracMarka->setEditText(QString());
    PanelDuzelt->setVisible(false);

    const Ui::SizeGuard::Loading sizing(m_sizeGuard);
    TUniQuery *q = arac();
    if (!loaded) {
        q->Close();
        St::vehicles(q, KULLANICIBILGI.FIRMAID, idParam(E_MusteriID->text()));
        q->Open();
    }
    if (q->RecordCount() == 0) {
        GridAraclar->setVisible(false);
        labelAracYok->setVisible(true);
        // The message starts with the name in LblMusteriAdi, so the caller must set that label
        // before asking for the vehicles.
        labelAracYok->setText(LblMusteriAdi->text()
                              + QStringLiteral(" Müşterisinin Hesabında Kayıtlı Araç Bulunamadı. \n\n"
                                               "Yeni Araç Kaydetmek İçin;\n"
                                               "Araç Bilgilerini doldurun ardından ✓ butonuna tıklayınız."));
        return;
    }
    labelAracYok->setVisible(false);
    GridAraclar->setVisible(true);
    layoutVehicles();
    // Undoes the grid lock that Arac_DuzenleClick sets while a vehicle is being edited.
    GridAraclar->setEnabled(true);
}

void TFrmMusteri::layoutVehicles()
{
    // Five titled columns, plate through vehicle note, take 650 pixels in total at the widths
    // given.
    static const GridLayout layout{685, 3, 0, {
        {.pos = 1, .title = QStringLiteral("Plaka"), .width = 110},
        {.pos = 2, .title = QStringLiteral("Marka"), .width = 130},
        {.pos = 3, .title = QStringLiteral("Model"), .width = 130},
        {.pos = 4, .title = QStringLiteral("Yıl"), .width = 70},
        {.pos = 5, .title = QStringLiteral("Araç Not"), .width = 210},
    }};
    // Unlike layoutCustomers, no parent layout is activated here; the width read below is whatever
    // the pending layout events leave.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    grid_ilk = layout.ilk;
    grid_son = GridAraclar->width();
    grid_hesapla = ApplyGridLayout(GridAraclar, layout);
}

// Runs when the vehicle sheet becomes current. It clears the main entry fields but leaves
// E_AracID, the chassis number and the edit banner as they are.
void TFrmMusteri::TabAracShow()
{
    for (QLineEdit *e : {E_AracPlaka, E_AracModel, E_AracYil, E_AracNot})
        e->clear();
    ComboAracMarka->setEditText(QString());
}

// Returns the edit banner's text, which is set in Arac_DuzenleClick as the plate followed by a
// fixed phrase.
QString TFrmMusteri::PanelDuzeltCaption() const
{
    return LblDuzelt->text();
}

// Copies the current vehicle into the fields. Setting E_AracID turns the next save into an update,
// the plate is locked, and the grid is disabled so the current record cannot move until
// vehiclesArrived runs.
void TFrmMusteri::Arac_DuzenleClick()
{
    TUniQuery *q = arac();
    if (q->RecordCount() == 0)
        return;
    E_AracPlaka->setEnabled(false);
    auto f = [q](const char *name) { return q->FieldByName(QString::fromLatin1(name)).AsString(); };
    E_AracPlaka->setText(f("T_PLAKA"));
    ComboAracMarka->setEditText(f("MARKA"));
    E_AracModel->setText(f("MODEL"));
    E_AracYil->setText(f("T_YIL"));
    E_AracNot->setText(f("T_ARACNOT"));
    E_AracID->setText(f("T_ARACID"));
    E_AracSaseNo->setText(f("T_SASENO"));
    LblDuzelt->setText(E_AracPlaka->text() + QStringLiteral(" Plakalı Araç Düzenleniyor."));
    PanelDuzelt->setVisible(true);
    GridAraclar->setEnabled(false);
}

void TFrmMusteri::BtnDuzeltmeVazgecClick()
{
    BtnAracGetirClick();
}

// Saves a vehicle for the selected customer. Without a selected customer it warns and reloads the
// customer list instead of writing anything.
void TFrmMusteri::BtnAracKaydetClick()
{
    if (E_MusteriID->text().isEmpty()) {
        ShowWarning(QStringLiteral("Sol Listeden Müşteri Seçiniz"), 1);
        BtnMusteriGetirClick();
        return;
    }
    if (E_AracPlaka->text().isEmpty()) {
        ShowWarning(QStringLiteral("Araç Plakası Boş Olamaz"), 1);
        E_AracPlaka->setFocus();
        return;
    }
    if (E_AracYil->text().isEmpty()) {
        ShowWarning(QStringLiteral("Araç Yılı Boş Olamaz"), 1);
        E_AracYil->setFocus();
        return;
    }
    St::Vehicle v;
    v.firmaId = KULLANICIBILGI.FIRMAID;
    v.musteriId = idParam(E_MusteriID->text());
    v.plaka = E_AracPlaka->text();
    v.model = E_AracModel->text();
    // Not a number: the standard error box, nothing written.
    v.yil = toInt(E_AracYil->text());
    v.not_ = E_AracNot->text();
    // No chassis number is NULL: it matches no other vehicle.
    if (!E_AracSaseNo->text().trimmed().isEmpty())
        v.saseNo = E_AracSaseNo->text();
    const bool update = !E_AracID->text().isEmpty();
    TUniQuery *check = FrmData->UniBosta;
    TUniQuery *send = FrmData->UniGonder;
    // The plate as compared by the check is upper-cased with every space removed; for example, "34
    // abc 12" becomes "34ABC12". The stored plate keeps the typed text.
    QString bare = turkishUpper(v.plaka);
    bare.remove(QLatin1Char(' '));
    QString refusal;
    // Each run of the lambda repeats the check before writing and clears the previous refusal, so
    // a rerun reports only what it finds itself.
    retryOnConflict([&] {
        refusal.clear();
        // Sends the typed make text, the bare plate, the chassis number and the vehicle id. The id
        // is empty for a new vehicle.
        St::vehicleCheck(check, v.firmaId, ComboAracMarka->currentText(), bare, v.saseNo,
                         idParam(E_AracID->text()));
        check->Open();
        if (check->RecordCount() == 0) {
            refusal = QStringLiteral("Hata !.. Yeni Araç ID Alınamadı. Tekrardan Deneyiniz.");
            return;
        }
        auto f = [check](const char *name) { return check->FieldByName(QString::fromLatin1(name)); };
        const QString sase = f("SASEVARMI").AsString();
        // SASEVARMI, when set, is the plate of another vehicle that already carries this chassis
        // number; a match refuses both insert and update.
        if (!sase.isEmpty()) {
            refusal = QStringLiteral("Hata ! Girmiş Olduğunuz Şase No ") + sase + QStringLiteral(" Plakalı Aracta Tanımlı.");
            return;
        }
        // The check turns the make text into MARKAID, which is what gets stored.
        v.marka = f("MARKAID").AsInteger();
        // An update is tested only against the chassis number. The new-id and plate checks below
        // apply to inserts alone.
        if (update) {
            v.aracId = idParam(E_AracID->text());
            St::updateVehicle(send, v);
            writeWithVehicles(send, v.musteriId);
            return;
        }
        // A new vehicle takes its id from ARACID in the check, so an empty ARACID refuses the
        // insert.
        if (f("ARACID").AsString().isEmpty()) {
            refusal = QStringLiteral("Hata !.. Yeni Araç ID Alınamadı. Tekrardan Deneyiniz.");
            return;
        }
        // A taken plate is refused either way. The message depends on whether PLAKA_VARMI_MID
        // equals the selected customer, and for another customer it points to the transfer
        // instead.
        if (f("PLAKA_VARMI").AsInteger() > 0) {
            if (f("PLAKA_VARMI_MID").AsInteger() == toInt(E_MusteriID->text()))
                refusal = QStringLiteral("Hata !.. Araç Plakası Müşteride Zaten Tanımlı.");
            else
                refusal = QStringLiteral("Hata !.. Araç Plakası ") + f("PLAKA_VARMI_MMADI").AsString()
                          + QStringLiteral(" Müşteride Tanımlı.Devir İşlemini Kullanınız.");
            return;
        }
        v.aracId = f("ARACID").AsInteger();
        // Carriage returns in the note become spaces. This is done only on insert, after every
        // check has passed.
        v.not_.replace(QLatin1Char('\r'), QLatin1Char(' '));
        St::insertVehicle(send, v);
        writeWithVehicles(send, v.musteriId);
    });
    if (!refusal.isEmpty()) {
        ShowWarning(refusal, 1);
        return;
    }
    ShowWarning(v.plaka + (update ? QStringLiteral(" Plakalı Araç Güncellendi.") : QStringLiteral(" Plakalı Araç Kaydedildi.")), 0);
    // The batch has already reopened arac() for this customer, so the grid is refilled without a
    // new query.
    vehiclesArrived(true);
}

// ---------------------------------------------------------------- status menus

void TFrmMusteri::PopMusteriSilPopup()
{
    TUniQuery *q = musteri();
    if (q->RecordCount() > 0)
        GridMusterilerCellClick();
    const QString adi = q->FieldByName(QStringLiteral("T_ADI")).AsString();
    const int n = arac()->RecordCount();
    // Delete is offered only for a customer with no vehicles. Otherwise the item is disabled, and
    // its text gives the count; for example, 2 vehicles yield "Silinemez! … \"2\" Araç Bulundu".
    if (n == 0) {
        P_M_Sil->setText(adi + QStringLiteral(" Müşteriyi Sil"));
        P_M_Sil->setEnabled(true);
    } else {
        P_M_Sil->setText(QStringLiteral("Silinemez! ") + adi + QStringLiteral(" Müşteriye ait \"") + QString::number(n)
                         + QStringLiteral("\" Araç Bulundu"));
        P_M_Sil->setEnabled(false);
    }
    // Only T_AKTIF equal to 1 counts as active. Exactly one of the two status items is enabled.
    const bool aktif = q->FieldByName(QStringLiteral("T_AKTIF")).AsInteger() == 1;
    P_M_AktifEt->setEnabled(!aktif);
    P_M_PasifEt->setEnabled(aktif);
}

// The callers pass 1 for the active item, 0 for the passive item and 2 for delete. Nothing is sent
// when the customer list is empty.
void TFrmMusteri::customerStatus(int status, const QString &text)
{
    if (musteri()->RecordCount() == 0)
        return;
    TUniQuery *q = FrmData->UniGonder;
    St::customerStatus(q, KULLANICIBILGI.FIRMAID, idParam(E_MusteriID->text()), status);
    execSafeToRepeat(q);
    // A delete that touched no row means the customer has vehicles now. The vehicles are reloaded
    // so the warning shows the current count, and the customer list is not reloaded.
    if (q->RowsAffected() == 0 && status == 2) {
        // A vehicle was added since the menu opened: the customer stays.
        const QString adi = LblMusteriAdi->text();
        BtnAracGetirClick();
        ShowWarning(QStringLiteral("Silinemez! ") + adi + QStringLiteral(" Müşteriye ait \"")
                        + QString::number(arac()->RecordCount()) + QStringLiteral("\" Araç Bulundu"), 1);
        return;
    }
    ShowWarning(LblMusteriAdi->text() + text, 0);
    // The reload also clears the selection and shows TabBilgilendirme.
    BtnMusteriGetirClick();
}

void TFrmMusteri::P_M_AktifEtClick() { customerStatus(1, QStringLiteral(" Aktif Edildi.")); }
void TFrmMusteri::P_M_PasifEtClick() { customerStatus(0, QStringLiteral(" Pasife Alındı. (Kullanıma Kapatıldı.)")); }
void TFrmMusteri::P_M_SilClick() { customerStatus(2, QStringLiteral(" Silindi.")); }

// With no vehicles the menu keeps whatever enabled state it had the last time it opened.
void TFrmMusteri::PopAracPopup()
{
    TUniQuery *q = arac();
    if (q->RecordCount() == 0)
        return;
    const bool aktif = q->FieldByName(QStringLiteral("T_AKTIF")).AsInteger() == 1;
    Arac_AktifEt->setEnabled(!aktif);
    // A passive vehicle can only be activated; pass, edit, transfer and delete are enabled only
    // for an active one.
    for (QAction *a : {Arac_PasifEt, Arac_Duzenle, Arac_Devret, Arac_Sil})
        a->setEnabled(aktif);
}

// The status write is keyed by firm, selected customer and vehicle id. The message appears only
// when a row changed, but the list is reloaded either way.
void TFrmMusteri::Arac_PasifEtClick()
{
    TUniQuery *a = arac();
    if (a->RecordCount() == 0)
        return;
    const QString plaka = a->FieldByName(QStringLiteral("T_PLAKA")).AsString();
    TUniQuery *q = FrmData->UniGonder;
    St::vehicleStatus(q, KULLANICIBILGI.FIRMAID, idParam(E_MusteriID->text()),
                      a->FieldByName(QStringLiteral("T_ARACID")).AsInteger(), 0);
    execSafeToRepeat(q);
    if (q->RowsAffected() > 0)
        ShowWarning(QStringLiteral("\"") + plaka + QStringLiteral("\" Plakalı Araç Pasife Alındı."), 0);
    BtnAracGetirClick();
}

void TFrmMusteri::Arac_AktifEtClick()
{
    TUniQuery *a = arac();
    if (a->RecordCount() == 0)
        return;
    const QString plaka = a->FieldByName(QStringLiteral("T_PLAKA")).AsString();
    const int aracId = a->FieldByName(QStringLiteral("T_ARACID")).AsInteger();
    TUniQuery *check = FrmData->UniBos;
    // SASEVARMI, when non-empty, shows the vehicle was handed to another customer. The warning
    // names that customer and the plate the vehicle has there, and activation is refused.
    auto refused = [&] {
        check->Close();
        St::activationCheck(check, KULLANICIBILGI.FIRMAID, aracId);
        check->Open();
        const QString other = check->FieldByName(QStringLiteral("SASEVARMI")).AsString();
        if (other.isEmpty())
            return false;
        ShowWarning(QStringLiteral("Devir ettiğiniz aracı aktif edemezsiniz. Devredilen Kişi : \"")
                        + check->FieldByName(QStringLiteral("T_ADI")).AsString()
                        + QStringLiteral("\" Devredilen Araç Plaka : \"") + other + QStringLiteral("\""),
                    1);
        return true;
    };
    if (refused())
        return;
    TUniQuery *q = FrmData->UniGonder;
    // The check is repeated only when the write touched no row. If that second check finds
    // nothing, the success message still follows.
    St::vehicleStatus(q, KULLANICIBILGI.FIRMAID, idParam(E_MusteriID->text()), aracId, 1);
    execSafeToRepeat(q);
    // A transfer since the check: the condition of the write refused it.
    if (q->RowsAffected() == 0 && refused())
        return;
    ShowWarning(QStringLiteral("\"") + plaka + QStringLiteral("\" Plakalı Araç Aktifleştirildi."), 0);
    BtnAracGetirClick();
}

// Refuses to delete a vehicle that has visits. Otherwise it sets status 2 and reloads the list,
// with no success message.
void TFrmMusteri::Arac_SilClick()
{
    TUniQuery *a = arac();
    if (a->RecordCount() == 0)
        return;
    const QString plaka = a->FieldByName(QStringLiteral("T_PLAKA")).AsString();
    const int aracId = a->FieldByName(QStringLiteral("T_ARACID")).AsInteger();
    TUniQuery *q = FrmData->UniGonder;
    // The count and the status write share UniGonder, so the count must be read before
    // vehicleStatus prepares that query again.
    auto refused = [&] {
        St::visitCount(q, KULLANICIBILGI.FIRMAID, idParam(E_MusteriID->text()), aracId);
        q->Open();
        const int say = q->FieldByName(QStringLiteral("SAY")).AsInteger();
        if (say == 0)
            return false;
        ShowWarning(plaka + QStringLiteral(" Plakalı Araç \"") + QString::number(say)
                        + QStringLiteral("\" sefer bakıma geldiğinden silinemez."),
                    1);
        return true;
    };
    if (refused())
        return;
    // Status 2 on the vehicle row is the delete, keyed like the other status writes.
    St::vehicleStatus(q, KULLANICIBILGI.FIRMAID, idParam(E_MusteriID->text()), aracId, 2);
    execSafeToRepeat(q);
    // A visit recorded since the count: the condition of the write refused it.
    if (q->RowsAffected() == 0 && refused())
        return;
    BtnAracGetirClick();
}

void TFrmMusteri::Arac_DevretClick()
{
    // Closes UniBos before the transfer dialog is built.
    FrmData->UniBos->Close();
    TUniQuery *a = arac();
    if (a->RecordCount() == 0)
        return;
    auto f = [a](const char *name) { return a->FieldByName(QString::fromLatin1(name)).AsString(); };
    // A vehicle without a chassis number cannot be transferred, because the chassis number is what
    // links the copied row to the source row.
    if (f("T_SASENO").trimmed().isEmpty()) {
        ShowWarning(QStringLiteral("Devir İşlemlerde Şase No Boş Olamaz. Şase no yazıp güncelledikten sonra devir işlemi kullanınız. "), 1);
        return;
    }
    // A new dialog is created for each transfer, parented to this screen. ReceiveVehicle must be
    // given the source before showModal runs.
    auto *d = new TFrmAracDevir(this);
    TFrmAracDevir::Source s;
    // The giving customer is the one whose vehicles are listed.
    s.musteriId = idParam(E_MusteriID->text());
    s.musteriAdi = LblMusteriAdi->text();
    s.aracId = f("T_ARACID");
    s.plaka = f("T_PLAKA");
    s.marka = f("MARKA");
    s.model = f("MODEL");
    s.yil = f("T_YIL");
    s.aracNot = f("T_ARACNOT");
    s.saseNo = f("T_SASENO");
    d->ReceiveVehicle(s);
    TModalDialog::showModal(d);
}
