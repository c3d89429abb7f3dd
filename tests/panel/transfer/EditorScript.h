#pragma once
// The editor's side of the transfer protocol for the receiver's tests,
// written from the protocol's description and not from the receiver: a
// text is its characters alone, and the editor waits for the panel's reply
// before it sends the next; a reply is what comes until the link is silent;
// a size is decimal digits; data follows "ready" and is counted. Also the download a built project becomes: a zip whose
// entries begin with "RunTime/", its checksum line and the six companion
// files, in the order they are sent.
#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QMap>
#include <QMessageAuthenticationCode>
#include <QMetaType>
#include <QStandardPaths>
#include <QThread>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace EditorScript {

struct Entry
{
    QString name;
    QByteArray content;
    bool link = false;
};

inline QByteArray Zip(const QList<Entry>& entries)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdCreate))
        return QByteArray();
    for (const Entry& entry : entries) {
        QuaZipNewInfo info(entry.name);
        // A fixed time: the same entries make the same bytes, so a digest or
        // authentication code made of one package fits another made of the
        // same entries a second later.
        info.dateTime = QDateTime(QDate(2026, 1, 1), QTime(12, 0));
        if (entry.link)
            info.externalAttr = 0120777u << 16;   // a symbolic link, as unzip tools read it
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, info))
            return QByteArray();
        file.write(entry.content);
        file.close();
    }
    zip.close();
    return bytes;
}

// The start of an ELF file (the 20 bytes that name its processor) of a
// shared library: word size (1: 32-bit, 2: 64-bit), little-endian, machine.
inline QByteArray ElfLibrary(quint8 wordSize, quint16 machine)
{
    QByteArray head("\x7f" "ELF", 4);
    head += char(wordSize);
    head += char(1);              // little-endian
    head += char(1);              // ELF version
    head += QByteArray(9, '\0');  // ABI and padding
    head += char(3) + QByteArray(1, '\0');   // a shared object
    head += char(machine & 0xff) + QByteArray(1, char(machine >> 8));
    return head + QByteArray("rest of the library");
}

// The panel's macro library, built for its ARM processor.
inline QByteArray PanelLibrary()
{
    return ElfLibrary(1, 40);
}

// A macro library built for the processor of a program: the start of the
// program's file.
inline QByteArray LibraryFor(const QString& program)
{
    QFile file(program);
    file.open(QIODevice::ReadOnly);
    return file.read(64);
}

// A macro library built for the processor these tests run on: the start of
// the test program's own file.
inline QByteArray ThisMachineLibrary()
{
    return LibraryFor(QStringLiteral("/proc/self/exe"));
}

// A macro library for the processor of the shell, the runtime of the
// receiver tests: under an emulator another one than the tests'.
inline QByteArray ShellLibrary()
{
    return LibraryFor(QStandardPaths::findExecutable(QStringLiteral("sh")));
}

// A macro library for another processor than this one: the panel's on a
// PC, an x86-64 one on the panel.
inline QByteArray OtherMachineLibrary()
{
    const QByteArray here = ThisMachineLibrary();
    return here.mid(4, 1) + here.mid(18, 2) == PanelLibrary().mid(4, 1) + PanelLibrary().mid(18, 2)
               ? ElfLibrary(2, 62)
               : PanelLibrary();
}

// A small runtime folder with the kinds of entries a build packs: folders,
// text, binary bytes of every value, a nested folder, an empty file, and
// the macro libraries of the panel and of this computer (or of the
// processor the runtime runs on, when that is another one).
inline QList<Entry> RuntimeEntries(const QByteArray& pcLibrary = ThisMachineLibrary())
{
    QByteArray binary;
    for (int i = 0; i < 70000; ++i)
        binary.append(char((i * 7 + i / 256) & 0xff));
    return {
        {QStringLiteral("RunTime/"), QByteArray()},
        {QStringLiteral("RunTime/ParamNewV109/"), QByteArray()},
        {QStringLiteral("RunTime/ParamNewV109/Parameter"), QByteArray("\x01\x02\x00\x03parameters", 14)},
        {QStringLiteral("RunTime/ParamNewV109/Frame0"), binary},
        {QStringLiteral("RunTime/FontLib/SimSun_16_50_0.qpf2"), binary.left(3000)},
        {QStringLiteral("RunTime/libMacro.so"), PanelLibrary()},
        {QStringLiteral("RunTime/libMacroPC.so"), pcLibrary},
        {QStringLiteral("RunTime/version"), QByteArray("V110")},
        {QStringLiteral("RunTime/Logo/empty"), QByteArray()},
    };
}

inline QByteArray HashLine(const QByteArray& package)
{
    return QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex()
        + "  /usr/HMI/update/Q07000PLZ112";
}

// The seven files in the order they are sent.
inline QList<QPair<QByteArray, QByteArray>> Download(const QByteArray& package,
                                                     const QByteArray& hashLine = QByteArray())
{
    return {
        {"RotateAngle", "90"},
        {"time", "2026-12-18 06:00:00"},
        {"version", "V110"},
        {"Q07000PLZ112_hash", hashLine.isNull() ? HashLine(package) : hashLine},
        {"Q07000PLZ112", package},
        {"UpldPrj", QByteArray("project copy \x00\xff with every byte", 29)},
        {"ScreenType", "QN07000"},
    };
}

// The code of a download under key: HMAC-SHA256 over the files' digest
// list (a line per file in the byte order of the names: SHA-256 in
// lower-case hexadecimal, two spaces, the name, a line end), in lower-case
// hexadecimal.
inline QByteArray DigestList(const QList<QPair<QByteArray, QByteArray>>& files)
{
    QMap<QByteArray, QByteArray> byName;
    for (const auto& file : files)
        byName.insert(file.first, file.second);
    QByteArray list;
    for (auto it = byName.cbegin(); it != byName.cend(); ++it)
        list += QCryptographicHash::hash(it.value(), QCryptographicHash::Sha256).toHex() + "  " + it.key() + '\n';
    return list;
}

inline QByteArray Code(const QByteArray& key, const QList<QPair<QByteArray, QByteArray>>& files)
{
    return QMessageAuthenticationCode::hash(DigestList(files), key, QCryptographicHash::Sha256).toHex();
}

// Every file below folder with its bytes, by path relative to it.
inline QMap<QString, QByteArray> Tree(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        files.insert(QDir(folder).relativeFilePath(path), file.readAll());
    }
    return files;
}

// The files of a package as they should land in the runtime folder: the
// macro library built for this computer (the tests run the receiver here)
// under the name the runtime loads, the other one gone.
inline QMap<QString, QByteArray> Expected(const QList<Entry>& entries)
{
    QMap<QString, QByteArray> files;
    for (const Entry& entry : entries) {
        if (!entry.name.endsWith('/'))
            files.insert(entry.name.mid(int(strlen("RunTime/"))), entry.content);
    }
    // word size, byte order and machine
    auto processor = [](const QByteArray& elf) { return elf.mid(4, 2) + elf.mid(18, 2); };
    const QByteArray pc = files.take(QStringLiteral("libMacroPC.so"));
    if (!pc.isNull() && processor(files.value(QStringLiteral("libMacro.so"))) != processor(pc))
        files.insert(QStringLiteral("libMacro.so"), pc);
    return files;
}

inline void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

inline QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The editor on one stream link, driven from the test's event loop.
class Editor
{
public:
    explicit Editor(QIODevice* link)
        : m_Link(link)
    {
    }

    // Sends a text; split: one byte per write, the link flushed between
    // them, so that the panel reads it in pieces.
    void Send(const QByteArray& text, bool split = false)
    {
        if (!split) {
            Write(text);
            return;
        }
        for (const char c : text) {
            Write(QByteArray(1, c));
            Wait(3);
        }
    }

    void Write(const QByteArray& bytes)
    {
        m_Link->write(bytes);
        Flush();
    }

    // The panel's next reply: the bytes that come until the link has been
    // silent for a while; a null array when none came in time.
    QByteArray Reply(int timeoutMs = 5000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (m_Buffer.isEmpty() && !deadline.hasExpired())
            Pump();
        if (m_Buffer.isEmpty())
            return QByteArray();
        // a word the panel answers with is whole as it stands
        static const QList<QByteArray> words{"start",    "ready",           "finish",      "error",
                                             "empty",    "downloading",     "prohibit",    "unauthenticated",
                                             "unauthorized"};
        for (int size = -1; size != m_Buffer.size();) {
            for (const QByteArray& word : words) {
                if (m_Buffer.startsWith(word)) {
                    m_Buffer.remove(0, word.size());
                    return word;
                }
            }
            size = m_Buffer.size();
            Wait(ReplySilenceMs);
        }
        QByteArray text;
        text.swap(m_Buffer);
        return text;
    }

    // size bytes of data; fewer when they did not all come in time.
    QByteArray Data(qint64 size, int timeoutMs = 10000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (m_Buffer.size() < size && !deadline.hasExpired())
            Pump();
        const QByteArray data = m_Buffer.left(int(size));
        m_Buffer.remove(0, data.size());
        return data;
    }

    // True when no byte at all comes within ms.
    bool Silent(int ms)
    {
        Wait(ms);
        return m_Buffer.isEmpty();
    }

    // Runs the event loop for ms, then once more: a thread held past the
    // end still handles what fell due by then (a receiver's time-out).
    void Wait(int ms)
    {
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired())
            Pump();
        Pump();
    }

    // The longest time, since the last call, between two passes of the
    // script through the event loop: how long a busy machine held the
    // thread away from the script. A receiver in the same thread (the test
    // rig) cannot tell such a hold from an editor gone silent.
    qint64 TakeLongestHoldMs()
    {
        const qint64 longest = m_LongestHoldMs;
        m_LongestHoldMs = 0;
        m_Passes.invalidate();
        return longest;
    }

    // One file of a download from "download" on; the panel's answers in
    // order ("start", "ready", "finish"), stopping at the first other one.
    QList<QByteArray> SendFile(const QByteArray& request, const QByteArray& content, bool split = false)
    {
        QList<QByteArray> answers;
        Send(request, split);
        answers << Reply();
        if (answers.last() != "start")
            return answers;
        Send(QByteArray::number(content.size()), split);
        answers << Reply();
        if (answers.last() != "ready")
            return answers;
        Write(content);
        answers << Reply(20000);
        return answers;
    }

    // A whole download as the editor runs it: model check, versions, the
    // code (with code not null: "hmac-" and code; the download goes on
    // unless the panel answers "unauthorized"), the seven files and "stop".
    // The answers of every step, in order.
    QList<QByteArray> RunDownload(const QList<QPair<QByteArray, QByteArray>>& files, bool banUpload = false,
                                  bool split = false, const QByteArray& code = QByteArray())
    {
        QList<QByteArray> answers;
        Send("CheckVersion", split);
        answers << Reply();
        Send("GetVersion", split);
        answers << Reply();
        if (!code.isNull()) {
            Send("hmac-" + code, split);
            answers << Reply();
            if (answers.last() == "unauthorized")
                return answers;
        }
        for (int i = 0; i < files.size(); ++i) {
            const QList<QByteArray> step
                = SendFile(i == 0 && banUpload ? "download-0" : "download", files.at(i).second, split);
            answers << step;
            if (step.last() != "finish")
                return answers;
        }
        Send("stop", split);
        return answers;
    }

    // An upload of a file from the panel: its size or refusal, then the
    // bytes after "ready".
    QByteArray Fetch(const QByteArray& request, QByteArray* refusal)
    {
        Send(request);
        const QByteArray size = Reply();
        bool isNumber = false;
        const qint64 count = size.toLongLong(&isNumber);
        if (!isNumber) {
            *refusal = size;
            return QByteArray();
        }
        Send("ready");
        const QByteArray data = Data(count);
        Send("finish");
        return data;
    }

private:
    static constexpr int ReplySilenceMs = 30;

    void Pump()
    {
        if (m_Passes.isValid())
            m_LongestHoldMs = qMax(m_LongestHoldMs, m_Passes.restart());
        else
            m_Passes.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        m_Buffer += m_Link->readAll();
        QThread::msleep(1);
    }

    void Flush()
    {
        QDeadlineTimer deadline(5000);
        while (m_Link->bytesToWrite() > 0 && !deadline.hasExpired()) {
            m_Link->waitForBytesWritten(10);
            Pump();
        }
    }

    QIODevice* m_Link;
    QByteArray m_Buffer;
    QElapsedTimer m_Passes;
    qint64 m_LongestHoldMs = 0;
};

// The answers to a download that installed; codeAnswer: the answer to the
// code, when one was sent.
inline QList<QByteArray> FinishedDownload(const QByteArray& codeAnswer = QByteArray())
{
    QList<QByteArray> answers {"QN07000-V109", "V109,V100,V109"};
    if (!codeAnswer.isNull())
        answers << codeAnswer;
    for (int i = 0; i < 7; ++i)
        answers << "start" << "ready" << "finish";
    return answers;
}

} // namespace EditorScript

Q_DECLARE_METATYPE(EditorScript::Entry)
