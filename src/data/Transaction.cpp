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

QString atomicBlock(const QStringList &statements)
{
    // Any error inside (a conflict, a duplicate key, the row check below)
    // undoes the transaction before it reaches the program.
    QString block = QStringLiteral(
        "BEGIN NOT ATOMIC\n"
        "DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN ROLLBACK; RESIGNAL; END;\n"
        "START TRANSACTION;\n");
    for (const QString &s : statements) {
        block += s.trimmed();
        block += QStringLiteral(
                     ";\nIF ROW_COUNT() <> 1 THEN SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = %1, "
                     "MESSAGE_TEXT = 'Beklenen satır değişmedi.'; END IF;\n")
                     .arg(kAtomicRowCheckFailed);
    }
    block += QStringLiteral("COMMIT;\nEND");
    return block;
}

bool execAtomic(TUniQuery *q)
{
    try {
        q->ExecSQL();
        return true;
    } catch (const DbError &e) {
        // The block's handler rolled back; should the server have ended the
        // block some other way, no transaction of it may stay open on the
        // connection either (costs a request only after a failure).
        QSqlDatabase db = FrmData ? FrmData->UniBaglan() : QSqlDatabase();
        if (db.isOpen())
            db.rollback();
        if (e.code() == kAtomicRowCheckFailed)
            return false;
        throw;
    }
}
