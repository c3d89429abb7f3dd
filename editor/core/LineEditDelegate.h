#pragma once
#include <QItemDelegate>
#include <QString>

// The cell editor of a data-typed table column or row: a line edit that
// takes only values of the data type named by the mode (a data-type name in
// the interface language); the ASCII-string type takes any text. With an
// empty mode each cell names its own, as its data of ModeRole: one delegate
// then serves a table whose rows or columns have different types.
class LineEditDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    static constexpr int ModeRole = Qt::UserRole + 1;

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
