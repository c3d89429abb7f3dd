#pragma once
#include "AddressPlace.h"

#include <QString>

#include <functional>

class HMI;

// The one walk over every address of a project: the project settings with
// the global macros, then every frame and every pop-up window (and, when
// asked, every system window), each screen with its macros first and then
// its objects, topmost first, group members as objects of their own. An
// object's addresses come from its type's address table (role texts, in-use
// rules and where the search, the project's address list and the address
// list dialog differ); a type without a table has none. The address search,
// the project's address list (the build's address check, the connection
// changes) and the address list dialog are visitors of this walk.
class ProjectAddressWalk
{
public:
    ProjectAddressWalk() = delete;

    using Visitor = std::function<void(const AddressPlace& place)>;
    // Called after the last address of each object (the address list
    // dialog links an object's addresses that are kept equal).
    using ObjectEnd = std::function<void(QGraphicsItem* object)>;

    // The screen prefixes the walk's consumer shows: "画面-", "窗口-",
    // "系统窗口-" (empty: that list is not walked).
    struct Prefixes
    {
        QString frames;
        QString popups;
        QString systemWindows;
    };

    // Settings, frames, pop-up windows, system windows, in that order.
    static void Project(HMI& hmi, const AddressWalk& walk, const Prefixes& prefixes, const Visitor& visit,
                        const ObjectEnd& objectEnd = ObjectEnd());
    // The project settings and the global macros; their range is "工程管理器".
    static void Settings(HMI& hmi, const AddressWalk& walk, const Visitor& visit);
    // One screen: its macros, then its objects.
    static void Screen(Frame& screen, const QString& prefix, const AddressWalk& walk, const Visitor& visit,
                       const ObjectEnd& objectEnd = ObjectEnd());

    // "画面-001:Main": the prefix, the screen's number in at least three
    // digits, ":" and its name.
    static QString ScreenPlace(const QString& prefix, const Frame& screen);
    // "位按钮0003": the object's display name and its number in at least
    // four digits.
    static QString ObjectPlace(const QGraphicsItem* object);
    // The number of a screen object (a single one or a group); 0 for any
    // other item.
    static int ObjectNumber(const QGraphicsItem* object);
};
