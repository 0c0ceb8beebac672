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

// Runs insert: computes a new identifier and writes the row. When another
// copy of the program took the same identifier at the same moment (duplicate
// key) or a cluster refused the transaction (deadlock / certification
// failure), runs it again, so neither an error shows nor a row is lost.
template <class F>
void retryOnConflict(F insert, int attempts = 5)
{
    for (int i = 1;; ++i) {
        try {
            insert();
            return;
        } catch (const DbError &e) {
            if (i >= attempts || (e.code() != 1062 && e.code() != 1213))
                throw;
        }
    }
}
