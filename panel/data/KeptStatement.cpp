#include "KeptStatement.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <set>

namespace {

// Every statement there is. Qt's SQL layer frees a query's result only
// while it is itself still there: a statement of a store that outlives the
// application object (the panel's stores are globals) would leave its
// results behind at the end, so every statement lets its queries go as the
// application ends. Never destroyed: the globals' statements leave it
// after the function statics have gone.
std::set<KeptStatement*>& Statements()
{
    static auto* const statements = new std::set<KeptStatement*>;
    return *statements;
}

void ForgetEveryStatement()
{
    for (KeptStatement* statement : Statements())
        statement->Forget();
}

} // namespace

KeptStatement::KeptStatement(const QString& select, const QString& order, QString key, Columns columns)
    : m_Text(select + QStringLiteral(" order by ") + order)
    , m_Key(std::move(key))
    , m_Columns(columns)
{
    if (!m_Key.isEmpty())
        m_AfterText = select + QStringLiteral(" where ") + m_Key + QStringLiteral(" <= ? order by ") + order
            + QStringLiteral(" limit -1 offset ?");
    Statements().insert(this);
}

KeptStatement::~KeptStatement()
{
    Statements().erase(this);
}

bool KeptStatement::Prepare(std::unique_ptr<QSqlQuery>& query, const QSqlDatabase& db, const QString& text)
{
    static const bool forgottenAtTheEnd = (qAddPostRoutine(&ForgetEveryStatement), true);
    Q_UNUSED(forgottenAtTheEnd)
    query = std::make_unique<QSqlQuery>(db);
    // read row after row: no cache of the rows read before
    query->setForwardOnly(true);
    if (query->prepare(text))
        return true;
    query.reset();
    return false;
}

QSqlQuery* KeptStatement::Run(const QSqlDatabase& db)
{
    if (!db.isOpen()) {
        Forget();
        return nullptr;
    }
    FollowSchema(db);
    if (!m_Query && !Prepare(m_Query, db, m_Text)) {
        Forget();
        return nullptr;
    }
    if (!m_Query->exec()) {
        Forget();
        return nullptr;
    }
    return m_Query.get();
}

QSqlQuery* KeptStatement::RunFrom(const QSqlDatabase& db, int offset)
{
    if (!db.isOpen()) {
        Forget();
        return nullptr;
    }
    FollowSchema(db);
    if (!m_From && !Prepare(m_From, db, m_Text + QStringLiteral(" limit -1 offset ?")))
        return nullptr;
    m_From->bindValue(0, offset);
    if (!m_From->exec()) {
        m_From.reset();
        return nullptr;
    }
    return m_From.get();
}

QSqlQuery* KeptStatement::RunAfter(const QSqlDatabase& db, const QVariant& key, int skipped)
{
    if (m_AfterText.isEmpty())
        return nullptr;
    if (!db.isOpen()) {
        Forget();
        return nullptr;
    }
    FollowSchema(db);
    if (!m_After && !Prepare(m_After, db, m_AfterText))
        return nullptr;
    m_After->bindValue(0, key);
    m_After->bindValue(1, skipped);
    if (!m_After->exec()) {
        m_After.reset();
        return nullptr;
    }
    return m_After.get();
}

QVariantList KeptStatement::Moment(const QSqlDatabase& db)
{
    if (!db.isOpen()) {
        Forget();
        return {};
    }
    // Rows this connection changed, commits of the others, the schema: each
    // asked apart, all before the rows are read (a change between two of
    // them is a change the next moment shows). The pragmas are asked
    // themselves: selected from their tables, they are prepared again
    // inside the database at every run.
    const QVariant changes = Value(m_Moment, db, QStringLiteral("select total_changes()"));
    const QVariant version = changes.isValid() ? Value(m_DataVersion, db, QStringLiteral("pragma data_version"))
                                               : QVariant();
    const QVariant schema = version.isValid() ? Schema(db) : QVariant();
    if (!schema.isValid())
        return {};
    return {changes, version, schema};
}

QVariant KeptStatement::Value(std::unique_ptr<QSqlQuery>& query, const QSqlDatabase& db, const QString& text)
{
    if (!query && !Prepare(query, db, text))
        return {};
    QVariant value;
    if (query->exec() && query->next())
        value = query->value(0);
    query->finish();
    if (!value.isValid())
        query.reset();
    return value;
}

void KeptStatement::FollowSchema(const QSqlDatabase& db)
{
    // The database runs a statement prepared before its schema changed as
    // prepared anew, with the columns the select has now, but the driver
    // keeps the columns it counted at first: a select of a table with a
    // column more wrote each row past the values it holds. The selects are
    // prepared again where the schema moved since. A select that names its
    // columns has as many whatever the schema: the database fails it where
    // a column it names went.
    if (m_Columns == Columns::Named)
        return;
    const QVariant schema = Schema(db);
    if (!schema.isValid() || schema != m_PreparedAt) {
        m_Query.reset();
        m_From.reset();
        m_After.reset();
        m_PreparedAt = schema;
    }
}

QVariant KeptStatement::Schema(const QSqlDatabase& db)
{
    return Value(m_Schema, db, QStringLiteral("pragma schema_version"));
}

const KeptStatement::Rows* KeptStatement::KeptRows(const QVariantList& moment, int wanted) const
{
    return !moment.isEmpty() && moment == m_RowsMoment && wanted == m_Wanted ? &m_Rows : nullptr;
}

void KeptStatement::KeepRows(const QVariantList& moment, int wanted, const Rows& rows)
{
    m_RowsMoment = moment;
    m_Wanted = wanted;
    m_Rows = rows;
}

void KeptStatement::Forget()
{
    m_Query.reset();
    m_From.reset();
    m_After.reset();
    m_Moment.reset();
    m_DataVersion.reset();
    m_Schema.reset();
    m_PreparedAt = QVariant();
    m_RowsMoment.clear();
    m_Rows = Rows();
}
