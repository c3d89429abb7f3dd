#pragma once
#include "DataTypes.h"
#include "RecordContext.h"
#include "StcAddr.h"
#include "Utility.h"
#include "common/FaceFlashing.h"
#include "common/ObjectConditions.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <type_traits>

#include "AddressWalk.h"

// How the panel reads an address: the value's data type (EnumDataType) and
// the number base of the attribute word.
struct PanelRead
{
    quint8 dataType = DataType_Bool;
    int radix = 10;
};

// One address of an object type, written once: the member that holds it,
// the role the address list and search show for it (a source text of the
// translation context "AddressRoles"), whether it is a word, how the panel
// reads it, when it is in use, whether a multiple copy advances it, and the
// slot of the type's panel record that takes its panel form. The property
// dialog's field that edits it and that field's name in refusals go with
// it, where a dialog of the type's own edits it. Last, how the build's
// address collection registers it: its uses (by default the panel reads it,
// as many words as its value has) and whether a conversion failure fails
// the build.
template<typename Data>
struct AddressRow
{
    const char* role;
    StcAddr& (*address)(Data& data);
    bool word;
    PanelRead (*read)(const Data& data);
    // null: always in use
    bool (*inUse)(const Data& data, const AddressWalk& walk);
    // null: a multiple copy leaves it as it is
    bool (*advances)(const Data& data);
    int slot;                 // -1: written by a shared block (conditions, flashing), not by slot
    const char* field;        // the dialog's line edit, "" when a shared page edits it
    const char* fieldName;    // the field's name in refusals, context "AddressRoles"
    // null: one read of the value's words
    QList<AddressUse> (*uses)(const Data& data, const AddressWalk& walk) = nullptr;
    bool strict = false;
    // What the dialog's field is checked to hold (a data type, and for a
    // text its length in characters); null: one value of the read's type.
    QList<ushort> (*fieldTypes)(const Data& data) = nullptr;
    // The address another row of the table keeps equal to this one (a
    // monitor address that is the write address), by its position among
    // the table's rows, while `linked` holds: the address list edits the
    // two together. -1: none.
    int linkedTo = -1;
    bool (*linked)(const Data& data) = nullptr;
    // The role where a walker names it differently: the project's address
    // list (touch conditions named "触摸") and the address list dialog's
    // table; null: the role.
    const char* listRole = nullptr;
    const char* tableRole = nullptr;

    QList<ushort> FieldTypes(const Data& data) const
    {
        return fieldTypes ? fieldTypes(data) : QList<ushort>{read(data).dataType};
    }

    const StcAddr& Address(const Data& data) const { return address(const_cast<Data&>(data)); }
    QString Role() const { return QCoreApplication::translate("AddressRoles", role); }
    QString Role(const AddressWalk& walk) const
    {
        const char* own = walk.walker == AddressWalk::List ? listRole : walk.walker == AddressWalk::Table ? tableRole : nullptr;
        return walk.RoleText("AddressRoles", own ? own : role);
    }
    bool InUse(const Data& data, const AddressWalk& walk) const { return !inUse || inUse(data, walk); }
    // What the collection registers, which the build's address check also
    // reads for the registers an address covers.
    AddressUses Uses(const Data& data, const AddressWalk& walk) const
    {
        AddressUses result;
        if (uses)
            result.uses = uses(data, walk);
        else
            result.uses = {AddressUse{AddressUse::Read, quint8(Utility::GetRegCount(read(data).dataType)), false}};
        result.strict = strict;
        return result;
    }
};

// Addresses of an object type that come one per state, as many as the
// object has states: one row stands for all of them. Its role is the
// translated prefix, the state number (from 0) and the translated suffix
// (context "AddressRoles"). The panel reads them; they are bits of a
// shared block (the states' flashing), so no dialog field edits them and a
// multiple copy leaves them as they are.
//
// Entries of another kind (the steps of a multi-function button: bits and
// words of their own data types) say so with the optional functions: their
// role, how the panel reads each and what the collection registers for it.
template<typename Data>
struct AddressListRow
{
    const char* rolePrefix;
    const char* roleSuffix;
    int (*count)(const Data& data);
    StcAddr& (*address)(Data& data, int index);
    bool (*inUse)(const Data& data, int index, const AddressWalk& walk);
    int slot;
    bool strict = false;
    // null: prefix, number and suffix
    QString (*roleOf)(const Data& data, int index, const AddressWalk& walk) = nullptr;
    // null: a bit in base 10
    PanelRead (*readOf)(const Data& data, int index) = nullptr;
    // null: one read of a bit
    QList<AddressUse> (*usesOf)(const Data& data, int index, const AddressWalk& walk) = nullptr;
    // While it holds, the entries are kept equal to one another (every
    // state takes state 0's flashing): the address list edits them together.
    bool (*linked)(const Data& data) = nullptr;
    // The prefix of the address list dialog's table where it differs
    // ("状态" without the dash); null: the prefix.
    const char* tableRolePrefix = nullptr;
    // The address list dialog shows the entries but does not edit them in
    // place: the object derives them (a chart's cursor registers follow its
    // curves) or edits them only as a whole (the points of a curve).
    bool readOnlyInTable = false;
    // The address tools visit the entries of this row and of the next list
    // row in turns (entry 0 of each, then entry 1 of each, ...): the X and
    // Y registers of a curve or a point stand together there.
    bool pairedWithNext = false;

    int ReadOnly(const AddressWalk& walk) const { return readOnlyInTable && walk.walker == AddressWalk::Table ? 1 : 0; }

    QString Role(const Data& data, int index, const AddressWalk& walk = AddressWalk(AddressWalk::List)) const
    {
        if (roleOf)
            return roleOf(data, index, walk);
        const char* prefix = walk.walker == AddressWalk::Table && tableRolePrefix ? tableRolePrefix : rolePrefix;
        return QCoreApplication::translate("AddressRoles", prefix) + QString::number(index)
               + QCoreApplication::translate("AddressRoles", roleSuffix);
    }
    PanelRead Read(const Data& data, int index) const
    {
        return readOf ? readOf(data, index) : PanelRead{DataType_Bool, 10};
    }
    AddressUses Uses(const Data& data, int index, const AddressWalk& walk) const
    {
        AddressUses result;
        if (walk.walker != AddressWalk::Collection)
            return result;
        result.uses = usesOf ? usesOf(data, index, walk) : QList<AddressUse>{AddressUse{}};
        result.strict = strict;
        return result;
    }
};

// The addresses of one object type, in the order of its project record;
// the rows of per-state addresses come after the others. The address
// tools (the search, the project's address list and the address list
// dialog) may show them in an order of their own, the order a user reads
// the object's properties in: `toolOrder` names each row by its position
// and each list row by ListAt(position). The build's collection keeps the
// record order, which the communication file's places follow.
template<typename Data>
class AddressTable
{
public:
    AddressTable(std::initializer_list<QList<AddressRow<Data>>> parts, QList<AddressListRow<Data>> lists = {},
                 QList<int> toolOrder = {})
        : m_Lists(std::move(lists))
        , m_ToolOrder(std::move(toolOrder))
    {
        for (const QList<AddressRow<Data>>& part : parts)
            m_Rows << part;
    }

    // The token of list row `position` in a tool order.
    static constexpr int ListAt(int position) { return -1 - position; }

    const QList<AddressRow<Data>>& Rows() const { return m_Rows; }
    const QList<AddressListRow<Data>>& Lists() const { return m_Lists; }

    // Every address with whether it is in use, its role, whether the
    // address list may edit it in place (0: yes, 1: it is shown only) and
    // what the collection registers for it.
    template<typename Visitor>
    void Visit(Data& data, const AddressWalk& walk, Visitor visit) const
    {
        if (walk.walker == AddressWalk::Collection || m_ToolOrder.isEmpty()) {
            for (int r = 0; r < m_Rows.size(); ++r)
                VisitRow(data, walk, r, visit);
            for (int l = 0; l < m_Lists.size(); ++l)
                VisitList(data, walk, l, visit, false);
            return;
        }
        for (int token : m_ToolOrder) {
            if (token >= 0)
                VisitRow(data, walk, token, visit);
            else
                VisitList(data, walk, ListAt(token), visit, true);
        }
    }

    // The groups of addresses the object keeps equal now, each in the
    // table's order: the linked pairs, then the linked lists.
    QList<QList<StcAddr*>> Links(Data& data) const
    {
        QList<QList<StcAddr*>> groups;
        for (const AddressRow<Data>& row : m_Rows) {
            if (row.linkedTo >= 0 && row.linkedTo < m_Rows.size() && row.linked && row.linked(data))
                groups << QList<StcAddr*>{&m_Rows.at(row.linkedTo).address(data), &row.address(data)};
        }
        for (const AddressListRow<Data>& list : m_Lists) {
            if (!list.linked || !list.linked(data))
                continue;
            QList<StcAddr*> group;
            for (int i = 0; i < list.count(data); ++i)
                group << &list.address(data, i);
            if (group.size() > 1)
                groups << group;
        }
        return groups;
    }

    // Whether a multiple copy may advance any address of the type.
    bool AnyAdvanced() const
    {
        for (const AddressRow<Data>& row : m_Rows) {
            if (row.advances)
                return true;
        }
        return false;
    }

    // The addresses a multiple copy advances, in record order.
    QList<StcAddr*> Advanced(Data& data) const
    {
        QList<StcAddr*> addresses;
        for (const AddressRow<Data>& row : m_Rows) {
            if (row.advances && row.advances(data))
                addresses << &row.address(data);
        }
        return addresses;
    }

    // The panel form of the address in `slot`, its image place from the
    // build; the place of `placeOf` when given (an address that stands for
    // another one).
    StcRegTriple PanelForm(const Data& data, int slot, const RecordContext& context,
                           const StcAddr* placeOf = nullptr) const
    {
        for (const AddressRow<Data>& row : m_Rows) {
            if (row.slot != slot)
                continue;
            const StcAddr& addr = row.Address(data);
            const PanelRead read = row.read(data);
            return context.Triple(read.dataType, read.radix, addr, placeOf ? *placeOf : addr);
        }
        return StcRegTriple();
    }

    // The panel form of entry `index` of the list row in `slot`, read as
    // the row says (a bit in base 10 by default).
    StcRegTriple PanelForm(const Data& data, int slot, int index, const RecordContext& context) const
    {
        for (const AddressListRow<Data>& list : m_Lists) {
            if (list.slot != slot)
                continue;
            const PanelRead read = list.Read(data, index);
            return context.Triple(read.dataType, read.radix, list.address(const_cast<Data&>(data), index));
        }
        return StcRegTriple();
    }

private:
    template<typename Visitor>
    void VisitRow(Data& data, const AddressWalk& walk, int position, Visitor& visit) const
    {
        if (position < 0 || position >= m_Rows.size())
            return;
        const AddressRow<Data>& row = m_Rows.at(position);
        visit(row.InUse(data, walk), &row.address(data), row.Role(walk), 0, row.Uses(data, walk));
    }
    template<typename Visitor>
    void VisitEntry(Data& data, const AddressWalk& walk, const AddressListRow<Data>& list, int i, Visitor& visit) const
    {
        visit(list.inUse(data, i, walk), &list.address(data, i), list.Role(data, i, walk), list.ReadOnly(walk),
              list.Uses(data, i, walk));
    }
    template<typename Visitor>
    void VisitList(Data& data, const AddressWalk& walk, int position, Visitor& visit, bool paired) const
    {
        if (position < 0 || position >= m_Lists.size())
            return;
        const AddressListRow<Data>& list = m_Lists.at(position);
        if (!paired || !list.pairedWithNext || position + 1 >= m_Lists.size()) {
            for (int i = 0; i < list.count(data); ++i)
                VisitEntry(data, walk, list, i, visit);
            return;
        }
        const AddressListRow<Data>& next = m_Lists.at(position + 1);
        const int count = qMin(list.count(data), next.count(data));
        for (int i = 0; i < count; ++i) {
            VisitEntry(data, walk, list, i, visit);
            VisitEntry(data, walk, next, i, visit);
        }
    }

    QList<AddressRow<Data>> m_Rows;
    QList<AddressListRow<Data>> m_Lists;
    QList<int> m_ToolOrder;
};

// Row builders for what many types share.
namespace AddressRows {

// The uses of an address the panel only writes: `words` words (1 for a bit).
inline QList<AddressUse> Write(quint8 words)
{
    return {AddressUse{AddressUse::Write, words, false}};
}

// The uses of a register the panel both polls and writes (a step from the
// value it holds, a knob shown where the value stands): `words` words.
inline QList<AddressUse> ReadAndWrite(quint8 words)
{
    return {AddressUse{AddressUse::Read, words, false}, AddressUse{AddressUse::Write, words, false}};
}

// A bit the panel reads and, with `reset`, writes back to 0 once it has
// seen it set: without the write use a PLC bit gets no way to be written.
// `always`: polled whatever screen is shown, not only with its own.
inline QList<AddressUse> ReadAndReset(bool reset, bool always = false)
{
    QList<AddressUse> uses{AddressUse{AddressUse::Read, 1, always}};
    if (reset)
        uses << AddressUse{AddressUse::Write, 1, always};
    return uses;
}

// The rows of `rows` made strict: an address of theirs that cannot be
// converted fails the build.
template<typename Data>
QList<AddressRow<Data>> Strict(QList<AddressRow<Data>> rows)
{
    for (AddressRow<Data>& row : rows)
        row.strict = true;
    return rows;
}

// `row`, kept equal to the row at position `partner` of the table while
// `linked` holds.
template<typename Data>
AddressRow<Data> LinkedTo(AddressRow<Data> row, int partner, bool (*linked)(const Data& data))
{
    row.linkedTo = partner;
    row.linked = linked;
    return row;
}

// `row`, named `listRole` in the project's address list and `tableRole`
// in the address list dialog's table (null: its role).
template<typename Data>
AddressRow<Data> NamedApart(AddressRow<Data> row, const char* listRole, const char* tableRole = nullptr)
{
    row.listRole = listRole;
    row.tableRole = tableRole;
    return row;
}

// The rows of `rows`, the touch conditions among them named "-触摸-" in the
// project's address list (the types whose touch tab the list calls so).
template<typename Data>
QList<AddressRow<Data>> TouchNamedInList(QList<AddressRow<Data>> rows)
{
    static const char* const extended[] = {"-扩展-控制位", "-扩展-通知位", "-扩展-通知寄存器"};
    static const char* const touch[] = {QT_TRANSLATE_NOOP("AddressRoles", "-触摸-控制位"),
                                        QT_TRANSLATE_NOOP("AddressRoles", "-触摸-通知位"),
                                        QT_TRANSLATE_NOOP("AddressRoles", "-触摸-通知寄存器")};
    for (AddressRow<Data>& row : rows) {
        for (int i = 0; i < 3; ++i) {
            if (qstrcmp(row.role, extended[i]) == 0)
                row.listRole = touch[i];
        }
    }
    return rows;
}

inline PanelRead BitRead()
{
    return {DataType_Bool, 10};
}

// A word of `dataType`; BCD values are read in base 9 (the panel's BCD code).
inline PanelRead WordRead(quint8 dataType)
{
    const bool bcd = dataType == DataType_Bcd16 || dataType == DataType_Bcd32;
    return {dataType, bcd ? 9 : 10};
}

// One address of the conditions: `part` of ObjectConditions, in use while
// it is switched on. The notification register is read as its data type.
// The panel reads the control bits and writes the notifications.
template<typename Data, typename Part, Part ObjectConditions::*part>
AddressRow<Data> ConditionRow(const char* role)
{
    constexpr bool isWord = std::is_same<Part, StcInformWord>::value;
    constexpr bool written = !std::is_same<Part, StcCtrlBit>::value;
    return AddressRow<Data>{role, [](Data& d) -> StcAddr& { return (d.conditions.*part).address; }, isWord,
                            [](const Data& d) {
                                if constexpr (isWord)
                                    return WordRead((d.conditions.*part).dataType);
                                else
                                    return BitRead();
                            },
                            [](const Data& d, const AddressWalk&) { return (d.conditions.*part).enable; }, nullptr, -1,
                            "", "",
                            [](const Data& d, const AddressWalk&) {
                                if constexpr (isWord)
                                    return Write(quint8(Utility::GetRegCount((d.conditions.*part).dataType)));
                                else if constexpr (written)
                                    return Write(1);
                                else
                                    return QList<AddressUse>{AddressUse{}};
                            }};
}

// An offset register, listed while `used` is on; the panel records carry
// no offset, so the address collection never registers it.
template<typename Data, StcAddr Data::*address, bool Data::*used>
AddressRow<Data> OffsetRow(const char* role)
{
    return AddressRow<Data>{role, [](Data& d) -> StcAddr& { return d.*address; }, true,
                            [](const Data&) { return WordRead(DataType_UInt16); },
                            [](const Data& d, const AddressWalk& walk) {
                                return d.*used && walk.walker != AddressWalk::Collection;
                            },
                            nullptr, -1, "", ""};
}

// The display control bit of the conditions, for a type that is only shown.
template<typename Data>
AddressRow<Data> DisplayCondition()
{
    return ConditionRow<Data, StcCtrlBit, &ObjectConditions::showBitCtrl>(
        QT_TRANSLATE_NOOP("AddressRoles", "-显示-控制位"));
}

// The touch control bit, the notification bit and the notification
// register of the conditions.
template<typename Data>
QList<AddressRow<Data>> TouchConditions()
{
    return {
        ConditionRow<Data, StcCtrlBit, &ObjectConditions::touchBitCtrl>(
            QT_TRANSLATE_NOOP("AddressRoles", "-扩展-控制位")),
        ConditionRow<Data, StcInformBit, &ObjectConditions::informBit>(
            QT_TRANSLATE_NOOP("AddressRoles", "-扩展-通知位")),
        ConditionRow<Data, StcInformWord, &ObjectConditions::informWord>(
            QT_TRANSLATE_NOOP("AddressRoles", "-扩展-通知寄存器")),
    };
}

// The four addresses of the conditions (display control bit, touch control
// bit, notification bit, notification register) of a type whose data keeps
// them in `conditions`.
template<typename Data>
QList<AddressRow<Data>> Conditions()
{
    return QList<AddressRow<Data>>{DisplayCondition<Data>()} + TouchConditions<Data>();
}

// The flashing bit of face `flashing`, in use while it is switched on;
// flashing bits reach the panel, and so the address collection, from V107 on.
// The flashing may be a member of a part `Owner` that Data derives from.
template<typename Data, typename Owner, FaceFlashing Owner::*flashing>
QList<AddressRow<Data>> FlashingBit(const char* role, int slot)
{
    using Row = AddressRow<Data>;
    return {Row{role, [](Data& d) -> StcAddr& { return (d.*flashing).bit; }, false,
                [](const Data&) { return BitRead(); },
                [](const Data& d, const AddressWalk& walk) {
                    return (d.*flashing).bitUsed && (walk.walker != AddressWalk::Collection || walk.TargetAtLeast(107));
                },
                nullptr, slot, "", ""}};
}
template<typename Data, FaceFlashing Data::*flashing>
QList<AddressRow<Data>> FlashingBit(const char* role, int slot)
{
    return FlashingBit<Data, Data, flashing>(role, slot);
}

}  // namespace AddressRows
