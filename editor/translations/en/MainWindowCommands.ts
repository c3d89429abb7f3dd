<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CommandAvailability</name>
    <message>
        <source>此功能尚未提供</source>
        <translation>This function is not available yet</translation>
    </message>
</context>
<context>
    <name>HelpLauncher</name>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法启动帮助查看程序“%1”。
请在 %2 的“Help/Viewer”设置中填写已安装的帮助查看程序。</source>
        <translation>The help viewer "%1" could not be started.
Enter an installed help viewer program in the setting "Help/Viewer" of %2.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>编译失败，不能启动仿真程序！</source>
        <translation>Build failed, the emulator cannot be started!</translation>
    </message>
    <message>
        <source>不能启动仿真程序！</source>
        <translation>The emulator cannot be started!</translation>
    </message>
    <message>
        <source>启动离线仿真...</source>
        <translation>Starting offline emulation...</translation>
    </message>
    <message>
        <source>启动在线仿真...</source>
        <translation>Starting online emulation...</translation>
    </message>
    <message>
        <source>全局</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>选择部件</source>
        <translation>Select Control</translation>
    </message>
    <message>
        <source>存储当前画面为图片文件</source>
        <translation>Save Current Screen as Picture File</translation>
    </message>
    <message>
        <source>画面保存为图片文件</source>
        <translation>Save Screen as Picture File</translation>
    </message>
    <message>
        <source>图片(*.png  *.jpg *.gif)</source>
        <translation>Picture(*.png  *.jpg *.gif)</translation>
    </message>
    <message>
        <source>至少保留一个画面！</source>
        <translation>Keep at least one frame!</translation>
    </message>
    <message>
        <source>是否删除所选画面？</source>
        <translation>Delete the selected frame?</translation>
    </message>
    <message>
        <source>是否删除所选窗口？</source>
        <translation>Delete the selected window?</translation>
    </message>
    <message>
        <source>是否删除所选历史数据组？</source>
        <translation>Delete the selected history group?</translation>
    </message>
    <message>
        <source>是否删除所选配方？</source>
        <translation>Delete the selected recipe?</translation>
    </message>
    <message>
        <source>使用了该历史数据组，删除后该控件将自动删除，是否确定删除？</source>
        <translation>After using the historical data group, the control will be deleted automatically. Are you sure to delete?</translation>
    </message>
    <message>
        <source>使用了该配方，删除后该控件将自动删除，是否确定删除？</source>
        <translation>After using the recipe, the control will be deleted automatically. Are you sure to delete?</translation>
    </message>
</context>
<context>
    <name>ScreenReferences</name>
    <message>
        <source>已重新设置：启动画面</source>
        <translation>Reset: Startup screen</translation>
    </message>
    <message>
        <source>已重新设置：屏保画面</source>
        <translation>Reset: Screen saver screen</translation>
    </message>
    <message>
        <source>已重新设置：%1 %2</source>
        <translation>Reset:%1 %2</translation>
    </message>
    <message>
        <source>已重新设置：位控制画面切换-%1</source>
        <translation>Reset: Bit Control Screen Switch -%1</translation>
    </message>
    <message>
        <source>画面ID: %1 : 画面属性已被修改为标准画面</source>
        <translation>Screen ID:%1: Screen properties have been modified to standard screen</translation>
    </message>
    <message>
        <source>窗口ID: %1 : 画面属性已被修改为标准画面</source>
        <translation>Window ID:%1: Screen properties have been modified to standard screen</translation>
    </message>
</context>
</TS>
