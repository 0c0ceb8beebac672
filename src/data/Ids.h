#pragma once
// New identifiers (largest existing value of the scope plus one) and the
// retry that makes them safe when several copies of the program insert for
// the same workshop at the same moment.
//
// Nothing reserves a number between reading it and inserting it: the primary
// key refuses the second of two copies that read the same number, and the
// retry reads the number again and inserts again. This holds as well on a
// cluster of servers (Galera), where neither locks nor session state of one
// server reach the others: there a copy on another server taking the same
// number meanwhile is refused at certification (1213) or by the key (1062).

#include "data/Query.h"
#include "data/Transaction.h"

// Opens the query, a SELECT whose first column is the scope's largest value
// plus one, and returns that value; an empty scope (NULL) gives 1. The other
// columns of the row stay readable in the query.
int nextId(TUniQuery *q);

// Another copy of the program took the same number (1062 duplicate key), or
// the server or the cluster refused the transaction in favour of another one
// (1213 deadlock / certification failure): running the work again succeeds.
inline bool isConflict(const DbError &e) { return e.code() == 1062 || e.code() == 1213; }

// Attempts before a conflict reaches the user. Eight copies saving in one
// scope without pause made a single save lose up to 15 times in a row (each
// loss about 0.7 likely), so 40 leave a wide margin; with the pauses between
// them (about 4.5 seconds in all at most) a steady conflict (a row that
// really exists) still reaches the error box.
constexpr int kConflictAttempts = 40;

// Pause after the given failed attempt (1, 2, ...): a random time in the
// upper half of a window that doubles from 4 ms up to 128 ms. Copies that
// collided wait different times, so they stop colliding again.
int conflictPauseMs(int failedAttempt);
void conflictPause(int failedAttempt);

// Conflicts retried since start (tests and benchmarks report them).
long long conflictRetries();

// Runs work: reads a new identifier with nextId and writes the row, or runs a
// whole transaction (TransactionGuard inside work). On a conflict the work
// runs again from its start, after a pause, so neither an error shows nor a
// row is lost; whatever else fails goes out at once. Whatever the user is
// asked belongs before the call: work runs again.
//
// Inside a transaction opened further out, a conflict has undone that whole
// transaction (1213), or (1062) belongs to a transaction that on a cluster
// would fail at certification anyway: only the retry around that
// transaction can run it again, so the conflict goes out to it.
template <class F>
void retryOnConflict(F work, int attempts = kConflictAttempts)
{
    if (TransactionGuard::open())
        attempts = 1;
    for (int i = 1;; ++i) {
        try {
            work();
            return;
        } catch (const DbError &e) {
            if (i >= attempts || !isConflict(e))
                throw;
        }
        conflictPause(i);   // counts the retry
    }
}

// Executes a single write that is safe to run again as a whole: an update or
// delete that sets fixed values, an insert whose number the server gives.
// A deadlock or a cluster's certification failure (1213) undid it entirely,
// so it runs again (with the pauses above) instead of showing the error box;
// inside a transaction the conflict goes out to the transaction's retry.
inline void execSafeToRepeat(TUniQuery *q)
{
    retryOnConflict([q] { q->ExecSQL(); });
}
