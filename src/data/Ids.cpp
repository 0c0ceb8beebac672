#include "data/Ids.h"

int nextId(TUniQuery *q)
{
    q->Open();
    if (q->RecordCount() == 0 || q->FieldCount() == 0)
        return 1;
    const TField f = q->FieldAt(0, q->FieldName(0));
    return f.IsNull() ? 1 : f.AsInteger();
}
