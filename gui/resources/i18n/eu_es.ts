<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>WLoading</name>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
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
        <translation>Iniciando el servidor...</translation>
    </message>
    <message>
        <source>Download folder: %1</source>
        <translation>Carpeta de descargas: %1</translation>
    </message>
    <message>
        <source>The server has stopped.</source>
        <translation>El servidor se ha detenido.</translation>
    </message>
    <message>
        <source>No server port yet</source>
        <translation>Aún no hay puerto del servidor</translation>
    </message>
    <message>
        <source>Server port: %1</source>
        <translation>Puerto del servidor: %1</translation>
    </message>
</context>
</TS>
