<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CommonToolForm</name>
    <message>
        <source>正多边行</source>
        <translation>正多边形</translation>
    </message>
</context>
</TS>
