#pragma once
// The customer card: profile, vehicles, maintenance visits, performed
// operations and the account of one customer, hosted in the main window.

#include <QWidget>

class QLabel;
class QLineEdit;

class TFrmAra : public QWidget {
    Q_OBJECT
public:
    explicit TFrmAra(QWidget *owner = nullptr);
    ~TFrmAra() override;

    QLabel *LblMusteriAd;
    // Hidden selection state, as decimal text.
    QLineEdit *E_SeciliMusteriID;
    QLineEdit *E_SeciliAracIDBakim;
    QLineEdit *E_BakimID;

public slots:
    void FormCreate();
    void BtnAracGosterClick();
};

extern TFrmAra *FrmAra;
