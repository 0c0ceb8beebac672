// Performed operations of the selected visit on the customer card: the lines
// with prices and warranty end dates, the visit's total of charged lines, and
// the pencil that leads to the performed-operations window.

#include "card/UAra.h"

#include "data/Gerekli.h"
#include "ui/Frame.h"
#include "card/CardCommon.h"
#include "card/CardStatements.h"
#include "data/UData.h"
#include "ui/DataGrid.h"
#include "ui/FieldRules.h"
#include "ui/Skin.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>
#include "work/UYapilanIslemler.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QToolButton>

#include <memory>

using namespace Card;


// ---------------------------------------------------------------- layout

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

void TFrmAra::wireOperations()
{
    connect(BtnYapilanIslemler, &QPushButton::clicked, this, &TFrmAra::BtnYapilanIslemlerClick);
    connect(BtnIslemEkle, &QToolButton::clicked, this, &TFrmAra::BtnIslemEkleClick);
    onClick(lblYapilanIslemlerBaslik, [this] { BtnIslemEkleClick(); });
    onClick(PanelYapilanIslemler, [this] { BtnIslemEkleClick(); });


    TUniQuery *parca = FrmData->UniParca;
    GridYapilanIslemler->setQuery(parca);
    GridYapilanIslemler->SetRowColor([parca](int row) -> std::optional<QColor> {
        if (KULLANICIBILGI.RENK_KULLANILSINMI == 1 && parca->FieldAt(row, QStringLiteral("TUR")).AsInteger() == 0)
            return colorFromText(KULLANICIBILGI.RENK_MUSTERIGETIRDI);
        return std::nullopt;
    });
}

// ---------------------------------------------------------------- operations

void TFrmAra::BtnYapilanIslemlerClick()
{
    showOperations(false);
}

void TFrmAra::showOperations(bool loaded, const TUniQuery *fresh)
{
    PanelYeniEkle->setVisible(false);
    BtnBakimKaydet->setVisible(false);
    BtnBakimYeni->setVisible(true);
    LblIslemYok->setVisible(false);
    if (E_BakimID->text().isEmpty()) {
        GridYapilanIslemler->setVisible(false);
        lblYapilanIslemlerBaslik->setText(QStringLiteral("Yapılan İşlemler"));
        return;
    }
    lblYapilanIslemlerBaslik->setText(FrmData->UniBakim->FieldByName(QStringLiteral("T_TARIH")).AsString()
                                      + QStringLiteral(" Tarihli Yapılan İşlemler"));

    TUniQuery *q = FrmData->UniParca;
    if (!loaded) {
        CardStatements::operations(q, KULLANICIBILGI.FIRMAID, idParam(E_SeciliMusteriID->text()),
                                   idParam(E_SeciliAracIDBakim->text()), idParam(E_BakimID->text()));
        if (!fresh || !q->TakeResultOf(*fresh))
            q->Open();
    }

    if (q->RecordCount() == 0) {
        LblToplamTutar->setText(QStringLiteral("Toplam : 0,00 ₺"));
        GridYapilanIslemler->setVisible(false);
        LblIslemYok->setVisible(true);
        return;
    }
    q->SetDisplayFormat(QStringLiteral("T_BIRIMFIYAT"), QStringLiteral("#,##0.00"));
    q->SetDisplayFormat(QStringLiteral("T_TUTAR"), QStringLiteral("#,##0.00"));
    GridYapilanIslemler->setVisible(true);
    LblIslemYok->setVisible(false);
    layoutOperationsGrid();
    LblToplamTutar->setText(QStringLiteral("Toplam : ") + lira(q->FieldAt(0, QStringLiteral("TOPLAMTUTAR")).AsFloat()));
}

void TFrmAra::layoutOperationsGrid()
{
    // The description (the last column) is not sized: it takes the width
    // the others leave, in a smaller font.
    static const GridLayout layout{757, 3, 7, {
        {.pos = 1, .title = QStringLiteral("İşlem Adı"), .width = 260},
        {.pos = 2, .title = QStringLiteral("Miktar"), .width = 55, .align = Qt::AlignCenter},
        {.pos = 3, .title = QStringLiteral("B.Fiyat"), .width = 85, .align = Qt::AlignRight},
        {.pos = 4, .title = QStringLiteral("Tutar"), .width = 86, .align = Qt::AlignRight},
        {.pos = 15, .title = QStringLiteral("Açıklama"), .sized = false, .pointSize = 8},
    }};
    settleLayout();
    grid_ilk = layout.ilk;
    grid_son = GridYapilanIslemler->width();
    grid_hesapla = ApplyGridLayout(GridYapilanIslemler, layout);
}

void TFrmAra::BtnIslemEkleClick()
{
    // No visit selected, or the new-visit form is open.
    if (E_BakimID->text().isEmpty())
        return;
    // The check and the hand-over concern one row: the highlighted one,
    // selected first when it is not the selected visit yet.
    TUniQuery *bakim = FrmData->UniBakim;
    if (bakim->RecordCount() > 0
        && (bakim->FieldByName(QStringLiteral("T_BAKIMID")).AsString() != E_BakimID->text()
            || bakim->FieldByName(QStringLiteral("T_ARACID")).AsString() != E_SeciliAracIDBakim->text()))
        GridBakimCellClick(bakim->RecNo());
    if (FrmData->UniBakim->FieldByName(QStringLiteral("T_MUSTERIID")).AsString() != E_SeciliMusteriID->text()) {
        ShowWarning(QStringLiteral("Değişiklik yapamazsınız. (Araç devredildiğinden önceki müşterinin sadece bakımlarını görebilirsiniz.)"), 1);
        return;
    }
    {
        auto *window = new TFrmYapilanIslemler(this);
        window->ReceiveVisit(LblAracVarModel->text() + QStringLiteral(" İçin Seçilen İşlemler"),
                             E_SeciliMusteriID->text(), E_SeciliAracIDBakim->text(), E_BakimID->text());
        QWidget *main = Frame::mainWindow();
        window->setWindowState(main && main->isMaximized() ? Qt::WindowMaximized : Qt::WindowNoState);
        // Freed once closed, also when a failure leaves the modal loop.
        TModalDialog::showModal(window);
    }
    // The card follows the window's changes however it was closed (Esc
    // closes a dialog without a close event, so this runs here and not in
    // the window).
    if (Page->currentWidget() == Tabhesap)
        BtnHesapHareketiClick();
    UYGULAMA_ICI.T_FORMISMI_S = QStringLiteral("FrmAra");
    // The window read the visit's lines last, after its last change, with
    // the card's own statement: the card shows those rows.
    showOperations(false, FrmData->UniBos2);
}
