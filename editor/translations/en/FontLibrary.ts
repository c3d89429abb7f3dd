<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>FontLibrary</name>
    <message>
        <source>不能生成字库文件 %1：没有可用的字体。</source>
        <translation>Cannot make the font file %1: no font is available.</translation>
    </message>
    <message>
        <source>不能写入字库文件 %1: 
%2</source>
        <translation>Cannot write the font file %1: 
%2</translation>
    </message>
</context>
</TS>
