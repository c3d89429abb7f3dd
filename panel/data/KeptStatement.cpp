#include "KeptStatement.h"

#include <QSqlQuery>

KeptStatement::KeptStatement(const QString& select, const QString& order, QString key, Columns columns)
    : m_Text(select + QStringLiteral(" order by ") + order)
    , m_Key(std::move(key))
    , m_Columns(columns)
{
    if (!m_Key.isEmpty())
        m_AfterText = select + QStringLiteral(" where ") + m_Key + QStringLiteral(" <= ? order by ") + order
            + QStringLiteral(" limit -1 offset ?");
}

KeptStatement::~KeptStatement() = default;

bool KeptStatement::Prepare(std::unique_ptr<QSqlQuery>& query, const QSqlDatabase& db, const QString& text)
{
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
    if (!m_Moment) {
        m_Moment = std::make_unique<QSqlQuery>(db);
        m_Moment->setForwardOnly(true);
        // rows this connection changed, commits of the others, the schema
        if (!m_Moment->prepare(QStringLiteral("select total_changes(), data_version, (select schema_version from "
                                              "pragma_schema_version) from pragma_data_version"))) {
            m_Moment.reset();
            return {};
        }
    }
    QVariantList moment;
    if (m_Moment->exec() && m_Moment->next()) {
        for (int i = 0; i < 3; ++i)
            moment << m_Moment->value(i);
    }
    m_Moment->finish();
    if (moment.size() != 3)
        m_Moment.reset();
    return moment.size() == 3 ? moment : QVariantList();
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
    if (!m_Schema) {
        m_Schema = std::make_unique<QSqlQuery>(db);
        m_Schema->setForwardOnly(true);
        // the pragma itself, not its table: the database prepares the
        // pragma again at every run of a select from its table
        if (!m_Schema->prepare(QStringLiteral("pragma schema_version"))) {
            m_Schema.reset();
            return {};
        }
    }
    QVariant schema;
    if (m_Schema->exec() && m_Schema->next())
        schema = m_Schema->value(0);
    m_Schema->finish();
    if (!schema.isValid())
        m_Schema.reset();
    return schema;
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
    m_Schema.reset();
    m_PreparedAt = QVariant();
    m_RowsMoment.clear();
    m_Rows = Rows();
}
