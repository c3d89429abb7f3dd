#pragma once
#include "DialogPage.h"

#include <QList>
#include <QObject>
#include <QString>

class QCheckBox;
class QColor;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;
struct DialScale;

// The scale rows of the meter's, the sector diagram's and the scale's
// dialogs, on the widgets of the same names in each form: the ticks (shown,
// counts and their colours) and the numbers at the major ticks (shown, font
// size, colour, first and last number, total and fraction digits). Every
// change is written at once (changed()); OK checks the numbers while they
// are shown. Hiding the ticks hides and unchecks the numbers.
//
// In the dialog's constructor, before Finish:
//   m_Scale = AddPage(new ScaleMarksPage(this, rules));
//   m_Scale->Bind(&d.scale);                   // a dial's scale, or
//   m_Scale->Bind(fields); m_Scale->AddColour(...); m_Scale->AddNumberRows(...);
class ScaleMarksPage : public QObject, public DialogPage
{
    Q_OBJECT
public:
    // OK's refusals of the numbers, the dialog's own texts. With
    // `wholeNumbers` the numbers are compared as decimal integers (a text
    // that is none counts 0), else as floats; with `equalHidden` equal
    // numbers are refused even while they are not shown.
    struct Rules
    {
        QString minEmpty;
        QString maxEmpty;
        QString misordered;
        QString equalHidden;
        bool wholeNumbers = false;
    };
    // What the rows edit.
    struct Fields
    {
        bool* showScale = nullptr;
        quint8* numMajorScale = nullptr;
        quint8* numMinorScale = nullptr;
        bool* scaleMark = nullptr;
        quint8* fontSize = nullptr;
        float* minValue = nullptr;
        float* maxValue = nullptr;
        quint8* totalDigits = nullptr;
        quint8* fracDigits = nullptr;
    };

    ScaleMarksPage(QWidget* dialog, const Rules& rules);

    void Bind(const Fields& fields);
    // A dial's scale with its three colours.
    void Bind(DialScale* scale);
    // A colour button with its label, shown with the ticks or with the numbers.
    void AddColour(const char* button, const char* label, QColor* colour, bool withTicks);
    // Further widgets shown with the numbers.
    void AddNumberRows(const QList<QWidget*>& rows);

    void Load() override;
    void Connect() override;
    bool Check(QString* failure) override;

Q_SIGNALS:
    void changed();

private:
    struct Colour
    {
        QPushButton* button;
        QColor* colour;
    };

    QWidget* m_Dialog;
    Rules m_Rules;
    Fields m_Fields;
    QList<Colour> m_Colours;
    QCheckBox* m_ShowScale;
    QSpinBox* m_Major;
    QSpinBox* m_Minor;
    QCheckBox* m_ScaleMark;
    QComboBox* m_FontSize;
    QLineEdit* m_Min;
    QLineEdit* m_Max;
    QSpinBox* m_Total;
    QSpinBox* m_Fraction;
    QList<QWidget*> m_TickRows;
    QList<QWidget*> m_NumberRows;
};
