#include "LineEditDelegate.h"

#include "MyDoubleValidator.h"
#include "Utility.h"

#include <QLineEdit>

LineEditDelegate::LineEditDelegate(const QString& dataTypeName, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_DataTypeName(dataTypeName)
{
}

QWidget* LineEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* edit = new QLineEdit(parent);
    if (m_DataTypeName != tr("ASCII字符串")) {
        MyDoubleValidator* validator = Utility::GetValidator(m_DataTypeName);
        if (validator) {
            validator->setParent(edit);
            edit->setValidator(validator);
        }
    }
    return edit;
}
