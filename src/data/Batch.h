#pragma once
// Several statements of one user action in one request: each query object
// keeps its own statement and parameters, and after run() holds its rows (or
// its count of affected rows) exactly as if it had been opened or executed
// alone, so grids and signals tied to it work as usual.
//
//     TBatch b;
//     b.exec(FrmData->UniGonder);   // a write
//     b.open(FrmData->UniArac);     // a list
//     b.open(FrmData->UniBakim);
//     b.run();                      // one round trip
//
// Statements of a batch run in order, each seeing what the earlier ones
// wrote (and the session variables they set), so a later statement may read
// the effect of an earlier one on the server instead of waiting for its
// answer. Every value still goes in as a literal escaped by the client
// library for the connection; each statement is checked to be one statement
// only, so only the batch itself ever joins statements.
//
// The server stops at the first statement that fails: run() then throws that
// statement's DbError; the queries of the statements before it hold their
// results, the failed one and those after it are closed (no rows, not
// active). With transaction(), the batch runs as one transaction (begun and
// committed in the same request): a failure rolls it back before run()
// throws, so nothing of it stays.
//
// Inside a TransactionGuard made with TransactionGuard::Deferred, the first
// request carries the beginning of the transaction in front of its
// statements, and a request with commit() carries its end: a transaction of
// one action then costs no round trip of its own.

#include "data/Query.h"

#include <QVector>

class TBatch {
public:
    TBatch() = default;
    TBatch(const TBatch &) = delete;
    TBatch &operator=(const TBatch &) = delete;

    // Adds a SELECT whose rows the query will hold, as q->Open().
    TBatch &open(TUniQuery *q) { m_items.append({q, true}); return *this; }
    // Adds a statement without rows, as q->ExecSQL().
    TBatch &exec(TUniQuery *q) { m_items.append({q, false}); return *this; }
    // Runs the statements as one transaction (see above). Not inside a
    // TransactionGuard's transaction: transactions do not nest.
    TBatch &transaction() { m_transaction = true; return *this; }
    // Commits the open transaction of a TransactionGuard at this point of the
    // request (see TransactionGuard::commitIn): the statements after it run
    // outside the transaction.
    TBatch &commit() { m_items.append({nullptr, false}); return *this; }

    bool isCommit(int i) const { return !m_items.at(i).query; }
    bool isEmpty() const { return m_items.isEmpty(); }
    int size() const { return int(m_items.size()); }

    // Sends every statement in one request and reads the answers in order.
    // Throws DbError as described above; a batch runs once (run() again
    // sends it again).
    void run();

    struct Item {
        TUniQuery *query;
        bool select;
    };

private:
    QVector<Item> m_items;
    bool m_transaction = false;
};
