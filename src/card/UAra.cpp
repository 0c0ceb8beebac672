// The customer card: construction and layout, the left column with its four
// buttons and sheets, the profile, the vehicles list and vehicle selection,
// resizing and closing.

#include "card/UAra.h"

#include "app/Gerekli.h"
#include "app/UAnaForm.h"
#include "card/CardCommon.h"
#include "card/DateField.h"
#include "data/UData.h"
#include "ui/DataGrid.h"
#include "ui/FieldRules.h"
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

QVariant idParam(const QString &text)
{
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    return ok ? QVariant(v) : QVariant(text);
}

int toInt(const QString &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok)
        throw DbError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return v;
}

QString lira(double amount)
{
    return formatNumber(amount, QStringLiteral("#,##0.00")) + QStringLiteral(" ₺");
}

qint64 kurus(const QVariant &amount)
{
    if (amount.isNull() || !amount.isValid())
        return 0;
    if (amount.typeId() == QMetaType::QString || amount.typeId() == QMetaType::QByteArray) {
        // Decimal text such as "-1234.5": whole part and up to two decimals.
        QString t = amount.toString().trimmed();
        const bool negative = t.startsWith(QLatin1Char('-'));
        if (negative || t.startsWith(QLatin1Char('+')))
            t = t.mid(1);
        const int dot = t.indexOf(QLatin1Char('.'));
        const QString whole = dot < 0 ? t : t.left(dot);
        const QString frac = (dot < 0 ? QString() : t.mid(dot + 1)).leftJustified(2, QLatin1Char('0')).left(2);
        const qint64 v = whole.toLongLong() * 100 + frac.toLongLong();
        return negative ? -v : v;
    }
    // Two decimals of at most 15 digits are held by a double closely enough
    // for the rounding to give the exact kuruş.
    return std::llround(amount.toDouble() * 100.0);
}

QFont tahoma(int px, bool bold)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

void styleGrid(TDBGrid *grid, int titlePx)
{
    grid->setFrameShape(QFrame::NoFrame);
    // A palette, not a style sheet: style sheets make every child of the
    // grid recompute its style, which dominated the time to open a card.
    QPalette pal = grid->palette();
    pal.setColor(QPalette::Base, QColor(240, 240, 240));
    pal.setColor(QPalette::Text, Qt::black);
    grid->setPalette(pal);
    grid->setFont(tahoma(16));
    grid->SetRowHeight(23);
    grid->horizontalHeader()->setFont(tahoma(titlePx));
    grid->HideHorizontalBar();
}

namespace {
class ClickFilter : public QObject {
public:
    ClickFilter(QObject *parent, std::function<void()> action) : QObject(parent), m_action(std::move(action)) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
            m_action();
            return true;
        }
        return false;
    }
private:
    std::function<void()> m_action;
};
} // namespace

void onClick(QWidget *w, std::function<void()> action)
{
    w->installEventFilter(new ClickFilter(w, std::move(action)));
}

} // namespace Card

using namespace Card;

template <class W>
static W *named(W *w, const char *name)
{
    w->setObjectName(QString::fromUtf8(name));
    return w;
}

static QToolButton *speedButton(QWidget *parent, const char *name, const QString &caption, const QString &hint)
{
    auto *b = named(new QToolButton(parent), name);
    b->setText(caption);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

static QPushButton *hiddenButton(QWidget *parent, const char *name)
{
    auto *b = named(new QPushButton(parent), name);
    b->setVisible(false);
    return b;
}

static QLineEdit *hiddenEdit(QWidget *parent, const char *name)
{
    auto *e = named(new QLineEdit(parent), name);
    e->setVisible(false);
    return e;
}

// ---------------------------------------------------------------- construction

TFrmAra::TFrmAra(QWidget *owner) : QWidget(owner)
{
    setObjectName(QStringLiteral("FrmAra"));
    FrmAra = this;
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

    wireHandlers();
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
        h->addWidget(LblAracVarModel, 1);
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

void TFrmAra::buildOperationsPanel()
{
    PanelYapilanIslemler = named(new QFrame(PanelSeciliArac), "PanelYapilanIslemler");
    auto *l = new QVBoxLayout(PanelYapilanIslemler);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);

    sPanel7 = named(new QFrame(PanelYapilanIslemler), "sPanel7");
    sPanel7->setFixedHeight(30);
    sPanel7->setFrameShape(QFrame::StyledPanel);
    {
        auto *h = new QHBoxLayout(sPanel7);
        h->setContentsMargins(4, 0, 2, 0);
        lblYapilanIslemlerBaslik = named(new QLabel(QStringLiteral("Yapılan İşlemler"), sPanel7), "lblYapilanIslemlerBaslik");
        lblYapilanIslemlerBaslik->setAlignment(Qt::AlignCenter);
        lblYapilanIslemlerBaslik->setFont(tahoma(21, true));
        lblYapilanIslemlerBaslik->setCursor(Qt::PointingHandCursor);
        BtnIslemEkle = speedButton(sPanel7, "BtnIslemEkle", QStringLiteral("✎"), QStringLiteral("Seçili Bakımı Düzenle"));
        BtnYapilanIslemler = hiddenButton(sPanel7, "BtnYapilanIslemler");
        h->addWidget(lblYapilanIslemlerBaslik, 1);
        h->addWidget(BtnIslemEkle);
    }
    l->addWidget(sPanel7);

    LblIslemYok = named(new QLabel(PanelYapilanIslemler), "LblIslemYok");
    LblIslemYok->setText(QStringLiteral("Bu bakımda Yapılan İşlemler Bulunamadı.\n\nYeni işlem eklemek için kaleme tıklayınız."));
    LblIslemYok->setAlignment(Qt::AlignCenter);
    LblIslemYok->setVisible(false);
    GridYapilanIslemler = new TDBGrid(QStringLiteral("GridYapilanIslemler"), PanelYapilanIslemler);
    styleGrid(GridYapilanIslemler, 11);
    // The description column (the last) takes the width the others leave.
    GridYapilanIslemler->horizontalHeader()->setStretchLastSection(true);
    GridYapilanIslemler->setVisible(false);
    l->addWidget(LblIslemYok, 1);
    l->addWidget(GridYapilanIslemler, 1);

    sPanel11 = named(new QFrame(PanelYapilanIslemler), "sPanel11");
    sPanel11->setFixedHeight(29);
    // A click on the footer is not a click on the empty panel.
    sPanel11->setAttribute(Qt::WA_NoMousePropagation);
    {
        auto *h = new QHBoxLayout(sPanel11);
        h->setContentsMargins(4, 0, 4, 0);
        sLabel3 = named(new QLabel(QStringLiteral("* Renkli olan kayıtlar müşterinin kendisi getirdiği malzemelerdir."), sPanel11), "sLabel3");
        QFont note = tahoma(13);
        note.setItalic(true);
        sLabel3->setFont(note);
        LblToplamTutar = named(new QLabel(QStringLiteral("Toplam : 0,00 ₺"), sPanel11), "LblToplamTutar");
        LblToplamTutar->setFont(tahoma(19));
        LblToplamTutar->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        h->addWidget(sLabel3, 1);
        h->addWidget(LblToplamTutar);
    }
    l->addWidget(sPanel11);
}

void TFrmAra::wireHandlers()
{
    connect(BtnKapat, &QToolButton::clicked, this, &TFrmAra::BtnKapatClick);
    connect(BtnProfilGoster, &QToolButton::clicked, this, &TFrmAra::BtnProfilGosterClick);
    connect(BtnSMSGoster, &QToolButton::clicked, this, &TFrmAra::BtnSMSGosterClick);
    connect(BtnHesapGoster, &QToolButton::clicked, this, &TFrmAra::BtnHesapGosterClick);
    connect(BtnAracGoster, &QToolButton::clicked, this, &TFrmAra::BtnAracGosterClick);
    connect(GridAraclarim, &TDBGrid::CellClick, this, &TFrmAra::GridAraclarimCellClick);

    connect(BtnBakımGetir, &QPushButton::clicked, this, [this] { BtnBakımGetirClick(); });
    connect(GridBakim, &TDBGrid::CellClick, this, &TFrmAra::GridBakimCellClick);
    connect(GridBakim, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        PopBakim->popup(GridBakim->viewport()->mapToGlobal(p));
    });
    connect(BtnBakimSil, &QAction::triggered, this, &TFrmAra::BtnBakimSilClick);
    connect(BtnBakimYeni, &QToolButton::clicked, this, &TFrmAra::BtnBakimYeniClick);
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

    connect(BtnYapilanIslemler, &QPushButton::clicked, this, &TFrmAra::BtnYapilanIslemlerClick);
    connect(BtnIslemEkle, &QToolButton::clicked, this, &TFrmAra::BtnIslemEkleClick);
    onClick(lblYapilanIslemlerBaslik, [this] { BtnIslemEkleClick(); });
    onClick(PanelYapilanIslemler, [this] { BtnIslemEkleClick(); });

    connect(BtnHesapHareketleri, &QToolButton::clicked, this, &TFrmAra::BtnHesapHareketleriClick);
    connect(BtnHesapHareketi, &QPushButton::clicked, this, &TFrmAra::BtnHesapHareketiClick);
    connect(BtnOdemeKaydet, &QToolButton::clicked, this, &TFrmAra::BtnOdemeKaydetClick);
    hookKeyPress(O_OdenenTutar, [this](QWidget *s, QChar &k) { O_OdenenTutarKeyPress(s, k); });
    hookKeyDown(O_OdenenTutar, [this](QWidget *s, int &k, Qt::KeyboardModifiers) { O_OdenenTutarKeyDown(s, k); });
    hookExit(O_OdenenTutar, [this](QWidget *) { O_OdenenTutarExit(); });
    hookKeyPress(O_OdemeTar, [this](QWidget *s, QChar &k) { O_OdemeTarKeyPress(s, k); });
    hookKeyPress(O_OdemeTuru, [this](QWidget *s, QChar &k) { O_OdemeTuruKeyPress(s, k); });
    hookKeyPress(O_OdemeAciklama, [this](QWidget *s, QChar &k) { O_OdemeAciklamaKeyPress(s, k); });
    connect(GridHesapHareketleri, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        PopHesapHareketleriPopup();
        PopHesapHareketleri->popup(GridHesapHareketleri->viewport()->mapToGlobal(p));
    });
    connect(HesapSil, &QAction::triggered, this, &TFrmAra::HesapSilClick);

    // The grids show the data module's query objects. The colouring rules
    // read the drawn row of the grid's own query.
    TUniQuery *arac = FrmData->UniArac;
    GridAraclarim->setQuery(arac);
    GridAraclarim->SetRowColor([arac](int row) -> std::optional<QColor> {
        if (arac->FieldAt(row, QStringLiteral("T_AKTIF")).AsInteger() == 0)
            return passiveRowColor();
        return std::nullopt;
    });
    TUniQuery *bakim = FrmData->UniBakim;
    GridBakim->setQuery(bakim);
    GridBakim->SetRowColor([this, bakim](int row) -> std::optional<QColor> {
        if (bakim->FieldAt(row, QStringLiteral("T_MUSTERIID")).AsString() != E_SeciliMusteriID->text())
            return QColor(255, 202, 194);
        return std::nullopt;
    });
    TUniQuery *parca = FrmData->UniParca;
    GridYapilanIslemler->setQuery(parca);
    GridYapilanIslemler->SetRowColor([parca](int row) -> std::optional<QColor> {
        if (KULLANICIBILGI.RENK_KULLANILSINMI == 1 && parca->FieldAt(row, QStringLiteral("TUR")).AsInteger() == 0)
            return colorFromText(KULLANICIBILGI.RENK_MUSTERIGETIRDI);
        return std::nullopt;
    });
    TUniQuery *hesap = FrmData->UniHesap;
    GridHesapHareketleri->setQuery(hesap);
    GridHesapHareketleri->SetRowColor([hesap](int row) -> std::optional<QColor> {
        if (hesap->FieldAt(row, QStringLiteral("TURID")).AsInteger() == 1)
            return colorFromText(KULLANICIBILGI.RENK_ODEME);
        return std::nullopt;
    });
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
    // account grid is the one the card reloads on resize.
    if (PanelHesap->isVisibleTo(this) && !m_loadingAccount)
        BtnHesapHareketiClick();
}

void TFrmAra::FormClose()
{
    if (FrmAnaForm)
        FrmAnaForm->ChildScreenClosed(this);
    else
        UYGULAMA_ICI.T_FORMISMI_S.clear();
}

void TFrmAra::BtnKapatClick()
{
    FormClose();
    hide();
    deleteLater();
}

// ---------------------------------------------------------------- left column

void TFrmAra::BtnProfilGosterClick()
{
    showSheet(TabProfil);
    if (E_SeciliMusteriID->text().isEmpty())
        return;
    TUniQuery *q = FrmData->UniMusteri;
    q->Clear();
    q->Add(QStringLiteral("SELECT"));
    q->Add(QStringLiteral("M.T_MUSTERIID,"));
    q->Add(QStringLiteral("M.T_ADI,"));
    q->Add(QStringLiteral("M.T_TEL,"));
    q->Add(QStringLiteral("M.T_TELII,"));
    q->Add(QStringLiteral("M.T_ADRES,"));
    q->Add(QStringLiteral("M.T_NOT,"));
    q->Add(QStringLiteral("M.T_MAIL"));
    q->Add(QStringLiteral("FROM AT_MUSTERI M"));
    q->Add(QStringLiteral("WHERE M.T_FIRMAID = :FIRMAID"));
    q->Add(QStringLiteral("AND M.T_MUSTERIID = :MUSTERIID"));
    q->ParamByName(QStringLiteral("FIRMAID"), KULLANICIBILGI.FIRMAID);
    q->ParamByName(QStringLiteral("MUSTERIID"), idParam(E_SeciliMusteriID->text()));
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
    q->Clear();
    q->Add(QStringLiteral("update AT_SON_BAKILAN set T_ARACID = :ARACID"));
    q->Add(QStringLiteral(",T_CREATETAR = (SELECT CONCAT( DATE_FORMAT(CURDATE(),'%Y.%m.%d') ,' ',CURTIME()) )"));
    q->Add(QStringLiteral("where T_FIRMAID = :FIRMAID"));
    q->Add(QStringLiteral("and T_MUSTERIID = :MUSTERIID"));
    q->ParamByName(QStringLiteral("ARACID"), idParam(E_SeciliAracIDBakim->text()));
    q->ParamByName(QStringLiteral("FIRMAID"), KULLANICIBILGI.FIRMAID);
    q->ParamByName(QStringLiteral("MUSTERIID"), idParam(E_SeciliMusteriID->text()));
    q->ExecSQL();
}

void TFrmAra::BtnAracGosterClick()
{
    TUniQuery *q = FrmData->UniArac;
    q->Clear();
    q->Add(QStringLiteral("SELECT A.T_ARACID,A.T_PLAKA, G.T_KODADI MARKA,"));
    q->Add(QStringLiteral("A.T_MODEL MODEL,A.T_YIL,A.T_ARACNOT,A.T_AKTIF,A.T_SASENO"));
    q->Add(QStringLiteral("FROM AT_MUSTERI_ARAC A"));
    q->Add(QStringLiteral("LEFT JOIN AT_GENELKOD G ON G.T_FIRMAID = '-7'"));
    q->Add(QStringLiteral("AND G.T_EKRAN = 'ARACMARKA'"));
    q->Add(QStringLiteral("AND G.T_KOD = A.T_MARKA"));
    q->Add(QStringLiteral("WHERE A.T_FIRMAID = :FIRMAID"));
    q->Add(QStringLiteral("AND A.T_MUSTERIID = :MUSTERIID"));
    q->Add(QStringLiteral("AND A.T_AKTIF IN (0,1)"));
    q->Add(QStringLiteral("ORDER BY A.T_AKTIF asc, A.T_ARACID DESC"));
    q->ParamByName(QStringLiteral("FIRMAID"), KULLANICIBILGI.FIRMAID);
    q->ParamByName(QStringLiteral("MUSTERIID"), idParam(E_SeciliMusteriID->text()));
    q->Open();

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
        sendRecentUpdate();
        BtnBakımGetirClick();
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
    settleLayout();
    TDBGrid *g = GridAraclarim;
    grid_ilk = 242;
    grid_son = g->width();
    grid_hesapla = GridHesapla(grid_ilk, grid_son, g->ColumnCount(), 5);
    g->HideColumn(0);
    g->SetColumn(1, QStringLiteral("Plaka"), grid_hesapla + 135, Qt::AlignLeft, Qt::AlignCenter);
    g->SetColumn(2, QStringLiteral("Marka"), grid_hesapla + 95, Qt::AlignLeft, Qt::AlignCenter);
    for (int c = 3; c <= 7; ++c)
        g->HideColumn(c);
    ApplyVerticalBarRule(g, FrmData->UniArac->RecordCount(), 8);
    g->HideHorizontalBar();
}

void TFrmAra::GridAraclarimCellClick(int row, int)
{
    TUniQuery *q = FrmData->UniArac;
    if (row >= 0)
        q->SetRecNo(row);
    LblToplamTutar->setText(QStringLiteral("Toplam : 0,00 ₺"));
    LblAracVarNot->setText(QStringLiteral("Araç Not : ") + q->FieldByName(QStringLiteral("T_ARACNOT")).AsString());
    PanelAracVarNot->setVisible(LblAracVarNot->text() != QStringLiteral("Araç Not : "));
    E_SeciliAracIDBakim->setText(q->FieldByName(QStringLiteral("T_ARACID")).AsString());
    if (q->RecordCount() > 0)
        sendRecentUpdate();
    BtnBakımGetirClick();
}
