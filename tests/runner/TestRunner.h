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

#define QN_TEST_ENTRY(body)                                                                                \
    static int QnTestEntry(int argc, char* argv[])                                                         \
    {                                                                                                      \
        body                                                                                               \
    }                                                                                                      \
    [[maybe_unused]] static const bool QnTestRegistered = TestRunner::Register(__FILE__, QnTestEntry);

// The bodies are Qt's own, so that a test runs as under its own main().
#undef QTEST_MAIN
#define QTEST_MAIN(TestObject) QN_TEST_ENTRY(QTEST_MAIN_IMPL(TestObject))

#undef QTEST_GUILESS_MAIN
#define QTEST_GUILESS_MAIN(TestObject)                                                                     \
    QN_TEST_ENTRY(TESTLIB_SELFCOVERAGE_START(#TestObject)                                                  \
                  QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                       \
                  QCoreApplication app(argc, argv); app.setAttribute(Qt::AA_Use96Dpi, true);               \
                  TestObject tc; QTEST_SET_MAIN_SOURCE_PATH return QTest::qExec(&tc, argc, argv);)

#undef QTEST_APPLESS_MAIN
#define QTEST_APPLESS_MAIN(TestObject)                                                                     \
    QN_TEST_ENTRY(TESTLIB_SELFCOVERAGE_START(#TestObject) TestObject tc;                                    \
                  QTEST_SET_MAIN_SOURCE_PATH return QTest::qExec(&tc, argc, argv);)

#endif // TESTRUNNER_H
