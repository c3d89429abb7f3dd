<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CustomStateDlg</name>
    <message>
        <source>自定义多状态值</source>
        <translation>Custom State Value</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>值</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>LineEditDelegate</name>
    <message>
        <source>ASCII字符串</source>
        <translation>ASCII String</translation>
    </message>
</context>
</TS>
