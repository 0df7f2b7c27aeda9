#include "download.h"

#include "metadata.h"

std::vector<std::string> textList(const json& request, std::string_view key) {
    std::vector<std::string> list;
    const json* value = member(request, key);
    if (!value || value->is_null()) {
        return list;
    }
    if (!value->is_array()) {
        list.push_back(jsonText(*value));
        return list;
    }
    list.reserve(value->size());
    for (const json& element : *value) {
        list.push_back(jsonText(element));
    }
    return list;
}

CmdReply parseVideoCmd(const json& request) {
    Result<ojson> videos =
        parseVideoInfos(textList(request, "url"), memberText(request, "cookiePath"));
    int code = 0;
    if (videos.error) {
        code = videos.error->number == 308 ? 308 : 307;
    }
    return success(rc(code, "", "data.video", videos.value));
}
