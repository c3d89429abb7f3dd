#include "RecordContext.h"

#include "EditorGlobals.h"
#include "StcAddr.h"
#include "Utility.h"

void OutputWindowMessages::Message(const QString& text, int level)
{
    Utility::ShowMessage(text, level);
    if (m_CountsBuildWarnings && level == 1)
        ++g_BuildWarningCount;
}

RecordMessages* OutputWindowMessages::Reading()
{
    static OutputWindowMessages reading;
    return &reading;
}

RecordMessages* OutputWindowMessages::Building()
{
    static OutputWindowMessages building(true);
    return &building;
}

bool RecordContext::ProjectAtLeast(const ProjectVersion& version) const
{
    switch (version.kind()) {
    case ProjectVersion::Kind::Ordinal:
        return project >= Utility::VersionNumber(QString::fromLatin1(version.key()));
    case ProjectVersion::Kind::NewestUnlessKnownOlder:
        return Utility::CompareVersion(projectText, QString::fromLatin1(version.key())) >= 0;
    case ProjectVersion::Kind::VersionNumber:
        if (projectText == QLatin1String("1.0"))
            return false;
        return projectText.mid(1, 3).toUInt() >= uint(version.number());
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

RecordContext RecordContext::ForPanel(int target, const AddressPlaces* places)
{
    RecordContext context;
    context.target = target;
    context.messages = OutputWindowMessages::Building();
    context.places = places;
    return context;
}
