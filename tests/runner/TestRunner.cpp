#include "TestRunner.h"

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

} // namespace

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
    const auto& entries = Entries();
    const auto found = argc > 1 ? entries.find(argv[1]) : entries.end();
    if (found == entries.end()) {
        std::fprintf(stderr, "usage: %s TEST [Qt Test options]\nTests of this program:\n", argv[0]);
        for (const auto& entry : entries)
            std::fprintf(stderr, "  %s\n", entry.first.c_str());
        return 2;
    }
    // The test sees the options after its name, as a program of its own would.
    std::vector<char*> args{argv[0]};
    args.insert(args.end(), argv + 2, argv + argc);
    args.push_back(nullptr);
    return found->second(int(args.size()) - 1, args.data());
}
