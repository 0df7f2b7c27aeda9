<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>WLoading</name>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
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
        <translation>Starting the server...</translation>
    </message>
    <message>
        <source>Download folder: %1</source>
        <translation>Download folder: %1</translation>
    </message>
    <message>
        <source>The server has stopped.</source>
        <translation>The server has stopped.</translation>
    </message>
    <message>
        <source>No server port yet</source>
        <translation>No server port yet</translation>
    </message>
    <message>
        <source>Server port: %1</source>
        <translation>Server port: %1</translation>
    </message>
</context>
</TS>
