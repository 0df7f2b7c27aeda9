<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>WLoading</name>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Valdrin Video Downloader</source>
        <translation>Valdrin Video Downloader</translation>
    </message>
</context>
</TS>
