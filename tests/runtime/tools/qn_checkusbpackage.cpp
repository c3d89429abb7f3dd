// Runs the panel's own check of a USB-stick package on a file, so that the
// editor's tests can hand the package they made to the panel's reader
// (the two programs' libraries are never linked into one).
//
// usage: qn_checkusbpackage <package>
// prints the check's result (0 valid, 1 unreadable, 2 unsafe entry,
// 3 no digest, 4 digest mismatch, 5 unpacks beyond the panel's storage) and
// exits with 0 for a valid package, 1 for any other.
#include "UsbPackage.h"

#include <QString>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: qn_checkusbpackage <package>\n");
        return 2;
    }
    const UsbPackage::Result result = UsbPackage::Verify(QString::fromLocal8Bit(argv[1]));
    std::printf("%d\n", int(result));
    return result == UsbPackage::Valid ? 0 : 1;
}
