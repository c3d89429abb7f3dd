<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ImgLibDlg</name>
    <message>
        <source>按钮</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>指示灯</source>
        <translation>Lamp</translation>
    </message>
    <message>
        <source>开关</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>旋钮</source>
        <translation>Knob</translation>
    </message>
    <message>
        <source>管道</source>
        <translation>Pipe</translation>
    </message>
    <message>
        <source>阀门</source>
        <translation>Valve</translation>
    </message>
    <message>
        <source>罐体</source>
        <translation>Tank</translation>
    </message>
    <message>
        <source>风扇</source>
        <translation>Fan</translation>
    </message>
    <message>
        <source>电机</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>泵</source>
        <translation>Pump</translation>
    </message>
    <message>
        <source>标示</source>
        <translation>Sign</translation>
    </message>
    <message>
        <source>方向箭头</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>电气符号</source>
        <translation>Electrical Symbol</translation>
    </message>
    <message>
        <source>背景样式</source>
        <translation>Background</translation>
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
        <source>请等待</source>
        <translation>Please Wait</translation>
    </message>
    <message>
        <source>正在执行...</source>
        <translation>Working...</translation>
    </message>
    <message>
        <source>系统图库</source>
        <translation>System Library</translation>
    </message>
    <message>
        <source>自定义图库</source>
        <translation>Custom Library</translation>
    </message>
    <message>
        <source>工程图库</source>
        <translation>Project Library</translation>
    </message>
    <message>
        <source>新
增</source>
        <translation>Add
New</translation>
    </message>
    <message>
        <source>请选择一张图片！</source>
        <translation>Please select a picture!</translation>
    </message>
    <message>
        <source>请至少选择一张图片！</source>
        <translation>Please select at least one picture!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>删除分类</source>
        <translation>Delete Library</translation>
    </message>
    <message>
        <source>导出图库</source>
        <translation>Export Library</translation>
    </message>
    <message>
        <source>新建分类</source>
        <translation>New Library</translation>
    </message>
    <message>
        <source>导入图库</source>
        <translation>Import Library</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>已达最大图库数%1 !</source>
        <translation>The maximum number of libraries, %1, has been reached!</translation>
    </message>
    <message>
        <source>询问</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>确定删除图库 %1？</source>
        <translation>Delete the library %1?</translation>
    </message>
    <message>
        <source>文件正在占用! </source>
        <translation>The file is in use! </translation>
    </message>
    <message>
        <source>图库文件(*.ilb)</source>
        <translation>Library files(*.ilb)</translation>
    </message>
    <message>
        <source>图库文件%1不存在!</source>
        <translation>The library file %1 does not exist!</translation>
    </message>
    <message>
        <source>图库文件名称长度超过%1，导入失败!</source>
        <translation>The library file name is longer than %1 characters; import failed!</translation>
    </message>
    <message>
        <source>已存在图库名称 %1，导入失败!</source>
        <translation>A library named %1 already exists; import failed!</translation>
    </message>
    <message>
        <source>图库文件损坏，导入失败！</source>
        <translation>The library file is damaged; import failed!</translation>
    </message>
    <message>
        <source>导入图库失败！</source>
        <translation>Library import failed!</translation>
    </message>
    <message>
        <source>导入图库成功！</source>
        <translation>Library imported successfully!</translation>
    </message>
    <message>
        <source>导出图库文件压缩失败！</source>
        <translation>Packing the library file failed!</translation>
    </message>
    <message>
        <source>导出图库成功！</source>
        <translation>Library exported successfully!</translation>
    </message>
    <message>
        <source>导出图库失败！</source>
        <translation>Library export failed!</translation>
    </message>
    <message>
        <source>图片文件(*.jpg *.jpeg *.png *.bmp *.svg)</source>
        <translation>Picture files(*.jpg *.jpeg *.png *.bmp *.svg)</translation>
    </message>
    <message>
        <source>该图片项已达最大状态数%1 !</source>
        <translation>This picture group has reached the maximum of %1 states!</translation>
    </message>
    <message>
        <source>图片属性</source>
        <translation>Picture Properties</translation>
    </message>
    <message>
        <source>向上插入空白</source>
        <translation>Insert Blank Above</translation>
    </message>
    <message>
        <source>向下插入空白</source>
        <translation>Insert Blank Below</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Select Pictures</translation>
    </message>
    <message>
        <source>最多导入图片%1张！</source>
        <translation>At most %1 pictures can be imported!</translation>
    </message>
    <message>
        <source>图片导入失败！</source>
        <translation>Picture import failed!</translation>
    </message>
    <message>
        <source>图片粘贴失败！</source>
        <translation>Picture paste failed!</translation>
    </message>
    <message>
        <source>选择替换图片</source>
        <translation>Select Replacement Picture</translation>
    </message>
    <message>
        <source>%1~%2</source>
        <translation>%1~%2</translation>
    </message>
    <message>
        <source>确定删除状态%1？</source>
        <translation>Delete state %1?</translation>
    </message>
    <message>
        <source>确定删除所有状态？</source>
        <translation>Delete all states?</translation>
    </message>
    <message>
        <source>导出图片</source>
        <translation>Export Picture</translation>
    </message>
    <message>
        <source>矢量图</source>
        <translation>Vector</translation>
    </message>
    <message>
        <source>位图</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>图库：系统图库
类型：%1
格式：%2
编号：%3
状态序号：%4</source>
        <translation>Library: System Library
Type: %1
Format: %2
Number: %3
State index: %4</translation>
    </message>
    <message>
        <source>复制图片项</source>
        <translation>Copy Picture Group</translation>
    </message>
    <message>
        <source>粘贴图片项</source>
        <translation>Paste Picture Group</translation>
    </message>
    <message>
        <source>删除图片项</source>
        <translation>Delete Picture Group</translation>
    </message>
    <message>
        <source>使用控件</source>
        <translation>Used by</translation>
    </message>
    <message>
        <source>已达最大图片项数%1 !</source>
        <translation>The maximum number of picture groups, %1, has been reached!</translation>
    </message>
    <message>
        <source>图库列表</source>
        <translation>Picture Library</translation>
    </message>
    <message>
        <source>插入状态</source>
        <translation>Insert States</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>Select Color</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Move Up</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Move Down</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>删除全部</source>
        <translation>Delete All</translation>
    </message>
</context>
<context>
    <name>AddImgLibDlg</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>重命名图库</source>
        <translation>Rename Library</translation>
    </message>
    <message>
        <source>新建图库</source>
        <translation>New Library</translation>
    </message>
    <message>
        <source>名称不能为空!</source>
        <translation>The name must not be empty!</translation>
    </message>
    <message>
        <source>已有相同的图库名称，请重新命名！</source>
        <translation>A library with this name exists already; please choose another name!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>请输入名称(不超过20个字符)：</source>
        <translation>Enter a name (at most 20 characters):</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>导出图片</source>
        <translation>Export Picture</translation>
    </message>
    <message>
        <source>此为空图片，无法导出！</source>
        <translation>This is a blank picture and cannot be exported!</translation>
    </message>
    <message>
        <source>此为系统图片，无法导出！</source>
        <translation>This is a system picture and cannot be exported!</translation>
    </message>
    <message>
        <source>图片(*.%1)</source>
        <translation>Picture(*.%1)</translation>
    </message>
    <message>
        <source>导出图片失败！</source>
        <translation>Picture export failed!</translation>
    </message>
</context>
</TS>
