#pragma once
// Unpacks a download package (a zip whose entries all begin with
// "RunTime/") into a new folder that then stands for the runtime folder.
// Every entry is checked before it is written: it must pass the unpackers'
// rule (PackageEntryRule: a regular file or folder, no link, its name
// staying below its folder) and lie below "RunTime/", and the entry count
// and the unpacked sizes are bounded (counted as written, not as the
// archive claims). Any failed check or damaged entry fails the whole
// unpack.
#include <QString>

class RuntimeUnpacker
{
public:
    static constexpr const char* Prefix = "RunTime/";

    // targetFolder must not exist yet; on failure it is removed again.
    static bool Unpack(const QString& zipPath, const QString& targetFolder, qint64 maxBytes, int maxEntries,
                       QString* problem);
};
