<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>WLoading</name>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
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
        <translation>Server wordt gestart...</translation>
    </message>
    <message>
        <source>Download folder: %1</source>
        <translation>Downloadmap: %1</translation>
    </message>
    <message>
        <source>The server has stopped.</source>
        <translation>De server is gestopt.</translation>
    </message>
    <message>
        <source>No server port yet</source>
        <translation>Nog geen serverpoort</translation>
    </message>
    <message>
        <source>Server port: %1</source>
        <translation>Serverpoort: %1</translation>
    </message>
</context>
</TS>
