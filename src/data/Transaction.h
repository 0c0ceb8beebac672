#pragma once
#include <QStringList>

// Statements that belong together run in one transaction on the program's
// connection: all of them are written or none. A guard's transaction spans
// requests (one per statement); writes that need no answer in between go
// in one request with atomicBlock below instead.
//
//     retryOnConflict([&] {
//         TransactionGuard t;
//         ... statements ...
//         t.commit();
//     });
//
// The guard goes inside the retry: a conflict undoes the whole transaction,
// and the retry runs it again from its beginning, with numbers read anew.

class TransactionGuard {
public:
    // Begins a transaction; throws DbError when the server refuses, and
    // std::logic_error inside another guard (transactions do not nest).
    TransactionGuard();
    // Rolls back unless commit() succeeded: an exception or an early return
    // leaves nothing of the transaction behind.
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard &) = delete;
    TransactionGuard &operator=(const TransactionGuard &) = delete;

    // Makes the statements permanent. Throws DbError when the server refuses;
    // a cluster reports a conflict with another node here (1213), which
    // retryOnConflict answers by running the transaction again.
    void commit();

    // A guard's transaction is open on the connection.
    static bool open();

private:
    bool m_finished = false;
};

class TUniQuery;

// Writes that belong together and change one row each, in one request: the
// statements go to the server as one compound statement that runs them in a
// transaction of its own and commits only when each changed exactly one row.
//
//     q->Clear();
//     q->Add(atomicBlock({copyText, retireText}));
//     ... bind the parameters of both texts ...
//     retryOnConflict([&] { done = execAtomic(q); });
//
// The transaction begins and ends inside the request, so no transaction is
// left open between requests: a lost connection, a cluster node aborting it
// or a conflict leaves none of its writes, and a retry runs it again whole
// (numbers read anew). Statements that read the largest value of a scope
// (INSERT ... SELECT MAX(...)+1) are safe under retryOnConflict as alone.
QString atomicBlock(const QStringList &statements);

// The error a block ends with when one of its statements did not change
// exactly one row (nothing of it stays written): a number of its own, apart
// from the server's errors and from 1644, which any other SIGNAL (a trigger)
// reports.
constexpr int kAtomicRowCheckFailed = 45001;

// Executes a block made by atomicBlock. True when every statement changed
// one row and the transaction committed; false when one did not (nothing
// written). Any other failure throws DbError (a conflict, 1213 or 1062, for
// retryOnConflict), with nothing of the block written.
bool execAtomic(TUniQuery *q);
