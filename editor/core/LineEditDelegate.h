#pragma once
#include <QItemDelegate>
#include <QString>

// The cell editor of a data-typed table column or row: a line edit that
// takes only values of the data type named by the mode (a data-type name in
// the interface language); the ASCII-string type takes any text.
class LineEditDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    LineEditDelegate(const QString& mode, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

private:
    QString m_Mode;
};
