#include "BoxNames.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace {

QString Shown(const QAbstractButton* button)
{
    return button->text().remove(QLatin1Char('&'));
}

} // namespace

namespace BoxNames {

QStringList Standard(const QMessageBox* box)
{
    static const QMessageBox::StandardButton named[] = {QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Yes,
                                                        QMessageBox::No};
    QStringList names;
    for (QMessageBox::StandardButton which : named) {
        if (const QAbstractButton* button = box->button(which))
            names << Shown(button);
    }
    return names;
}

QStringList All(const QMessageBox* box)
{
    QStringList names;
    for (const QAbstractButton* button : box->buttons())
        names << Shown(button);
    names.sort();
    return names;
}

} // namespace BoxNames
