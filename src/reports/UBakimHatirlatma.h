#pragma once
// The service reminders: the workshop's vehicles whose next service is due
// (by the next visit date within the chosen number of days or past, or by
// the estimated kilometres), and SMS reminders to the chosen rows' customers
// through the SMS gateway. Hosted in the main window as "FrmBakimHatirlatma".

#include "ui/HostedScreen.h"

#include <QDate>
#include <QVector>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QProgressDialog;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QToolButton;
class TPanelBaslik;
class TUniQuery;

class TFrmBakimHatirlatma : public THostedScreen {
    Q_OBJECT
public:
    explicit TFrmBakimHatirlatma(QWidget *owner = nullptr);
    ~TFrmBakimHatirlatma() override;

    // SMS_LOG.T_EKRAN of the reminders sent from here.
    static QString screenName() { return QStringLiteral("BakımHatırlatma"); }
    // The template the text field starts with.
    static QString defaultTemplate();

    enum Column { ColPlaka, ColMusteri, ColTelefon, ColSonBakim, ColVade, ColNeden, ColDurum, ColumnCount };

    QFrame *Panel;
    TPanelBaslik *PanelBaslik = nullptr;
    QSpinBox *E_Gun;
    QPushButton *BtnListele;
    QLabel *LblAdet;
    QTableWidget *GridBakim;
    QPlainTextEdit *MemoSablon;
    QLabel *LblSablonBilgi;
    QLabel *LblSmsUzunluk;
    QPushButton *BtnSmsGonder;
    QToolButton *BtnKapat;
    // Shown while a batch sends; its "Durdur" button (BtnDurdur) stops the
    // batch after the message on its way.
    QProgressDialog *FrmSmsGonderim = nullptr;

    // One listed vehicle.
    struct Row {
        int musteriId = 0, aracId = 0, bakimId = 0;
        QString plate, name, phone;
        QDate lastVisit, nextDate, due;
        int kmSon = 0;
        qint64 estimate = -1;   // -1: no estimate
        bool byDate = false, byKm = false;
        bool reminded = false;  // a reminder for this visit is in the log
        QString status;
    };
    const QVector<Row> &rows() const { return m_rows; }

    // The text of the reminder for the given rows (of one customer): the
    // template with {PLAKA} (the plates, joined by ", "), {TARIH} (the
    // earliest due date, dd.MM.yyyy) and {FIRMA} (the workshop's name).
    QString messageFor(const QVector<int> &rowIndexes) const;

public slots:
    void FormCreate();
    void BtnListeleClick();
    void BtnSmsGonderClick();
    void BtnKapatClick();
    void GridBakimDblClick(int row, int col);

private:
    void showRow(int r);
    void setStatus(int r, const QString &status);
    void updateLength();
    QVector<int> selectedRows() const;

    TUniQuery *m_query;
    QVector<Row> m_rows;
    bool m_sending = false;
    bool m_stop = false;
};

extern TFrmBakimHatirlatma *FrmBakimHatirlatma;
