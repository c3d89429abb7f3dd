<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>WatchAddrDlg</name>
    <message>
        <source>监视地址设置</source>
        <translation>Watch Address Setting</translation>
    </message>
    <message>
        <source>监视地址个数：</source>
        <translation>Number of watch:</translation>
    </message>
    <message>
        <source>地址：</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>Data type:</translation>
    </message>
    <message>
        <source>监视地址</source>
        <translation>Watch address</translation>
    </message>
    <message>
        <source>监视地址1</source>
        <translation>Watch 1</translation>
    </message>
    <message>
        <source>监视地址2</source>
        <translation>Watch 2</translation>
    </message>
    <message>
        <source>监视地址3</source>
        <translation>Watch 3</translation>
    </message>
    <message>
        <source>监视地址4</source>
        <translation>Watch 4</translation>
    </message>
    <message>
        <source>监视地址5</source>
        <translation>Watch 5</translation>
    </message>
    <message>
        <source>监视地址6</source>
        <translation>Watch 6</translation>
    </message>
    <message>
        <source>监视地址7</source>
        <translation>Watch 7</translation>
    </message>
    <message>
        <source>监视地址8</source>
        <translation>Watch 8</translation>
    </message>
</context>
</TS>
