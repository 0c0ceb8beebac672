#pragma once
// Statements of the reports screens: the list of vehicles whose next service
// is due and the log row of a sent service reminder.

#include <QDate>
#include <QString>

class TUniQuery;

namespace ReportsStatements {

// SMS_LOG.T_MODUL of the service reminders (the registration's code is 5).
constexpr int ReminderModule = 6;
// The date a visit stores for "no next visit date given".
QDate noNextDate();

// The workshop's active vehicles (of active customers) whose next service
// is due, from the newest valid visit of each vehicle record (by visit date,
// then creation stamp):
//   by date  T_SONRAKIBAKIMTAR given (not the "none" date) and on or before
//            today + days (past dates included);
//   by km    the visit's T_KMSON (above its own T_KM) reached by the estimate
//            of today's reading: the newest visit's T_KM plus the km per day
//            between the oldest and the newest of the record's last five
//            valid visits (at least two, on different days, with a rising
//            reading that was entered) times the days since the newest visit.
// One row per vehicle: T_MUSTERIID, T_ARACID, T_BAKIMID, T_PLAKA, T_ADI,
// T_TEL, T_TARIH (the newest visit), T_SONRAKIBAKIMTAR, T_KMSON, TAHMINIKM
// (NULL without an estimate), TARIHLI and KMLI (1 when due that way), VADE
// (the earlier of the due date and the day the estimate reached T_KMSON:
// the order of urgency) and HATIRLATILDI (1 when a reminder for that visit
// is in SMS_LOG). Ordered by VADE, then plate.
void dueList(TUniQuery *q, int firmaId, const QDate &today, int days);

// One sent reminder for one vehicle's visit.
struct Reminder {
    int firmaId = 0;
    int musteriId = 0;
    int aracId = 0;
    int bakimId = 0;
    QString screen;     // SMS_LOG.T_EKRAN
    QString text;
    QString phone;
    QString reply;      // the gateway's answer
    QString pc, ip;
};
void logReminder(TUniQuery *q, const Reminder &r);

} // namespace ReportsStatements
