#include "TestRunner.h"
#include "../support/TestChild.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Filled by the test files' static initialisers, hence made on first use.
std::map<std::string, TestRunner::Entry>& Entries()
{
    static std::map<std::string, TestRunner::Entry> entries;
    return entries;
}

std::map<std::string, TestRunner::ChildEntry>& Children()
{
    static std::map<std::string, TestRunner::ChildEntry> children;
    return children;
}

// Runs `entry` with the arguments after the first `skip`, as a program of
// its own would see them.
int Run(TestRunner::Entry entry, int argc, char* argv[], int skip)
{
    std::vector<char*> args{argv[0]};
    args.insert(args.end(), argv + skip, argv + argc);
    args.push_back(nullptr);
    return entry(int(args.size()) - 1, args.data());
}

} // namespace

bool TestRunner::RegisterChild(const char* name, ChildEntry entry)
{
    Children()[name] = entry;
    return true;
}

bool TestRunner::Register(const char* file, Entry entry)
{
    std::string name(file);
    const auto slash = name.find_last_of('/');
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    const auto dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    Entries()[name] = entry;
    return true;
}

int main(int argc, char* argv[])
{
    if (argc > 2 && std::string(argv[1]) == "--child") {
        const auto child = Children().find(argv[2]);
        if (child == Children().end()) {
            std::fprintf(stderr, "%s: no child entry %s\n", argv[0], argv[2]);
            return 2;
        }
        return Run(child->second, argc, argv, 3);
    }
    const auto& entries = Entries();
    const auto found = argc > 1 ? entries.find(argv[1]) : entries.end();
    if (found == entries.end()) {
        std::fprintf(stderr, "usage: %s TEST [Qt Test options]\nTests of this program:\n", argv[0]);
        for (const auto& entry : entries)
            std::fprintf(stderr, "  %s\n", entry.first.c_str());
        return 2;
    }
    // The test sees the options after its name, as a program of its own would.
    return Run(found->second, argc, argv, 2);
}
