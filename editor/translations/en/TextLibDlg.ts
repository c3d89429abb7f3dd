<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TextLibDlg</name>
    <message>
        <source>文本库</source>
        <translation>Text Library</translation>
    </message>
    <message>
        <source>文本库数已达上限65535！</source>
        <translation>The number of text libraries has reached the upper limit of 65535!</translation>
    </message>
    <message>
        <source>增加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>全部删除</source>
        <translation>Delete All</translation>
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
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>插入文本状态</source>
        <translation>Insert Text Status</translation>
    </message>
    <message>
        <source>修改文本状态</source>
        <translation>Modify Text Status</translation>
    </message>
    <message>
        <source>删除文本状态</source>
        <translation>Delete Text Status</translation>
    </message>
    <message>
        <source>更改标签名称</source>
        <translation>Rename Label</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>确认删除当前文本标签?</source>
        <translation>Delete the current text label?</translation>
    </message>
    <message>
        <source>确认删除所有文本标签?</source>
        <translation>Delete all text labels?</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>文件(*.csv)</source>
        <translation>File(*.csv)</translation>
    </message>
    <message>
        <source>不能打开文件%1</source>
        <translation>Cannot open file %1</translation>
    </message>
    <message>
        <source>语言数：,</source>
        <translation>Language:,</translation>
    </message>
    <message>
        <source>名称：,</source>
        <translation>Name:,</translation>
    </message>
    <message>
        <source>状态总数：,</source>
        <translation>Total status:,</translation>
    </message>
    <message>
        <source>语言：,</source>
        <translation>Language:,</translation>
    </message>
    <message>
        <source>数据导出成功!</source>
        <translation>Data exported successfully!</translation>
    </message>
    <message>
        <source>文件数据格式有误,导入失败!</source>
        <translation>The file data format is wrong, import failed!</translation>
    </message>
    <message>
        <source>文件解析失败!</source>
        <translation>File parsing failed!</translation>
    </message>
    <message>
        <source>工程中已存在相同名称的%1文本库，是否覆盖?</source>
        <translation>The project already has a text library named %1. Overwrite it?</translation>
    </message>
    <message>
        <source>导入数据成功</source>
        <translation>Data imported successfully</translation>
    </message>
</context>
<context>
    <name>AddTextDlg</name>
    <message>
        <source>添加文本</source>
        <translation>Add Text</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>状态数：</source>
        <translation>Status count:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>修改文本状态</source>
        <translation>Modify Text Status</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>名称不能为空!</source>
        <translation>The name cannot be empty!</translation>
    </message>
    <message>
        <source>已有相同的文本库名称,请重新命名！</source>
        <translation>A text library with the same name exists, please rename it!</translation>
    </message>
</context>
<context>
    <name>EditLabelDlg</name>
    <message>
        <source>名称修改</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>原本标签名称：</source>
        <translation>Original label name:</translation>
    </message>
    <message>
        <source>新文本标签名称：</source>
        <translation>New label name:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>新文本标签名称不能为空!</source>
        <translation>The new label name cannot be empty!</translation>
    </message>
    <message>
        <source>已有相同的文本库名称,请重新命名！</source>
        <translation>A text library with the same name exists, please rename it!</translation>
    </message>
</context>
<context>
    <name>EditTextDlg</name>
    <message>
        <source>修改文本</source>
        <translation>Modify Text</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>语言1</source>
        <translation>Language1</translation>
    </message>
    <message>
        <source>语言2</source>
        <translation>Language2</translation>
    </message>
    <message>
        <source>语言3</source>
        <translation>Language3</translation>
    </message>
    <message>
        <source>语言4</source>
        <translation>Language4</translation>
    </message>
    <message>
        <source>语言5</source>
        <translation>Language5</translation>
    </message>
    <message>
        <source>语言6</source>
        <translation>Language6</translation>
    </message>
</context>
<context>
    <name>ImgGroup</name>
    <message>
        <source>编号：%1</source>
        <translation>No.: %1</translation>
    </message>
    <message>
        <source>状态数：%1</source>
        <translation>States: %1</translation>
    </message>
</context>
</TS>
