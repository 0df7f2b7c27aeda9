<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>WLoading</name>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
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
        <translation>서버를 시작하는 중...</translation>
    </message>
    <message>
        <source>Download folder: %1</source>
        <translation>다운로드 폴더: %1</translation>
    </message>
    <message>
        <source>The server has stopped.</source>
        <translation>서버가 중지되었습니다.</translation>
    </message>
    <message>
        <source>No server port yet</source>
        <translation>아직 서버 포트가 없습니다</translation>
    </message>
    <message>
        <source>Server port: %1</source>
        <translation>서버 포트: %1</translation>
    </message>
</context>
</TS>
