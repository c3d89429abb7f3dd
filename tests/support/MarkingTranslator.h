#pragma once
#include <QByteArray>
#include <QString>
#include <QTranslator>

// A translator that marks every text of one translation context with the
// context's name ("Utility:ABB"), so that a test sees which texts went
// through that context. Texts of other contexts are left alone.
class MarkingTranslator : public QTranslator
{
public:
    explicit MarkingTranslator(const char* context) : m_Context(context) {}

    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (m_Context != context)
            return QString();
        return QString::fromLatin1(m_Context) + QLatin1Char(':') + QString::fromUtf8(source);
    }
    bool isEmpty() const override { return false; }

private:
    QByteArray m_Context;
};
