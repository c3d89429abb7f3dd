/*
 * Gives a message box's standard buttons English or Chinese texts; Ask names them before exec
 * shows the box, then maps the clicked button back to its standard id.
 */
#include "BoxButtons.h"

#include "PublicFnc.h"

#include <QPushButton>

void BoxButtons::Name(QMessageBox* box, bool english)
{
    struct Naming {
        QMessageBox::StandardButton button;
        const char* english;
        const char* chinese;
    };
    // English keeps Qt's own texts, with their Alt shortcuts
    static const Naming namings[] = {
        {QMessageBox::Ok, "OK", "确定"},
        {QMessageBox::Cancel, "Cancel", "取消"},
        {QMessageBox::Yes, "&Yes", "是"},
        {QMessageBox::No, "&No", "否"},
    };
    for (const Naming& naming : namings) {
        // button() returns null for a standard button the box doesn't have, so the table may list
        // more than the box shows.
        if (QAbstractButton* button = box->button(naming.button))
            button->setText(QString::fromUtf8(english ? naming.english : naming.chinese));
    }
}

void BoxButtons::Name(QMessageBox* box)
{
    Name(box, English());
}

QMessageBox::StandardButton BoxButtons::Ask(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                            const QString& text, QMessageBox::StandardButtons buttons, bool english)
{
    QMessageBox box(icon, title, text, buttons, parent);
    Name(&box, english);
    if (box.exec() == -1)
        return QMessageBox::Cancel;
    return box.standardButton(box.clickedButton());
}

bool BoxButtons::English()
{
    // The comparison is exact: every other language name, an empty one too, gives the Chinese
    // texts.
    return PublicFnc::GetSysLanguage() == QLatin1String("English");
}
