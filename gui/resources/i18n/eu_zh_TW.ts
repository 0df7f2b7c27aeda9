<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>WLoading</name>
    <message>
        <source>Loading...</source>
        <translation>載入中…</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Valdrin Video Downloader</source>
        <translation>Valdrin Video Downloader</translation>
    </message>
    <message>
        <source>Starting the server...</source>
        <translation>正在啟動伺服器…</translation>
    </message>
    <message>
        <source>Download folder: %1</source>
        <translation>下載資料夾：%1</translation>
    </message>
    <message>
        <source>The server has stopped.</source>
        <translation>伺服器已停止。</translation>
    </message>
    <message>
        <source>No server port yet</source>
        <translation>尚無伺服器連接埠</translation>
    </message>
    <message>
        <source>Server port: %1</source>
        <translation>伺服器連接埠：%1</translation>
    </message>
</context>
</TS>
