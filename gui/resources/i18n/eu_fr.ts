<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>WLoading</name>
    <message>
        <source>Loading...</source>
        <translation>Chargement…</translation>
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
        <translation>Démarrage du serveur…</translation>
    </message>
    <message>
        <source>Download folder: %1</source>
        <translation>Dossier de téléchargement : %1</translation>
    </message>
    <message>
        <source>The server has stopped.</source>
        <translation>Le serveur s’est arrêté.</translation>
    </message>
    <message>
        <source>No server port yet</source>
        <translation>Pas encore de port serveur</translation>
    </message>
    <message>
        <source>Server port: %1</source>
        <translation>Port du serveur : %1</translation>
    </message>
</context>
</TS>
