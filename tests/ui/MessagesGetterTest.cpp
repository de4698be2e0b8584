/*
 * Reads a player's message box through a getter and checks what it gathers and how requests are
 * answered. The getter sends "getMessages" to a scripted room, the test delivers the
 * "getMessagesAck" by hand, and the getter's callback then receives the whole list so far.
 * Answering needs neither room nor getter: a static function turns a request into the reply to
 * send.
 */
#include "UiFixture.h"

#include "logic/ScriptedBackend.h"
#include "logic/concrete/pio/messages/PIOMessagesHandler.h"
#include "platform/backend/GameMessage.h"
#include "ui/Map/MessagesGetter.h"

namespace zarrow::test {
namespace {

using platform::GameMessage;

// A message box over a room the test answers.
class BoxLogic : public ScriptedLogic {
public:
    // Must stay above the box: members are initialised in the order they are declared, and the box
    // is built on this room.
    std::shared_ptr<ScriptedRoom> room = std::make_shared<ScriptedRoom>();
    std::shared_ptr<PIOMessagesHandler> box = std::make_shared<PIOMessagesHandler>(room);
    std::shared_ptr<PIOMessagesHandler> persistentMessagesHandler() const override { return box; }
};

class MessagesGetterTest : public UiFixture {
protected:
    std::shared_ptr<LogicFacade> makeLogic() override { return m_box; }
    // A "getMessagesAck" of entries (kind, data), ids from `firstId`.
    void answer(const std::vector<std::pair<std::string, std::string>>& entries, int32_t firstId = 1) {
        // The entry count comes first, then five values per entry: id, "fb9", data, false, kind.
        // Data goes before kind, the reverse of the pair. The pair (LIVES_REQUEST, "1;0") with
        // firstId 1 becomes 1, "fb9", "1;0", false, LIVES_REQUEST.
        GameMessage ack("getMessagesAck");
        ack.add(static_cast<int32_t>(entries.size()));
        for (size_t i = 0; i < entries.size(); ++i) {
            ack.add(firstId + static_cast<int32_t>(i)).add("fb9").add(entries[i].second).add(false).add(entries[i].first);
        }
        m_box->room->deliver(ack);
    }
    std::shared_ptr<BoxLogic> m_box = std::make_shared<BoxLogic>();
};

TEST_F(MessagesGetterTest, AGetterKeepsEveryReadSoASecondReadPassesBoth) {
    MessagesGetter getter(true);
    std::vector<size_t> sizes;
    getter.getMessagesWithFriendsData([&](const std::vector<MessageVO>& all) { sizes.push_back(all.size()); });
    EXPECT_EQ(m_box->room->sent.back(), GameMessage("getMessages").add(true)) << "the mark-as-read flag travels";
    answer({{MessagesGetter::LIVES_REQUEST, "1;0"}, {MessagesGetter::LIVES_RESPONSE, "x"}});
    getter.getMessagesWithFriendsData([&](const std::vector<MessageVO>& all) { sizes.push_back(all.size()); });
    answer({{MessagesGetter::POWERUPS_REQUEST, "a;hammer;v"}, {MessagesGetter::UNLOCK_GATE_REQUEST, "a;k"},
            {MessagesGetter::POWERUPS_RESPONSE, "a;hammer"}},
           10);
    // Two entries from the first read, then 2 + 3 = 5, so index 2 is the first entry of the second
    // read, with id 10.
    EXPECT_EQ(sizes, (std::vector<size_t>{2, 5}));
    EXPECT_EQ(getter.messages()[0].id(), 1);
    EXPECT_EQ(getter.messages()[2].id(), 10) << "the second read's entries follow the first's";

    MessagesGetter empty(false);
    // An optional tells a callback that never ran (no value) from one that was given an empty list
    // (0).
    std::optional<size_t> got;
    empty.getMessagesWithFriendsData([&](const std::vector<MessageVO>& all) { got = all.size(); });
    answer({});
    EXPECT_EQ(got, 0u) << "an empty box gives an empty list";
}

TEST_F(MessagesGetterTest, ARequestIsAnsweredWithItsResponseKindCarryingOneFieldToTheRequester) {
    struct Case {
        std::string kind, data, answerKind, answerData;
    };
    // The field sent back depends on the kind, counting from 0 between semicolons. Lives and gate
    // requests use field 1, so "1;0" gives "0" and "z;key7;more" gives "key7"; power-ups use field
    // 2, so "z;hammer;v" gives "v". "only" has no field 1 and still gets a reply, with empty data.
    for (const Case& c : {Case{MessagesGetter::LIVES_REQUEST, "1;0", MessagesGetter::LIVES_RESPONSE, "0"},
                          Case{MessagesGetter::POWERUPS_REQUEST, "z;hammer;v", MessagesGetter::POWERUPS_RESPONSE, "v"},
                          Case{MessagesGetter::UNLOCK_GATE_REQUEST, "z;key7;more", MessagesGetter::UNLOCK_GATE_RESPONSE, "key7"},
                          Case{MessagesGetter::LIVES_REQUEST, "only", MessagesGetter::LIVES_RESPONSE, ""}}) {
        const auto reply = MessagesGetter::answerTo(MessageVO(c.kind, c.data), "55");
        ASSERT_TRUE(reply) << c.kind;
        EXPECT_EQ(reply->messageType(), c.answerKind);
        EXPECT_EQ(reply->messageData(), c.answerData) << c.kind << " " << c.data;
        EXPECT_EQ(reply->to(), "55");
    }
    EXPECT_EQ(MessagesGetter::field(MessageVO(MessagesGetter::POWERUPS_REQUEST, "z;hammer;v"), 1), "hammer")
        << "the booster key that picks the row's icon";
    EXPECT_FALSE(MessagesGetter::answerTo(MessageVO(MessagesGetter::LIVES_RESPONSE, "0"), "55")) << "no answer to a gift";
    EXPECT_EQ(MessagesGetter::kinds(),
              (std::vector<std::string>{"LiveRequest", "LiveResponse", "PowerupRequest", "PowerupResponse",
                                        "UnlockGateRequest", "UnlockGateResponse"}));
}

} // namespace
} // namespace zarrow::test
