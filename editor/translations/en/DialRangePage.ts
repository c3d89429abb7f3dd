<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DialRangePage</name>
    <message>
        <source>基本选项卡-最小值不能为空!</source>
        <translation>Basic tab-The minimum cannot be empty!</translation>
    </message>
    <message>
        <source>基本选项卡-最大值不能为空!</source>
        <translation>Basic tab-The maximum cannot be empty!</translation>
    </message>
    <message>
        <source>基本选项卡-最大值不能小于或等于最小值!</source>
        <translation>Basic tab-The maximum cannot be less than or equal to the minimum!</translation>
    </message>
    <message>
        <source>范围选项卡-下限值不能为空!</source>
        <translation>Range tab-The lower limit cannot be empty!</translation>
    </message>
    <message>
        <source>范围选项卡-上限值不能为空!</source>
        <translation>Range tab-The upper limit cannot be empty!</translation>
    </message>
    <message>
        <source>范围选项卡-上限值不能小于下限值!</source>
        <translation>Range tab-The upper limit cannot be less than the lower limit!</translation>
    </message>
</context>
</TS>
