#pragma once
// Statements of the sign-in and of the sign-out record. Each function
// empties the given query object and fills it with its statement and values;
// the caller opens or executes it.

#include <QString>

class TUniQuery;

namespace LoginStatements {

// The account with this e-mail and password digest, its display settings,
// the next login-record number and the published version (KUL_GIRISID,
// VERSIYON, VERSIYONBOYUT, VERSIYONNOT).
void account(TUniQuery *q, const QString &mail, const QString &passwordDigest);

// How many of the program's tables the connection's database holds (SAY):
// none when its schema was never loaded.
void schemaTables(TUniQuery *q);

// The next login-record number as the first column (KUL_GIRISID).
void nextLoginRecordId(TUniQuery *q);

// The login record of this run.
void loginRecord(TUniQuery *q, int sira, int firmaId, const QString &machineName,
                 const QString &machineIp, const QString &version);

// Count (SAY) of the unread, still valid announcements addressed to every
// workshop or to this one.
void unreadAnnouncements(TUniQuery *q, int firmaId);

// Stamps the end of this run on its login record; a blocked account's
// record also gets the error mark.
void signOut(TUniQuery *q, int girisId, int firmaId, bool blocked);

} // namespace LoginStatements
