#pragma once
#include "DialogPage.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class TextStyleRows;
struct TextMarking;

namespace Ui {
class LanguageRow;
}

// The language row of an object dialog: the project language whose texts
// the dialog's text rows show and the preview paints, and whether every
// language shows the first language's text (which shows the first language
// and locks the choice). Both are written at once; OK stores the main
// window's language as the object's display language.
//
// Prepare (the project's languages), Bind, AddTextRows, Load, then Connect.
class LanguageRow : public QWidget, public DialogPage
{
    Q_OBJECT
public:
    explicit LanguageRow(QWidget* parent = nullptr);
    ~LanguageRow() override;

    void Prepare();
    void Bind(TextMarking* marking);
    // Text rows that follow the language shown.
    void AddTextRows(const QList<TextStyleRows*>& rows) { m_TextRows << rows; }
    void Load() override;
    // The last loading step: switches to the display language when it is
    // not the first.
    void ShowDisplayLanguage();
    void Loaded() override { ShowDisplayLanguage(); }
    void Connect() override;
    void WriteBack() override;

    QCheckBox* SameTextBox() const;
    // The language shown, -1 before the first.
    int Shown() const;

Q_SIGNALS:
    // After a language switch (the shown language is `lang`).
    void languageChanged(int lang);
    void changed();   // after every write

private Q_SLOTS:
    void cbLangIndexChanged(int index);
    void ckbLangAllSameFirstStateChanged(int state);

private:
    Ui::LanguageRow* ui;
    TextMarking* m_Marking = nullptr;
    QList<TextStyleRows*> m_TextRows;
};
