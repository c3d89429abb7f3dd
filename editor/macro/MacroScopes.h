#pragma once
#include <QList>
#include <QString>

class Frame;
class MacroData;

// The open project's macro sets as the macro search and the macro list walk
// them: the global set, then every frame's and every pop-up window's set in
// list order. System windows have no macros of their own here.
class MacroScopes
{
public:
    struct Scope
    {
        enum Kind { Global, FrameScope, PopupScope };
        Kind kind;
        int position;        // in the frame or pop-up window list; 0 for the global set
        Frame* screen;       // null for the global set
        MacroData* set;
        // "012:Main", the screen's number in at least three digits; "" for the global set
        QString text;
        // the kinds of macro the set lists: user-defined protocols only in the global set
        int KindCount() const { return kind == Global ? 5 : 4; }
    };

    MacroScopes() = delete;

    // None without an open project.
    static QList<Scope> All();
    static QString ScreenText(const Frame* screen);
};
