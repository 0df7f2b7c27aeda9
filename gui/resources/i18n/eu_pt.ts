<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>WLoading</name>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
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
        <translation>Iniciando o servidor...</translation>
    </message>
    <message>
        <source>Download folder: %1</source>
        <translation>Pasta de downloads: %1</translation>
    </message>
    <message>
        <source>The server has stopped.</source>
        <translation>O servidor parou.</translation>
    </message>
    <message>
        <source>No server port yet</source>
        <translation>Ainda sem porta do servidor</translation>
    </message>
    <message>
        <source>Server port: %1</source>
        <translation>Porta do servidor: %1</translation>
    </message>
</context>
</TS>
