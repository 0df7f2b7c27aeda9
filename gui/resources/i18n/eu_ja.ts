<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>WLoading</name>
    <message>
        <source>Loading...</source>
        <translation>読み込み中…</translation>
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
        <translation>サーバーを起動しています…</translation>
    </message>
    <message>
        <source>Download folder: %1</source>
        <translation>ダウンロードフォルダー：%1</translation>
    </message>
    <message>
        <source>The server has stopped.</source>
        <translation>サーバーが停止しました。</translation>
    </message>
    <message>
        <source>No server port yet</source>
        <translation>サーバーのポートはまだありません</translation>
    </message>
    <message>
        <source>Server port: %1</source>
        <translation>サーバーポート：%1</translation>
    </message>
</context>
</TS>
