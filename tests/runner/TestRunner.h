// The test files of one folder are linked into one program, which saves a
// link per test. The build includes this header ahead of each of them, so
// that the file's QTEST_MAIN (or QTEST_GUILESS_MAIN) line registers its test
// class under the file's name instead of defining main(); the program's
// main() runs the test its first argument names:
//     tests_editor_core tst_csv [Qt Test options]
#ifndef TESTRUNNER_H
#define TESTRUNNER_H

#include <QtTest>

namespace TestRunner {

using Entry = int (*)(int argc, char* argv[]);

// Registers the test of the source file `file` under the file's name
// without folder and extension; returns true.
bool Register(const char* file, Entry entry);

} // namespace TestRunner

#define QN_TEST_SOURCE_FILE __FILE__

// The entry is named after the test class, which is unique in its program:
// the test files of a folder are compiled together as unity sources.
#define QN_TEST_ENTRY(TestObject, ...)                                                                     \
    static int QnTestEntry_##TestObject(int argc, char* argv[])                                            \
    {                                                                                                      \
        __VA_ARGS__                                                                                        \
    }                                                                                                      \
    [[maybe_unused]] static const bool QnTestRegistered_##TestObject =                                     \
        TestRunner::Register(QN_TEST_SOURCE_FILE, QnTestEntry_##TestObject);

// The bodies are Qt's own, so that a test runs as under its own main().
#undef QTEST_MAIN
#define QTEST_MAIN(TestObject) QN_TEST_ENTRY(TestObject, QTEST_MAIN_IMPL(TestObject))

#undef QTEST_GUILESS_MAIN
#define QTEST_GUILESS_MAIN(TestObject)                                                                     \
    QN_TEST_ENTRY(TestObject, TESTLIB_SELFCOVERAGE_START(#TestObject)                                      \
                  QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                       \
                  QCoreApplication app(argc, argv); app.setAttribute(Qt::AA_Use96Dpi, true);               \
                  TestObject tc; QTEST_SET_MAIN_SOURCE_PATH return QTest::qExec(&tc, argc, argv);)

#undef QTEST_APPLESS_MAIN
#define QTEST_APPLESS_MAIN(TestObject)                                                                     \
    QN_TEST_ENTRY(TestObject, TESTLIB_SELFCOVERAGE_START(#TestObject) TestObject tc;                       \
                  QTEST_SET_MAIN_SOURCE_PATH return QTest::qExec(&tc, argc, argv);)

// ccache keys the test programs' precompiled header on its preprocessed
// text, in which the macros above leave no trace: without their expansions
// spelled out here, a change of them alone would bring back a header made
// with the old ones. The source paths are left out, as they differ between
// the build folders that share ccache's results.
#define QN_TEST_RUNNER_TEXT_(...) #__VA_ARGS__
#define QN_TEST_RUNNER_TEXT(...) QN_TEST_RUNNER_TEXT_(__VA_ARGS__)
#pragma push_macro("QN_TEST_SOURCE_FILE")
#pragma push_macro("QTEST_SET_MAIN_SOURCE_PATH")
#undef QN_TEST_SOURCE_FILE
#undef QTEST_SET_MAIN_SOURCE_PATH
#define QN_TEST_SOURCE_FILE "tst_example.cpp"
#define QTEST_SET_MAIN_SOURCE_PATH
namespace TestRunner {
inline constexpr const char MacroExpansions[] = QN_TEST_RUNNER_TEXT(QTEST_MAIN(Example))
    QN_TEST_RUNNER_TEXT(QTEST_GUILESS_MAIN(Example)) QN_TEST_RUNNER_TEXT(QTEST_APPLESS_MAIN(Example));
} // namespace TestRunner
#pragma pop_macro("QTEST_SET_MAIN_SOURCE_PATH")
#pragma pop_macro("QN_TEST_SOURCE_FILE")

#endif // TESTRUNNER_H
