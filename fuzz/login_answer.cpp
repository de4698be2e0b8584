// Reading the backend's log-in answer: never throws; a session always has a usable id and token.
#include "platform/backend/LoginAnswer.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zarrow::platform;
    if (size < 1) return 0;
    const int32_t status = data[0] < 128 ? 200 : 300 + data[0];
    const auto answer = readLoginAnswer(status, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    if (const auto* session = std::get_if<LoginSession>(&answer)) {
        if (session->userId.empty() || session->token.empty()) std::abort();
    }
    return 0;
}
