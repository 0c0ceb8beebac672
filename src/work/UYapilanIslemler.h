#pragma once
// The performed-operations window: the lines of one maintenance visit are
// added from the workshop's catalogue, edited, changed by one in quantity and
// deleted. A window of its own, shown modally by the customer card, which
// hands the visit over through ReceiveVisit and refreshes itself once the
// modal call returns (whichever way the window was closed).

#include "ui/ModalDialog.h"
#include "ui/SizeGuard.h"
#include <QVariant>

class QAction;
class TSlider;
class TUniQuery;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QTimer;
class QToolButton;
class TDBGrid;
class TPanelBaslik;
struct VisitKey;
struct VisitLine;

class TFrmYapilanIslemler : public TModalDialog {
    Q_OBJECT
public:
    explicit TFrmYapilanIslemler(QWidget *owner = nullptr);
    ~TFrmYapilanIslemler() override;

    // The hand-over of the opener: the caption of LblSecilen and the
    // customer, vehicle and visit as decimal texts, written into the hidden
    // fields; then the visit's lines are loaded.
    void ReceiveVisit(const QString &secilen, const QString &musteriId, const QString &aracId,
                      const QString &bakimId);

    // ---- help panel (over the left edge)
    TPanelBaslik *PanelBaslik;

    QLabel *LblSecilen;
    QToolButton *BtnKapat;
    QPushButton *sButton1;

    // ---- left column: the catalogue
    QLineEdit *sEdit1;
    QToolButton *BtnMusteriAraMenu;
    TDBGrid *GridIslem;
    QLabel *LblIslemYok;
    QLabel *LblMalzAciklama;

    // ---- entry row
    QLabel *LblIslemAdi;
    QLineEdit *E_Aciklama;
    QSpinBox *E_Miktar;
    QLineEdit *E_Tutar;
    TSlider *S_MalzMusteriMiGetirdi;
    QToolButton *BtnEkle;

    // ---- the visit's lines
    TDBGrid *GridIslemSecili;
    QLabel *LblEkliIslemYok;
    QMenu *PopEklenenIslemler;
    QAction *P_Sil, *P_Duzelt, *P_MiktarEkle, *P_MiktarAzalt;
    QLabel *sLabel3, *LblToplamTutar, *sLabel1;

    // ---- warning line
    QLabel *LblUyariIslemler;
    QTimer *TimUyar;

    // ---- hidden hand-over state (decimal texts)
    QFrame *sPanel17;
    QLineEdit *E_Y_MusteriID = nullptr, *E_Y_AracID = nullptr, *E_Y_BakimID = nullptr, *E_IslemID = nullptr;
    QPushButton *BtnY_IslemGetir, *BtnY_IslemEklenenGetir;

    // Edit mode: 1 while the entry row holds a line of the right list.
    int duzenleniyor = 0;
    // Column sizing scratch values of the lines grid.
    int grid_ilk = 0, grid_son = 0, grid_hesapla = 0;
    // This window's own warning counter (ticks of TimUyar).
    int uyarSure = 0;

public slots:
    void FormCreate();
    void BtnKapatClick();
    void BtnY_IslemGetirClick();
    void BtnY_IslemEklenenGetirClick();
    void GridIslemCellClick(int row = -1, int col = 0);
    void S_MalzMusteriMiGetirdiSliderChange();
    void E_MiktarKeyPress(QWidget *sender, QChar &key);
    void E_TutarKeyPress(QWidget *sender, QChar &key);
    void E_TutarKeyDown(QWidget *sender, int &key);
    void E_TutarExit();
    void E_AciklamaKeyPress(QWidget *sender, QChar &key);
    void BtnEkleClick();
    void PopEklenenIslemlerPopup();
    void P_DuzeltClick();
    void P_MiktarEkleClick();
    void P_MiktarAzaltClick();
    void P_SilClick();
    void TimUyarTimer();

    // Shows a message on this window's warning line: look 0 confirmation,
    // 1 refusal.
    void Uyar(const QString &message, int look);

protected:
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void buildLayout();
    void wireHandlers();
    void resetEntryRow();
    // Loads the visit's lines and the total without touching the entry row.
    void loadLines();
    // Sends the write and loads the lines in one request, then empties the
    // entry row and shows the lines.
    void writeAndReload(TUniQuery *write);
    void showLines();
    VisitKey visit() const;
    // Sets the switch and runs its handler, also when the state stays the
    // same (a check box announces only real changes).
    void setSlider(bool on);
    // Loads the selected line into the entry row and remembers it as the
    // line being edited; false when the list has no row.
    bool loadSelectedLine();
    void changeQuantity(int delta);
    // Add mode: when the picked entry is still under warranty on this
    // vehicle, says so and asks; Yes makes the line a free warranty line
    // (description and warranty fields set) and returns true.
    bool askWarranty(VisitLine *line, const TUniQuery *found);

    // The entry picked in the left list (add mode): the line is written for
    // it, with its warranty, its duplicate test and its price.
    struct Picked {
        int kartId = 0;
        QString kartAdi;
        QVariant tutar;
        int garanti = 0, garantiSure = 0, garantiSureTur = 0;
    } m_picked;
    // The line being edited (edit mode): the update goes to this line,
    // whatever row of the list is selected when the add runs.
    struct Edited {
        int siraId = 0;
        int islemId = 0;
        QString kartAdi;
        QVariant birimFiyat;
        QVariant kartTutar;
        int kGaranti = 0, kGarantiSure = 0, kGarantiSureTur = 0;
    } m_edited;
    Ui::SizeGuard m_sizeGuard;
};

extern TFrmYapilanIslemler *FrmYapilanIslemler;
