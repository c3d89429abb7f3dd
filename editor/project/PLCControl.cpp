/*
 * Streams the PLC control settings: three switch-and-address pairs, then a word-switch list and a
 * bit-switch list, each after its on/off flag. Loading also handles two older layouts: a single
 * word switch without a count, and bit switches without a target number. For the latter it lists
 * the project's frame files and takes the number from a file name.
 */
#include "PLCControl.h"

#include "EditorGlobals.h"
#include "RecordContext.h"
#include "ShortAddrForm.h"
#include "Utility.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>

PLCControl::PLCControl(QObject* parent)
    : QObject(parent)
{
    addrChangeRecipe.wordFlag = true;
    addrWriteRecipe.wordFlag = true;
    addrCtrlCurGrade.wordFlag = true;
}

int PLCControl::SaveToStream(QDataStream& s) const
{
    ShortAddrForm::SaveSwitch(s, ctrlChangeRecipe, addrChangeRecipe);
    ShortAddrForm::SaveSwitch(s, ctrlWriteRecipe, addrWriteRecipe);
    ShortAddrForm::SaveSwitch(s, ctrlCurGrade, addrCtrlCurGrade);

    s << wordSwFrame;
    // With 300 entries, 255 is written as the single byte 0xFF and the last 45 entries are left
    // out.
    const int words = qMin(wordSwFrameList.size(), MaxSwitches);
    s << qint8(words);
    for (int i = 0; i < words; ++i)
        wordSwFrameList[i].SaveToStream(s);

    s << bitSwFrame;
    const int bits = qMin(bitSwFrameList.size(), MaxSwitches);
    s << qint8(bits);
    for (int i = 0; i < bits; ++i)
        bitSwFrameList[i].SaveToStream(s);
    return 0;
}

int PLCControl::LoadFromStream(QDataStream& s, const QString& panelName, const RecordContext& context)
{
    ShortAddrForm::LoadSwitch(s, ctrlChangeRecipe, addrChangeRecipe);
    ShortAddrForm::LoadSwitch(s, ctrlWriteRecipe, addrWriteRecipe);
    ShortAddrForm::LoadSwitch(s, ctrlCurGrade, addrCtrlCurGrade);
    s >> wordSwFrame;

    wordSwFrameList.clear();
    if (!context.ProjectAtLeast("V104")) {
        // older projects had exactly one word switch, unused while its address is empty
        StcWordSwFrame entry;
        // The record is in the stream even when unused, so it is read before its address decides
        // whether it is kept; skipping it would misplace bitSwFrame.
        entry.LoadFromStream(s, context);
        if (s.status() == QDataStream::Ok && entry.addr.IsSet())
            wordSwFrameList << entry;
    } else {
        quint8 count = 0;
        s >> count;
        for (int i = 0; i < count; ++i) {
            StcWordSwFrame entry;
            entry.LoadFromStream(s, context);
            if (s.status() != QDataStream::Ok)
                break;
            wordSwFrameList << entry;
        }
    }

    s >> bitSwFrame;
    bitSwFrameList.clear();
    quint8 count = 0;
    s >> count;
    QStringList frameFiles;
    bool frameFilesListed = false;
    for (int i = 0; i < count; ++i) {
        StcBitSwFrame entry;
        entry.LoadFromStream(s, context);
        if (s.status() != QDataStream::Ok)
            break;
        if (!StcBitSwFrame::StoresFrameNo(context)) {
            // The folder is listed once, at the first entry that needs it, and the result serves
            // the rest.
            if (!frameFilesListed) {
                frameFiles = ListFrameFiles(panelName);
                frameFilesListed = true;
            }
            // Returns before this entry is added and leaves the rest of the record unread in the
            // stream.
            if (frameFiles.isEmpty())
                return 3;
            // The entry is kept even when no file name matches.
            FrameNoFromFiles(frameFiles, entry.frameIndex, entry.frameNo);
        }
        bitSwFrameList << entry;
    }
    return 0;
}

// A refused name, a folder that does not exist and one without frame files all give an empty list,
// which LoadFromStream answers with 3.
QStringList PLCControl::ListFrameFiles(const QString& panelName)
{
    // the panel name comes from the project file: it must name a folder
    // inside the save folder, never a path leading out of it
    if (panelName.contains('/') || panelName.contains('\\') || panelName == QLatin1String("..")
        || panelName == QLatin1String("."))
        return {};
    const QDir frameDir(g_SaveDir + "/" + panelName + "/Frame");
    return frameDir.entryList({QStringLiteral("*.frm")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

bool PLCControl::FrameNoFromFiles(const QStringList& fileNames, quint8 position, QString& frameNo)
{
    // For position 3 and the file 3012_Main.frm, the prefix is "3" and frameNo becomes "012".
    const QString prefix = QString::number(position);
    for (const QString& name : fileNames) {
        const QString base = QFileInfo(name).completeBaseName();
        if (base.startsWith(prefix)) {
            frameNo = base.mid(prefix.size(), 3);
            return true;
        }
    }
    return false;
}
