#pragma once
// Statements of the customer screen and the vehicle-transfer window in one
// place. Each function clears the query object it is given, sets the
// statement text and binds every value; the caller opens or executes it.
// Every statement filters by the workshop first. Identifiers read from
// hidden fields come as idParam values.

#include <QString>
#include <QVariant>

class TUniQuery;

namespace RecordsStatements {

// Makes of the service-wide code list, by name (UniBosta).
void makes(TUniQuery *q);

// Active then passive customers by name with their balance, deleted ones
// never; search: part of the name, of the main phone without "(", ")" and
// "-", or of the note, "%" and "_" matched literally (UniMusteri).
void customers(TUniQuery *q, int firmaId, const QString &search);
// Receiving customers of a transfer: the same without the giving customer,
// with a constant instead of the balance (UniBos).
void receivers(TUniQuery *q, int firmaId, const QString &search, const QVariant &giverId);

// SIRA (next customer number) and TEL_VARMI (name of another active or
// passive customer with the same main phone) (UniBosta).
void customerCheck(TUniQuery *q, int firmaId, const QString &tel, const QVariant &musteriId);
struct Customer {
    int firmaId = 0;
    QVariant musteriId;
    QString adi, tel, tell, adres, mail, not_;
};
// Inserts the customer under c.musteriId only while no active or passive
// customer of the workshop has the phone (0 rows affected otherwise). Two
// copies inserting one phone at once have read the same next number (the
// workshop's largest plus one), so they meet on the key (a duplicate key, on
// a cluster a certification conflict) and the one that runs again finds the
// phone taken.
void insertCustomerIfPhoneFree(TUniQuery *q, const Customer &c);
void updateCustomer(TUniQuery *q, const Customer &c);   // status untouched

// Status of a customer. Deleting (2) changes nothing while the customer has
// an active or passive vehicle; the others change a row of status 0 or 1.
void customerStatus(TUniQuery *q, int firmaId, const QVariant &musteriId, int status);

// The customer's active and passive vehicles, newest first (UniArac).
void vehicles(TUniQuery *q, int firmaId, const QVariant &musteriId);

// Check before a vehicle save: ARACID, MARKAID, PLAKA_VARMI,
// PLAKA_VARMI_MID, PLAKA_VARMI_MMADI, SASEVARMI (UniBosta).
// plate: compared for equality with every blank removed and Turkish upper
// case. saseNo: null for none (no chassis test). editedId: the edited
// vehicle ('' for a new one), never a conflict itself; nor is a chassis
// equal to the one it stores.
void vehicleCheck(TUniQuery *q, int firmaId, const QString &make, const QString &plate,
                  const QVariant &saseNo, const QVariant &editedId);

struct Vehicle {
    int firmaId = 0;
    QVariant musteriId, aracId;
    QString plaka;
    int marka = 0;
    QString model;
    int yil = 0;
    QString not_;
    QVariant saseNo;   // null: NULL
};
void insertVehicle(TUniQuery *q, const Vehicle &v);
void updateVehicle(TUniQuery *q, const Vehicle &v);   // neither plate nor status

// Passive (0) a vehicle of status 1; active (1) a vehicle of status 0 unless
// a newer active or passive row shares its (non-empty) chassis number;
// deleted (2) a vehicle of status 1 without a valid visit.
void vehicleStatus(TUniQuery *q, int firmaId, const QVariant &musteriId, const QVariant &aracId, int status);
// The newer row that blocks an activation: SASEVARMI (its plate), T_ADI.
void activationCheck(TUniQuery *q, int firmaId, const QVariant &aracId);
// Valid visits of one vehicle row: SAY.
void visitCount(TUniQuery *q, int firmaId, const QVariant &musteriId, const QVariant &aracId);

// Transfer: copy of an active vehicle under the receiver with the next
// number, the plate and note given, and the retirement of the source row,
// both or neither (an atomicBlock: run it with execAtomic, which is false
// when the source row is no longer the giver's active vehicle).
struct Transfer {
    int firmaId = 0;
    QVariant giverId, receiverId, aracId;
    QString plaka, not_, saseNo;
};
void transfer(TUniQuery *q, const Transfer &t);

} // namespace RecordsStatements
