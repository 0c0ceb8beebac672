#pragma once
// The data module: the one database connection UniBaglan, the shared query
// objects and the quick-access menu.

#include "data/Query.h"

#include <QObject>
#include <QSqlDatabase>

class QMenu;
class QAction;

class TFrmData : public QObject {
    Q_OBJECT
public:
    explicit TFrmData(QObject *parent = nullptr);
    ~TFrmData() override;

    static constexpr const char *ConnectionName = "UniBaglan";
    QSqlDatabase UniBaglan() const;
    void Disconnect();   // closes the connection; ConnectDB opens it again

    TUniQuery *UniBosta;
    TUniQuery *UniGonder;
    TUniQuery *UniAra;
    TUniQuery *UniDuyuru;
    TUniQuery *UniMusteri;
    TUniQuery *UniArac;
    TUniQuery *UniBakim;
    TUniQuery *UniParca;
    TUniQuery *UniHesap;
    TUniQuery *UniBos;
    TUniQuery *UniBos2;

    // Quick-access menu.
    QMenu *PopupMenu;
    QAction *MenuItem2, *MenuItem3, *MenuItem4, *MenuItem5, *MenuItem6, *MenuItem7, *MenuItem8;

public slots:
    void MenuItem3Click();
    void MenuItem5Click();
    void MenuItem6Click();

signals:
    // Raised by the quick-access menu; the main window acts on them.
    void SearchRequested();
    void CustomersRequested();
    void CatalogueRequested();
};

extern TFrmData *FrmData;

#include "data/Ids.h"
