#include "KeptStatement.h"

#include <QSqlQuery>

KeptStatement::KeptStatement(QString text)
    : m_Text(std::move(text))
{
}

KeptStatement::~KeptStatement() = default;

QSqlQuery* KeptStatement::Run(const QSqlDatabase& db)
{
    if (!db.isOpen()) {
        Forget();
        return nullptr;
    }
    if (!m_Query) {
        m_Query = std::make_unique<QSqlQuery>(db);
        // read row after row: no cache of the rows read before
        m_Query->setForwardOnly(true);
        if (!m_Query->prepare(m_Text)) {
            Forget();
            return nullptr;
        }
    }
    if (!m_Query->exec()) {
        Forget();
        return nullptr;
    }
    return m_Query.get();
}

void KeptStatement::Forget()
{
    m_Query.reset();
}
