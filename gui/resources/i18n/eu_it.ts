<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>WLoading</name>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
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
        <translation>Avvio del server...</translation>
    </message>
    <message>
        <source>Download folder: %1</source>
        <translation>Cartella di download: %1</translation>
    </message>
    <message>
        <source>The server has stopped.</source>
        <translation>Il server si è arrestato.</translation>
    </message>
    <message>
        <source>No server port yet</source>
        <translation>Ancora nessuna porta del server</translation>
    </message>
    <message>
        <source>Server port: %1</source>
        <translation>Porta del server: %1</translation>
    </message>
</context>
</TS>
