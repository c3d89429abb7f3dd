#include "ScreenFile.h"

#include <QBuffer>

ScreenFile::ScreenFile(const QString& path)
    : QFile(path)
{
}

bool ScreenFile::OpenToRead()
{
    m_Bytes.clear();
    m_Held = false;
    if (!open(QIODevice::ReadOnly))
        return false;
    const qint64 length = QFile::size();
    if (length > MaxHeldBytes)
        return true;
    QByteArray bytes = readAll();
    if (bytes.size() != length || !seek(0)) {
        close();
        return false;
    }
    m_Bytes = std::move(bytes);
    m_Held = true;
    return true;
}

const QByteArray* ScreenFile::HeldBytes(const QIODevice* device)
{
    if (const auto* file = qobject_cast<const ScreenFile*>(device))
        return file->m_Held ? &file->m_Bytes : nullptr;
    if (const auto* buffer = qobject_cast<const QBuffer*>(device))
        return &buffer->data();
    return nullptr;
}

qint64 ScreenFile::size() const
{
    return m_Held ? m_Bytes.size() : QFile::size();
}
