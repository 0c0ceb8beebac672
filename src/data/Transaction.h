#pragma once
// Statements that belong together (a vehicle handed over: the copy under the
// new owner and the retirement of the old row) run in one transaction on the
// program's connection: all of them are written or none.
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
