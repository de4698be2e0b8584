/*
 * Builds one row of the friend picker from a packed layout and fills its numbered parts with
 * friend cells. The cells share the picker's selection list, and their tap and drag events are
 * sent on from the row, so a listener need only attach to the row. Cells exist only between init
 * and unloadUI, while the friends and the row's position outlast them, so a row can be dropped and
 * built again as the list scrolls.
 */
#include "ui/FriendsSlot.h"

#include "loading/AtlasPack.h"
#include "platform/display/Container.h"
#include "ui/FriendsEvent.h"
#include "ui/MoveContainerEvent.h"
#include "ui/PackLayout.h"
#include "uiparser/ClipParser.h"

#include <iostream>

namespace zarrow {

namespace {

const std::vector<std::string>& cellEvents() {
    static const std::vector<std::string> types = {FriendsEvent::FRIEND_SELECTED, MoveContainerEvent::MOUSE_DOWN,
                                                   MoveContainerEvent::MOUSE_MOVE, MoveContainerEvent::MOUSE_UP};
    return types;
}

} // namespace

FriendsSlot::FriendsSlot(int32_t mode, std::vector<FriendVO> friends, std::function<void()> onPhotoLoaded,
                         FriendSlot::Selection selection)
    : m_mode(mode), m_friends(std::move(friends)), m_friendsSelected(std::move(selection)),
      m_onPhotoLoaded(std::move(onPhotoLoaded)) {
    m_forward = platform::EventListener([this](platform::Event& e) { forward(e); });
}

FriendsSlot::~FriendsSlot() { dispose(); }

// Does nothing while a layout is held. If the pack fails to build, an empty container takes its
// place, so the row has no cells and isn't tried again until unloadUI.
void FriendsSlot::init() {
    if (m_ui) return;
    const bool boosters = m_mode == MODE_BOOSTERS;
    try {
        m_ui = PackLayout::build(MapAtlasPack::i(), boosters ? "sendMovesSlot" : "InviteFriendsSuperSlot", "ZRWmap.swfpck");
    } catch (const std::exception& e) {
        std::cerr << "zarrow: friend picker row: " << e.what() << "\n";
        m_ui = std::make_shared<platform::Container>();
    }
    const std::string prefix = boosters ? "sendMovesSlot" : "slot";
    for (size_t n = 1;; ++n) {
        auto part = std::dynamic_pointer_cast<platform::Container>(ClipParser::getChildByPath(*m_ui, prefix + std::to_string(n)));
        if (!part) break;
        part->setVisible(false);
        // Goes on rather than stops, so that spare parts are hidden too: with one friend and two
        // parts, the second stays invisible.
        if (n > m_friends.size()) continue;
        part->setVisible(true);
        auto cell = std::make_unique<FriendSlot>(m_mode, part, m_friends[n - 1], [this] { photoLoadedCallback(); },
                                                 m_friendsSelected);
        for (const auto& type : cellEvents()) cell->addEventListener(type, m_forward);
        m_slots.push_back(std::move(cell));
    }
    m_ui->setPosition(m_x, m_y);
}

void FriendsSlot::forward(platform::Event& e) {
    if (auto* friends = dynamic_cast<FriendsEvent*>(&e)) {
        FriendsEvent copy = friends->copy();
        dispatchEvent(copy);
    } else if (auto* move = dynamic_cast<MoveContainerEvent*>(&e)) {
        MoveContainerEvent copy = move->copy();
        dispatchEvent(copy);
    }
}

// Flips the tick rather than setting it, so a second call for the same friend undoes the first.
void FriendsSlot::selectItem(const FriendVO& friendVO) {
    for (const auto& cell : m_slots) {
        if (cell->friendVO().id == friendVO.id) cell->setGreenChecker(!cell->greenChecker());
    }
}

void FriendsSlot::selectAllFriends(bool ticked) {
    for (const auto& cell : m_slots) cell->setGreenChecker(ticked);
}

// Works from the position alone, so it can be asked before init. The offset goes negative as the
// list scrolls: offset -300 with a window of 400 shows 300 to 700, and a row starting exactly at
// 700 is out.
bool FriendsSlot::manageInstance(double offset, double window) const {
    const double top = -offset;
    const double bottom = top + window;
    const auto inside = [&](double edge) { return edge > top && edge < bottom; };
    return inside(m_y) || inside(m_y + HEIGHT);
}

bool FriendsSlot::managePhoto(double offset, double window) {
    if (!m_ui) return false;
    if (!manageInstance(offset, window)) {
        unloadPhoto();
        return false;
    }
    bool started = false;
    // loadPhoto stands first so that it runs for every cell, even once one has started.
    for (const auto& cell : m_slots) started = cell->loadPhoto() || started;
    return started;
}

void FriendsSlot::unloadPhoto() {
    for (const auto& cell : m_slots) cell->unloadPhoto();
}

void FriendsSlot::unloadUI() {
    for (const auto& cell : m_slots) cell->dispose();
    m_slots.clear();
    if (m_ui) {
        m_ui->removeFromParent();
        m_ui->dispose();
    }
    m_ui.reset();
}

void FriendsSlot::dispose() {
    for (const auto& cell : m_slots) cell->dispose();
    m_friendsSelected.reset();
    m_onPhotoLoaded = nullptr;
}

void FriendsSlot::photoLoadedCallback() {
    // Calls a copy, since the callback may lead to dispose, which clears the member.
    if (auto fn = m_onPhotoLoaded) fn();
}

} // namespace zarrow
