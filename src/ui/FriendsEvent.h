#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace zarrow {

// A cell's tick changed: the friend's social id and whether it is ticked now.
class FriendsEvent : public platform::Event {
public:
    static inline const std::string FRIEND_SELECTED = "friends.selected";

    struct Params {
        std::string id;
        bool ticked = false;
    };

    FriendsEvent(std::string type, Params params) : Event(std::move(type)), m_params(std::move(params)) {}
    const Params& params() const { return m_params; }
    // What a row sends on in the cell's place.
    FriendsEvent copy() const { return FriendsEvent(type(), m_params); }
    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<FriendsEvent>(*this); }

private:
    Params m_params;
};

} // namespace zarrow
