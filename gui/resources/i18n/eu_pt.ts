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
    <name>ComponentUpdateDialog</name>
    <message>
        <source>Update Components</source>
        <translation>Atualizar componentes</translation>
    </message>
    <message>
        <source>Video Downloader needs to update some components. Once the update is complete, Video Downloader will restart. Please wait patiently.</source>
        <translation>O Video Downloader precisa atualizar alguns componentes. Quando a atualização terminar, o Video Downloader será reiniciado. Aguarde, por favor.</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>Progresso da atualização</translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation>Reiniciar depois</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Reiniciar agora</translation>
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
    <name>NewVersionDialog</name>
    <message>
        <source>New Version Found: %1</source>
        <translation>Nova versão disponível: %1</translation>
    </message>
    <message>
        <source>You are currently using version %1. Would you like to upgrade to the latest version?</source>
        <translation>Você está usando a versão %1. Deseja atualizar para a versão mais recente?</translation>
    </message>
    <message>
        <source>Ignore this version</source>
        <translation>Ignorar esta versão</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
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
    <name>SettingsDialog</name>
    <message>
        <source>Download</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Área de Trabalho</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Download Path:</source>
        <translation>Pasta de download:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Simultaneous video downloads</source>
        <translation>Downloads simultâneos de vídeo</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Tema:</translation>
    </message>
    <message>
        <source>Resume unfinished tasks on startup.</source>
        <translation>Retomar tarefas inacabadas ao iniciar.</translation>
    </message>
    <message>
        <source>Auto shutdown on completion.</source>
        <translation>Desligar automaticamente ao concluir.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Valdrin Video Downloader logo</source>
        <translation>Logotipo do Valdrin Video Downloader</translation>
    </message>
    <message>
        <source>Valdrin Video Downloader</source>
        <translation>Valdrin Video Downloader</translation>
    </message>
    <message>
        <source>Version : %1 Build %2</source>
        <translation>Versão: %1 compilação %2</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>New Version Found: %1</source>
        <translation>Nova versão disponível: %1</translation>
    </message>
    <message>
        <source>You are currently using version %1. Would you like to upgrade to the latest version?</source>
        <translation>Você está usando a versão %1. Deseja atualizar para a versão mais recente?</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Parabéns!</translation>
    </message>
    <message>
        <source>You have the latest version installed: %1</source>
        <translation>Você já tem a versão mais recente: %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Atualizar agora</translation>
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
