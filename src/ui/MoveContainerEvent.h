#pragma once

#include "logic/FriendVO.h"
#include "platform/core/Event.h"
#include "platform/display/Point.h"

#include <memory>
#include <string>

namespace zarrow {

// A touch on a picker cell: press and move carry the stage point, the release carries the cell's friend (where the
// touch began, wherever it ends).
class MoveContainerEvent : public platform::Event {
public:
    static inline const std::string MOUSE_DOWN = "mouse.down";
    static inline const std::string MOUSE_MOVE = "mouse.move";
    static inline const std::string MOUSE_UP = "mouse.up";

    struct Params {
        platform::Point point;
        FriendVO friendVO;
    };

    MoveContainerEvent(std::string type, Params params) : Event(std::move(type)), m_params(std::move(params)) {}
    const Params& params() const { return m_params; }
    MoveContainerEvent copy() const { return MoveContainerEvent(type(), m_params); }
    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<MoveContainerEvent>(*this); }

private:
    Params m_params;
};

} // namespace zarrow
