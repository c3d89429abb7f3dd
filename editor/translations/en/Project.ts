<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QNProject</name>
    <message>
        <source>打开工程失败：工作目录%1写入失败（磁盘已满？），工程文件未被改动！</source>
        <translation>Failed to open the project: the work folder %1 could not be written (is the disk full?); the project file was not changed!</translation>
    </message>
    <message>
        <source>不能将工程备份到%1，工程未打开！</source>
        <translation>The project could not be backed up to %1; it was not opened!</translation>
    </message>
    <message>
        <source>工程文件%1在本软件打开或上次保存之后已被其他程序（可能是另一个QNTouch）修改，保存将覆盖这些修改。是否仍然保存？</source>
        <translation>The project file %1 was changed by another program (perhaps another QNTouch) after it was opened or last saved here. Saving overwrites those changes. Save anyway?</translation>
    </message>
    <message>
        <source>打开工程时有%1个图元无法读取而未能载入（见输出窗口），保存将以不含这些图元的工程覆盖原文件。是否仍然保存？</source>
        <translation>%1 object(s) could not be read when the project was opened and were left out (see the output window). Saving overwrites the project file without them. Save anyway?</translation>
    </message>
    <message>
        <source>触摸屏工程</source>
        <translation>HMI Project</translation>
    </message>
    <message>
        <source>
%1个警告，%2个错误！</source>
        <translation>
%1 warnings, %2 errors!</translation>
    </message>
    <message>
        <source>编译工程失败：工程打包失败！</source>
        <translation>Failed to build the project: the project could not be packed!</translation>
    </message>
    <message>
        <source>编译成功！</source>
        <translation>Build succeeded!</translation>
    </message>
    <message>
        <source>工程目录复制失败！</source>
        <translation>Failed to copy the project folder!</translation>
    </message>
    <message>
        <source>保存工程失败：工程打包失败！</source>
        <translation>Failed to save the project: the project could not be packed!</translation>
    </message>
    <message>
        <source>保存工程失败！</source>
        <translation>Failed to save the project!</translation>
    </message>
    <message>
        <source>正在关闭工程中，请等待！</source>
        <translation>The project is closing, please wait!</translation>
    </message>
    <message>
        <source>保存工程失败：保存路径不可用!</source>
        <translation>Failed to save the project: the save path cannot be used!</translation>
    </message>
    <message>
        <source>保存工程失败：</source>
        <translation>Failed to save the project: </translation>
    </message>
    <message>
        <source>打开工程失败,无法解析工程！</source>
        <translation>Failed to open the project, the project cannot be parsed!</translation>
    </message>
    <message>
        <source>打开工程失败：工程文件中的&quot;%1&quot;会解压到工程目录之外，拒绝打开！</source>
        <translation>Failed to open the project: &quot;%1&quot; in the project file would be extracted outside the project folder, opening refused!</translation>
    </message>
    <message>
        <source>打开工程失败,工程文件损坏！</source>
        <translation>Failed to open the project, the project file is damaged!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>工程版本为%1
打开可能会出现工程文件解析错误, 不支持打开!</source>
        <translation>The project version is %1
The project file may not be read correctly, so it cannot be opened!</translation>
    </message>
    <message>
        <source>询问</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>工程版本为%1
工程版本与软件版本不一致，是否先备份？</source>
        <translation>The project version is %1
The project version differs from the software version. Back up the project first?</translation>
    </message>
    <message>
        <source>备份工程</source>
        <translation>Back Up Project</translation>
    </message>
    <message>
        <source>HMI工程文件(*.tq)</source>
        <translation>HMI Project file(*.tq)</translation>
    </message>
    <message>
        <source>HMI工程文件%1不存在!</source>
        <translation>HMI project file %1 does not exist!</translation>
    </message>
    <message>
        <source>HMI工程文件%1，QNTouch 没有读/写权限，不支持打开!</source>
        <translation>HMI project file %1: QNTouch has no read/write permission, it cannot be opened!</translation>
    </message>
    <message>
        <source>打开工程失败：</source>
        <translation>Failed to open the project: </translation>
    </message>
    <message>
        <source>是否保存当前工程?</source>
        <translation>Save the current project?</translation>
    </message>
    <message>
        <source>画面有改动;</source>
        <translation>Frames changed;</translation>
    </message>
    <message>
        <source>宏指令有改动;</source>
        <translation>Macros changed;</translation>
    </message>
    <message>
        <source>工程有改动;</source>
        <translation>Project changed;</translation>
    </message>
    <message>
        <source>触摸屏参数有改动;</source>
        <translation>HMI parameters changed;</translation>
    </message>
    <message>
        <source>触摸屏配置有改动;</source>
        <translation>HMI configuration changed;</translation>
    </message>
    <message>
        <source>控件属性设置有改动;</source>
        <translation>Control properties changed;</translation>
    </message>
</context>
<context>
    <name>HMI</name>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>不能保存触摸屏信息文件 : 
%1</source>
        <translation>Cannot save the HMI information file : 
%1</translation>
    </message>
    <message>
        <source>触摸屏名称“%1”不能用作工程文件夹名称！</source>
        <translation>The HMI name &quot;%1&quot; cannot be used as a project folder name!</translation>
    </message>
    <message>
        <source>不能打开触摸屏信息文件 : 
%1</source>
        <translation>Cannot open the HMI information file : 
%1</translation>
    </message>
    <message>
        <source>不能保存触摸屏参数文件 : 
%1</source>
        <translation>Cannot save the HMI parameter file : 
%1</translation>
    </message>
    <message>
        <source>不能打开触摸屏参数文件 : 
%1</source>
        <translation>Cannot open the HMI parameter file : 
%1</translation>
    </message>
    <message>
        <source>数据库可用大小：%1 KB</source>
        <translation>Database space available: %1 KB</translation>
    </message>
    <message>
        <source>配方数据库大小：%1 KB</source>
        <translation>Recipe database size: %1 KB</translation>
    </message>
    <message>
        <source>历史数据库大小：%1 KB</source>
        <translation>History database size: %1 KB</translation>
    </message>
    <message>
        <source>报警数据库大小：%1 KB</source>
        <translation>Alarm database size: %1 KB</translation>
    </message>
    <message>
        <source>正在保存工程中，请等待！</source>
        <translation>Saving project, please wait!</translation>
    </message>
    <message>
        <source>触摸屏名称“%1”不能用作工程文件夹名称，工程未保存！</source>
        <translation>The HMI name &quot;%1&quot; cannot be used as a project folder name, the project was not saved!</translation>
    </message>
    <message>
        <source>不能打开文件 %1: 
%2</source>
        <translation>Cannot open file %1: 
%2</translation>
    </message>
</context>
<context>
    <name>HMIStorage</name>
    <message>
        <source>本地FLASH</source>
        <translation>Local Flash</translation>
    </message>
</context>
<context>
    <name>CommConnect</name>
    <message>
        <source>内部存储器</source>
        <translation>Internal Register</translation>
    </message>
    <message>
        <source>连接1</source>
        <translation>Link 1</translation>
    </message>
    <message>
        <source>连接2</source>
        <translation>Link 2</translation>
    </message>
    <message>
        <source>连接3</source>
        <translation>Link 3</translation>
    </message>
    <message>
        <source>连接4</source>
        <translation>Link 4</translation>
    </message>
</context>
<context>
    <name>MacroCheck</name>
    <message>
        <source>全局初始化宏指令</source>
        <translation>global initialization macro</translation>
    </message>
    <message>
        <source>全局定时宏指令</source>
        <translation>Global timing macros</translation>
    </message>
    <message>
        <source>全局位触发宏指令</source>
        <translation>Global bit trigger macro</translation>
    </message>
    <message>
        <source>用户自定义协议</source>
        <translation>User-defined protocol</translation>
    </message>
    <message>
        <source>初始化宏指令</source>
        <translation>initialization macro</translation>
    </message>
    <message>
        <source>关闭宏指令</source>
        <translation>close macro</translation>
    </message>
    <message>
        <source>定时宏指令</source>
        <translation>timing macro</translation>
    </message>
    <message>
        <source>位触发宏指令</source>
        <translation>Bit-triggered macros</translation>
    </message>
    <message>
        <source>语法错误！</source>
        <translation>Grammatical errors!</translation>
    </message>
</context>
<context>
    <name>SeriableVXProject</name>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>不能保存工程信息文件 : 
%1</source>
        <translation>Cannot save the project information file : 
%1</translation>
    </message>
    <message>
        <source>不能打开工程信息文件 : 
%1</source>
        <translation>Cannot open the project information file : 
%1</translation>
    </message>
</context>
<context>
    <name>SeriableBackupInfo</name>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>不能打开文件 %1: 
%2</source>
        <translation>Cannot open file %1: 
%2</translation>
    </message>
</context>
<context>
    <name>BackupDlg</name>
    <message>
        <source>工程文件恢复</source>
        <translation>Project File Recovery</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Recover</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>之前的工程可能存在异常关闭。关闭当前所有的QNtouch软件或重启计算机后，再重新打开软件，可以恢复异常关闭的工程。</source>
        <translation>A project may have been closed abnormally. Close every running QNTouch or restart the computer, then start the software again to recover the project.</translation>
    </message>
    <message>
        <source>上一次工程未能正常关闭，你可以选择需要恢复的工程。恢复期间建议不要编辑工程。</source>
        <translation>The last project was not closed normally; you can choose the projects to recover. Do not edit the project while it is being recovered.</translation>
    </message>
    <message>
        <source>保存工程</source>
        <translation>Save Project</translation>
    </message>
    <message>
        <source>备份信息不存在</source>
        <translation>The backup information does not exist.</translation>
    </message>
    <message>
        <source>没有找到备份文件</source>
        <translation>The backup file was not found.</translation>
    </message>
    <message>
        <source>恢复目录下存在同名文件</source>
        <translation>A file of the same name exists in the recovery folder.</translation>
    </message>
    <message>
        <source>目录访问失败</source>
        <translation>The folder cannot be accessed.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>%1 : 恢复失败。</source>
        <translation>%1 : recovery failed. </translation>
    </message>
</context>
</TS>
