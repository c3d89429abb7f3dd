/*
 * Edits a table cell in a line edit whose validator fits the cell's data type. The view calls
 * createEditor, has setEditorData fill the editor and, when the edit is committed, has
 * setModelData store the text; both directions use Qt::EditRole.
 */
#include "LineEditDelegate.h"

#include "DataTypes.h"
#include "MyDoubleValidator.h"
#include "Utility.h"

#include <QLineEdit>

LineEditDelegate::LineEditDelegate(const QString& mode, QObject* parent)
    : QItemDelegate(parent), m_Mode(mode)
{
}

QWidget* LineEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* editor = new QLineEdit(parent);
    // The delegate's own mode wins; the cell's ModeRole is read only when that mode is empty.
    const QString mode = m_Mode.isEmpty() ? index.data(ModeRole).toString() : m_Mode;
    if (mode != Utility::GetDataTypeName(DataType_String)) {
        // each editor owns its validator, so that it goes with the editor
        MyDoubleValidator* validator = Utility::GetValidator(mode);
        validator->setParent(editor);
        editor->setValidator(validator);
    }
    return editor;
}

void LineEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // The cast relies on createEditor making nothing but QLineEdit; another editor type there
    // needs changes here and in setModelData.
    static_cast<QLineEdit*>(editor)->setText(index.model()->data(index, Qt::EditRole).toString());
}

void LineEditDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
}

void LineEditDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}
