// The libFuzzer entry of one program's targets. The target is chosen by the
// environment variable QN_FUZZ_TARGET (see scripts/fuzz.sh), so that one
// program serves every reader of its family.
#include "FuzzTargets.h"

#include <cstdio>
#include <cstdlib>

namespace {
const FuzzTarget* s_Target = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzTargets::Prepare(*argc, *argv);
    const QString name = qEnvironmentVariable("QN_FUZZ_TARGET");
    s_Target = FuzzTargets::Find(name);
    if (!s_Target) {
        std::fprintf(stderr, "QN_FUZZ_TARGET names no target; the targets are:\n");
        for (const FuzzTarget& target : FuzzTargets::All())
            std::fprintf(stderr, "  %s\n", qPrintable(target.name));
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    s_Target->read(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)));
    return 0;
}
