#pragma once

// A child process that a test of a grouped test program starts from its own
// program (another editor on the same project, say): the runner's main()
// runs `program --child NAME [arguments]` as the entry registered under
// NAME, with the arguments after the name, instead of a test.
namespace TestRunner {

using ChildEntry = int (*)(int argc, char* argv[]);

// Registers `entry` under `name`; returns true.
bool RegisterChild(const char* name, ChildEntry entry);

} // namespace TestRunner

// Registers `int Function(int argc, char* argv[])` under its own name.
#define QN_TEST_CHILD(Function)                                                                            \
    [[maybe_unused]] static const bool QnTestChild_##Function = TestRunner::RegisterChild(#Function, Function);
