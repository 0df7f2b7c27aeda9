<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>WLoading</name>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen …</translation>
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
        <translation>Server wird gestartet …</translation>
    </message>
    <message>
        <source>Download folder: %1</source>
        <translation>Download-Ordner: %1</translation>
    </message>
    <message>
        <source>The server has stopped.</source>
        <translation>Der Server wurde beendet.</translation>
    </message>
    <message>
        <source>No server port yet</source>
        <translation>Noch kein Server-Port</translation>
    </message>
    <message>
        <source>Server port: %1</source>
        <translation>Server-Port: %1</translation>
    </message>
</context>
</TS>
