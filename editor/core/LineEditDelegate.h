#pragma once
#include <QStyledItemDelegate>

// A table column edited in a line edit that takes only values of one data
// type (Utility::GetValidator of its name); an ASCII-string column takes any
// text.
class LineEditDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    LineEditDelegate(const QString& dataTypeName, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

private:
    QString m_DataTypeName;
};
