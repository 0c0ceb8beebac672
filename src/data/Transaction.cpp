#include "data/Transaction.h"

#include "data/Batch.h"

#include "data/UData.h"

#include <QSqlError>
#include <stdexcept>

namespace {

bool g_open = false;
bool g_pending = false;     // a Deferred guard's transaction has not begun yet
bool g_committed = false;   // a request committed the guard's transaction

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

TransactionGuard::TransactionGuard(DeferredTag)
{
    if (g_open)
        throw std::logic_error("transactions do not nest");
    connection();
    g_open = true;
    g_pending = true;
    g_committed = false;
}

TransactionGuard::~TransactionGuard()
{
    if (m_finished)
        return;
    g_open = false;
    const bool begun = !g_pending;
    g_pending = false;
    if (g_committed || !begun) {
        g_committed = false;
        return;
    }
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

void TransactionGuard::commitIn(TBatch &b)
{
    bool placed = false;
    for (int i = 0; i < b.size(); ++i)
        placed = placed || b.isCommit(i);
    if (!placed)
        b.commit();
    b.run();
    if (!g_committed)
        throw DbError(QStringLiteral("İşlem tamamlanamadı."));
    m_finished = true;
    g_open = false;
    g_committed = false;
}

bool TransactionGuard::open() { return g_open; }
bool TransactionGuard::beginPending() { return g_open && g_pending; }
void TransactionGuard::began() { g_pending = false; }
void TransactionGuard::committed()
{
    if (g_open)
        g_committed = true;
}
