#include "data/Transaction.h"

#include "data/UData.h"

#include <QSqlError>
#include <stdexcept>

namespace {

bool g_open = false;

QSqlDatabase connection()
{
    QSqlDatabase db = FrmData ? FrmData->UniBaglan() : QSqlDatabase();
    if (!db.isOpen())
        throw DbError(QStringLiteral("Veritabanı bağlantısı yok."));
    return db;
}

[[noreturn]] void fail(const QSqlDatabase &db)
{
    const QSqlError e = db.lastError();
    const QString msg = e.databaseText().isEmpty() ? e.text() : e.databaseText();
    throw DbError(msg, e.nativeErrorCode().toInt());
}

} // namespace

TransactionGuard::TransactionGuard()
{
    if (g_open)
        throw std::logic_error("transactions do not nest");
    QSqlDatabase db = connection();
    if (!db.transaction())
        fail(db);
    g_open = true;
}

TransactionGuard::~TransactionGuard()
{
    if (m_finished)
        return;
    g_open = false;
    QSqlDatabase db = FrmData ? FrmData->UniBaglan() : QSqlDatabase();
    if (db.isOpen())
        db.rollback();
}

void TransactionGuard::commit()
{
    QSqlDatabase db = connection();
    if (!db.commit())
        fail(db);   // the destructor rolls back what the server still holds
    m_finished = true;
    g_open = false;
}

bool TransactionGuard::open() { return g_open; }
