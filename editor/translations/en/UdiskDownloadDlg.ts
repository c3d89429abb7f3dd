<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>UdiskDownloadDlg</name>
    <message>
        <source>下载密钥：</source>
        <translation>Download key:</translation>
    </message>
    <message>
        <source>U盘下载</source>
        <translation>Udisk Download</translation>
    </message>
    <message>
        <source>选择文件路径：</source>
        <translation>Choose file path:</translation>
    </message>
    <message>
        <source>制作选项</source>
        <translation>Make Options</translation>
    </message>
    <message>
        <source>更新底层</source>
        <translation>Update the underlying</translation>
    </message>
    <message>
        <source>禁止上传</source>
        <translation>Ban Upload</translation>
    </message>
    <message>
        <source>备注：触摸屏Version1.08/xx及以上支持禁止上传功能</source>
        <translation>Note: HMI Version1.08/xx and above supports Ban Upload</translation>
    </message>
    <message>
        <source>制作</source>
        <translation>Make</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>保存U盘下载工程</source>
        <translation>Save Udisk download project</translation>
    </message>
    <message>
        <source>U盘下载文件(*.uq)</source>
        <translation>Download file from USB Flicker drive (*.uq)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>文件路径不能为空！</source>
        <translation>File path cannot be empty!</translation>
    </message>
    <message>
        <source>编译失败，无法生成U盘下载工程！</source>
        <translation>Compile failed, unable to generate U disk download project!</translation>
    </message>
    <message>
        <source>生成U盘下载工程成功！</source>
        <translation>Generate U disk download project successfully!</translation>
    </message>
    <message>
        <source>生成U盘下载工程失败！</source>
        <translation>Generate U disk download project failed!</translation>
    </message>
    <message>
        <source>未找到可更新的底层程序！</source>
        <translation>No updatable underlying program found!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warinning</translation>
    </message>
    <message>
        <source>不能打开文件 %1: 
%2</source>
        <translation>Cannot open file %1: 
%2</translation>
    </message>
</context>
</TS>
