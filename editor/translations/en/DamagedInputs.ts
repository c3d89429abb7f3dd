<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>LocalText</name>
    <message>
        <source>文件%1未写入：第%2行的字符“%3”无法以%4编码保存！</source>
        <translation>File %1 was not written: the character “%3” in line %2 cannot be stored in the %4 encoding!</translation>
    </message>
    <message>
        <source>文件%1未读取：第%2行含有不是%3编码文本的字节！</source>
        <translation>File %1 was not read: line %2 holds bytes that are not %3 text!</translation>
    </message>
</context>
<context>
    <name>QNProject</name>
    <message>
        <source>打开工程失败：工程文件中的&quot;%1&quot;解压后过大，拒绝打开！</source>
        <translation>Opening the project failed: &quot;%1&quot; in the project file would unpack too large, the project is not opened!</translation>
    </message>
</context>
</TS>
