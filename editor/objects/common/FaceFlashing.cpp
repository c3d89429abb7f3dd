/*
 * Builds each field list once, on first use; Record puts the mode ahead of the nested BitRecord,
 * giving mode, bitUsed, bit in that order.
 */
#include "common/FaceFlashing.h"

#include <QDataStream>

const RecordLayout<FaceFlashing>& FaceFlashing::BitRecord()
{
    using Layout = RecordLayout<FaceFlashing>;
    static const Layout layout = {Layout::Value(&FaceFlashing::bitUsed), Layout::Value(&FaceFlashing::bit)};
    return layout;
}

const RecordLayout<FaceFlashing>& FaceFlashing::Record()
{
    using Layout = RecordLayout<FaceFlashing>;
    static const Layout layout = {Layout::Value(&FaceFlashing::mode), BitRecord()};
    return layout;
}
