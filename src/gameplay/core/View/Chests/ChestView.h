#pragma once

#include <cstdint>
#include <memory>

namespace zarrow::platform {
class Container;
class Image;
} // namespace zarrow::platform

namespace zarrow {

// One treasure chest on the board: the closed picture, and the open one centred in its cell.
class ChestView {
public:
    ChestView(int32_t id, std::shared_ptr<platform::Image> closed, std::shared_ptr<platform::Image> opened);

    int32_t id() const { return m_id; }
    const std::shared_ptr<platform::Image>& chestClosed() const { return m_closed; }
    const std::shared_ptr<platform::Container>& chestOpended() const { return m_opened; }

private:
    int32_t m_id;
    std::shared_ptr<platform::Image> m_closed;
    std::shared_ptr<platform::Container> m_opened;
};

} // namespace zarrow
