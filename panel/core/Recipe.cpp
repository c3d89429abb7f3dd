/*
 * Holds the recipe groups in memory and keeps the recipe database, the mapped panel registers and
 * the devices in step with them. Init reads the project's groups and then lets stored rows replace
 * their values. ParRefresh is the engine and has to be called again and again: it takes group,
 * ratio and command from registers, moves the panel's own elements and ends a transfer once every
 * bit of m_TransferState is cleared, while channel threads move the rest. m_Lock guards the group
 * data, in which the words of one ratio lie together, ratio after ratio.
 */
#include "Recipe.h"

#include "ProcessRunner.h"
#include "CtrlAddr.h"
#include "DataAccess.h"
#include "PanelLog.h"
#include "ParamFile.h"
#include "RegisterMemory.h"
#include "RecipeStore.h"
#include "SpcData.h"

#include <QTextCodec>
#include <cstring>

Recipe g_Recipe;

namespace RecipeFile {

// The element record of the file, 11 bytes.
constexpr int ElementRecordBytes = 11;

// The signed file values are cast back to unsigned, so an address of 49152, read as -16384, is
// 49152 again. The field order is the record's layout.
StcRecipeDataType ReadElement(QDataStream& stream)
{
    StcRecipeDataType element;
    qint8 readCode = 0, writeCode = 0, words = 0;
    qint16 offset = 0, address = 0;
    stream >> element.IndirectStation >> element.Connection >> element.Station >> readCode >> writeCode >> words
        >> offset >> address;
    element.ReadCode = quint8(readCode);
    element.WriteCode = quint8(writeCode);
    element.WordCount = quint8(words);
    element.DataOffset = quint16(offset);
    element.DevAddr = quint16(address);
    return element;
}

} // namespace RecipeFile

// The stride of the group's data: elements of 1, 2 and 1 words give 4, and ratio 2 starts at word
// 8. A group without elements gives 0, which ReadDatabase tests before it divides.
int StcRecipeParam::WordsPerRatio() const
{
    int words = 0;
    for (const StcRecipeDataType& element : elements)
        words += element.WordCount;
    return words;
}

Recipe::Recipe() = default;
Recipe::~Recipe() = default;

bool Recipe::Init()
{
    Reset();
    if (!ParamFile::Read(QStringLiteral("RecipeParam"), [this](QDataStream& stream) { return Init(stream); }))
        return false;
    if (m_Configured)
        LoadDatabase();
    return true;
}

bool Recipe::Init(QDataStream& stream)
{
    m_Configured = false;
    m_Groups.clear();
    bool configured = false;
    stream >> configured;
    if (stream.status() != QDataStream::Ok)
        return false;
    if (!configured)
        return true;

    qint16 count = 0;
    stream >> count;
    // a configured file holds at least one group
    if (stream.status() != QDataStream::Ok || count <= 0)
        return false;
    // The groups are collected aside and m_Configured is set at the very end, so a file cut off
    // midway never leaves half a recipe in use.
    QList<StcRecipeParam> groups;
    for (int i = 0; i < count; ++i) {
        StcRecipeParam group;
        if (!ReadGroup(stream, group))
            return false;
        groups.append(group);
    }
    qint8 flags = 0;
    stream >> flags;
    // Bits 0, 1 and 2 tell which registers follow in the stream, in this order: 5 means ratio and
    // download register, with no select register between them.
    m_RegisterFlags = flags;
    m_RatioRegister.reset(flags & 1 ? new HMIPar(stream) : nullptr);
    m_SelectRegister.reset(flags & 2 ? new HMIPar(stream) : nullptr);
    m_DownloadRegister.reset(flags & 4 ? new HMIPar(stream) : nullptr);
    if (stream.status() != QDataStream::Ok)
        return false;
    m_Groups = groups;
    m_Configured = true;
    return true;
}

bool Recipe::ReadGroup(QDataStream& stream, StcRecipeParam& group)
{
    qint16 mapping = 0, elements = 0, ratios = 0;
    stream >> group.editable >> group.showRatioNumbers >> group.mayAddRatios >> group.exchanged >> group.mapped
        >> mapping >> elements >> ratios;
    if (stream.status() != QDataStream::Ok || elements < 0 || ratios < 0)
        return false;
    group.mappingAddress = quint16(mapping);
    group.elementCount = quint16(elements);
    group.ratioCount = quint16(ratios);
    for (QStringList& names : group.ratioNames)
        StreamRead::ReadStringList(stream, names);
    for (QStringList& names : group.elementNames)
        StreamRead::ReadStringList(stream, names);
    if (stream.status() != QDataStream::Ok || !StreamRead::CountFits(stream, quint64(elements), 1))
        return false;
    for (int e = 0; e < elements; ++e) {
        qint8 type = 0;
        stream >> type;
        group.dataTypes.append(quint8(type));
    }
    // The number of element records is stored again and has to equal the first count, which the
    // last test checks. That test multiplies in 64 bits, so large counts cannot wrap into a match.
    qint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok || count < 0
        || !StreamRead::CountFits(stream, quint64(count), RecipeFile::ElementRecordBytes))
        return false;
    for (qint32 e = 0; e < count; ++e)
        group.elements.append(RecipeFile::ReadElement(stream));
    if (!ParamFile::ReadCounted(stream, group.data, 2) || !ParamFile::ReadCounted(stream, group.totalDigits, 2)
        || !ParamFile::ReadCounted(stream, group.fractionDigits, 2))
        return false;
    // the data must be every ratio's words, nothing more or less
    return group.elements.size() == elements
        && qint64(group.data.size()) == qint64(group.WordsPerRatio()) * group.ratioCount;
}

void Recipe::LoadDatabase()
{
    // A database that does not open, or a file that holds none of ours and
    // takes none (a damaged one), would lose every save: recipes are off,
    // and the file is left for whoever can mend it.
    if (ReadDatabase()) {
        SpcData::Writer(SysReg::RecipeRatioCount, m_Groups.first().ratioCount);
    } else {
        m_Configured = false;
        qCWarning(lcData) << "Recipe.db cannot be used: the recipes are off";
    }
    SaveRatioDataToRegister();
}

// True when the recipes can be used, be it with the stored rows or, where tables are missing or do
// not fit, with what m_Groups holds. Rows belong to groups by position.
bool Recipe::ReadDatabase()
{
    RecipeStore store;
    if (!store.Open())
        return false;
    const bool stored = store.HasTables();
    bool stale = false;
    if (stored) {
        const QList<StcRecipeRow> rows = store.ReadRows();
        for (int i = 0; i < m_Groups.size(); ++i) {
            StcRecipeParam& group = m_Groups[i];
            const int words = group.WordsPerRatio();
            QStringList ratioNames[RecipeNames::LanguageCount];
            QStringList elementNames[RecipeNames::LanguageCount];
            // A row fits when it is a whole number of ratios: with 4 words per ratio, 24 bytes are
            // 3 ratios and 20 bytes make the tables stale. The count must also fit the 16 bits of
            // ratioCount.
            if (i >= rows.size() || words == 0 || rows.at(i).data.size() % (2 * words) != 0
                || rows.at(i).data.size() / 2 / words > 0xFFFF
                || !RecipeNames::Decode(rows.at(i).ratioNames, ratioNames)
                || !RecipeNames::Decode(rows.at(i).elementNames, elementNames)) {
                // Groups before this one keep the stored values they took, this one and the rest
                // keep the project's, and Rows() below hands over that mixture.
                stale = true;
                break;
            }
            group.data = RecipeStore::BytesToWords(rows.at(i).data);
            // Taken from the stored size, since ratios can have been added or deleted on the
            // panel.
            group.ratioCount = quint16(group.data.size() / words);
            for (int l = 0; l < RecipeNames::LanguageCount; ++l) {
                group.ratioNames[l] = ratioNames[l];
                group.elementNames[l] = elementNames[l];
            }
        }
    }
    if (stored && !stale)
        return true;
    // A disk too full for the tables now keeps the recipes on, from the
    // project: a save makes the tables once there is room.
    return store.Rebuild(stale, Rows()) || !store.Damaged();
}

QList<StcRecipeRow> Recipe::Rows() const
{
    QList<StcRecipeRow> rows;
    for (const StcRecipeParam& group : m_Groups)
        rows.append({RecipeStore::WordsToBytes(group.data), RecipeNames::Encode(group.ratioNames),
                     RecipeNames::Encode(group.elementNames)});
    return rows;
}

quint16 Recipe::RatioCount(quint16 group)
{
    QReadLocker locker(&m_Lock);
    return ValidGroup(group) ? m_Groups.at(group).ratioCount : 0;
}

QStringList Recipe::RatioNames(quint16 group, int language)
{
    QReadLocker locker(&m_Lock);
    if (!ValidGroup(group) || language < 0 || language >= RecipeNames::LanguageCount)
        return QStringList();
    return m_Groups.at(group).ratioNames[language];
}

bool Recipe::SetOrd(quint8 command)
{
    if (!m_Configured)
        return true;
    // While a command is under way only m_Command is replaced: no second transfer starts, and the
    // running one goes by m_TransferCommand. The new value still counts at the end, where
    // CmdUploadSave saves.
    if (m_Command != CmdNone) {
        m_Command = command;
        return true;
    }
    switch (command) {
    case CmdUpload:
    case CmdUploadSave:
        // The new ratio has to exist before a channel thread delivers into it.
        AppendUploadRatio();
        Q_FALLTHROUGH();
    case CmdDownload:
        // The command before the state: a channel thread that finds its bit
        // set takes the command then, and one that found none would end its
        // part at once with nothing moved.
        m_TransferCommand = command;
        m_Command = command;
        ComStart();
        break;
    case CmdSaveFromRegisters:
        Save(true);
        break;
    case CmdReload:
        Load();
        break;
    case CmdEdit:
        break;
    default:
        return false;
    }
    m_Command = command;
    return true;
}

// Adds the ratio an upload fills. When the group may not grow, m_UploadRatio stays -1 and the
// upload overwrites the current ratio.
void Recipe::AppendUploadRatio()
{
    QWriteLocker locker(&m_Lock);
    m_UploadRatio = -1;
    if (!ValidGroup(m_CurrentGroup))
        return;
    StcRecipeParam& group = m_Groups[m_CurrentGroup];
    if (!group.mayAddRatios || group.ratioCount >= MaxRatios)
        return;
    for (int w = 0; w < group.WordsPerRatio(); ++w)
        group.data.append(0);
    for (QStringList& names : group.ratioNames)
        names.append(QStringLiteral("New"));
    // The old count is the new index: with ratios 0 to 2, m_UploadRatio becomes 3 and the count 4.
    m_UploadRatio = group.ratioCount++;
    m_UploadDelivered = QVector<bool>(group.elements.size(), false);
    SpcData::Writer(SysReg::RecipeRatioCount, group.ratioCount);
    m_UpdateTable = true;
    NoteRegisterChange();
}

void Recipe::ComStart()
{
    QWriteLocker locker(&m_Lock);
    // Five bits, one for each part of the transfer: bit 0 is the panel's own, which ParRefresh
    // clears, and the other four are cleared through ComComplete as well. The transfer is over at
    // 0.
    m_TransferState = 31;
}

void Recipe::ComComplete(quint8 bit)
{
    QWriteLocker locker(&m_Lock);
    // Clears one bit in a single atomic step, so parts that finish together do not lose each
    // other's mark: bit 0 turns 31 into 30. A bit above 7 would shift out of the byte and is
    // ignored.
    if (bit < 8)
        m_TransferState.fetch_and(quint8(~(1u << bit)));
}

quint8 Recipe::GetComState()
{
    return m_TransferState.load();
}

int Recipe::ComItemNum()
{
    return ValidGroup(m_CurrentGroup) ? m_Groups.at(m_CurrentGroup).elements.size() : 0;
}

void Recipe::GetComInfor(int item, StcRecipeDataType& info)
{
    info = StcRecipeDataType();
    if (ValidGroup(m_CurrentGroup) && item >= 0 && item < m_Groups.at(m_CurrentGroup).elements.size())
        info = m_Groups.at(m_CurrentGroup).elements.at(item);
}

void Recipe::GetDateList(int item, QList<unsigned short>& values)
{
    GetDateList(item, values, false, 0);
}

// Reads one element of the current ratio, also for another group. That group may have fewer
// ratios; the bound on data.size() then leaves values empty.
void Recipe::GetDateList(int item, QList<unsigned short>& values, bool explicitGroup, quint16 group)
{
    values.clear();
    const quint16 g = explicitGroup ? group : m_CurrentGroup;
    QReadLocker locker(&m_Lock);
    if (!ValidGroup(g) || item < 0 || item >= m_Groups.at(g).elements.size())
        return;
    const StcRecipeParam& recipe = m_Groups.at(g);
    const StcRecipeDataType& element = recipe.elements.at(item);
    // With 4 words per ratio, DataOffset 1 and ratio 2, the element starts at word 1 + 4 * 2 = 9.
    const qint64 start = element.DataOffset + qint64(recipe.WordsPerRatio()) * m_CurrentRatio;
    for (qint64 i = start; i < start + element.WordCount && i < recipe.data.size(); ++i)
        values.append(recipe.data.at(int(i)));
}

void Recipe::SetDateList(int item, const QList<unsigned short>& values, bool& add)
{
    SetDateList(item, values, add, false, 0);
}

// add goes in as the wish to fill the new ratio and comes out false when the current ratio was
// used instead. On an unknown group or item it is left as it was.
void Recipe::SetDateList(int item, const QList<unsigned short>& values, bool& add, bool explicitGroup,
                         quint16 group)
{
    const quint16 g = explicitGroup ? group : m_CurrentGroup;
    QWriteLocker locker(&m_Lock);
    if (!ValidGroup(g) || item < 0 || item >= m_Groups.at(g).elements.size())
        return;
    StcRecipeParam& recipe = m_Groups[g];
    // An upload into a group that may add ratios goes into the ratio that
    // was appended when it started, for every element of every channel.
    const bool intoNew = add && g == m_CurrentGroup && m_UploadRatio >= 0 && m_UploadRatio < recipe.ratioCount;
    if (!intoNew)
        add = false;
    const StcRecipeDataType& element = recipe.elements.at(item);
    const qint64 start = element.DataOffset + qint64(recipe.WordsPerRatio()) * (intoNew ? m_UploadRatio : m_CurrentRatio);
    // All or nothing: a list of another length than the element's is not stored, so a short read
    // cannot half fill an element.
    if (start + element.WordCount <= recipe.data.size() && values.size() == element.WordCount) {
        for (int i = 0; i < values.size(); ++i)
            recipe.data[int(start) + i] = values.at(i);
        if (intoNew && item < m_UploadDelivered.size())
            m_UploadDelivered[item] = true;
    }
    m_UpdateTable = true;
    NoteRegisterChange();
}

QList<int> Recipe::MirrorOrder() const
{
    // Groups may share one register area: the current group is written once
    // more, last, so that the area shows the group in use.
    QList<int> order;
    // With groups 0, 1 and 2 mapped and group 1 in use, the order is 0, 1, 2, 1.
    for (int g = 0; g < m_Groups.size(); ++g) {
        if (m_Groups.at(g).mapped)
            order.append(g);
    }
    if (ValidGroup(m_CurrentGroup) && m_Groups.at(m_CurrentGroup).mapped)
        order.append(m_CurrentGroup);
    return order;
}

bool Recipe::ShownInRegisters(const QList<int>& order, int group, int first, int count) const
{
    // The words show the group unless a group mirrored after it wrote over
    // them.
    for (int k = order.lastIndexOf(group) + 1; k < order.size(); ++k) {
        const StcRecipeParam& later = m_Groups.at(order.at(k));
        const int laterFirst = later.mappingAddress;
        // Two ranges overlap when each starts before the other ends: words 100 to 103 and an area
        // from 103 on share word 103.
        if (first < laterFirst + later.WordsPerRatio() && laterFirst < first + count)
            return false;
    }
    return true;
}

void Recipe::SaveRatioDataToRegister()
{
    QList<SpcData::WordBlock> blocks;
    for (int g : MirrorOrder()) {
        SpcData::WordBlock block;
        block.address = m_Groups.at(g).mappingAddress;
        // Elements are joined in list order, which SaveRegisterDataToRecipe relies on when it cuts
        // the words apart again.
        for (int e = 0; e < m_Groups.at(g).elements.size(); ++e) {
            QList<unsigned short> part;
            GetDateList(e, part, true, quint16(g));
            block.values += part;
        }
        blocks.append(block);
    }
    // One write of all: no screen sees another group's words in a shared
    // area between two of them.
    if (!blocks.isEmpty())
        SpcData::DataListsWriter(blocks);
}

void Recipe::SaveRegisterDataToRecipe()
{
    const QList<int> order = MirrorOrder();
    for (int g = 0; g < m_Groups.size(); ++g) {
        const StcRecipeParam& recipe = m_Groups.at(g);
        if (!recipe.mapped)
            continue;
        // The words are copied first, so g_InDateLock is released before SetDateList takes m_Lock
        // and the two are not held together.
        QList<quint16> words;
        {
            QReadLocker locker(&g_InDateLock);
            // An area that runs past the last local word gives a shorter list, and SetDateList
            // then refuses the elements cut off.
            for (int i = 0; i < recipe.WordsPerRatio() && recipe.mappingAddress + i < LocalWordCount; ++i)
                words.append(LocalWord[recipe.mappingAddress + i]);
        }
        int at = 0;
        for (int e = 0; e < recipe.elements.size(); ++e) {
            const int count = recipe.elements.at(e).WordCount;
            // Words that show another group's values are not this group's.
            if (ShownInRegisters(order, g, recipe.mappingAddress + at, count)) {
                bool add = false;
                SetDateList(e, words.mid(at, count), add, true, quint16(g));
            }
            at += count;
        }
    }
}

bool Recipe::StoreGroup(quint16 group)
{
    RecipeStore store;
    if (!store.Open())
        return false;
    // The row is built under the lock and written after it, so the data is not locked during the
    // disk write.
    StcRecipeRow row;
    {
        QReadLocker locker(&m_Lock);
        const StcRecipeParam& recipe = m_Groups.at(group);
        row = {RecipeStore::WordsToBytes(recipe.data), RecipeNames::Encode(recipe.ratioNames),
               RecipeNames::Encode(recipe.elementNames)};
    }
    if (store.Update(group, row))
        return true;
    if (!store.TablesMissing())
        return false;
    // the tables a full disk kept the start from making, with every group
    QReadLocker locker(&m_Lock);
    return store.Rebuild(false, Rows());
}

// Only the current group goes to the database. The registers are written back only when they were
// not the source. The result is true also when there was nothing to store.
bool Recipe::Save(bool fromRegisters)
{
    if (fromRegisters)
        SaveRegisterDataToRecipe();
    bool stored = true;
    if (m_Configured && ValidGroup(m_CurrentGroup)) {
        stored = StoreGroup(m_CurrentGroup);
        if (!fromRegisters)
            SaveRatioDataToRegister();
    }
    ProcessRunner::Instance()->Run(QStringLiteral("sync"), {});
    return stored;
}

StcRecipeParam Recipe::GroupCopy(quint16 group)
{
    QReadLocker locker(&m_Lock);
    return ValidGroup(group) ? m_Groups.at(group) : StcRecipeParam();
}

bool Recipe::SaveEditedGroup(quint16 group, const StcRecipeParam& edited)
{
    if (!m_Configured || !ValidGroup(group))
        return false;
    {
        QWriteLocker locker(&m_Lock);
        // Takes over the count, the names and the data; the elements, and so the words per ratio,
        // stay. edited.data must therefore hold that many words for each of its ratios.
        StcRecipeParam& recipe = m_Groups[group];
        recipe.ratioCount = edited.ratioCount;
        for (int l = 0; l < StcRecipeParam::LanguageCount; ++l) {
            recipe.elementNames[l] = edited.elementNames[l];
            recipe.ratioNames[l] = edited.ratioNames[l];
        }
        recipe.data = edited.data;
        // the current ratio may have been deleted
        if (group == m_CurrentGroup && m_CurrentRatio >= recipe.ratioCount) {
            // Current ratio 4 with 3 ratios left becomes 2; with none left it becomes 0.
            m_CurrentRatio = quint16(qMax(recipe.ratioCount - 1, 0));
            SpcData::Writer(SysReg::RecipeRatio, m_CurrentRatio);
        }
        m_UpdateTable = true;
        NoteRegisterChange();
    }
    // The lock block has ended by now, because StoreGroup and the register write take m_Lock
    // themselves.
    const bool stored = StoreGroup(group);
    SaveRatioDataToRegister();
    ProcessRunner::Instance()->Run(QStringLiteral("sync"), {});
    return stored;
}

void Recipe::Load()
{
    if (!m_Configured || !ValidGroup(m_CurrentGroup))
        return;
    RecipeStore store;
    QByteArray data;
    if (!store.Open() || !store.SelectData(m_CurrentGroup, data))
        return;
    QWriteLocker locker(&m_Lock);
    StcRecipeParam& group = m_Groups[m_CurrentGroup];
    // Only the values are reloaded, not the names, so a stored row with another number of ratios
    // than the group now has is not taken.
    if (data.size() == 2 * group.data.size()) {
        group.data = RecipeStore::BytesToWords(data);
        NoteRegisterChange();
    }
}

// The panel's part of a transfer, bit 0: moves the elements with Connection 0 and leaves the
// others to the channel threads. True when an upload stored something.
bool Recipe::MoveLocalElements()
{
    bool stored = false;
    const StcRecipeParam& group = m_Groups.at(m_CurrentGroup);
    // what the transfer was started for, not a command given since
    const quint8 command = m_TransferCommand;
    // Values changed in the mapped registers are taken in before they are sent.
    if (command == CmdDownload)
        SaveRegisterDataToRecipe();
    bool add = true;
    for (int e = 0; e < group.elements.size(); ++e) {
        const StcRecipeDataType& element = group.elements.at(e);
        if (element.Connection != 0)
            continue;
        if (command == CmdDownload) {
            QList<unsigned short> words;
            GetDateList(e, words);
            DataListWriter(element.DevAddr, 0, 0, words);
        } else if (command == CmdUpload || command == CmdUploadSave) {
            QList<unsigned short> words;
            // A failed read leaves the element unmarked, and a newly added ratio is then taken
            // back as a whole.
            if (DataListRead<unsigned short>(element.DevAddr, 0, element.WordCount, words)) {
                // A fresh copy each time, because SetDateList sets its argument to false when
                // there is no new ratio.
                bool elementAdd = add;
                SetDateList(e, words, elementAdd);
                m_Refresh = true;
                stored = true;
            }
        }
    }
    return stored;
}

bool Recipe::UploadExpects(const StcRecipeDataType& element)
{
    // The panel's own registers always answer; a station switched off by
    // its control bit is not asked, and its element is not waited for.
    if (element.Connection == 0)
        return true;
    // With IndirectStation, Station is the number of a register that holds the station: 200 means
    // the value found in register 200.
    const quint8 station = element.IndirectStation ? quint8(SpcData::Read(quint16(element.Station)))
                                                   : quint8(element.Station);
    // Connections count from 1 here and from 0 there: connection 1 asks for index 0.
    return g_CtrlAddr.CheckCtrlAddr(quint8(element.Connection - 1), station);
}

void Recipe::TakeBackUndeliveredRatio()
{
    // A new ratio holds only what the devices delivered: one that an
    // element did not reach (a device silent, a port down) would keep zeros
    // no device holds, be saved, and a later download would send them.
    if (m_UploadRatio < 0 || !ValidGroup(m_CurrentGroup))
        return;
    QVector<bool> delivered;
    {
        QReadLocker locker(&m_Lock);
        delivered = m_UploadDelivered;
    }
    const QList<StcRecipeDataType>& elements = m_Groups.at(m_CurrentGroup).elements;
    int missing = -1;
    for (int e = 0; e < elements.size() && missing < 0; ++e) {
        if (!delivered.value(e) && UploadExpects(elements.at(e)))
            missing = e;
    }
    if (missing < 0)
        return;
    quint16 ratios = 0;
    bool moved = false;
    {
        QWriteLocker locker(&m_Lock);
        StcRecipeParam& group = m_Groups[m_CurrentGroup];
        const int words = group.WordsPerRatio();
        // only while it is still the last ratio, as the upload appended it
        if (m_UploadRatio != group.ratioCount - 1 || group.data.size() != words * group.ratioCount)
            return;
        // The new ratio is the tail of the data: of 4 ratios with 4 words each, words 12 to 15 go.
        group.data.erase(group.data.end() - words, group.data.end());
        for (QStringList& names : group.ratioNames) {
            if (!names.isEmpty())
                names.removeLast();
        }
        ratios = --group.ratioCount;
        // the current ratio may have been the new one
        moved = m_CurrentRatio >= ratios && ratios > 0;
        if (moved)
            m_CurrentRatio = quint16(ratios - 1);
        m_UpdateTable = true;
        NoteRegisterChange();
    }
    // the registers outside the recipe lock
    if (moved)
        SpcData::Writer(SysReg::RecipeRatio, m_CurrentRatio);
    SpcData::Writer(SysReg::RecipeRatioCount, ratios);
    qCWarning(lcData).noquote() << QStringLiteral("recipe upload into group %1: element %2 was not delivered, the "
                                                  "new ratio is taken back")
                                       .arg(m_CurrentGroup)
                                       .arg(missing);
}

// One step of the machine, with three cases: no command, when the registers are asked; a command
// under way, when the panel's part of its transfer is moved; and a command that is over, when it
// is wrapped up. Returns true in the call that stored uploaded words of the panel itself.
bool Recipe::ParRefresh()
{
    if (!m_Configured)
        return false;
    bool uploaded = false;
    if (m_Command == CmdNone) {
        const quint16 groupRegister = SpcData::Read(SysReg::RecipeGroup);
        if (ValidGroup(groupRegister) && groupRegister != m_CurrentGroup) {
            m_CurrentGroup = groupRegister;
            m_Refresh = true;
            NoteRegisterChange();
        }
        const quint16 ratios = RatioCount(m_CurrentGroup);
        bool selected = false;
        unsigned short value = 0;
        if (m_SelectRegister && m_SelectRegister->Read(value) && value < ratios) {
            m_CurrentRatio = value;
            selected = true;
        }
        // The download register goes before the select register, and that one before the
        // RecipeRatio register. The RecipeRatio register is written along with the first two, or
        // its old number could win back at a later call.
        if (m_DownloadRegister && m_DownloadRegister->Read(value) && value < ratios) {
            m_CurrentRatio = value;
            m_TransferCommand = CmdDownload;
            m_Command = CmdDownload;
            ComStart();
            m_Refresh = true;
            SpcData::Writer(SysReg::RecipeRatio, m_CurrentRatio);
        } else if (selected) {
            m_Refresh = true;
            SpcData::Writer(SysReg::RecipeRatio, m_CurrentRatio);
        } else {
            const quint16 ratioRegister = SpcData::Read(SysReg::RecipeRatio);
            if (ratioRegister < ratios && ratioRegister != m_CurrentRatio) {
                m_CurrentRatio = ratioRegister;
                m_Refresh = true;
            }
        }
        const quint16 command = SpcData::Read(SysReg::RecipeCommand);
        // A download just started above leaves the command register for a later call. Otherwise
        // the low byte is the command, 0x0103 gives 3, and the register is cleared so that it is
        // carried out once.
        if (m_Command == CmdNone && command != 0) {
            SetOrd(quint8(command & 0xFF));
            SpcData::Writer(SysReg::RecipeCommand, 0);
        }
    } else if (GetComState() != 0 || m_Command > CmdReload) {
        if (GetComState() & 1) {
            uploaded = MoveLocalElements();
            ComComplete(0);
        }
    } else {
        // The order matters: an incomplete ratio goes before the save, or it would reach the
        // database, and m_UploadRatio is cleared last because the check needs it.
        TakeBackUndeliveredRatio();
        if (m_Command == CmdUploadSave)
            Save(false);
        m_Command = CmdNone;
        m_UploadRatio = -1;
    }
    if (m_RatioRegister)
        m_RatioRegister->Writer(static_cast<unsigned short>(m_CurrentRatio));
    SpcData::Writer(SysReg::RecipeCommandState, m_Command);
    // Collects the reasons of this call and of SetRecipe, so the registers are mirrored once.
    if (m_Refresh) {
        m_Refresh = false;
        SaveRatioDataToRegister();
    }
    return uploaded;
}

bool Recipe::EditRecipe() const
{
    return m_Configured && ValidGroup(m_CurrentGroup) && m_Groups.at(m_CurrentGroup).editable;
}

// Expects the caller to hold the lock. The sum is made in 64 bits, so a large index cannot wrap
// round to a valid one.
bool Recipe::WordsAt(quint16 group, quint32 index, int count) const
{
    return m_Configured && ValidGroup(group) && qint64(index) + count <= m_Groups.at(group).data.size();
}

quint16 Recipe::GetRecipe(quint16 index)
{
    return GetRecipe(index, m_CurrentGroup);
}

// index counts through all ratios of the group: word 1 of ratio 2 is index 9 with 4 words per
// ratio. Outside the data the result is 0.
quint16 Recipe::GetRecipe(quint16 index, quint16 group)
{
    QReadLocker locker(&m_Lock);
    return WordsAt(group, index, 1) ? m_Groups.at(group).data.at(index) : 0;
}

quint32 Recipe::ReadLong(quint16 index, quint16 group)
{
    QReadLocker locker(&m_Lock);
    if (!WordsAt(group, index, 2))
        return 0;
    const QList<quint16>& data = m_Groups.at(group).data;
    // Low word first: 0x5678 followed by 0x1234 is 0x12345678.
    return quint32(data.at(index)) | (quint32(data.at(index + 1)) << 16);
}

quint32 Recipe::GetLRecipe(quint16 index) { return ReadLong(index, m_CurrentGroup); }
quint32 Recipe::GetLRecipe(quint16 index, quint16 group) { return ReadLong(index, group); }
qint32 Recipe::GetLIntRecipe(quint16 index) { return qint32(ReadLong(index, m_CurrentGroup)); }
qint32 Recipe::GetLIntRecipe(quint16 index, quint16 group) { return qint32(ReadLong(index, group)); }

float Recipe::GetFRecipe(quint16 index)
{
    return GetFRecipe(index, m_CurrentGroup);
}

float Recipe::GetFRecipe(quint16 index, quint16 group)
{
    const quint32 bits = ReadLong(index, group);
    float value = 0;
    // The bits are copied, not converted: 0x3F800000 is 1.0. An index outside the data gives the
    // bits 0 and so 0.0.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The raw bytes of the current group, low byte of each word first, with zero bytes kept: 0x4241
// gives "AB".
QByteArray Recipe::GetAsciiRecipe(quint16 first, quint16 count)
{
    QByteArray bytes;
    QReadLocker locker(&m_Lock);
    if (!m_Configured || !ValidGroup(m_CurrentGroup))
        return bytes;
    const QList<quint16>& data = m_Groups.at(m_CurrentGroup).data;
    for (int i = first; i < first + count && i < data.size(); ++i) {
        bytes.append(char(data.at(i) & 0xFF));
        bytes.append(char(data.at(i) >> 8));
    }
    return bytes;
}

// As text: ends at the first zero byte and is decoded as GBK. Without recipes it is "0", for an
// unknown group empty.
QString Recipe::GetAsciiRecipe(quint16 first, quint16 count, quint16 group)
{
    if (!m_Configured)
        return QStringLiteral("0");
    QByteArray bytes;
    {
        QReadLocker locker(&m_Lock);
        if (!ValidGroup(group))
            return QString();
        const QList<quint16>& data = m_Groups.at(group).data;
        for (int i = first; i < first + count && i < data.size(); ++i) {
            bytes.append(char(data.at(i) & 0xFF));
            bytes.append(char(data.at(i) >> 8));
        }
    }
    const int end = bytes.indexOf('\0');
    return QTextCodec::codecForName("GBK")->toUnicode(end < 0 ? bytes : bytes.left(end));
}

void Recipe::SetRecipe(quint16 index, quint16 value)
{
    QWriteLocker locker(&m_Lock);
    if (!EditRecipe() || !WordsAt(m_CurrentGroup, index, 1))
        return;
    quint16& word = m_Groups[m_CurrentGroup].data[index];
    // Set even when the word already holds the value, so the next ParRefresh writes the mapped
    // registers again.
    m_Refresh = true;
    if (word != value) {
        word = value;
        NoteRegisterChange();
    }
}

void Recipe::SetRecipe(quint16 index, quint32 value)
{
    QWriteLocker locker(&m_Lock);
    if (!EditRecipe() || !WordsAt(m_CurrentGroup, index, 2))
        return;
    QList<quint16>& data = m_Groups[m_CurrentGroup].data;
    m_Refresh = true;
    if (data[index] != quint16(value & 0xFFFF) || data[index + 1] != quint16(value >> 16)) {
        data[index] = quint16(value & 0xFFFF);
        data[index + 1] = quint16(value >> 16);
        NoteRegisterChange();
    }
}

QVariant Recipe::GetRecipeToTable(quint16 group, quint16 index, quint16 element, quint16 totalDigits,
                                  quint16 fractionDigits)
{
    if (!m_Configured || !ValidGroup(group) || element >= m_Groups.at(group).dataTypes.size())
        return QVariant();
    bool ok = true;
    // The code picks the reading: word 65535 is 65535 for code 0 and -1 for code 2. fractionDigits
    // matters for 6 only, where 1.5 with 2 digits gives "1.50", and totalDigits for 8 only, where
    // 5 characters take 3 words. Other codes give an invalid QVariant.
    switch (m_Groups.at(group).dataTypes.at(element)) {
    case 0:
        return GetRecipe(index, group);
    case 1:
        return GetLRecipe(index, group);
    case 2:
        return qint16(GetRecipe(index, group));
    case 3:
        return GetLIntRecipe(index, group);
    case 4:
        return BcdFromDec<unsigned short>(GetRecipe(index, group), &ok);
    case 5:
        return BcdFromDec<unsigned int>(GetLRecipe(index, group), &ok);
    case 6:
        return QStringLiteral("%1").arg(double(GetFRecipe(index, group)), 0, 'f', fractionDigits);
    case 8:
        // the editor gives a text of an odd length its last byte in a word
        // of its own
        return GetAsciiRecipe(index, quint16((totalDigits + 1) / 2), group);
    default:
        return QVariant();
    }
}

void Recipe::Reset()
{
    QWriteLocker locker(&m_Lock);
    m_Configured = false;
    m_Command = CmdNone;
    // With no bit set a channel thread finds nothing to move.
    m_TransferState = 0;
    m_CurrentRatio = m_CurrentGroup = 0;
    m_Groups.clear();
    m_RatioRegister.reset();
    m_SelectRegister.reset();
    m_DownloadRegister.reset();
    m_RegisterFlags = 0;
    m_UpdateTable = false;
    m_Refresh = false;
    m_UploadRatio = -1;
    m_UploadDelivered.clear();
    m_CsvImportMode = m_CsvStartRatio = m_CsvRatioCount = 0;
    m_CsvFileName.clear();
    m_CsvNamingMode = 0;
    m_ExportMessageOpen = false;
}
