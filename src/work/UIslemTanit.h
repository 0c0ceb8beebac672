#pragma once
// The operations catalogue: the workshop's priced operations and parts with
// their warranties. Left an entry form (new entry or edit), right the list of
// every entry with a popup of commands (status, favourite mark, delete,
// edit). Hosted in the main window as "FrmIslemTanit".

#include "ui/HostedScreen.h"
#include "ui/SizeGuard.h"

class QAction;
class TSlider;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QToolButton;
class TDBGrid;
class TPanelBaslik;
enum class CatalogueMark;

class TFrmIslemTanit : public THostedScreen {
    Q_OBJECT
public:
    explicit TFrmIslemTanit(QWidget *owner = nullptr);
    ~TFrmIslemTanit() override;

    // ---- entry form
    QGroupBox *sGroupBox1;
    QLineEdit *E_IslemAdi;
    QLineEdit *E_IslemFiyat;
    QLineEdit *E_IslemAciklama;
    TSlider *SGaranti;
    QSpinBox *E_G_Sure;
    QComboBox *Combo_G_Tur;
    QPushButton *BtnIslemKaydet;
    QLineEdit *E_IslemID;          // T_KARTID being edited; empty for a new entry
    QFrame *PanelDuzelt;
    QLabel *LblDuzelt;             // caption of PanelDuzelt
    QToolButton *BtnDuzeltmeVazgec;
    QLabel *sLabelFX1;

    // ---- list
    QGroupBox *sGroupBox2;
    TDBGrid *Grid_IslemListesi;
    QLabel *LblIslemYok;
    QMenu *PopIslemDuzelt;
    QAction *P_AktifEt, *P_PasifEt, *P_Sil, *P_Düzelt, *P_SikKullan, *P_SikKullanma;
    QPushButton *BtnIslemGetir;
    QToolButton *BtnKapat;
    TPanelBaslik *PanelBaslik = nullptr;

    // Warranty unit codes of the drop-down's items (index + 1); 0 none.
    static int unitCode(int comboIndex) { return comboIndex >= 0 && comboIndex < 3 ? comboIndex + 1 : 0; }

public slots:
    void FormCreate();
    void FormClose();
    void BtnKapatClick();
    void BtnIslemGetirClick();
    void BtnDuzeltmeVazgecClick();
    void BtnIslemKaydetClick();
    void E_IslemAdiKeyPress(QWidget *sender, QChar &key);
    void E_IslemFiyatKeyPress(QWidget *sender, QChar &key);
    void E_IslemFiyatKeyDown(QWidget *sender, int &key);
    void E_IslemFiyatExit();
    void E_IslemAciklamaKeyPress(QWidget *sender, QChar &key);
    void Combo_G_TurKeyPress(QWidget *sender, QChar &key);
    void SGarantiSliderChange();
    void PopIslemDuzeltPopup();
    void P_AktifEtClick();
    void P_PasifEtClick();
    void P_SikKullanClick();
    void P_SikKullanmaClick();
    void P_SilClick();

public:
    // Not a slot: the meta-object compiler reads only ASCII names.
    void P_DüzeltClick();

    // Switches the warranty slider; the change handler runs even when the
    // slider already stands so.
    void SetGaranti(bool on);

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void buildForm();
    void buildList();
    void buildHelpPanel();
    void wireHandlers();
    void resetForm();
    void loadList();
    void markSelected(CatalogueMark mark, const QString &text);
    Ui::SizeGuard m_sizeGuard;
    // The price field refused a pasted text as the focus left it. A click on
    // "Kaydet" takes the focus, so that refusal comes right before the click
    // and the save must not go on with the emptied field.
    bool m_priceRefused = false;
};

extern TFrmIslemTanit *FrmIslemTanit;
