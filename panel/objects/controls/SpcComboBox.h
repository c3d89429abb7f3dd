#pragma once
// The drop-down box (object kind 2): a combo box whose entries stand for
// values of one register, with a hidden last entry, the error entry, whose
// text shows while the register holds a value no entry has. Every refresh
// shows the entry of the register's value, none before the device's first
// answer; only the operator's choice of an entry writes its value, then the
// notification runs. A value that no entry has is shown, never written
// back. Texts and fonts follow the panel's language. The display condition
// hides the box; the touch condition bars it through its overlay (MyLabel),
// made when it is first barred. The list it opens is made when the
// operator first opens it: most boxes of a screen are never
// opened. Until then the box shares the work of its style sheet with the
// boxes of its look (SheetLooks), and takes the sheet itself when its list
// is made, which the sheet styles too. Its frame, and the frame with the
// shown entry's text over it, are drawn from pictures kept for the run by
// look, size, state and text, so a screen shown again draws each box in
// one copy. A screen that goes leaves its boxes to the screens built after
// it (ObjectFactory::KeepObjectsOf): a box of the same record comes back
// as it was made, without the combo box, its model and its look made
// again. GUI thread only.
#include "controls/ControlConditions.h"
#include "FirstAnswer.h"

#include <QComboBox>
#include <QFont>
#include <QRect>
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

    // The object factory's maker: a box kept from a screen that went, of
    // the same record and shown in the same language, is put on
    // context.parent as a new one would be; otherwise a new box.
    static QWidget* Make(QDataStream& stream, const ObjectContext& context);
    // Takes a box off a screen about to be deleted, for Make to find
    // again: one never opened, neither in focus nor under the pointer,
    // and in the look it shares with the boxes of its sheet. False for
    // any other object, which goes with its screen.
    static bool Keep(QWidget* object);
    // The boxes kept now.
    static int KeptCount();

    // The touch-ban overlay, made when the box is first barred.
    MyLabel* Overlay() const { return m_Overlay; }
    // The error entry's index: the last one.
    int ErrorIndex() const { return m_Entries - 1; }
    // The first entry whose value equals `value` (as the model's search by
    // value compares), -1 when none has it.
    int EntryOf(const QVariant& value) const;
    quint8 ShownLanguage() const { return m_Language; }
    // The style sheet the box looks as.
    const QString& Sheet() const { return m_Sheet; }

    // Makes the list (its rows' look, the error entry hidden) and opens it.
    void showPopup() override;

Q_SIGNALS:
    void signalUpdateLabel(bool TempIsBan, bool TempChangeLevel);

public:
    // What its refresh reads first of its own parts, asked for ahead of
    // its turn (ScreenRefresh::Ahead).
    static void RefreshAhead(const QObject* object);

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
    // What the record holds besides its conditions.
    struct Record
    {
        QRect rect;
        quint16 attribute = 0;
        quint16 address = 0;
        quint16 sendCode = 0;
        QList<QStringList> texts;
        QList<QFont> fonts;
        QList<QVariant> values;
        quint8 rows = 0;
        QString background;
        QString textColour;
        bool operator==(const Record& other) const;
    };
    static Record ReadRecord(QDataStream& stream, ControlConditions* conditions);
    // The record's own part: all but the conditions.
    static void ReadOwnPart(QDataStream& stream, Record& record);
    SpcComboBox(const Record& record, ControlConditions conditions, const ObjectContext& context);
    // Puts a kept box on context.parent as a new one of its record, with
    // the conditions read for it.
    void Reuse(ControlConditions conditions, const ObjectContext& context);
    bool SameRecord(const Record& record) const;
    // Fills a box just made from m_Record, refreshes it and connects it.
    void Build(ControlConditions conditions);
    // The shown language's font, the row height and the style sheet.
    void ApplyLook();
    // The list as the operator sees it, made once.
    void PrepareList();
    // The style the boxes of this font and style sheet share under parent;
    // null where a box takes its sheet itself.
    static QStyle* SharedStyle(const QFont& font, const QString& sheet, const QWidget* parent);
    // The look of the boxes of this style sheet; false where the box must
    // take its style sheet itself.
    bool TakeSharedLook();

    Record m_Record;
    quint8 m_Language = 0;
    // the language whose texts the entries show (the first list for a
    // language without its own)
    int m_TextsOf = 0;
    // The entries, as many as the box holds: made once when it is built
    // and never changed, counted then rather than asked of its model (a
    // walk through three objects) at every value.
    int m_Entries = 0;
    FirstAnswer m_Answer;
    // The register value of the last refresh and the entry it showed.
    QVariant m_ShownValue;
    int m_ShownIndex = -2;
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
