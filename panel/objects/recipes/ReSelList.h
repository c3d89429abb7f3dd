#pragma once
// The model of the recipe selection list: the ratio names of the record's
// list of the panel's language, at most the list's row count of them.
#include <QList>
#include <QStringListModel>

class QDataStream;

class ReSelList : public QStringListModel
{
    Q_OBJECT
public:
    // Reads the names per language and the row count from stream.
    ReSelList(QDataStream& stream, QObject* parent);

    QVariant data(const QModelIndex& index, int role) const override;
    int Rows() const { return m_Rows; }

private:
    QList<QStringList> m_Texts;
    quint8 m_Rows = 0;
};
