/*
 * Provides defaults for dialog pages: a check that passes, and a cast to QWidget that gives null
 * for other objects.
 */
#include "DialogPage.h"

#include <QString>
#include <QWidget>

bool DialogPage::Check(QString* failure)
{
    Q_UNUSED(failure)
    return true;
}

QWidget* DialogPage::PageWidget()
{
    return dynamic_cast<QWidget*>(this);
}
