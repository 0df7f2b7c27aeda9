// Feeds arbitrary request bodies to the command endpoint. Only commands without side effects
// outside memory are reachable: the token is set, the database is not open, so saveSetting
// fails cleanly and saveInfo writes into a temporary folder; the program folder is that
// temporary folder too, which holds no yt-dlp, so parseVideo fails at once.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "commands.h"
#include "context.h"
#include "debuger.h"

namespace {

Server& server() {
    static Server state(commandTable());
    return state;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static char folder[] = "/tmp/tovmar-fuzz-XXXXXX";
    if (!mkdtemp(folder)) {
        std::abort();
    }
    gDebuger.init(false, "");
    server().config.uuid = "fuzz-token";
    server().config.path = std::string(folder) + "/";
    server().config.exeDir = folder;
    server().cache.init(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view body(reinterpret_cast<const char*>(data), size);
    HttpResponse reply = server().cmdHandler.handler(server(), body);
    if (reply.status != 200 && reply.status != 400 && reply.status != 403 && reply.status != 500) {
        std::abort();
    }
    return 0;
}
