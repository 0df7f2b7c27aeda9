#include "commands.h"

#include "config.h"
#include "convert.h"
#include "download.h"

const CommandTable& commandTable() {
    // One command a line (clang-format would pack them), so that additions merge cleanly.
    // Blocking: it starts or waits on a child process, waits on the network, writes files or
    // the database (whose lock another program may hold for seconds), or waits for a
    // scheduler's lock (the lists: the runners and the other commands hold it). The others
    // run on the listener's I/O threads.
    // clang-format off
    static const CommandTable table = {
        {"getSetting", {.run = getSettingCmd}},
        {"saveSetting", {.run = saveSettingCmd, .blocking = true}},
        {"saveInfo", {.run = saveInfoCmd, .blocking = true}},
        {"exitServer", {.run = exitServerCmd, .exitAfterReply = true}},
        {"checkUpdate", {.run = checkUpdateCmd, .blocking = true}},
        {"update", {.run = updateCmd, .blocking = true}},
        {"parseVideo", {.run = parseVideoCmd, .blocking = true}},
        {"getParseFill", {.run = getParseFillCmd}},
        {"cancelParseFill", {.run = cancelParseFillCmd}},
        {"download", {.run = downloadCmd, .blocking = true}},
        {"list", {.run = listCmd, .blocking = true}},
        {"getDownloadFinish", {.run = getDownloadFinishCmd, .blocking = true}},
        {"pauseDownload", {.run = pauseDownloadCmd, .blocking = true}},
        {"resumeDownload", {.run = resumeDownloadCmd, .blocking = true}},
        {"deleteDownload", {.run = deleteDownloadCmd, .blocking = true}},
        {"renameDownload", {.run = renameDownloadCmd, .blocking = true}},
        {"addConvert", {.run = addConvertCmd, .blocking = true}},
        {"saveConvertSetting", {.run = saveConvertSettingCmd, .blocking = true}},
        {"convert", {.run = convertCmd, .blocking = true}},
        {"getConvert", {.run = getConvertCmd, .blocking = true}},
        {"getConvertFinish", {.run = getConvertFinishCmd, .blocking = true}},
        {"deleteConvert", {.run = deleteConvertCmd, .blocking = true}},
        {"pauseConvert", {.run = pauseConvertCmd, .blocking = true}},
        {"resumeConvert", {.run = resumeConvertCmd, .blocking = true}},
        {"renameConvert", {.run = renameConvertCmd, .blocking = true}},
        {"getShutdown", {.run = getShutdownCmd}},
        {"cancelShutdown", {.run = cancelShutdownCmd}},
        {"shutdownNow", {.run = shutdownNowCmd}},
    };
    // clang-format on
    return table;
}
