// Performed operations of the selected visit on the customer card: the lines
// with prices and warranty end dates, the visit's total of charged lines, and
// the pencil that leads to the performed-operations window.

#include "card/UAra.h"

#include "data/Gerekli.h"
#include "ui/Frame.h"
#include "card/CardCommon.h"
#include "data/UData.h"
#include "ui/DataGrid.h"
#include "work/UYapilanIslemler.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QToolButton>

#include <memory>

using namespace Card;


void TFrmAra::BtnYapilanIslemlerClick()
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

    // A line without a warranty date keeps its own description (ELSE ''):
    // otherwise CONCAT with the missing date would blank it.
    TUniQuery *q = FrmData->UniParca;
    q->Clear();
    q->Add(QStringLiteral("SELECT ZKV.*,"));
    q->Add(QStringLiteral("CONCAT(ZKV.T_ACIKLAMA, CASE WHEN ZKV.ACIKLAMA_GARANTI <> '' THEN CONCAT(' - Garanti Bitiş : ',ZKV.ACIKLAMA_GARANTI) ELSE '' END) ASD"));
    q->Add(QStringLiteral("FROM ( SELECT"));
    q->Add(QStringLiteral("B.T_ISLEMID"));
    q->Add(QStringLiteral(",K.T_KARTADI"));
    q->Add(QStringLiteral(",B.T_ADET"));
    q->Add(QStringLiteral(",B.T_BIRIMFIYAT"));
    q->Add(QStringLiteral(",nvl(B.T_TUTAR,0)T_TUTAR"));
    q->Add(QStringLiteral(",T_ACIKLAMA,CASE WHEN B.T_GARANTISURETUR = 3 THEN"));
    q->Add(QStringLiteral("DATE_FORMAT(ADDDATE(DATE_FORMAT(AB.T_TARIH,'%Y.%m.%d'), B.T_GARANTISURE ),'%d.%m.%Y')"));
    q->Add(QStringLiteral("WHEN B.T_GARANTISURETUR = 2 THEN"));
    q->Add(QStringLiteral("DATE_FORMAT(ADDDATE(DATE_FORMAT(AB.T_TARIH,'%Y.%m.%d'), INTERVAL B.T_GARANTISURE MONTH ),'%d.%m.%Y')"));
    q->Add(QStringLiteral("WHEN B.T_GARANTISURETUR = 1 THEN"));
    q->Add(QStringLiteral("DATE_FORMAT(ADDDATE(DATE_FORMAT(AB.T_TARIH,'%Y.%m.%d'), INTERVAL B.T_GARANTISURE YEAR ),'%d.%m.%Y')"));
    q->Add(QStringLiteral("END ACIKLAMA_GARANTI"));
    q->Add(QStringLiteral(",CASE WHEN B.T_TUR = 0 THEN 'Kendisi Getirdi' end TURADI"));
    q->Add(QStringLiteral(",B.T_TUR TUR"));
    q->Add(QStringLiteral(",nvl((SELECT SUM(BB.T_TUTAR) FROM AT_MUSTERI_ARAC_BAKIM_P BB WHERE BB.T_FIRMAID = B.T_FIRMAID AND BB.T_MUSTERIID = B.T_MUSTERIID"));
    q->Add(QStringLiteral("AND BB.T_ARACID = B.T_ARACID AND BB.T_BAKIMID = B.T_BAKIMID AND BB.T_TUR = 1 AND BB.T_AKTIF = 1),0) TOPLAMTUTAR"));
    q->Add(QStringLiteral(",nvl(K.T_TUTAR,0) KARTTUTAR,B.T_SIRAID"));
    q->Add(QStringLiteral(",K.T_GARANTI KGARANTI,K.T_GARANTISURE KGARANTISURE,K.T_GARANTISURETUR KGARANTISURETUR"));
    q->Add(QStringLiteral("FROM AT_MUSTERI_ARAC_BAKIM_P B"));
    q->Add(QStringLiteral("LEFT JOIN AT_KART K ON K.T_FIRMAID = B.T_FIRMAID AND K.T_KARTID = B.T_ISLEMID"));
    q->Add(QStringLiteral("LEFT JOIN AT_MUSTERI_ARAC_BAKIM AB ON AB.T_FIRMAID = B.T_FIRMAID"));
    q->Add(QStringLiteral("AND AB.T_MUSTERIID = B.T_MUSTERIID"));
    q->Add(QStringLiteral("AND AB.T_ARACID = B.T_ARACID"));
    q->Add(QStringLiteral("AND AB.T_BAKIMID = B.T_BAKIMID"));
    q->Add(QStringLiteral("WHERE B.T_FIRMAID = :FIRMAID"));
    q->Add(QStringLiteral("AND B.T_MUSTERIID = :MUSTERIID"));
    q->Add(QStringLiteral("AND B.T_ARACID = :ARACID"));
    q->Add(QStringLiteral("AND B.T_BAKIMID = :BAKIMID"));
    q->Add(QStringLiteral("AND B.T_AKTIF = 1 )ZKV"));
    q->Add(QStringLiteral("ORDER BY TUR DESC, T_KARTADI ASC"));
    q->ParamByName(QStringLiteral("FIRMAID"), KULLANICIBILGI.FIRMAID);
    q->ParamByName(QStringLiteral("MUSTERIID"), idParam(E_SeciliMusteriID->text()));
    q->ParamByName(QStringLiteral("ARACID"), idParam(E_SeciliAracIDBakim->text()));
    q->ParamByName(QStringLiteral("BAKIMID"), idParam(E_BakimID->text()));
    q->Open();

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
    settleLayout();
    TDBGrid *g = GridYapilanIslemler;
    g->SetColumnPointSize(15, 8);
    grid_ilk = 757;
    grid_son = g->width();
    grid_hesapla = GridHesapla(grid_ilk, grid_son, g->ColumnCount(), 3);
    g->HideColumn(0);
    g->SetColumn(1, QStringLiteral("İşlem Adı"), grid_hesapla + 260, Qt::AlignLeft, Qt::AlignCenter);
    g->SetColumn(2, QStringLiteral("Miktar"), grid_hesapla + 55, Qt::AlignCenter, Qt::AlignCenter);
    g->SetColumn(3, QStringLiteral("B.Fiyat"), grid_hesapla + 85, Qt::AlignRight, Qt::AlignCenter);
    g->SetColumn(4, QStringLiteral("Tutar"), grid_hesapla + 86, Qt::AlignRight, Qt::AlignCenter);
    for (int c = 5; c <= 14; ++c)
        g->HideColumn(c);
    g->setColumnHidden(15, false);
    g->SetColumnTitle(15, QStringLiteral("Açıklama"));
    g->SetColumnAlignment(15, Qt::AlignLeft, Qt::AlignCenter);
    ApplyVerticalBarRule(g, FrmData->UniParca->RecordCount(), 7);
    g->HideHorizontalBar();
}

void TFrmAra::BtnIslemEkleClick()
{
    // No visit selected, or the new-visit form is open.
    if (E_BakimID->text().isEmpty())
        return;
    if (FrmData->UniBakim->FieldByName(QStringLiteral("T_MUSTERIID")).AsString() != E_SeciliMusteriID->text()) {
        ShowWarning(QStringLiteral("Değişiklik yapamazsınız. (Araç devredildiğinden önceki müşterinin sadece bakımlarını görebilirsiniz.)"), 1);
        return;
    }
    {
        // Freed when this block is left, also when a refresh below fails.
        const std::unique_ptr<TFrmYapilanIslemler> window(new TFrmYapilanIslemler(this));
        window->ReceiveVisit(LblAracVarModel->text() + QStringLiteral(" İçin Seçilen İşlemler"),
                             E_SeciliMusteriID->text(), E_SeciliAracIDBakim->text(), E_BakimID->text());
        QWidget *main = Frame::mainWindow();
        window->setWindowState(main && main->isMaximized() ? Qt::WindowMaximized : Qt::WindowNoState);
        window->exec();
    }
    // The card follows the window's changes however it was closed (Esc
    // closes a dialog without a close event, so this runs here and not in
    // the window).
    if (Page->currentWidget() == Tabhesap)
        BtnHesapHareketiClick();
    UYGULAMA_ICI.T_FORMISMI_S = QStringLiteral("FrmAra");
    BtnYapilanIslemlerClick();
}
