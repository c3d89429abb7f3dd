#pragma once
// Files written on a USB stick: the panel's, under names the project gives
// it (the recipe CSV export, the alarm and history-data export folders),
// and the editor's stick package. A name from the project becomes one path
// component and no more, and nothing found on the stick can lead a write
// elsewhere: a folder on the way or the file at the end that is a symbolic
// link is refused, never followed (a stick may hold such a link to a panel
// file, or to one of the user's).
#include <QFile>
#include <QString>
#include <QStringList>

namespace StickFiles {

// A project's name for a file or folder on the stick: not empty, not ".",
// no "..", no separator ('/' or '\') and no NUL. Every other name from
// outside that the panel makes one path component of is held to it too.
bool IsPlainName(const QString& name);

// How the last of a path's parts is checked: a plain name (as every folder
// on the way is), or a file name the user typed, which may hold ".." among
// its other characters ("v1..2.csv") but is still one component and not
// "." or "..".
enum class LastName { Plain, Chosen };

// Opens root/parts[0]/.../parts[last] with mode (WriteOnly or ReadWrite,
// with Truncate or Append as QFile takes them), creating the folders on
// the way and the file when missing. False, with nothing opened or
// created past the refusal, when a part is not a plain name, a folder on
// the way is a link or no folder, the file is a link, or the open fails.
// The root itself (the stick's mount point) is trusted, and made when
// missing.
bool Open(QFile& file, const QString& root, const QStringList& parts, QIODevice::OpenMode mode);

// Opens path for reading when it is a plain file. False, with nothing
// opened, when a link stands there (it is not followed) or a FIFO or
// device does (refused at once rather than waited on): a stick's files may
// change after they were listed.
bool OpenPlainFile(QFile& file, const QString& path);

// Opens path for reading when it is a plain file or a link to one: a file
// the user chose by name (on a stick or in a folder of his), where the link
// is what he chose. A FIFO or device there is refused at once rather than
// waited on or read without end. False, with nothing opened, otherwise.
bool OpenChosenFile(QFile& file, const QString& path);

// Whether something, a dangling link too, stands at path.
bool Taken(const QString& path);

// Writes bytes at the file's position (a file opened by Open with
// QIODevice::Unbuffered, so that a failure shows at this write and not at
// the close). A full stick takes part of them at most: what they added past
// the file's former end is cut off again, so that no half line stays for
// the next write to follow. False when not every byte was written.
bool WriteWhole(QFile& file, const QByteArray& bytes);

// Where the whole lines of a file end in tail, its last bytes (from its
// first byte when atStart): the length of tail that they take, or -1 when
// tail holds no end of one and does not start the file.
using WholeLines = int (*)(const QByteArray& tail, bool atStart);
// Lines end at each line feed.
int LineFeedLines(const QByteArray& tail, bool atStart);

// Cuts a half line off the end of a file of lines opened by Open for
// reading and writing: what a power cut or a pulled stick left of the
// last write, which the next line written would otherwise follow. A file
// of one half line is emptied. wholeLines tells where lines end. False,
// with nothing cut, when the end could not be read, or when a half line
// was there and could not be cut off.
bool DropHalfLine(QFile& file, WholeLines wholeLines = LineFeedLines);

// Ends the writing of a file opened by Open at path: its bytes are pushed
// to the stick and the file closed. False when that fails or the file no
// longer stands at path (its folder was deleted or the stick taken away
// meanwhile): what was written did not reach the stick as a file there.
bool Finish(QFile& file, const QString& path);

// A file that is whole or not there: written under a hidden name of its
// own beside its final one and renamed over it once all its bytes reached
// the stick. A power cut or a full stick meanwhile leaves the file of that
// name as it was; what stays of the half-written one is a hidden ".part"
// file that no listing of "*.csv" shows. What a failed write leaves is
// removed, and only it: never a file another stick put in meanwhile holds.
class WholeFile
{
public:
    WholeFile() = default;
    ~WholeFile();
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    // Opens the hidden file for writing beside root/parts[0]/.../parts[last],
    // refusing what Open refuses on the way; false also when a folder stands
    // at the final name.
    bool Open(const QString& root, const QStringList& parts, LastName last = LastName::Plain);
    // Where the bytes go (unbuffered: WriteWhole tells a full stick).
    QFile& File() { return m_File; }
    // Opens for reading what stands at the final name now, the file the
    // copy is to replace, through the folder Open walked to: a link there is
    // not followed, a FIFO or device not opened. False, with nothing opened,
    // when no plain file stands there or Open did not succeed.
    bool OpenFinal(QFile& file) const;
    // Pushes the bytes to the stick and renames the file over its final
    // name (a link there is replaced, never followed). False, with the
    // written file removed, when that fails or the file did not land at
    // its name (the stick was taken away).
    bool Replace();
    // Removes the hidden file when it is still the one written here: the
    // copy is not wanted (its room is needed). Nothing is renamed.
    void Discard();

private:
    // Whether name in the folder is the file written here.
    bool Written(const QByteArray& name) const;

    int m_Dir = -1;
    QByteArray m_Name;
    QByteArray m_Temporary;
    QString m_Path;
    QFile m_File;
    quint64 m_Device = 0;
    quint64 m_Inode = 0;
};

// Writes bytes as the whole file at path, a name the user chose in a folder
// of his: through a WholeFile, so that a link standing at the name (a
// stick's, to a file of the user's) is replaced, never written through,
// and a full or pulled stick leaves the file of that name as it was. The
// folder must stand; it is not made. False when the file did not land;
// reason then tells why, as far as the system said.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

} // namespace StickFiles
