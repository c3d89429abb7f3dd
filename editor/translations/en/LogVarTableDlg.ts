<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>LogVariableDlg</name>
    <message>
        <source>日志变量</source>
        <translation>Log variables</translation>
    </message>
    <message>
        <source>字</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>位</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>地 址：</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>地址类型：</source>
        <translation>Address Type:</translation>
    </message>
    <message>
        <source>变量名：</source>
        <translation>Variable name:</translation>
    </message>
    <message>
        <source>变量名不能为空</source>
        <translation>The variable names cannot be empty</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
</context>
<context>
    <name>LogVarTableDlg</name>
    <message>
        <source>日志变量表</source>
        <translation>Log Variable Table</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>日志变量名</source>
        <translation>Variable Name</translation>
    </message>
    <message>
        <source>地址类型</source>
        <translation>Address Type</translation>
    </message>
    <message>
        <source>连接地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>删除全部</source>
        <translation>Delete all</translation>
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
        <source>字</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>位</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>日志变量数已达上限255！</source>
        <translation>The number of log variables has reached the upper limit of 255!</translation>
    </message>
    <message>
        <source>询问</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>是否确定删除所选日志变量？</source>
        <translation>Are you sure you want to delete the selected log variables?</translation>
    </message>
    <message>
        <source>是否确定删除全部日志变量？</source>
        <translation>Are you sure you want to delete all log variables?</translation>
    </message>
    <message>
        <source>表格文件(*.csv)</source>
        <translation>Table files(*.csv)</translation>
    </message>
    <message>
        <source>导出日志变量表</source>
        <translation>Export log variable table</translation>
    </message>
    <message>
        <source>日志变量表导出成功！</source>
        <translation>Log variable table exported successfully!</translation>
    </message>
    <message>
        <source>导入日志变量表</source>
        <translation>Import log variable table</translation>
    </message>
    <message>
        <source>该表格不是日志变量表，请重新打开！</source>
        <translation>This table is not a log variable table, please reopen!</translation>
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
        <source>日志变量表导入成功！</source>
        <translation>Log variable table imported successfully!</translation>
    </message>
</context>
</TS>
