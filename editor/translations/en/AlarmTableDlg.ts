<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AlarmTableDlg</name>
    <message>
        <source>表格文件(*.csv)</source>
        <translation>table file(*.csv)</translation>
    </message>
    <message>
        <source>x &lt; %1 或 x &gt; %2</source>
        <translation>x &lt; %1 or x &gt; %2</translation>
    </message>
    <message>
        <source>报警列表</source>
        <translation>Alarm List</translation>
    </message>
    <message>
        <source>语言：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>报警条件</source>
        <translation>Alarm  Condition</translation>
    </message>
    <message>
        <source>报警消息</source>
        <translation>Alarm Message</translation>
    </message>
    <message>
        <source>报警颜色</source>
        <translation>Alarm Color</translation>
    </message>
    <message>
        <source>扫描时间</source>
        <translation>Scan Time</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>New</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>全部删除</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>启用报警发生提示弹窗</source>
        <translation>Enable the pop-up window to remind when any alarm occurs</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>报警条数已达上限65535！</source>
        <translation>The number of alarms has reached the upper limit of 65535!</translation>
    </message>
    <message>
        <source>询问</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>是否确定删除所选报警项？</source>
        <translation>Are you sure to delete the selected alarm item?</translation>
    </message>
    <message>
        <source>是否确定删除全部报警项？</source>
        <translation>Are you sure to delete all alarm items?</translation>
    </message>
    <message>
        <source>导出报警列表</source>
        <translation>Export alarm list</translation>
    </message>
    <message>
        <source>报警列表导出成功！</source>
        <translation>Alarm list exported successfully!</translation>
    </message>
    <message>
        <source>导入报警列表</source>
        <translation>Import Alarm List</translation>
    </message>
    <message>
        <source>该表格不是报警列表，请重新打开！</source>
        <translation>This form is not an alarm list, please reopen it!</translation>
    </message>
    <message>
        <source>表格格式错误，不支持打开！</source>
        <translation>The format of the table is wrong, and it is not supported to open!</translation>
    </message>
    <message>
        <source>该表格第%1条数据有误或连接地址与工程通讯设置不匹配，导入失败！</source>
        <translation>The data in item %1 of this table is incorrect or the connection address does not match the project communication settings, the import failed!</translation>
    </message>
    <message>
        <source>报警列表导入成功！</source>
        <translation>Alarm list imported successfully!</translation>
    </message>
</context>
</TS>
