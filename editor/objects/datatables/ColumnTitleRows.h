#pragma once
#include "DialogPage.h"
#include "StcTextStyle.h"

#include <QList>
#include <QObject>
#include <QString>

class QComboBox;
class QLineEdit;
class QWidget;

// The column titles of a data table, one set per project language, as a
// page over widgets of its dialog's form: a language box chooses the
// language whose titles and title font (family and pixel size) the edits
// and boxes show. Leaving a language stores what they show into it; OK
// stores the language shown. Some widgets (the title row's colours, which
// are one for all languages) are shown only with the first language.
//
// A family or size the lists lack (a font not installed here) is offered
// as stored, so that OK keeps it.
class ColumnTitleRows : public QObject, public DialogPage
{
    Q_OBJECT
public:
    static constexpr int LangCount = 6;

    struct Widgets
    {
        QComboBox* language;
        QComboBox* family;
        QComboBox* size;
        QList<QLineEdit*> titles;            // one per column that has titles
        QList<QWidget*> firstLanguageOnly;
    };

    ColumnTitleRows(QObject* dialog, const Widgets& widgets);

    // The six styles and, per column, its six titles; `shown` the language
    // the page opens on.
    void Bind(StcTextStyle* styles, const QList<QString*>& titles, int shown);
    void Load() override;
    void Connect() override;
    void WriteBack() override;

    int Shown() const { return m_Shown; }

Q_SIGNALS:
    void changed();

private:
    void Store();
    void Show(int lang);

    Widgets m_Widgets;
    StcTextStyle* m_Styles = nullptr;
    QList<QString*> m_Titles;
    int m_Shown = 0;
};
