// Loading and storage of the picture libraries: the system library from the
// resources, the custom libraries from their folders, the project library
// from the objects of the open project; the intake and release of custom
// library picture files.
#include "ImgLibDlg.h"

#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "ImgGroup.h"
#include "ImgItem.h"
#include "ImgLibScene.h"
#include "ObjectTypeRegistry.h"
#include "PanelFormat.h"
#include "PopupForm.h"
#include "SafeCommit.h"
#include "StcCusImgLib.h"
#include "StcImgList.h"
#include "Utility.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>

namespace ImgLibDlgStorage {

// LoadSysLibs makes two libraries per name, "_svg" and then "_bit", in this order. The place of a
// name therefore fixes positions in sysLibs: "lamp" is second and gives positions 2 and 3.
const char* const Categories[] = {"button", "lamp",  "switch", "knob",  "pipe",  "valve", "tank",
                                  "fan",    "motor", "pump",   "sign",  "arrow", "electrical", "background"};

// A custom library file holds at most 999 groups of at most 512 states; its
// picture list cannot name more files than that, and the whole file stays
// far below this size.
constexpr qint32 MaxPictures = ImgLibDlg::MaxGroups * ImgLibDlg::MaxStates;
// ReadCusLib compares the file size with this before it parses anything. The bound above comes to
// 999 * 512 = 511,488 names.
constexpr qint64 MaxLibFileBytes = 256 * 1024 * 1024;

// Entries of a folder, "." and ".." left out, in name order.
QFileInfoList Entries(const QString& path, QDir::Filters filters = QDir::AllEntries)
{
    // Name order decides the order of groups and states in the system libraries. It compares text,
    // so a folder "10" comes before "2". A folder that does not exist gives an empty list.
    return QDir(path).entryInfoList(filters | QDir::NoDotAndDotDot, QDir::Name);
}

// A custom library folder name as the window makes them: "CusLib" and 1..100.
bool IsLibFolderName(const QString& name)
{
    // The pattern lets through 1 to 999 without leading zeros, so "CusLib007" fails here and
    // "CusLib101" fails at the number test below. Three digits at most also keep toInt() from
    // overflowing.
    static const QRegularExpression pattern(QStringLiteral("^CusLib([1-9][0-9]{0,2})$"));
    const QRegularExpressionMatch match = pattern.match(name);
    return match.hasMatch() && match.captured(1).toInt() <= ImgLibDlg::MaxCusLibs;
}

} // namespace ImgLibDlgStorage

// The leading ':' marks a Qt resource path. ReadCusLib keeps such paths as they are, and
// ReleasePicture never counts or deletes them.
QString ImgLibDlg::sysLibRoot = QStringLiteral(":/newsyslib/images/pictures");

// Rebuilds all three kinds of library from scratch, so it can be called again after the folders or
// the project have changed. Pointers into the old libraries are invalid afterwards.
void ImgLibDlg::LoadAllLibs()
{
    LoadSysLibs();
    for (int i = 0; i < sysLibs.size(); ++i)
        CreateSysLibScene(i);

    qDeleteAll(cusLibs);
    cusLibs.clear();
    QStringList folders;
    // without a documents folder there are no custom libraries
    QFile index(g_CustomImgLibDir + "/CusLibFile");
    if (!g_CustomImgLibDir.isEmpty() && index.open(QIODevice::ReadOnly)) {
        QDataStream s(&index);
        PanelFormat::Pin(s);
        qint32 count = 0;
        s >> count;
        // more than the library limit can only be a damaged index: the
        // libraries beyond it are not listed
        count = qMin(count, qint32(MaxCusLibs));
        // A negative count skips the loop. A truncated index ends it early and keeps the folder
        // names read up to that point.
        for (qint32 i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
            QString folder;
            s >> folder;
            if (s.status() != QDataStream::Ok)
                break;
            // only folders of the custom library folder itself, each once
            if (ImgLibDlgStorage::IsLibFolderName(folder) && !folders.contains(folder))
                folders.append(folder);
        }
    }
    for (const QString& folder : qAsConst(folders)) {
        // The empty library reserves the slot that ReadCusLib replaces. If reading fails the
        // placeholder is still the last entry and is taken out again, so cusLibs ends up with just
        // the readable libraries, in index order.
        cusLibs.append(new StcCusImgLib);
        if (!ReadCusLib(folder, cusLibs.size() - 1))
            delete cusLibs.takeLast();
    }
    // Written back after the reading, so that the positions in the index match those in cusLibs
    // again.
    SaveCusLibIndex();
    for (int i = 0; i < cusLibs.size(); ++i)
        CreateCusLibScene(i);

    prjLib->ClearGroups();
    // The digests are cached by path. Without this, a picture replaced under the same path would
    // still be compared by its old hash.
    prjDigests.clear();
    prjLib->prjCusPics.clear();
    prjLib->prjExtPics.clear();
    if (g_HMI && g_HMI->editForm) {
        // The order of frames, popups and system windows decides the numbering of the project
        // groups, as AddPrjGroup numbers them in order of arrival.
        for (Frame* frame : qAsConst(g_HMI->editForm->frameList))
            CollectPrjPics(frame);
        for (PopupForm* popup : qAsConst(g_HMI->editForm->popupList))
            CollectPrjPics(popup);
        for (PopupForm* window : qAsConst(g_HMI->editForm->sysWindowList))
            CollectPrjPics(window);
    }
    // These two lists come from the folders, whether or not an object uses the picture. They hold
    // names without the last suffix: "a.b.png" is listed as "a.b".
    if (!g_CustomlibDir.isEmpty()) {
        for (const QFileInfo& entry : ImgLibDlgStorage::Entries(g_CustomlibDir))
            prjLib->prjCusPics.append(entry.completeBaseName());
    }
    if (!g_ExtPiclibDir.isEmpty()) {
        for (const QFileInfo& entry : ImgLibDlgStorage::Entries(g_ExtPiclibDir))
            prjLib->prjExtPics.append(entry.completeBaseName());
    }
    CreatePrjLibScene();
}

// Walks the resource tree root/category_kind/group/state/colour files. A library is appended even
// when its folder is empty, which keeps the positions in sysLibs fixed.
void ImgLibDlg::LoadSysLibs()
{
    qDeleteAll(sysLibs);
    sysLibs.clear();
    for (const char* category : ImgLibDlgStorage::Categories) {
        for (const char* kind : {"_svg", "_bit"}) {
            auto* lib = new StcCusImgLib;
            lib->name = QString::fromLatin1(category) + kind;
            const bool svg = qstrcmp(kind, "_svg") == 0;
            for (const QFileInfo& groupDir : ImgLibDlgStorage::Entries(sysLibRoot + "/" + lib->name)) {
                auto* group = new ImgGroup(groupDir.completeBaseName(), QRectF(0, 0, 90, 105));
                const QFileInfoList stateDirs = ImgLibDlgStorage::Entries(groupDir.absoluteFilePath());
                group->stateCount = quint16(stateDirs.size());
                for (const QFileInfo& stateDir : stateDirs) {
                    const QFileInfoList colours = ImgLibDlgStorage::Entries(stateDir.absoluteFilePath());
                    if (colours.isEmpty())
                        continue;
                    // The first colour file in name order stands for the state; the others are
                    // only counted.
                    auto* state = new ImgItem(colours.first().absoluteFilePath(), svg, QRectF(0, 0, 70, 70));
                    // Capped before the cast, since 300 colours would otherwise wrap to 44 in
                    // eight bits.
                    state->colorCount = quint8(qMin(colours.size(), 255));
                    group->states.append(state);
                }
                lib->groups.append(group);
            }
            sysLibs.append(lib);
        }
    }
}

QString ImgLibDlg::CusLibPath(int position) const
{
    // value() gives null for a position out of range, such as -1, and the caller then gets an
    // empty path.
    const StcCusImgLib* lib = cusLibs.value(position);
    return lib ? g_CustomImgLibDir + "/" + lib->folder : QString();
}

QString ImgLibDlg::CurCusLibFolder() const
{
    return CusLibPath(curCusLib);
}

// Reads the fields in the order SaveCusLib writes them: name, group count, picture names, use
// counts, then the groups with their states. Any change of the layout has to be made in both. On
// false, cusLibs is left as it was.
bool ImgLibDlg::ReadCusLib(const QString& folder, int position)
{
    const QString libDir = g_CustomImgLibDir + "/" + folder;
    QFile file(libDir + "/CusImgFile");
    if (!file.exists() || !file.open(QIODevice::ReadOnly) || file.size() > ImgLibDlgStorage::MaxLibFileBytes)
        return false;
    QDataStream s(&file);
    PanelFormat::Pin(s);

    // Filled apart from cusLibs and handed over only once the whole file has been read; each
    // earlier return deletes it.
    auto lib = std::make_unique<StcCusImgLib>();
    qint32 groupCount = 0;
    s >> lib->name >> groupCount;
    qint32 n = 0;
    s >> n;
    // QDataStream keeps the first error status set on it. Marking the stream here therefore stops
    // the loops below and makes the final status test fail, without a return at each step.
    if (n < 0 || n > ImgLibDlgStorage::MaxPictures)
        s.setStatus(QDataStream::ReadCorruptData);
    for (qint32 i = 0; i < n && s.status() == QDataStream::Ok; ++i) {
        QString name;
        s >> name;
        lib->picNames.append(name);
    }
    // The use counts have a length of their own. They belong to the picture names by index, and
    // CountStoredPicture fills up a list that is too short.
    qint32 m = 0;
    s >> m;
    if (m < 0 || m > ImgLibDlgStorage::MaxPictures)
        s.setStatus(QDataStream::ReadCorruptData);
    for (qint32 i = 0; i < m && s.status() == QDataStream::Ok; ++i) {
        qint32 count = 0;
        s >> count;
        lib->useCounts.append(count);
    }
    if (groupCount > MaxGroups)
        s.setStatus(QDataStream::ReadCorruptData);
    for (qint32 g = 0; g < groupCount && s.status() == QDataStream::Ok; ++g) {
        auto* group = new ImgGroup(QString(""), QRectF(0, 0, 90, 105));
        // Appended before its fields are read, so that a group cut off by an error already belongs
        // to the library.
        lib->groups.append(group);
        qint16 stateCount = 0;
        s >> group->name >> stateCount;
        // Tested before the cast below, which would turn -1 into 65535 states.
        if (stateCount < 0 || stateCount > MaxStates) {
            s.setStatus(QDataStream::ReadCorruptData);
            break;
        }
        group->stateCount = quint16(stateCount);
        for (qint16 i = 0; i < stateCount && s.status() == QDataStream::Ok; ++i) {
            auto* state = new ImgItem(QString(), 0, QRectF(0, 0, 70, 70));
            group->states.append(state);
            QString path;
            bool svg = false;
            s >> path >> svg;
            // the picture is always taken from the library's own folder,
            // whatever folder the file (or an imported archive) names
            if (!path.isEmpty() && !path.startsWith(':'))
                path = libDir + "/" + QFileInfo(path).fileName();
            // For example, "D:/old/CusLib3Pic5.png" becomes libDir + "/CusLib3Pic5.png". Resource
            // paths stay unchanged, and an empty path stays an empty state with colour count 0.
            state->imgPath = path;
            state->isSvg = svg;
            state->colorCount = path.isEmpty() ? 0 : 1;
        }
    }
    // a damaged file is left out like an unreadable one, so that a later
    // save cannot overwrite it with the part that could be read
    if (s.status() != QDataStream::Ok)
        return false;
    // Taken from the caller, as the file itself does not store it. All paths of the library are
    // built from this name.
    lib->folder = folder;
    // A valid position replaces the library there; any other value, such as -1, appends a new one.
    if (position >= 0 && position < cusLibs.size()) {
        delete cusLibs.at(position);
        cusLibs[position] = lib.release();
    } else {
        cusLibs.append(lib.release());
    }
    return true;
}

bool ImgLibDlg::SaveCusLib()
{
    const StcCusImgLib* lib = CurCusLib();
    if (!lib)
        return false;
    // QSaveFile writes to a temporary file, so a return before the commit leaves the previous
    // library file in place.
    QSaveFile file(CurCusLibFolder() + "/CusImgFile");
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream s(&file);
    PanelFormat::Pin(s);
    s << lib->name << qint32(lib->groups.size());
    s << qint32(lib->picNames.size());
    for (const QString& name : lib->picNames)
        s << name;
    s << qint32(lib->useCounts.size());
    for (int count : lib->useCounts)
        s << qint32(count);
    for (const ImgGroup* group : lib->groups) {
        // The number written is that of the states that follow, not stateCount, because the reader
        // takes exactly that many path and flag pairs.
        s << group->name << qint16(group->states.size());
        for (const ImgItem* state : group->states)
            s << state->imgPath << state->isSvg;
    }
    return s.status() == QDataStream::Ok && SafeCommit::Commit(file);
}

bool ImgLibDlg::SaveCusLibIndex()
{
    if (g_CustomImgLibDir.isEmpty() || !QFileInfo(g_CustomImgLibDir).isDir())
        return false;
    QSaveFile file(g_CustomImgLibDir + "/CusLibFile");
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream s(&file);
    PanelFormat::Pin(s);
    s << qint32(cusLibs.size());
    for (const StcCusImgLib* lib : qAsConst(cusLibs))
        s << lib->folder;
    return s.status() == QDataStream::Ok && SafeCommit::Commit(file);
}

// Picks the lowest free number and creates the folder at once: with CusLib1 and CusLib3 taken, it
// makes CusLib2. The result is empty if all numbers are taken or the folder cannot be created.
QString ImgLibDlg::NewCusLibFolder() const
{
    if (g_CustomImgLibDir.isEmpty())
        return QString();
    QStringList used;
    for (const QFileInfo& entry : ImgLibDlgStorage::Entries(g_CustomImgLibDir, QDir::Dirs))
        used.append(entry.fileName());
    // folders of libraries that dropped out stay on disk: never reuse one
    for (const StcCusImgLib* lib : cusLibs)
        used.append(lib->folder);
    for (int i = 1; i <= MaxCusLibs; ++i) {
        const QString name = "CusLib" + QString::number(i);
        if (!used.contains(name))
            return QDir().mkpath(g_CustomImgLibDir + "/" + name) ? name : QString();
    }
    return QString();
}

void ImgLibDlg::CollectPrjPics(QGraphicsScene* screen)
{
    if (!screen)
        return;
    // Topmost items come first, which also sets the order in which their groups are made.
    for (QGraphicsItem* item : screen->items(Qt::DescendingOrder)) {
        const ObjectType* type = ObjectTypeRegistry::Find(item->type());
        if (!type || !type->imageList)
            continue;
        if (StcImgList* list = type->imageList(item))
            AddPrjGroup(list);
    }
}

// Objects share one group if their pictures have the same content, state by state. The paths may
// differ, but the order counts: pictures A, B and pictures B, A make two groups.
void ImgLibDlg::AddPrjGroup(StcImgList* list)
{
    if (!list)
        return;
    bool anyPicture = false;
    for (const QString& path : list->paths)
        anyPicture = anyPicture || !path.isEmpty();
    if (!anyPicture)
        return;

    const int count = list->paths.size();
    QStringList hashes;
    for (const QString& path : list->paths)
        hashes.append(PrjDigest(path));
    for (ImgGroup* group : qAsConst(prjLib->groups)) {
        // Equal sizes are also what keeps the index into states within range in the loop below.
        if (group->states.size() != count)
            continue;
        bool same = true;
        for (int i = 0; i < count && same; ++i)
            same = PrjDigest(group->states.at(i)->imgPath) == hashes.at(i);
        if (same) {
            group->objNames.append(list->objectName);
            return;
        }
    }

    // The size is taken before the append, so the first group is "PrjGroup0".
    auto* group = new ImgGroup("PrjGroup" + QString::number(prjLib->groups.size()), QRectF(0, 0, 90, 105));
    group->stateCount = quint16(count);
    group->objNames.append(list->objectName);
    for (int i = 0; i < count; ++i) {
        // The flag list may be shorter than the path list; a missing flag counts as not SVG.
        auto* state = new ImgItem(list->paths.at(i), list->svgFlags.value(i, false), QRectF(0, 0, 70, 70));
        state->colorCount = list->paths.at(i).isEmpty() ? 0 : 1;
        group->states.append(state);
    }
    prjLib->groups.append(group);
}

// Hashes each path once per load. AddPrjGroup compares every new list with the groups found so
// far, and without the cache would read the same files again and again.
QString ImgLibDlg::PrjDigest(const QString& path)
{
    auto found = prjDigests.constFind(path);
    if (found != prjDigests.constEnd())
        return found.value();
    const QString digest = Utility::GetFileHash(path);
    prjDigests.insert(path, digest);
    return digest;
}

QString ImgLibDlg::NewCusPicName() const
{
    const StcCusImgLib* lib = CurCusLib();
    if (!lib)
        return QString();
    // A file of the folder that the library's list does not name (a library
    // written elsewhere, or a damaged list) may still be a state's picture:
    // its name is never given to a new file, which would replace it.
    QSet<QString> onDisk;
    for (const QFileInfo& entry : ImgLibDlgStorage::Entries(CurCusLibFolder(), QDir::Files))
        onDisk.insert(entry.completeBaseName());
    // Takes the first free number, so those given up by ReleasePicture are used again. Names are
    // compared without suffix: an existing "CusLib2Pic3.jpg" also rules out "CusLib2Pic3.png".
    for (int n = 0;; ++n) {
        const QString name = lib->folder + "Pic" + QString::number(n);
        if (!lib->picNames.contains(name) && !onDisk.contains(name))
            return name;
    }
}

// Returns the path of the stored file, or of a file in the folder with the same content. The
// folder has to be that of the current library, because NewCusPicName checks names there.
// CountStoredPicture does the counting afterwards.
QString ImgLibDlg::StorePicture(const QString& source, const QString& folder, bool& alreadyThere, bool& success,
                                bool reencode)
{
    QString result;
    alreadyThere = false;
    success = true;
    QString work = source;
    QString temporary;
    const QString suffix = QFileInfo(source).suffix();
    if (reencode && suffix.compare("svg", Qt::CaseInsensitive) != 0) {
        QFile file(source);
        // Files from 512,000 bytes on are written again at quality 50. PNG stays PNG, other
        // formats become JPG; if that fails, the source is stored unchanged.
        if (file.open(QIODevice::ReadOnly) && file.size() > 511999) {
            file.close();
            const bool png = suffix.compare("png", Qt::CaseInsensitive) == 0;
            temporary = folder + "/tempImg." + (png ? "png" : "jpg");
            QPixmap pixmap(source);
            if (!pixmap.isNull() && pixmap.save(temporary, png ? "PNG" : "JPG", 50))
                work = temporary;
            else
                temporary.clear();
        }
    }

    // Hashed after the re-encoding, so a large picture is compared in the form in which it would
    // be stored.
    const QString digest = Utility::GetFileHash(work);
    for (const QFileInfo& entry : ImgLibDlgStorage::Entries(folder, QDir::Files)) {
        // The temporary file lies in the searched folder and would match its own digest; the
        // result would then name a file that is removed below.
        if (!temporary.isEmpty() && entry.absoluteFilePath() == QFileInfo(temporary).absoluteFilePath())
            continue;
        if (Utility::GetFileHash(entry.absoluteFilePath()) == digest) {
            alreadyThere = true;
            result = entry.absoluteFilePath();
            break;
        }
    }
    if (!alreadyThere) {
        const QString target = folder + "/" + NewCusPicName() + "." + QFileInfo(work).suffix();
        // QFile::copy does not overwrite an existing file.
        QFile::remove(target);
        if (QFileInfo::exists(work) && QFile::copy(work, target))
            result = target;
        else
            success = false;
    }
    if (!temporary.isEmpty())
        QFile::remove(temporary);
    return result;
}

// Adds k uses to a stored picture. Only the lists in memory change here; SaveCusLib writes them to
// the file.
void ImgLibDlg::CountStoredPicture(const QString& stored, bool alreadyThere, int k)
{
    StcCusImgLib* lib = CurCusLib();
    if (!lib || stored.isEmpty())
        return;
    const QString name = QFileInfo(stored).completeBaseName();
    const int index = lib->picNames.indexOf(name);
    if (alreadyThere && index >= 0) {
        if (index < lib->useCounts.size())
            lib->useCounts[index] += k;
        return;
    }
    if (index >= 0) {
        // a file of the folder that the lists had lost: count it again
        while (lib->useCounts.size() <= index)
            lib->useCounts.append(0);
        lib->useCounts[index] += k;
        return;
    }
    lib->picNames.append(name);
    // Keeps both lists parallel: with five names and two counts, zeros are added up to four, and k
    // becomes the fifth.
    while (lib->useCounts.size() < lib->picNames.size() - 1)
        lib->useCounts.append(0);
    lib->useCounts.append(k);
}

void ImgLibDlg::ReleasePicture(const QString& path, bool onlyExisting)
{
    StcCusImgLib* lib = CurCusLib();
    if (!lib || path.isEmpty() || path.startsWith(':'))
        return;
    if (onlyExisting && !QFileInfo::exists(path))
        return;
    const QFileInfo info(path);
    const int index = lib->picNames.indexOf(info.completeBaseName());
    if (index < 0 || index >= lib->useCounts.size())
        return;
    // A count going from 3 to 2 keeps the picture; from 1 to 0 it removes the file and both list
    // entries.
    lib->useCounts[index] -= 1;
    if (lib->useCounts.at(index) >= 1)
        return;
    // only ever a file of the library's own folder
    QFile::remove(CurCusLibFolder() + "/" + info.fileName());
    // Both lists lose the same index, otherwise later names would get their neighbour's count.
    lib->picNames.removeAt(index);
    lib->useCounts.removeAt(index);
}
