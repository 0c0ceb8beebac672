#pragma once
// New identifiers (largest existing value of the scope plus one) and the
// retry that makes them safe when several copies of the program insert for
// the same workshop at the same moment.

#include "data/Query.h"

// Opens the query, a SELECT whose first column is the scope's largest value
// plus one, and returns that value; an empty scope (NULL) gives 1.
int nextId(TUniQuery *q);

// Runs insert: computes a new identifier and writes the row. When another
// copy of the program took the same identifier at the same moment (duplicate
// key) or a cluster refused the transaction (deadlock / certification
// failure), runs it again, so neither an error shows nor a row is lost.
// Whatever the user is asked belongs before the call: insert runs again.
template <class F>
void retryOnConflict(F insert, int attempts = 5)
{
    for (int i = 1;; ++i) {
        try {
            insert();
            return;
        } catch (const DbError &e) {
            if (i >= attempts || (e.code() != 1062 && e.code() != 1213))
                throw;
        }
    }
}
