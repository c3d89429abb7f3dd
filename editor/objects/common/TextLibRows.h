#pragma once
#include <QList>
#include <QObject>

class QCheckBox;
class QComboBox;
class QDialog;
class QGraphicsItem;
class QPushButton;
class QWidget;
class TextStyleRows;
struct StateFace;
struct TextMarking;

// The language and text-library rows of an object dialog (cbLang,
// ckbLangAllSameFirst, ckbUseTextLib, cbTextLib, btnTextLib, found by object
// name) over the object's TextMarking and its state faces (one for word and
// frame buttons, two for the bit button, more for later objects).
//
// Use, in the dialog's constructor:
//   ui->setupUi(this);
//   m_TextLib = new TextLibRows(this, &m_Copy->marking, {&m_Copy->face}, m_Copy);   // fills cbLang, cbTextLib
//   m_TextLib->AddStyleRows(m_Style);               // rows that follow the language
//   m_TextLib->SetLibraryLocked({ui->editText});    // widgets usable only without a library
//   m_TextLib->Load();                              // ... with the other loading
//   m_TextLib->ShowDisplayLanguage();               // last loading step: language switch when not 0
//   m_TextLib->Connect();
// Every change is written into the copy at once; accept calls WriteBack()
// (library name and index cleared when no library is used, display
// language from the main window's selector).
class TextLibRows : public QObject
{
    Q_OBJECT
public:
    TextLibRows(QDialog* dialog, TextMarking* marking, const QList<StateFace*>& faces, QGraphicsItem* preview);

    void AddStyleRows(TextStyleRows* rows) { m_StyleRows.append(rows); }
    // Widgets enabled exactly while no library is used; ckbLangAllSameFirst
    // always is one of them.
    void SetLibraryLocked(const QList<QWidget*>& widgets);

    void Load();
    void ShowDisplayLanguage();
    void Connect();
    void WriteBack();

Q_SIGNALS:
    // After the language switch (the shown language is `lang`).
    void languageChanged(int lang);

public Q_SLOTS:
    void cbLangIndexChanged(int index);
    void ckbLangAllSameFirstStateChanged(int state);
    void ckbUesTextLib(int state);
    void cbTextLibIndexChanged(int index);
    void btnTextLibClicked();

private:
    void FillLibraries();
    void EnableLocked(bool useLib);

    QDialog* m_Dialog;
    TextMarking* m_Marking;
    QList<StateFace*> m_Faces;
    QGraphicsItem* m_Preview;
    QList<TextStyleRows*> m_StyleRows;
    QList<QWidget*> m_Locked;

    QComboBox* m_Lang;
    QCheckBox* m_SameFirst;
    QCheckBox* m_UseLib;
    QComboBox* m_Lib;
    QPushButton* m_LibBtn;
};
