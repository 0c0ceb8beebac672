#include "data/Ids.h"

#include <QRandomGenerator>
#include <QThread>
#include <algorithm>

int nextId(TUniQuery *q)
{
    q->Open();
    if (q->RecordCount() == 0 || q->FieldCount() == 0)
        return 1;
    const TField f = q->FieldAt(0, q->FieldName(0));
    return f.IsNull() ? 1 : f.AsInteger();
}

int conflictPauseMs(int failedAttempt)
{
    const int window = 4 << std::clamp(failedAttempt - 1, 0, 5);   // 4 .. 128 ms
    return window / 2 + int(QRandomGenerator::global()->bounded(window / 2 + 1));
}

namespace {
long long g_retries = 0;
}

long long conflictRetries() { return g_retries; }

void conflictPause(int failedAttempt)
{
    ++g_retries;
    // A plain sleep: the statements of the handler block the window anyway,
    // and running the message loop here could start another handler on the
    // same query objects.
    QThread::msleep(conflictPauseMs(failedAttempt));
}
