#pragma once
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QtGlobal>

// Who walks an object's addresses, and for which panel version. The address
// search, the project's address list (the build's address check and the
// connection changes), the address list dialog's table and the build's
// communication-file collection see the same addresses of an object; only
// whether an address counts as in use and its role text may differ between
// them (the collection takes only what the panel version being built reads;
// the table also shows an address kept equal to another one, which it
// edits together with it).
struct AddressWalk
{
    // Dialog: a property dialog checking the address fields it shows, as
    // the list takes them but for an address that stands for another one
    // (a monitor that is the write address), whose field is not its own.
    enum Walker { Search = 0, List = 1, Collection = 2, Table = 3, Dialog = 4 };

    // An int converts: the walker's number, for the panel version last built.
    AddressWalk(int walker, int target = 109)
        : walker(Walker(walker))
        , target(target)
    {
    }

    // Whether the panel version the walk is for is `version` or a later one.
    bool TargetAtLeast(int version) const { return target >= version; }

    // The text of a role in the interface language, from `context`; the
    // search words a few roles its own way (context "AddrFindDlg") and
    // takes those where it has them.
    QString RoleText(const char* context, const char* role) const
    {
        if (walker == Search) {
            const QString own = QCoreApplication::translate("AddrFindDlg", role);
            if (own != QString::fromUtf8(role))
                return own;
        }
        return QCoreApplication::translate(context, role);
    }

    Walker walker;
    int target;  // 102..109, the panel version the collection is for
};

// One entry of the communication file that the panel keeps for an address:
// it reads the value into its image of the device or writes it to the device.
struct AddressUse
{
    enum Access : quint8 { Write = 0, Read = 1 };

    quint8 access = Read;
    quint8 words = 1;         // 16-bit words of the value (1 for a bit)
    bool alwaysList = false;  // polled whatever screen is shown, not only with its own
};

// How the build's address collection registers an address in use: its uses
// in order, all into the one place of the address (a bit the panel polls and
// resets is read, then written). A strict address that cannot be converted
// into its device's addressing fails the build; any other is left out.
// Only the collection's walk fills it.
struct AddressUses
{
    QList<AddressUse> uses;
    bool strict = false;

    // Whether the panel writes the address.
    bool Written() const
    {
        for (const AddressUse& use : uses) {
            if (use.access == AddressUse::Write)
                return true;
        }
        return false;
    }
};
