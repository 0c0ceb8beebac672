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
// results (and their writes stand), the failed one and those after it are
// closed (no rows, not active). completed() tells how far it went, so a
// retry can leave out a write that was already made.
//
// Transactions keep their own requests (TransactionGuard): the beginning,
// the commit and the writes of a transaction that spans requests never share
// a request with other statements, because a cluster node that aborts such a
// transaction in the middle of a request of several statements does not
// reliably report it (saves were seen reported done and then missing).
// Writes that must stand or fall together go as one compound statement
// instead (atomicBlock in data/Transaction.h), which is one statement here.

#include "data/Query.h"

#include <QList>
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
    bool isEmpty() const { return m_items.isEmpty(); }
    int size() const { return int(m_items.size()); }

    // Sends every statement in one request and reads the answers in order.
    // Throws DbError as described above; run() again sends it again. Inside
    // a TransactionGuard's transaction the statements go one request each,
    // as when sent alone.
    void run();

    // Statements of the last run() whose answers arrived (all of them after
    // a run() that returned; those before the failed one after a failure).
    // A write among them stands unless it ran inside a transaction.
    int completed() const { return m_completed; }

    struct Item {
        TUniQuery *query;
        bool select;
    };

private:
    QVector<Item> m_items;
    int m_completed = 0;
};

// The writes of an action sent first in a batch that runs again after a
// conflict (retryOnConflict): a write whose answer arrived stands (each
// statement commits on its own), so the next attempt leaves it out and
// sends only what did not run.
//
//     TWritesAhead writes{ins};
//     retryOnConflict([&] {
//         TBatch b;
//         writes.addTo(b);
//         b.open(list);
//         writes.run(b);
//     });
class TWritesAhead {
public:
    TWritesAhead(std::initializer_list<TUniQuery *> writes) : m_writes(writes) {}
    explicit TWritesAhead(const QList<TUniQuery *> &writes) : m_writes(writes) {}
    // Adds the writes that did not run yet, in order.
    void addTo(TBatch &b) const
    {
        for (int i = m_done; i < m_writes.size(); ++i)
            b.exec(m_writes.at(i));
    }
    // Runs b (built with addTo first); after a failure notes the writes
    // that went through before it, then lets the failure go on.
    void run(TBatch &b)
    {
        const int pending = int(m_writes.size()) - m_done;
        try {
            b.run();
        } catch (...) {
            m_done += qMin(b.completed(), pending);
            throw;
        }
        m_done = int(m_writes.size());
    }

private:
    QList<TUniQuery *> m_writes;
    int m_done = 0;
};
