#include "commands.h"

#include "config.h"
#include "convert.h"
#include "download.h"

const CommandTable& commandTable() {
    constexpr bool exitAfterReply = true;
    // One command a line (clang-format would pack them), so that additions merge cleanly.
    // clang-format off
    static const CommandTable table = {
        {"getSetting", {getSettingCmd}},
        {"saveSetting", {saveSettingCmd}},
        {"saveInfo", {saveInfoCmd}},
        {"exitServer", {exitServerCmd, exitAfterReply}},
        {"checkUpdate", {checkUpdateCmd}},
        {"update", {updateCmd}},
        {"parseVideo", {parseVideoCmd}},
        {"download", {downloadCmd}},
        {"list", {listCmd}},
        {"getDownloadFinish", {getDownloadFinishCmd}},
        {"pauseDownload", {pauseDownloadCmd}},
        {"resumeDownload", {resumeDownloadCmd}},
        {"deleteDownload", {deleteDownloadCmd}},
        {"renameDownload", {renameDownloadCmd}},
        {"addConvert", {addConvertCmd}},
        {"saveConvertSetting", {saveConvertSettingCmd}},
        {"convert", {convertCmd}},
        {"getConvert", {getConvertCmd}},
        {"getConvertFinish", {getConvertFinishCmd}},
        {"deleteConvert", {deleteConvertCmd}},
        {"pauseConvert", {pauseConvertCmd}},
        {"resumeConvert", {resumeConvertCmd}},
        {"renameConvert", {renameConvertCmd}},
        {"getShutdown", {getShutdownCmd}},
        {"cancelShutdown", {cancelShutdownCmd}},
        {"shutdownNow", {shutdownNowCmd}},
    };
    // clang-format on
    return table;
}
