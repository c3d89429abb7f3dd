#pragma once
// The drop-down box (object kind 2): a combo box whose entries stand for
// values of one register, with a hidden last entry, the error entry, whose
// text shows while the register holds a value no entry has. Every refresh
// shows the entry of the register's value; only the operator's choice of
// an entry writes its value, then the notification runs. A value that no
// entry has is shown, never written back. Texts and fonts follow the
// panel's language. The display condition hides the box; the touch
// condition bars it through its overlay (MyLabel), made when it is first
// barred. The list it opens is
// made when the operator first opens it: most boxes of a screen are never
// opened. Until then the box shares the work of its style sheet with the
// boxes of its look (SheetLooks), and takes the sheet itself when its list
// is made, which the sheet styles too. Its frame, and the frame with the
// shown entry's text over it, are drawn from pictures kept for the run by
// look, size, state and text, so a screen shown again draws each box in
// one copy. GUI thread only.
#include "controls/ControlConditions.h"

#include <QComboBox>
#include <QFont>
#include <QList>
#include <QStringList>
#include <QVariant>

class KeyBuff;
class MyLabel;
class QDataStream;
struct ObjectContext;

class SpcComboBox : public QComboBox
{
    Q_OBJECT
public:
    // Reads the record after the kind byte from stream, on context.parent.
    SpcComboBox(QDataStream& stream, const ObjectContext& context);
    ~SpcComboBox() override;

    // The touch-ban overlay, made when the box is first barred.
    MyLabel* Overlay() const { return m_Overlay; }
    // The error entry's index: the last one.
    int ErrorIndex() const { return count() - 1; }
    quint8 ShownLanguage() const { return m_Language; }
    // The style sheet the box looks as.
    const QString& Sheet() const { return m_Sheet; }

    // Makes the list (its rows' look, the error entry hidden) and opens it.
    void showPopup() override;

Q_SIGNALS:
    void signalUpdateLabel(bool TempIsBan, bool TempChangeLevel);

public Q_SLOTS:
    // One refresh tick of the host window.
    void slotTimeUpdate();
    // The operator chose entry `index`: its value is written.
    void slotLoadList(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The shown language's font, the row height and the style sheet.
    void ApplyLook();
    // The list as the operator sees it, made once.
    void PrepareList();
    // The look of the boxes of this style sheet; false where the box must
    // take its style sheet itself.
    bool TakeSharedLook();

    quint8 m_Language = 0;
    quint16 m_Attribute = 0;
    quint16 m_Address = 0;
    quint16 m_SendCode = 0;
    QList<QStringList> m_Texts;
    QList<QVariant> m_Values;
    // The register value of the last refresh and the entry it showed.
    QVariant m_ShownValue;
    int m_ShownIndex = -2;
    QString m_Background;
    QString m_TextColour;
    QList<QFont> m_Fonts;
    ControlConditions m_Conditions;
    KeyBuff* m_Keyboards = nullptr;
    MyLabel* m_Overlay = nullptr;
    bool m_ListReady = false;
    QString m_Sheet;
    bool m_SharedLook = false;
    // The part of the frame's key that stays while the box's palette,
    // font, style and style sheet do.
    QByteArray m_LookKey;
    bool m_LookKeyKnown = false;
};
