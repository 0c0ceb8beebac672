// Account of the customer on the card: the totals, the movements (visits as
// debts, payments as credits), recording a payment and deleting one.

#include "card/UAra.h"
#include "data/Batch.h"
#include "data/Ids.h"

#include "data/Gerekli.h"
#include "data/Money.h"
#include "ui/Frame.h"
#include "card/CardCommon.h"
#include "card/CardStatements.h"
#include "card/CardPrint.h"
#include "ui/DateField.h"
#include "data/UData.h"
#include "ui/DataGrid.h"
#include "ui/Dialogs.h"
#include "ui/FieldRules.h"
#include "ui/MoneyEdit.h"
#include "ui/Skin.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Card;

void TFrmAra::buildAccountPanel()
{
    PanelHesap = named(new QFrame(this), "PanelHesap");
    auto *l = new QVBoxLayout(PanelHesap);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);

    LblHesapHareketleriBaslik = named(new QLabel(QStringLiteral("Hesap Hareketleri"), PanelHesap), "LblHesapHareketleriBaslik");
    LblHesapHareketleriBaslik->setAlignment(Qt::AlignCenter);
    LblHesapHareketleriBaslik->setFont(tahoma(21, true));
    LblHesapHareketleriBaslik->setFixedHeight(30);
    BtnHesapYazdir = named(new QPushButton(QStringLiteral("Yazdır"), PanelHesap), "BtnHesapYazdir");
    BtnHesapYazdir->setAutoDefault(false);
    {
        auto *title = new QHBoxLayout;
        title->setContentsMargins(4, 0, 4, 0);
        title->addWidget(LblHesapHareketleriBaslik, 1);
        title->addWidget(BtnHesapYazdir);
        l->addLayout(title);
    }

    // The entry strip in two rows, so the card keeps its design width.
    auto *strip = new QGridLayout;
    strip->setContentsMargins(4, 0, 4, 0);
    strip->setHorizontalSpacing(4);
    strip->setVerticalSpacing(2);
    auto label = [this](const QString &text, QWidget *buddy) {
        auto *lbl = new QLabel(text, PanelHesap);
        lbl->setBuddy(buddy);
        lbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return lbl;
    };
    O_OdenenTutar = named(new QLineEdit(PanelHesap), "O_OdenenTutar");
    MoneyField::Setup(O_OdenenTutar);
    O_OdenenTutar->setText(QStringLiteral("0,00"));
    O_OdenenTutar->setMinimumWidth(110);
    O_OdemeTar = new TDateField(QStringLiteral("O_OdemeTar"), PanelHesap);
    O_OdemeTuru = named(new QComboBox(PanelHesap), "O_OdemeTuru");
    O_OdemeTuru->setEditable(true);
    O_OdemeTuru->setInsertPolicy(QComboBox::NoInsert);
    O_OdemeTuru->addItems({QStringLiteral("Nakit"), QStringLiteral("Kredi Kartı"), QStringLiteral("Evrak")});
    O_OdemeTuru->setEditText(QStringLiteral("Nakit"));
    O_OdemeAciklama = named(new QLineEdit(PanelHesap), "O_OdemeAciklama");
    // No longer than its column (T_ACIKLAMA of the payments, 500 characters).
    O_OdemeAciklama->setMaxLength(500);
    BtnOdemeKaydet = named(new QToolButton(PanelHesap), "BtnOdemeKaydet");
    BtnOdemeKaydet->setText(QStringLiteral("✔"));
    BtnOdemeKaydet->setToolTip(QStringLiteral("Kaydet"));
    BtnOdemeKaydet->setAutoRaise(true);
    strip->addWidget(label(QStringLiteral("Ödenen Tutar : "), O_OdenenTutar), 0, 0);
    strip->addWidget(O_OdenenTutar, 0, 1);
    strip->addWidget(label(QStringLiteral("Ödeme Tarihi : "), O_OdemeTar), 0, 2);
    strip->addWidget(O_OdemeTar, 0, 3);
    strip->addWidget(label(QStringLiteral("Ödeme Türü : "), O_OdemeTuru), 0, 4);
    strip->addWidget(O_OdemeTuru, 0, 5);
    strip->addWidget(label(QStringLiteral("Açıklama : "), O_OdemeAciklama), 1, 0);
    strip->addWidget(O_OdemeAciklama, 1, 1, 1, 5);
    strip->addWidget(BtnOdemeKaydet, 0, 6, 2, 1);
    strip->setColumnStretch(5, 1);
    l->addLayout(strip);

    GridHesapHareketleri = new TDBGrid(QStringLiteral("GridHesapHareketleri"), PanelHesap);
    styleGrid(GridHesapHareketleri, 16);
    GridHesapHareketleri->setContextMenuPolicy(Qt::CustomContextMenu);
    PopHesapHareketleri = named(new QMenu(this), "PopHesapHareketleri");
    HesapSil = PopHesapHareketleri->addAction(QStringLiteral("Sil"));
    HesapSil->setObjectName(QStringLiteral("HesapSil"));
    l->addWidget(GridHesapHareketleri, 1);
}

void TFrmAra::wireAccount()
{
    connect(BtnHesapHareketleri, &QToolButton::clicked, this, &TFrmAra::BtnHesapHareketleriClick);
    connect(BtnHesapHareketi, &QPushButton::clicked, this, &TFrmAra::BtnHesapHareketiClick);
    connect(BtnHesapYazdir, &QPushButton::clicked, this, &TFrmAra::BtnHesapYazdirClick);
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


    TUniQuery *hesap = FrmData->UniHesap;
    GridHesapHareketleri->setQuery(hesap);
    GridHesapHareketleri->SetRowColor([hesap](int row) -> std::optional<QColor> {
        if (hesap->FieldAt(row, QStringLiteral("TURID")).AsInteger() == 1)
            return colorFromText(KULLANICIBILGI.RENK_ODEME);
        return std::nullopt;
    });
}

// ---------------------------------------------------------------- account

void TFrmAra::BtnHesapHareketleriClick()
{
    showRightPanel(PanelHesap);
    O_OdemeTar->SetDate(QDate::currentDate());
    O_OdemeTuru->setEditText(QStringLiteral("Nakit"));
    BtnHesapHareketiClick();
}

void TFrmAra::BtnHesapHareketiClick()
{
    loadAccount(true);
}

void TFrmAra::loadAccount(bool resetEntry, const QList<TUniQuery *> &ahead)
{
    // Resizing reloads the statement; the layout work of this load must not
    // start a second one inside it.
    const Ui::SizeGuard::Loading loading(m_sizeGuard);

    TUniQuery *q = FrmData->UniHesap;
    CardStatements::account(q, KULLANICIBILGI.FIRMAID, idParam(E_SeciliMusteriID->text()));
    // The writes of the action first, in the same request; a conflict runs
    // the request again.
    TWritesAhead writes(ahead);
    retryOnConflict([&] {
        TBatch b;
        writes.addTo(b);
        b.open(q);
        writes.run(b);
    });

    if (q->RecordCount() == 0) {
        // No movement (left): the totals go back to what a card without
        // movements shows, so a deleted last payment does not stay counted.
        Hesap_Borc->setText(QStringLiteral("0,00 TL "));
        Hesap_Odenen->setText(QStringLiteral("0,00 TL "));
        Hesap_Kalan->setText(QStringLiteral("0,00 TL "));
        return;
    }
    Hesap_Borc->setText(lira(q->FieldAt(0, QStringLiteral("BORC")).AsFloat()));
    Hesap_Odenen->setText(lira(q->FieldAt(0, QStringLiteral("ODENEN")).AsFloat()));
    Hesap_Kalan->setText(lira(q->FieldAt(0, QStringLiteral("KALAN")).AsFloat()));
    if (!PanelHesap->isVisibleTo(this))
        return;
    if (resetEntry) {
        O_OdenenTutar->setText(QStringLiteral("0,00"));
        O_OdenenTutar->setMinimumWidth(110);
        O_OdemeTuru->setEditText(QStringLiteral("Nakit"));
        O_OdemeAciklama->clear();
        O_OdemeTar->SetDate(QDate::currentDate());
    }
    q->SetDisplayFormat(QStringLiteral("TUTAR"), QStringLiteral("#,##0.00"));
    layoutAccountGrid();
}

void TFrmAra::layoutAccountGrid()
{
    static const GridLayout layout{792, 8, 0, {
        {.pos = 1, .title = QStringLiteral("Tür"), .width = 90},
        {.pos = 2, .title = QStringLiteral("Tarih"), .width = 90, .align = Qt::AlignRight},
        {.pos = 3, .title = QStringLiteral("Tutar"), .width = 100, .align = Qt::AlignRight},
        {.pos = 4, .title = QStringLiteral("Açıklama"), .width = 380},
        {.pos = 6, .title = QStringLiteral("Ödeme Türü"), .width = 115},
    }};
    settleLayout();
    grid_ilk = layout.ilk;
    grid_son = GridHesapHareketleri->width();
    grid_hesapla = ApplyGridLayout(GridHesapHareketleri, layout);
}

// ---------------------------------------------------------------- payment entry

void TFrmAra::O_OdenenTutarKeyPress(QWidget *, QChar &key)
{
    MoneyField::KeyPress(O_OdenenTutar, key, [this] { O_OdemeTar->setFocus(Qt::OtherFocusReason); });
}

void TFrmAra::O_OdenenTutarKeyDown(QWidget *, int &key)
{
    MoneyField::KeyDown(O_OdenenTutar, key);
}

void TFrmAra::O_OdenenTutarExit()
{
    MoneyField::Exit(O_OdenenTutar, true, O_OdemeTar);
}

// Enter chain of the payment strip; these handlers consume the Enter key.
void TFrmAra::O_OdemeTarKeyPress(QWidget *, QChar &key)
{
    if (key == KeyEnter) {
        key = QChar();
        O_OdemeTuru->setFocus(Qt::OtherFocusReason);
    }
}

void TFrmAra::O_OdemeTuruKeyPress(QWidget *, QChar &key)
{
    if (key == KeyEnter) {
        key = QChar();
        O_OdemeAciklama->setFocus(Qt::OtherFocusReason);
    }
}

void TFrmAra::O_OdemeAciklamaKeyPress(QWidget *, QChar &key)
{
    if (key == KeyEnter) {
        key = QChar();
        BtnOdemeKaydetClick();
    }
}

void TFrmAra::BtnOdemeKaydetClick()
{
    const QString tutar = O_OdenenTutar->text();
    // Zero in any spelling ("0,00" is what the field shows after a reset)
    // is no payment.
    // An amount that rounds to 0,00 (pasted "0,004") is none either.
    const std::optional<qint64> parsed = Money::parse(tutar);
    const bool zero = tutar == QLatin1String("0") || tutar.isEmpty() || tutar == QLatin1String("0.00")
                      || (parsed && *parsed == 0);
    if (zero) {
        ShowWarning(QStringLiteral("Ödenen Tutar Boş Olamaz"), 1);
        O_OdenenTutar->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A text that is no amount, or more than the column holds (pasted),
    // is refused before anything is read or written.
    if (!parsed) {
        ShowWarning(Money::refusal(tutar), 1);
        O_OdenenTutar->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (O_OdemeTar->IsEmpty()) {
        ShowWarning(QStringLiteral("Ödeme Tarihi Boş Olamaz."), 1);
        O_OdemeTar->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (O_OdemeTuru->currentText().isEmpty()) {
        ShowWarning(QStringLiteral("Ödeme Türü Boş Olamaz."), 1);
        O_OdemeTuru->setFocus(Qt::OtherFocusReason);
        return;
    }

    // The code of the payment type (and the next payment number, which the
    // insert takes anew): a type the system does not know is refused here.
    TUniQuery *first = FrmData->UniBosta;
    CardStatements::paymentLookUp(first, O_OdemeTuru->currentText(), KULLANICIBILGI.FIRMAID);
    first->Open();
    if (first->RecordCount() == 0)
        return;
    if (first->FieldByName(QStringLiteral("ODEMETURU")).AsInteger() == 0) {
        ShowWarning(QStringLiteral("Ödeme Türü Sistemde Bulunamadı."), 1);
        O_OdemeTuru->setEditText(QString());
        O_OdemeTuru->setFocus(Qt::OtherFocusReason);
        return;
    }

    // Overpayment: the amount against the balance of the last statement
    // load, compared in kuruş so no floating-point residue decides. A
    // customer without any movement has a balance of 0.
    // Rounded once, as the column stores it (a pasted "700,005" is 700,01),
    // and that one value is both checked and written.
    const qint64 tutarKurus = *parsed;
    const QString tutarSql = Money::sqlText(tutarKurus);
    TUniQuery *hesap = FrmData->UniHesap;
    const bool hasBalance = hesap->RecordCount() > 0;
    const QVariant kalan = hasBalance ? hesap->FieldByName(QStringLiteral("KALAN")).Value() : QVariant(0);
    const qint64 kalanKurus = kurus(kalan);
    if (tutarKurus > kalanKurus) {
        const QString text = QStringLiteral("Müşterinin Borcundan fazla ödeme yapıyorsunuz. Devam Etmek İstiyor musun? Müşteri Borcu:  ")
                             + Money::format(kalanKurus);
        if (Dialogs::Question(QStringLiteral("Fazla Ödeme ?"), text) != Dialogs::Answer::Yes) {
            O_OdenenTutar->setFocus(Qt::OtherFocusReason);
            return;
        }
    }

    // The payment number is taken by the server in the insert itself, which
    // runs again when another copy of the program took it meanwhile; the
    // statement is read again in the same request.
    CardStatements::NewPayment p;
    p.firmaId = KULLANICIBILGI.FIRMAID;
    p.musteriId = toInt(E_SeciliMusteriID->text());
    p.tarih = O_OdemeTar->Date();
    // The amount as exact decimal text ("1234.50"): the column is DECIMAL,
    // so nothing is lost on the way.
    p.tutar = tutarSql;
    p.aciklama = O_OdemeAciklama->text();
    p.user = 0;
    TUniQuery *ins = FrmData->UniGonder;
    CardStatements::insertPaymentNumbered(ins, p, O_OdemeTuru->currentText());
    loadAccount(true, {ins});
    ShowWarning(QStringLiteral("Ödeme Kaydedildi."), 0);
}

// ---------------------------------------------------------------- delete

void TFrmAra::PopHesapHareketleriPopup()
{
    TUniQuery *q = FrmData->UniHesap;
    HesapSil->setEnabled(q->RecordCount() > 0 && q->FieldByName(QStringLiteral("TURID")).AsInteger() == 1);
}

void TFrmAra::HesapSilClick()
{
    TUniQuery *q = FrmData->UniHesap;
    if (q->RecordCount() == 0 || q->FieldByName(QStringLiteral("TURID")).AsInteger() != 1)
        return;
    if (Dialogs::Question(QStringLiteral("Ödeme Silinecek"), QStringLiteral("Seçili Ödeme Silinecek. Devam Etmek İstiyor musun?"))
        != Dialogs::Answer::Yes)
        return;
    const qlonglong hesapId = q->FieldByName(QStringLiteral("HESAPID")).Value().toLongLong();
    TUniQuery *u = FrmData->UniGonder;
    CardStatements::deletePayment(u, KULLANICIBILGI.FIRMAID, idParam(E_SeciliMusteriID->text()), hesapId);
    loadAccount(true, {u});
}

// ---------------------------------------------------------------- printing

CardPrint::Heading TFrmAra::printHeading()
{
    CardPrint::Heading h;
    TUniQuery *w = FrmData->UniBosta;
    CardStatements::workshop(w, KULLANICIBILGI.FIRMAID);
    w->Open();
    if (w->RecordCount() > 0) {
        h.firma = w->FieldAt(0, QStringLiteral("T_FIRMAADI")).AsString();
        h.adres = w->FieldAt(0, QStringLiteral("T_ADRES")).AsString();
        QStringList tel;
        for (const char *f : {"T_TEL", "T_TELII"}) {
            const QString t = w->FieldAt(0, QString::fromLatin1(f)).AsString().trimmed();
            if (!t.isEmpty())
                tel << t;
        }
        h.tel = tel.join(QStringLiteral(" - "));
    }
    if (h.firma.isEmpty())
        h.firma = KULLANICIBILGI.FIRMAADI;
    h.musteri = LblMusteriAd->text();
    h.tarih = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    return h;
}

void TFrmAra::BtnHesapYazdirClick()
{
    if (E_SeciliMusteriID->text().isEmpty())
        return;
    // The statement is printed from the sheet's own rows and totals, read
    // fresh so the paper and the sheet show the same figures.
    loadAccount(false);
    const CardPrint::Heading h = printHeading();
    auto doc = CardPrint::statement(h, FrmData->UniHesap);
    CardPrint::show(this, doc.get(), CardPrint::fileName(QStringLiteral("Hesap Ekstresi"), h.musteri));
}
