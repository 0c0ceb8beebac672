#pragma once
// The announcements of the service operator: the list of subjects on the
// left (newest first, read ones in the menu-bar colour), the body of the
// chosen one on the right. Opening an unread announcement writes its read
// mark and lowers the main window's unread count. Hosted in the main window
// as "FrmDuyuru".

#include "ui/HostedScreen.h"

class QFrame;
class QPlainTextEdit;
class QToolButton;
class TDBGrid;
class TPanelBaslik;
class TUniQuery;

class TFrmDuyuru : public THostedScreen {
    Q_OBJECT
public:
    explicit TFrmDuyuru(QWidget *owner = nullptr);
    ~TFrmDuyuru() override;

    QFrame *Panel;
    TPanelBaslik *PanelBaslik = nullptr;
    TDBGrid *GridDuyuru;
    QPlainTextEdit *MemoDuyuru;
    QToolButton *BtnKapat;

    // Rows from this many on show the vertical bar.
    static constexpr int VerticalBarFrom = 16;

    // The list statement for the signed-in workshop.
    static void listStatement(TUniQuery *q, int firmaId);
    // The read mark of one announcement.
    static void readMarkStatement(TUniQuery *q, int duyuruId, int firmaId);

public slots:
    void FormCreate();
    void FormClose();
    void BtnKapatClick();
    void GridDuyuruCellClick(int row, int col);

private:
    void loadList();
};

extern TFrmDuyuru *FrmDuyuru;
