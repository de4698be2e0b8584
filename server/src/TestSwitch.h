#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace zarrow::server {

// How the server misbehaves at one step, for the tests that check the client survives it. Built only into the
// test form of the server (ZARROW_SERVER_TEST_SWITCH); the server a deployment runs has no switch.
enum class Fault {
    None,
    // Closes the connection when the request arrives, before anything is applied.
    CutBeforeApply,
    // Applies the request and closes the connection without an answer.
    CutAfterApply,
    // Applies the request, sends the first part of the answer and closes the connection.
    CutMidReply,
    // Sends nothing at all, and applies nothing.
    Silent,
    // Answers with fields missing.
    Malformed,
    // Answers with a frame over the client's limit.
    Oversized,
    // Sends an answer nobody asked for before the real one.
    Unasked,
    // Sends the previous answer again before the real one.
    Replayed,
    // Sends the real answer after an answer for another request id.
    OutOfOrder,
    // Answers with another request id only.
    OtherId,
    // Answers for another book.
    OtherBook,
    // Refuses the step (an HTTP error status, a refused upgrade or join).
    Refuse,
    // Stops reading the room after the request, answering nothing, not even pings: a network gone dead.
    Freeze,
    // Pushes "validationError" in place of the answer.
    ValidationError,
    // Answers with the first int field (a list's count) far above what the answer holds.
    Overcount,
};

// The faults by name, for the test server's command line ("cut-before", "validation-error", ...); none for an
// unknown name.
inline std::optional<Fault> faultNamed(const std::string& name) {
    static const std::map<std::string, Fault> names = {
        {"cut-before", Fault::CutBeforeApply}, {"cut-after", Fault::CutAfterApply},
        {"cut-mid-reply", Fault::CutMidReply}, {"silent", Fault::Silent},
        {"malformed", Fault::Malformed},       {"oversized", Fault::Oversized},
        {"unasked", Fault::Unasked},           {"replayed", Fault::Replayed},
        {"out-of-order", Fault::OutOfOrder},   {"other-id", Fault::OtherId},
        {"other-book", Fault::OtherBook},      {"refuse", Fault::Refuse},
        {"freeze", Fault::Freeze},             {"validation-error", Fault::ValidationError},
        {"overcount", Fault::Overcount},
    };
    const auto it = names.find(name);
    if (it == names.end()) return std::nullopt;
    return it->second;
}

// Steps: "register", "connect", "upgrade", "joinRoom", and any request type ("prepareAccount", "sync",
// "getStats", ...) or reply type ("updateItemAck" for both its requests); the request type is asked first.
class TestSwitch {
public:
    // The fault applies to the next `times` occurrences of the step (0: every one until cleared).
    void set(const std::string& step, Fault fault, int times = 1) {
        std::lock_guard lock(m_mutex);
        m_faults[step] = {fault, times};
    }
    void clear() {
        std::lock_guard lock(m_mutex);
        m_faults.clear();
    }
    Fault take(const std::string& step) {
        std::lock_guard lock(m_mutex);
        auto it = m_faults.find(step);
        if (it == m_faults.end()) return Fault::None;
        const Fault fault = it->second.first;
        if (it->second.second > 0 && --it->second.second == 0) m_faults.erase(it);
        return fault;
    }

private:
    std::mutex m_mutex;
    std::map<std::string, std::pair<Fault, int>> m_faults;
};

} // namespace zarrow::server
