#pragma once
#include "StcRegTriple.h"

#include <QString>

struct StcAddr;

// Where the messages of a record reader or writer go: the output window in
// the program, a list in tests. Level 0 is a plain row, 1 a warning.
class RecordMessages
{
public:
    virtual ~RecordMessages() = default;
    virtual void Message(const QString& text, int level) = 0;
};

// The output window as the place for record messages; a build's warnings
// are also counted for its result line.
class OutputWindowMessages : public RecordMessages
{
public:
    explicit OutputWindowMessages(bool countsBuildWarnings = false)
        : m_CountsBuildWarnings(countsBuildWarnings)
    {
    }
    void Message(const QString& text, int level) override;

    // The messages of a project being read, and of a build (whose warnings
    // count for its result line).
    static RecordMessages* Reading();
    static RecordMessages* Building();

private:
    bool m_CountsBuildWarnings;
};

// Where the build has placed the PLC addresses: the image place and send
// code of each, which every panel record copies. An address is known by its
// record in the project (an object's or a setting's own StcAddr, never a
// copy of it). Until an address has been collected its place is all zero.
class AddressPlaces
{
public:
    virtual ~AddressPlaces() = default;
    virtual StcRegTriple PlaceOf(const StcAddr& addr) const = 0;
};

// A project version as a reader asks for it: is the project at least this
// version, or is it this version (RecordContext)? Versions are compared by
// their ordinals in the installed version table (ProVersion.ini); the kinds
// differ in what a version the table does not know counts as.
class ProjectVersion
{
public:
    enum class Kind {
        // Ordinals compared directly: a version (the project's or the key)
        // that the table does not know counts as ordinal 0, older than every
        // version it knows. Most gates are of this kind.
        Ordinal,
        // Ordinals compared, but where the table does not know the
        // project's version or the key, the project counts as that version,
        // so that the newest form is read (the screen files and a few
        // settings records).
        UnknownMatches,
        // The three digits after the version's leading letter, as a number;
        // "1.0" is below every number (the bit button's confirmation fields).
        Numbered,
    };

    // The version named `key` ("V107", "V103T03"), of the kind Ordinal.
    ProjectVersion(const char* key)
        : m_Kind(Kind::Ordinal)
        , m_Key(key)
    {
    }
    static ProjectVersion UnknownMatches(const char* key) { return ProjectVersion(Kind::UnknownMatches, key, 0); }
    static ProjectVersion Numbered(int number) { return ProjectVersion(Kind::Numbered, nullptr, number); }

    Kind kind() const { return m_Kind; }
    const char* key() const { return m_Key; }
    int number() const { return m_Number; }

private:
    ProjectVersion(Kind kind, const char* key, int number)
        : m_Kind(kind)
        , m_Key(key)
        , m_Number(number)
    {
    }

    Kind m_Kind;
    const char* m_Key = nullptr;
    int m_Number = 0;
};

// What reading a project record or writing a panel record depends on
// besides the object itself, handed in by whoever reads or writes: the
// version the project was written by, the panel version being written,
// where messages go and where the build placed the PLC addresses.
struct RecordContext
{
    // The project's version as its ordinal in the installed version table
    // (0 for a version the table does not know) and as stored.
    uint project = 0;
    QString projectText;
    // The panel version a panel record is written for, 102..109.
    int target = 109;
    RecordMessages* messages = nullptr;
    const AddressPlaces* places = nullptr;

    // Whether the project was written by `version` or a later one: every
    // version gate of a project reader asks this or ProjectIs.
    bool ProjectAtLeast(const ProjectVersion& version) const;
    // Whether the project was written by `version` itself: by the version
    // of that name (Ordinal), by one of the same ordinal (UnknownMatches)
    // or of the same number (Numbered).
    bool ProjectIs(const ProjectVersion& version) const;
    bool TargetAtLeast(int version) const { return target >= version; }
    bool TargetIs(int version) const { return target == version; }
    // The build writes the oldest panel version first; what holds for every
    // pass is said once, in that pass.
    bool FirstPass() const;

    void Note(const QString& text) const;
    void Warn(const QString& text) const;

    // The image place and send code the build gave `addr` (all zero until
    // it has been collected).
    StcRegTriple Place(const StcAddr& addr) const;
    // The panel form of `addr` read as `dataType` in number base `radix`:
    // its attribute word on the place of `placeOf` (normally `addr` itself).
    StcRegTriple Triple(quint8 dataType, int radix, const StcAddr& addr) const { return Triple(dataType, radix, addr, addr); }
    StcRegTriple Triple(quint8 dataType, int radix, const StcAddr& addr, const StcAddr& placeOf) const;

    // The context of a project written by `version`.
    static RecordContext ForProject(const QString& version, RecordMessages* messages);
    // The context of records in the editor's own version (the clipboard,
    // the installed system windows), its messages in the output window.
    static RecordContext ForEditor();
    // The context of the build's pass for panel version `target` (102..109),
    // its messages in the output window.
    static RecordContext ForPanel(int target, const AddressPlaces* places = nullptr);
};
