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

class TBatch;

class TransactionGuard {
public:
    // Begins a transaction; throws DbError when the server refuses, and
    // std::logic_error inside another guard (transactions do not nest).
    TransactionGuard();
    // Deferred: the transaction begins on the server with the guard's first
    // request (a TBatch, or a statement sent alone), in that same request.
    enum DeferredTag { Deferred };
    explicit TransactionGuard(DeferredTag);
    // Rolls back unless commit() succeeded: an exception or an early return
    // leaves nothing of the transaction behind.
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard &) = delete;
    TransactionGuard &operator=(const TransactionGuard &) = delete;

    // Makes the statements permanent. Throws DbError when the server refuses;
    // a cluster reports a conflict with another node here (1213), which
    // retryOnConflict answers by running the transaction again.
    void commit();

    // Runs b and with it the commit, in one request: where b.commit() placed
    // it, or after b's statements when it holds none; statements after the
    // commit (a list read again) run once the transaction is made
    // permanent. Throws DbError as commit() does; the destructor rolls back
    // unless the server confirmed the commit.
    void commitIn(TBatch &b);

    // A guard's transaction is open on the connection.
    static bool open();

    // For TBatch and the query objects: whether the guard's transaction still
    // has to begin (Deferred), and the news that it began or was committed
    // by a request.
    static bool beginPending();
    static void began();
    static void committed();

private:
    bool m_finished = false;
};
