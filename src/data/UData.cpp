/*
 * Holds the program's one database connection, registered under ConnectionName with the MySQL
 * driver, and the query objects the screens share, each tied to that connection and owned by this
 * module. The constructor also builds the quick-access menu, whose connected entries only emit
 * signals, so the windows above decide what happens. The destructor closes the connection through
 * DbSession and clears FrmData when it points here.
 */
#include "data/UData.h"

#include "data/DbSession.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>

TFrmData *FrmData = nullptr;

TFrmData::TFrmData(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("FrmData"));
    // Adding a connection under a name already registered would replace it, so an existing
    // registration is kept and reused.
    if (!QSqlDatabase::contains(ConnectionName))
        QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), ConnectionName);

    // Each query is a child of this object, so Qt deletes all eleven together with the module.
    auto make = [this](const char *name) { return new TUniQuery(QString::fromLatin1(name), ConnectionName, this); };
    UniBosta = make("UniBosta");
    UniGonder = make("UniGonder");
    UniAra = make("UniAra");
    UniDuyuru = make("UniDuyuru");
    UniMusteri = make("UniMusteri");
    UniArac = make("UniArac");
    UniBakim = make("UniBakim");
    UniParca = make("UniParca");
    UniHesap = make("UniHesap");
    UniBos = make("UniBos");
    UniBos2 = make("UniBos2");

    // The menu has no parent, so the destructor deletes it explicitly.
    PopupMenu = new QMenu();
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    // A disabled entry is shown but cannot be triggered.
    auto item = [this](const char *name, const QString &caption, bool enabled) {
        QAction *a = PopupMenu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        a->setEnabled(enabled);
        return a;
    };
    MenuItem2 = item("MenuItem2", QStringLiteral("-Ara -"), false);
    MenuItem3 = item("MenuItem3", QStringLiteral("Ara (Müşteri-Araç)"), true);
    MenuItem4 = item("MenuItem4", QStringLiteral("-Tanımlama-"), false);
    MenuItem5 = item("MenuItem5", QStringLiteral("Müşteri İşlemleri"), true);
    MenuItem6 = item("MenuItem6", QStringLiteral("Yapılan İşlem (Parça-Hizmet)"), true);
    MenuItem7 = item("MenuItem7", QStringLiteral("-Raporlama-"), false);
    MenuItem8 = item("MenuItem8", QStringLiteral("Müşteri Listesi"), true);
    connect(MenuItem3, &QAction::triggered, this, &TFrmData::MenuItem3Click);
    connect(MenuItem5, &QAction::triggered, this, &TFrmData::MenuItem5Click);
    connect(MenuItem6, &QAction::triggered, this, &TFrmData::MenuItem6Click);
}

TFrmData::~TFrmData()
{
    delete PopupMenu;
    {
        // The handle copy lives only in this block, so it is released right after the connection
        // is closed.
        QSqlDatabase db = QSqlDatabase::database(ConnectionName, false);
        DbSession::close(db);
    }
    if (FrmData == this)
        FrmData = nullptr;
}

QSqlDatabase TFrmData::UniBaglan() const
{
    // Passing false returns the handle without trying to open the connection.
    return QSqlDatabase::database(ConnectionName, false);
}

void TFrmData::Disconnect()
{
    QSqlDatabase db = UniBaglan();
    DbSession::close(db);
}

// The quick-access menu's entries ask the frame above to act; the data
// module knows nothing of the windows.
void TFrmData::MenuItem3Click() { emit SearchRequested(); }
void TFrmData::MenuItem5Click() { emit CustomersRequested(); }
void TFrmData::MenuItem6Click() { emit CatalogueRequested(); }
