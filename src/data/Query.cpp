#include "data/Query.h"

#include "data/Batch.h"

#include "data/DbSession.h"
#include "data/Transaction.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlResult>
#include <cmath>
#include <cstring>
#include <mysql.h>

namespace {
qint64 g_statements = 0;
TUniQuery::TextCheck g_textCheck;

// The client library's result the driver reads from, when it holds the
// whole answer (stored), so its rows can be looked at again; null otherwise.
MYSQL_RES *storedResult(const QSqlQuery &q)
{
    if (q.size() < 0 || !q.result())
        return nullptr;
    const QVariant h = q.result()->handle();
    // The driver names the type by the library's struct (st_mysql_res*).
    if (!h.isValid() || (qstrcmp(h.typeName(), "MYSQL_RES*") != 0 && qstrcmp(h.typeName(), "st_mysql_res*") != 0))
        return nullptr;
    return *static_cast<MYSQL_RES *const *>(h.constData());
}

// Qt decodes a text with QString::fromUtf8, which drops a leading byte-order
// mark: a value that begins with U+FEFF would come back without it, and a
// save of what was read would change it. The bytes of the row just fetched
// (the result's cursor stood at `before`) tell; the cursor is put back.
void restoreByteOrderMarks(MYSQL_RES *res, MYSQL_ROW_OFFSET before, QVariantList &row)
{
    const MYSQL_ROW_OFFSET after = mysql_row_tell(res);
    mysql_row_seek(res, before);
    const MYSQL_ROW raw = mysql_fetch_row(res);
    const unsigned long *lengths = raw ? mysql_fetch_lengths(res) : nullptr;
    mysql_row_seek(res, after);
    if (!lengths || int(mysql_num_fields(res)) != row.size())
        return;
    for (int i = 0; i < row.size(); ++i) {
        if (row.at(i).typeId() == QMetaType::QString && raw[i] && lengths[i] >= 3
            && std::memcmp(raw[i], "\xEF\xBB\xBF", 3) == 0)
            row[i] = QString(QChar(0xFEFF)) + row.at(i).toString();
    }
}

QString dateText(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    return {};
}
} // namespace

// ---------------------------------------------------------------- TField

QString TField::AsString() const
{
    if (IsNull())
        return {};
    const QString d = dateText(m_value);
    if (!d.isEmpty())
        return d;
    if (m_value.typeId() == QMetaType::Double) {
        // Decimal columns arrive as doubles; print them without exponent or
        // binary residue ("12.5", "1250").
        return QString::number(m_value.toDouble(), 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
    }
    return m_value.toString();
}

int TField::AsInteger() const
{
    if (IsNull())
        return 0;
    if (m_value.typeId() == QMetaType::Double)
        return int(std::lround(m_value.toDouble()));
    const QString s = m_value.toString().trimmed();
    if (s.isEmpty())
        return 0;
    bool ok = false;
    const qlonglong n = s.toLongLong(&ok);
    if (!ok)
        throw DbError(QStringLiteral("'%1' is not a valid integer value").arg(s));
    return int(n);
}

double TField::AsFloat() const
{
    if (IsNull())
        return 0.0;
    bool ok = false;
    const double d = m_value.toDouble(&ok);
    return ok ? d : 0.0;
}

QString TField::DisplayText() const
{
    if (m_format.isEmpty() || IsNull())
        return AsString();
    return formatNumber(AsFloat(), m_format);
}

// ---------------------------------------------------------------- helpers

namespace {

struct Placeholder {
    int pos;        // index of the ':'
    int length;     // ':' and the name
    QString name;   // upper case
};

// Finds ":NAME" placeholders in statement text written by the program,
// skipping quoted literals and identifiers ('...', "...", `...`), comments
// ("--" followed by a blank or a control character, and "#", to the end of
// the line, "/* ... */") and "::" / ":=". It reads the text as the server
// does under the connection's SQL mode: a backslash escapes the next
// character in string literals unless NO_BACKSLASH_ESCAPES is in force.
QVector<Placeholder> findPlaceholders(const QString &sql, bool noBackslashEscapes, QVector<int> *separators = nullptr)
{
    QVector<Placeholder> out;
    const int n = sql.size();
    auto at = [&](int i) { return i < n ? sql.at(i) : QChar(); };
    for (int i = 0; i < n; ++i) {
        const QChar c = sql.at(i);
        if (c == '\'' || c == '"' || c == '`') {
            // A doubled quote closes and reopens, which comes to the same.
            for (++i; i < n && sql.at(i) != c; ++i)
                if (c != '`' && !noBackslashEscapes && sql.at(i) == '\\')
                    ++i;
            continue;
        }
        if (c == '#' || (c == '-' && at(i + 1) == '-' && (i + 2 >= n || at(i + 2).unicode() <= 0x20 || at(i + 2).unicode() == 0x7f))) {
            while (i < n && sql.at(i) != '\n')
                ++i;
            continue;
        }
        if (c == '/' && at(i + 1) == '*') {
            // "/*!...*/" and "/*M!...*/" are read as statement text by the
            // server: their content is scanned like any other.
            if (at(i + 2) == '!' || (at(i + 2) == 'M' && at(i + 3) == '!')) {
                i += at(i + 2) == '!' ? 2 : 3;
                continue;
            }
            const int end = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 1;
            continue;
        }
        if (c == ';' && separators) {
            separators->append(i);
            continue;
        }
        if (c == ':' && (at(i + 1).isLetter() || at(i + 1) == '_') && (i == 0 || sql.at(i - 1) != ':')) {
            int j = i + 1;
            while (j < n && (sql.at(j).isLetterOrNumber() || sql.at(j) == '_'))
                ++j;
            out.append({i, j - i, sql.mid(i + 1, j - i - 1).toUpper()});
            i = j - 1;
        }
    }
    return out;
}

} // namespace

QString convertNamedPlaceholders(const QString &sql, QStringList *names, bool noBackslashEscapes)
{
    QString out;
    out.reserve(sql.size());
    int from = 0;
    for (const Placeholder &p : findPlaceholders(sql, noBackslashEscapes)) {
        out += QStringView(sql).mid(from, p.pos - from);
        out += '?';
        names->append(p.name);
        from = p.pos + p.length;
    }
    out += QStringView(sql).mid(from);
    return out;
}

QString bindNamedPlaceholders(const QString &sql, const std::function<QString(const QString &name)> &literal,
                              bool noBackslashEscapes)
{
    QString out;
    out.reserve(sql.size() + 64);
    int from = 0;
    for (const Placeholder &p : findPlaceholders(sql, noBackslashEscapes)) {
        out += QStringView(sql).mid(from, p.pos - from);
        out += literal(p.name);
        from = p.pos + p.length;
    }
    out += QStringView(sql).mid(from);
    return out;
}

int statementSeparator(const QString &sql, bool noBackslashEscapes)
{
    QVector<int> separators;
    findPlaceholders(sql, noBackslashEscapes, &separators);
    for (const int pos : separators) {
        // A ";" that only ends the text (blanks after it) separates nothing.
        for (int i = pos + 1; i < sql.size(); ++i)
            if (!sql.at(i).isSpace())
                return pos;
    }
    return -1;
}

bool isCompoundStatement(const QString &sql)
{
    static const QRegularExpression block(QStringLiteral(R"(^\s*BEGIN\s+NOT\s+ATOMIC\s.*\sEND\s*;?\s*$)"),
                                          QRegularExpression::CaseInsensitiveOption
                                              | QRegularExpression::DotMatchesEverythingOption);
    return block.match(sql).hasMatch();
}

QString likeEscape(const QString &text)
{
    QString out;
    out.reserve(text.size() + 4);
    for (const QChar c : text) {
        if (c == '\\' || c == '%' || c == '_')
            out += '\\';
        out += c;
    }
    return out;
}

QString formatNumber(double value, const QString &format)
{
    // Decimals: digits after the format's '.'; thousands grouping when the
    // format has ','. Output uses Turkish separators.
    int decimals = 0;
    const int dot = format.indexOf('.');
    if (dot >= 0)
        decimals = format.size() - dot - 1;
    const bool group = format.contains(',');
    const double rounded = std::round(value * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
    QString digits = QString::number(std::fabs(rounded), 'f', decimals);
    QString intPart = digits, frac;
    const int p = digits.indexOf('.');
    if (p >= 0) {
        intPart = digits.left(p);
        frac = digits.mid(p + 1);
    }
    if (group) {
        for (int i = intPart.size() - 3; i > 0; i -= 3)
            intPart.insert(i, '.');
    }
    QString out = intPart;
    if (decimals > 0)
        out += ',' + frac;
    if (rounded < 0)
        out.prepend('-');
    return out;
}

// ---------------------------------------------------------------- TUniQuery

TUniQuery::TUniQuery(const QString &name, const QString &connectionName, QObject *parent)
    : QObject(parent), m_connection(connectionName)
{
    setObjectName(name);
}

qint64 TUniQuery::statementsSent() { return g_statements; }

void TUniQuery::setTextCheck(TextCheck check) { g_textCheck = std::move(check); }

bool readsAlikeInEverySqlMode(const QString &sql)
{
    QStringList plain, noBackslash;
    const QString a = convertNamedPlaceholders(sql, &plain, false);
    const QString b = convertNamedPlaceholders(sql, &noBackslash, true);
    return a == b && plain == noBackslash;
}

void TUniQuery::Close()
{
    const bool had = m_active || !m_rows.isEmpty();
    if (had)
        emit AboutToChange();
    m_active = false;
    m_fields.clear();
    m_fieldIndex.clear();
    m_rows.clear();
    m_view.clear();
    m_formats.clear();
    m_filtered = false;
    m_filter = nullptr;
    m_cur = -1;
    m_eof = true;
    if (had)
        emit DataChanged();
}

void TUniQuery::Clear()
{
    Close();
    SQL.clear();
    m_params.clear();
}

void TUniQuery::ParamByName(const QString &name, const QVariant &value)
{
    const QString key = name.toUpper();
    for (auto &p : m_params) {
        if (p.first == key) {
            p.second = value;
            return;
        }
    }
    m_params.append({key, value});
}

void TUniQuery::Open() { run(true); }
void TUniQuery::ExecSQL() { run(false); }

namespace {

// The failure of the statement q ran (or of the request's statement it
// reached), as DbError; a lost connection closes the connection first, so
// the next statement opens it afresh.
[[noreturn]] void throwFailure(QSqlQuery &q, QSqlDatabase &db)
{
    const QSqlError e = q.lastError();
    QString msg = e.databaseText();
    if (msg.isEmpty())
        msg = e.text();
    const int code = e.nativeErrorCode().toInt();
    if (DbSession::isConnectionLost(code)) {
        q = QSqlQuery();
        DbSession::lost(db);
        msg = QStringLiteral("Veritabanı sunucusu yanıt vermedi veya bağlantı koptu (%1).").arg(msg);
    }
    throw DbError(msg, code);
}

QSqlDatabase readyConnection(const QString &name)
{
    QSqlDatabase db = QSqlDatabase::database(name, false);
    if (!db.isValid())
        throw DbError(QStringLiteral("Veritabanı bağlantısı yok."));
    DbSession::ready(db);
    return db;
}

} // namespace

QString TUniQuery::boundText(const QSqlDatabase &db) const
{
    // Each value goes into the text as an SQL literal made by the client
    // library's escaping for this connection. The program's text is read
    // under the SQL mode the server reported last, as the server will read
    // it; it must hold one statement (a compound one counts as one): only
    // TBatch joins statements.
    const QString program = statementText();
    if (g_textCheck)
        g_textCheck(program);
    const bool noBackslash = DbSession::noBackslashEscapes(db);
    if (statementSeparator(program, noBackslash) >= 0 && !isCompoundStatement(program))
        throw DbError(QStringLiteral("%1: Bir komut metni tek bir komut taşıyabilir.").arg(objectName()),
                      1064 /* refused as the server refuses a syntax error */);
    return bindNamedPlaceholders(
        program,
        [&](const QString &name) {
            for (const auto &p : m_params)
                if (p.first == name)
                    return DbSession::literal(db, p.second);
            throw DbError(QStringLiteral("Parameter '%1' not found").arg(name));
        },
        noBackslash);
}

void TUniQuery::run(bool select)
{
    Close();
    QSqlDatabase db = readyConnection(m_connection);
    // The text travels as one request and its answer (rows included) as one
    // response.
    const QString text = boundText(db);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    ++g_statements;
    if (!q.exec(text))
        throwFailure(q, db);
    take(q, select);
}

void TUniQuery::take(QSqlQuery &q, bool select)
{
    if (!select || !q.isSelect()) {
        m_rowsAffected = q.numRowsAffected();
        return;
    }
    const QSqlRecord rec = q.record();
    emit AboutToChange();
    for (int i = 0; i < rec.count(); ++i) {
        m_fields << rec.fieldName(i);
        const QString up = rec.fieldName(i).toUpper();
        if (!m_fieldIndex.contains(up))
            m_fieldIndex.insert(up, i);
    }
    const int n = rec.count();
    MYSQL_RES *res = storedResult(q);
    for (;;) {
        const MYSQL_ROW_OFFSET before = res ? mysql_row_tell(res) : nullptr;
        if (!q.next())
            break;
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i)
            row << q.value(i);
        if (res)
            restoreByteOrderMarks(res, before, row);
        m_rows.append(std::move(row));
    }
    m_active = true;
    emit Opened();
    rebuildView();
}

bool TUniQuery::TakeResultOf(const TUniQuery &other)
{
    if (&other == this || !other.m_active || other.m_connection != m_connection)
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.isValid() || !db.isOpen())
        return false;
    // The texts as they would be sent: the same values make the same text.
    if (other.statementText() != statementText() || other.boundText(db) != boundText(db))
        return false;
    const QVector<QVariantList> rows = other.m_rows;
    const QStringList fields = other.m_fields;
    const QHash<QString, int> index = other.m_fieldIndex;
    Close();
    emit AboutToChange();
    m_fields = fields;
    m_fieldIndex = index;
    m_rows = rows;
    m_active = true;
    emit Opened();
    rebuildView();
    return true;
}

// ---------------------------------------------------------------- TBatch

void TBatch::run()
{
    m_completed = 0;
    if (m_items.isEmpty())
        return;
    if (m_items.size() == 1 || TransactionGuard::open()) {
        for (const Item &it : m_items) {
            it.query->run(it.select);
            ++m_completed;
        }
        return;
    }
    const QString connection = m_items.first().query->m_connection;
    for (const Item &it : m_items) {
        if (it.query->m_connection != connection)
            throw DbError(QStringLiteral("Bir istekteki komutlar aynı bağlantıda çalışmalıdır."));
        it.query->Close();
    }
    QSqlDatabase db = readyConnection(connection);

    // One statement each, checked and bound as when sent alone, joined with
    // ";" (a ";" that only ended a text is left out).
    QStringList texts;
    for (const Item &it : m_items) {
        QString text = it.query->boundText(db);
        while (!text.isEmpty() && (text.back().isSpace() || text.back() == QLatin1Char(';')))
            text.chop(1);
        texts << text;
    }

    QSqlQuery q(db);
    q.setForwardOnly(true);
    g_statements += m_items.size();
    // The server ran nothing after the failed statement.
    if (!q.exec(texts.join(QStringLiteral(";\n"))))
        throwFailure(q, db);
    for (int k = 0; k < m_items.size(); ++k) {
        m_items.at(k).query->take(q, m_items.at(k).select);
        ++m_completed;
        if (k + 1 < m_items.size() && !q.nextResult()) {
            if (q.lastError().isValid())
                throwFailure(q, db);
            throw DbError(QStringLiteral("Sunucu isteğin bütün komutlarını yanıtlamadı."));
        }
    }
    // Nothing beyond the batch's own statements may have run.
    if (q.nextResult())
        throw DbError(QStringLiteral("Sunucu istekte olmayan bir komutu yanıtladı."));
    if (q.lastError().isValid())
        throwFailure(q, db);
}

void TUniQuery::rebuildView()
{
    emit AboutToChange();
    m_view.clear();
    if (m_filtered && m_filter) {
        for (int i = 0; i < m_rows.size(); ++i)
            if (m_filter(m_rows.at(i), *this))
                m_view.append(i);
    }
    m_cur = RecordCount() > 0 ? 0 : -1;
    m_eof = m_cur < 0;
    emit DataChanged();
    emit CurrentChanged(m_cur);
}

int TUniQuery::RecordCount() const
{
    return (m_filtered && m_filter) ? m_view.size() : m_rows.size();
}

const QVariantList *TUniQuery::rowAt(int visibleRow) const
{
    if (visibleRow < 0 || visibleRow >= RecordCount())
        return nullptr;
    const int r = (m_filtered && m_filter) ? m_view.at(visibleRow) : visibleRow;
    return &m_rows.at(r);
}

void TUniQuery::SetRecNo(int row)
{
    const int n = RecordCount();
    if (n == 0) {
        m_cur = -1;
        m_eof = true;
        return;
    }
    m_cur = qBound(0, row, n - 1);
    m_eof = false;
    emit CurrentChanged(m_cur);
}

void TUniQuery::Next()
{
    if (m_cur + 1 >= RecordCount()) {
        m_eof = true;
        return;
    }
    ++m_cur;
    emit CurrentChanged(m_cur);
}

int TUniQuery::FieldIndex(const QString &name) const
{
    return m_fieldIndex.value(name.toUpper(), -1);
}

TField TUniQuery::FieldAt(int row, const QString &name) const
{
    const int col = FieldIndex(name);
    if (col < 0) {
        if (!m_active)
            return TField();
        throw DbError(QStringLiteral("%1: Field '%2' not found").arg(objectName(), name));
    }
    const QVariantList *r = rowAt(row);
    if (!r)
        return TField(QVariant(), m_formats.value(col));
    return TField(r->at(col), m_formats.value(col));
}

TField TUniQuery::FieldByName(const QString &name) const
{
    return FieldAt(m_cur, name);
}

QVariant TUniQuery::Value(int row, int col) const
{
    const QVariantList *r = rowAt(row);
    return (r && col >= 0 && col < r->size()) ? r->at(col) : QVariant();
}

QString TUniQuery::DisplayText(int row, int col) const
{
    return TField(Value(row, col), m_formats.value(col)).DisplayText();
}

void TUniQuery::SetDisplayFormat(const QString &field, const QString &format)
{
    const int col = FieldIndex(field);
    if (col >= 0) {
        m_formats.insert(col, format);
        emit FormatChanged();
    }
}

QString TUniQuery::DisplayFormat(int col) const { return m_formats.value(col); }

void TUniQuery::SetFilter(RowFilter filter)
{
    m_filter = std::move(filter);
    if (m_filtered)
        rebuildView();
}

void TUniQuery::SetFilterContains(const QString &field, const QString &text)
{
    SetFilter([field, text](const QVariantList &row, const TUniQuery &q) {
        if (text.isEmpty())
            return true;
        const int col = q.FieldIndex(field);
        if (col < 0)
            return false;
        return row.at(col).toString().contains(text, Qt::CaseInsensitive);
    });
}

void TUniQuery::SetFiltered(bool on)
{
    if (m_filtered == on)
        return;
    m_filtered = on;
    rebuildView();
}
