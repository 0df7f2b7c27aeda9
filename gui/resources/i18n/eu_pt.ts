<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>AppName</name>
    <message>
        <source>Valdrin Video Downloader</source>
        <translation>Valdrin Video Downloader</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmDialog</name>
    <message>
        <source>Are you sure you want to delete this?</source>
        <translation>Tem certeza de que deseja excluir isto?</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DialogFrame</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>DownloaderPage</name>
    <message>
        <source>Downloading</source>
        <translation>Baixando</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Concluídos</translation>
    </message>
    <message>
        <source>No downloads yet</source>
        <translation>Nenhum download ainda</translation>
    </message>
    <message>
        <source>Paste a video link to start downloading.</source>
        <translation>Cole um link de vídeo para começar o download.</translation>
    </message>
    <message>
        <source>Nothing finished yet</source>
        <translation>Nada concluído ainda</translation>
    </message>
    <message>
        <source>Finished downloads appear here.</source>
        <translation>Os downloads concluídos aparecem aqui.</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Download service</source>
        <translation>Serviço de download</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PageBar</name>
    <message>
        <source>Downloader</source>
        <translation>Downloader</translation>
    </message>
    <message>
        <source>Video to MP3</source>
        <translation>Vídeo para MP3</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
</context>
<context>
    <name>RegionNoticeDialog</name>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>尊敬的用户，很抱歉！
Video Downloader 不在当前地区提供服务，感谢您一直以来的支持。
Sorry, the server is not yet available. Thank you for your support.</source>
        <translation>尊敬的用户，很抱歉！
Video Downloader 不在当前地区提供服务，感谢您一直以来的支持。
Sorry, the server is not yet available. Thank you for your support.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ServerFailure</name>
    <message>
        <source>tovmar could not be started: %1</source>
        <translation>Não foi possível iniciar o tovmar: %1</translation>
    </message>
    <message>
        <source>tovmar ended with exit code %1 before it was ready.</source>
        <translation>O tovmar foi encerrado com o código %1 antes de ficar pronto.</translation>
    </message>
    <message>
        <source>tovmar stopped unexpectedly before it was ready.</source>
        <translation>O tovmar parou inesperadamente antes de ficar pronto.</translation>
    </message>
</context>
<context>
    <name>SettingsEntry</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
</context>
<context>
    <name>ShutdownIndicator</name>
    <message>
        <source>Please note: &quot;Auto shutdown on completion&quot; is enabled. Your computer will automatically shut down after the download is complete.</source>
        <translation>Atenção: &quot;Desligar ao concluir&quot; está ativado. O computador será desligado automaticamente após o download.</translation>
    </message>
    <message>
        <source>Auto shutdown</source>
        <translation>Desligar auto</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Valdrin Video Downloader</source>
        <translation>Valdrin Video Downloader</translation>
    </message>
    <message>
        <source>Valdrin Video Downloader logo</source>
        <translation>Logotipo do Valdrin Video Downloader</translation>
    </message>
    <message>
        <source>Effortlessly download videos and audio for offline enjoyment</source>
        <translation>Baixe vídeos e áudio com facilidade para curtir offline</translation>
    </message>
</context>
<context>
    <name>Video2Mp3Page</name>
    <message>
        <source>Converting</source>
        <translation>Convertendo</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Concluídas</translation>
    </message>
    <message>
        <source>No conversions yet</source>
        <translation>Nenhuma conversão ainda</translation>
    </message>
    <message>
        <source>Add video files to convert them to MP3.</source>
        <translation>Adicione arquivos de vídeo para convertê-los em MP3.</translation>
    </message>
    <message>
        <source>Nothing finished yet</source>
        <translation>Nada concluído ainda</translation>
    </message>
    <message>
        <source>Finished conversions appear here.</source>
        <translation>As conversões concluídas aparecem aqui.</translation>
    </message>
</context>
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
        <source>Please note: &quot;Auto shutdown on completion&quot; is enabled. Your computer will automatically shut down after the download is complete.</source>
        <translation>Atenção: &quot;Desligar ao concluir&quot; está ativado. O computador será desligado automaticamente após o download.</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Área de Trabalho</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>The download service could not start, so nothing can be downloaded or converted right now.</source>
        <translation>O serviço de download não pôde iniciar. No momento não é possível baixar nem converter.</translation>
    </message>
    <message>
        <source>There are active download tasks. Please confirm before exiting.</source>
        <translation>Há downloads em andamento. Confirme antes de sair.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Carregando</translation>
    </message>
</context>
</TS>
