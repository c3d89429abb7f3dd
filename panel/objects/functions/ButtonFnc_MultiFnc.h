#pragma once
// Several functions on one Button: the Button's press and release go to
// every entry in list order, and each entry does its main action in the
// one its own record names, so that one touch can set a bit at the press
// and switch the frame at the release. The Button treats the whole as a
// function that acts on press (bell, confirmation, login prompt and
// notification belong to the press); the entries keep state number 0 and
// press point (0, 0).
//
// The screen changes last. When any entry has work at the release, the
// entries that change the screen at the press (a frame switch, a window or
// a keypad opened) wait for the release and run after it: a frame switch
// would delete the Button, and its release with it, before the finger
// lifts, and a window or keypad that comes up takes the touch, so that
// the release steps would run with the finger still down (a jogged coil
// let go early). Every entry then acts once, the screen change after the
// others; a keypad so opened comes up on the frame jumped to, as one asked
// for at the press does.
//
// Record: the entry count (qint8, taken unsigned), then the entries' own
// function records. An entry that cannot be read makes the whole record
// damaged: no entry after it could be read in step, and a Button that did
// only part of its actions would be worse than one that does none.
#include "BaseButtonFnc.h"

#include <QDataStream>
#include <QList>

struct ObjectContext;

class ButtonFnc_MultiFnc : public BaseButtonFnc
{
public:
    // Multi-functions inside multi-functions deeper than this are damage:
    // the editor never nests them.
    static constexpr int MaxDepth = 4;

    // The entries get the button's context.
    ButtonFnc_MultiFnc(QDataStream& stream, const ObjectContext& context);
    ~ButtonFnc_MultiFnc() override;

    void Press() override;
    void Release() override;
    // Only when every entry may: a touch that did part of its actions
    // would leave the machine in a state nobody chose.
    bool CanAct() override;
    bool ActsAtRelease() const override;
    bool ChangesScreen() const override;

    const QList<BaseButtonFnc*>& Entries() const { return m_Entries; }

private:
    QList<BaseButtonFnc*> m_Entries;
    // a press has held back its screen change until the release
    bool m_ScreenOwed = false;
};
