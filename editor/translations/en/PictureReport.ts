<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Utility</name>
    <message>
        <source>图片无法读取：%1</source>
        <translation>Cannot read the picture: %1</translation>
    </message>
    <message>
        <source>图片无法读取：%1 (%2)</source>
        <translation>Cannot read the picture: %1 (%2)</translation>
    </message>
    <message>
        <source>图库文件已损坏</source>
        <translation>the library file is damaged</translation>
    </message>
</context>
</TS>
