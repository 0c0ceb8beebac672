#pragma once
// Query objects of the data module: a statement held as lines, named
// parameters, open / execute, the fetched rows with a current row, field
// access by name (NULL reads as 0 or empty), display formats and a
// client-side filter. Statements fail by throwing DbError.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QHash>
#include <QVector>
#include <functional>
#include <stdexcept>

class QSqlDatabase;
class QSqlQuery;

// A failed statement or connection; carries the server's message.
class DbError : public std::runtime_error {
public:
    DbError(const QString &message, int nativeCode = 0)
        : std::runtime_error(message.toStdString()), m_message(message), m_code(nativeCode) {}
    QString message() const { return m_message; }
    // Server error number (1062 duplicate key, 1213 deadlock, ...), 0 when unknown.
    int code() const { return m_code; }
private:
    QString m_message;
    int m_code;
};

// Read access to one value of the current row.
class TField {
public:
    TField() = default;
    TField(const QVariant &v, const QString &fmt) : m_value(v), m_format(fmt) {}
    bool IsNull() const { return m_value.isNull() || !m_value.isValid(); }
    QString AsString() const;
    int AsInteger() const;      // NULL or empty reads 0; a non-number throws DbError
    double AsFloat() const;     // NULL reads 0
    QVariant Value() const { return m_value; }
    QString DisplayText() const; // AsString, or the display format applied
private:
    QVariant m_value;
    QString m_format;
};

class TUniQuery : public QObject {
    Q_OBJECT
public:
    TUniQuery(const QString &name, const QString &connectionName, QObject *parent = nullptr);

    // Statement lines; joined with line breaks when sent.
    QStringList SQL;

    void Close();                      // drops the rows; keeps statement and parameters
    void Clear();                      // Close + empty statement + no parameters
    // Adds statement lines; a multi-line text adds one line per line break,
    // so the sent text is the same as when the lines are added one by one.
    TUniQuery &Add(const QString &lines) { SQL.append(lines.split(QLatin1Char('\n'))); return *this; }
    void ParamByName(const QString &name, const QVariant &value);

    void Open();                       // SELECT: fetch every row, current row = first
    // Takes the rows `other` holds, as if opened, when it holds the answer
    // to this very statement (same text with the same values, as sent on
    // this connection); false, and nothing changes, otherwise. For a second
    // view of rows just read, without reading them again.
    bool TakeResultOf(const TUniQuery &other);
    void ExecSQL();                    // INSERT / UPDATE
    bool Active() const { return m_active; }
    int RowsAffected() const { return m_rowsAffected; }

    // Rows as seen through the filter.
    int RecordCount() const;
    bool IsEmpty() const { return RecordCount() == 0; }
    int RecNo() const { return m_cur; }          // 0-based, -1 when empty
    void SetRecNo(int row);
    void First() { SetRecNo(0); }
    void Next();
    bool Eof() const { return m_eof; }

    int FieldCount() const { return m_fields.size(); }
    QString FieldName(int col) const { return m_fields.value(col); }
    int FieldIndex(const QString &name) const;   // -1 when absent
    TField FieldByName(const QString &name) const;       // current row
    TField FieldAt(int row, const QString &name) const;  // any visible row
    QVariant Value(int row, int col) const;              // visible row
    QString DisplayText(int row, int col) const;

    void SetDisplayFormat(const QString &field, const QString &format);
    QString DisplayFormat(int col) const;

    // Client-side filter over the fetched rows; the current row moves to the
    // first row that passes.
    using RowFilter = std::function<bool(const QVariantList &row, const TUniQuery &q)>;
    void SetFilter(RowFilter filter);
    // "[FIELD]=*text*" wildcard filter: keeps rows whose field contains text
    // (case-insensitive; empty text keeps every row).
    void SetFilterContains(const QString &field, const QString &text);
    void SetFiltered(bool on);
    bool Filtered() const { return m_filtered; }

    QString statementText() const { return SQL.join('\n'); }

    // Statements sent through every query object since start (benchmarks count them).
    static qint64 statementsSent();

    // Called with the program's text of every statement before it is sent
    // (the tests check every statement the program sends with it).
    using TextCheck = std::function<void(const QString &programText)>;
    static void setTextCheck(TextCheck check);

signals:
    void AboutToChange();            // rows, columns or filter are about to change
    void Opened();                   // a new result arrived (its columns may differ)
    void DataChanged();              // rows replaced, filter changed, closed
    void FormatChanged();            // a display format was set
    void CurrentChanged(int row);    // current row moved

private:
    friend class TBatch;
    void run(bool select);
    // The text to send: the program's text checked (one statement only, or
    // one compound statement) with every parameter as a literal for this
    // connection.
    QString boundText(const QSqlDatabase &db) const;
    // Takes over the current result of q: its rows, or its affected rows.
    void take(QSqlQuery &q, bool select);
    void rebuildView();
    const QVariantList *rowAt(int visibleRow) const;

    QString m_connection;
    QVector<QPair<QString, QVariant>> m_params;
    QStringList m_fields;
    QHash<QString, int> m_fieldIndex;   // upper-case name -> column
    QVector<QVariantList> m_rows;
    QVector<int> m_view;                // visible rows when filtered
    QHash<int, QString> m_formats;
    RowFilter m_filter;
    bool m_filtered = false;
    bool m_active = false;
    bool m_eof = true;
    int m_cur = -1;
    int m_rowsAffected = 0;
};

// Turns ":NAME" placeholders (outside quoted literals and comments) into
// positional "?" markers and returns the names in order of appearance.
// noBackslashEscapes: the text is read as under the NO_BACKSLASH_ESCAPES SQL
// mode, where a backslash in a string literal is an ordinary character.
QString convertNamedPlaceholders(const QString &sql, QStringList *names, bool noBackslashEscapes = false);

// Replaces every ":NAME" placeholder (the same ones) with literal(NAME).
QString bindNamedPlaceholders(const QString &sql, const std::function<QString(const QString &name)> &literal,
                              bool noBackslashEscapes = false);

// Position of the first ";" outside quoted literals and comments that has
// more text after it (a second statement), -1 when there is none.
int statementSeparator(const QString &sql, bool noBackslashEscapes = false);

// True for a compound statement, "BEGIN NOT ATOMIC ... END": the server runs
// the statements inside it as one, so its ";" separate nothing in the request.
// Only the program's own text can be one (values arrive as literals).
bool isCompoundStatement(const QString &sql);

// True when the text has the same literals, comments and placeholders with
// and without NO_BACKSLASH_ESCAPES (no backslash inside a string literal).
bool readsAlikeInEverySqlMode(const QString &sql);

// Escapes "\", "%" and "_" so a LIKE pattern built from the text matches it literally.
QString likeEscape(const QString &text);

// Formats a number with "#,##0.00"-style formats: "." thousands, "," decimals.
QString formatNumber(double value, const QString &format);
