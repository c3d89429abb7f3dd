/*
 * Builds the contexts that record readers and writers work with and answers their version
 * questions. The kind of the version asked about decides how it is compared: by ordinal, by
 * Utility::CompareVersion or by its three digits. A context does not own its messages and places;
 * either may be null, and then messages are dropped and places are empty triples.
 */
#include "RecordContext.h"

#include "EditorGlobals.h"
#include "StcAddr.h"
#include "Utility.h"

void OutputWindowMessages::Message(const QString& text, int level)
{
    Utility::ShowMessage(text, level);
    // Every message is shown, but only warnings sent through the Building object raise the count.
    if (m_CountsBuildWarnings && level == 1)
        ++g_BuildWarningCount;
}

RecordMessages* OutputWindowMessages::Reading()
{
    // Lives until the program ends, so contexts may keep the pointer; nobody deletes it.
    static OutputWindowMessages reading;
    return &reading;
}

RecordMessages* OutputWindowMessages::Building()
{
    static OutputWindowMessages building(true);
    return &building;
}

namespace RecordContextVersions {

// The number of a version text: its three digits after the leading letter,
// -1 for "1.0" (below every number).
int Number(const QString& version)
{
    if (version == QLatin1String("1.0"))
        return -1;
    // "V103T03" gives 103. Text without a number there gives 0, still above the -1 of "1.0".
    return int(version.mid(1, 3).toUInt());
}

} // namespace RecordContextVersions

bool RecordContext::ProjectAtLeast(const ProjectVersion& version) const
{
    switch (version.kind()) {
    case ProjectVersion::Kind::Ordinal:
        return project >= Utility::VersionNumber(QString::fromLatin1(version.key()));
    case ProjectVersion::Kind::UnknownMatches:
        return Utility::CompareVersion(projectText, QString::fromLatin1(version.key())) >= 0;
    case ProjectVersion::Kind::Numbered:
        return RecordContextVersions::Number(projectText) >= version.number();
    }
    return false;
}

bool RecordContext::ProjectIs(const ProjectVersion& version) const
{
    switch (version.kind()) {
    case ProjectVersion::Kind::Ordinal:
        // Compares the texts, since two different unknown versions share the ordinal 0 and would
        // look equal.
        return projectText == QLatin1String(version.key());
    case ProjectVersion::Kind::UnknownMatches:
        return Utility::CompareVersion(projectText, QString::fromLatin1(version.key())) == 0;
    case ProjectVersion::Kind::Numbered:
        return RecordContextVersions::Number(projectText) == version.number();
    }
    return false;
}

bool RecordContext::FirstPass() const
{
    return target == g_FirstPanelVersion.mid(1).toInt();
}

void RecordContext::Note(const QString& text) const
{
    if (messages)
        messages->Message(text, 0);
}

void RecordContext::Warn(const QString& text) const
{
    if (messages)
        messages->Message(text, 1);
}

StcRegTriple RecordContext::Place(const StcAddr& addr) const
{
    return places ? places->PlaceOf(addr) : StcRegTriple();
}

StcRegTriple RecordContext::Triple(quint8 dataType, int radix, const StcAddr& addr, const StcAddr& placeOf) const
{
    StcRegTriple triple = Place(placeOf);
    Utility::MakeRegTriple(dataType, radix, addr, triple);
    return triple;
}

RecordContext RecordContext::ForProject(const QString& version, RecordMessages* messages)
{
    RecordContext context;
    context.project = Utility::VersionNumber(version);
    context.projectText = version;
    context.messages = messages;
    return context;
}

RecordContext RecordContext::ForEditor()
{
    return ForProject(g_AppVersion, OutputWindowMessages::Reading());
}

RecordContext RecordContext::ForPanel(int target, const AddressPlaces* places)
{
    // The project version stays unset here, so this context suits questions about the target, not
    // about the project.
    RecordContext context;
    context.target = target;
    context.messages = OutputWindowMessages::Building();
    context.places = places;
    return context;
}
