#pragma once

#include <map>
#include <mutex>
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
};

// Steps: "register", "connect", "upgrade", "joinRoom", and any request type ("prepareAccount", "sync",
// "getStats").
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
