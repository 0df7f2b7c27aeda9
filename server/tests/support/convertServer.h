// The real tovmar driven through its conversion commands: small helpers shared by the api and
// e2e tests of conversions.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "testSupport.h"

class ConvertServer : public TovmarServer {
  public:
    using TovmarServer::TovmarServer;

    // The "data" of a successful reply, or null (the reply is kept in lastReply).
    nlohmann::json data(const std::string& cmd,
                        const nlohmann::json& members = nlohmann::json::object()) {
        lastReply = command(cmd, members);
        if (!lastReply.is_object() || lastReply.value("code", -1) != 0) {
            return nullptr;
        }
        return lastReply["data"];
    }
    nlohmann::json add(const std::vector<std::string>& files) {
        return data("addConvert", {{"file", files}})["list"];
    }
    nlohmann::json unfinished() { return data("getConvert")["convert"]; }
    nlohmann::json finished() { return data("getConvertFinish")["convert"]; }

    // The task of `id` in one of the two lists (refreshing them), or null.
    nlohmann::json task(int64_t id) {
        for (const nlohmann::json& list : {unfinished(), finished()}) {
            for (const nlohmann::json& item : list) {
                if (item.value("id", int64_t{0}) == id) {
                    return item;
                }
            }
        }
        return nullptr;
    }
    // Polls (every 50 ms, bounded) until the task has `status`.
    bool waitStatus(int64_t id, const std::string& status,
                    std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
        return waitFor(
            [&] {
                nlohmann::json item = task(id);
                return item.is_object() && item.value("status", "") == status;
            },
            timeout, std::chrono::milliseconds(50));
    }

    nlohmann::json lastReply;
};
