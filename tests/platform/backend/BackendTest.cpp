/*
 * Exercises the backend layer from the wire upward: the frame codec, the positional reader over a
 * decoded message, the sorting of login replies, the address rules and the connect path. Malformed
 * frames and fields surface as the exception MessageFormatError, while login and connection
 * failures arrive as BackendError values carrying a kind. The refusal tests are mostly tables
 * whose rows print their own text on failure. The connect test installs process-wide settings, so
 * it ends by running the reset registry.
 */
#include "platform/backend/BackendAddress.h"
#include "platform/backend/GameMessage.h"
#include "platform/backend/LoginAnswer.h"
#include "platform/backend/NetworkBackend.h"
#include "platform/core/ResetRegistry.h"
#include "platform/device/Settings.h"
#include "platform/object/ObjectValue.h"

#include <gtest/gtest.h>

using namespace zarrow::platform;

TEST(Frame, RoundTripsEveryKindAndSendsWholeNumbersAsIntegers) {
    GameMessage message("sync");
    message.add("Vellumar").add(-7).add(true).addNumber(2.5).addNumber(12.0).addNumber(1e12);
    const GameMessage back = decodeFrame(encodeFrame(message));
    EXPECT_EQ(back.type(), "sync");
    // Stops the test on a wrong count, because the at() calls below need all six fields.
    ASSERT_EQ(back.size(), 6u);
    EXPECT_EQ(back.at(0), MessageField(std::string("Vellumar")));
    EXPECT_EQ(back.at(1), MessageField(-7));
    EXPECT_EQ(back.at(2), MessageField(true));
    EXPECT_EQ(back.at(3), MessageField(2.5));
    EXPECT_EQ(back.at(4), MessageField(12)) << "a whole number that fits 32 bits travels as an integer";
    // 1e12 is whole as well, but it lies far above the 32-bit maximum of 2147483647, so it has to
    // stay a double.
    EXPECT_EQ(back.at(5), MessageField(1e12));
}

TEST(Frame, RefusesWhatIsNotAMessage) {
    // Each value is encoded properly first, so the refusal comes from the check of its shape: an
    // array that starts with a text type and continues with flat, non-null fields.
    const std::vector<std::pair<const char*, ObjectValue>> cases = {
        {"not an array", ObjectValue::object()},
        {"empty", ObjectValue::array()},
        {"no type", ObjectValue::array({1, 2})},
        {"null field", ObjectValue::array({"t", nullptr})},
        {"nested field", ObjectValue::array({"t", ObjectValue::array({1})})},
    };
    for (const auto& [what, value] : cases) EXPECT_THROW(decodeFrame(encodeObject(value)), MessageFormatError) << what;
    EXPECT_THROW(decodeFrame(std::vector<uint8_t>{0x82, 0x61}), MessageFormatError) << "truncated";
    // The text alone fills kMaxFrameBytes, so the type and framing push the frame over the limit.
    // The encoder is expected to let it through; the decoder enforces the cap.
    std::vector<uint8_t> big = encodeFrame(GameMessage("t").add(std::string(kMaxFrameBytes, 'x')));
    EXPECT_THROW(decodeFrame(big), MessageFormatError) << "over the cap";
}

TEST(MessageReader, ChecksKindsAndCountsAgainstTheFieldsLeft) {
    GameMessage m("x");
    // Positions 0 to 4 hold 2, "a", "b", -1 and 1000. The optional second constructor argument
    // below starts a reader directly at one of them.
    m.add(2).add("a").add("b").add(-1).add(1000);
    MessageReader ok(m);
    // The argument is the number of fields per entry: 2 entries of 1 field fit in the 4 fields
    // that follow the count.
    EXPECT_EQ(ok.readCount(1), 2u);
    EXPECT_EQ(ok.readText(), "a");
    EXPECT_THROW(ok.readInt(), MessageFormatError) << "a text read as an int";

    MessageReader beyond(m);
    EXPECT_THROW(beyond.readCount(3), MessageFormatError) << "2 entries of 3 fields in 4 fields left";
    MessageReader negative(m, 3);
    // With 0 fields per entry the room left cannot be the reason for refusal, so this isolates the
    // sign check on -1.
    EXPECT_THROW(negative.readCount(0), MessageFormatError);
    MessageReader capped(m, 4);
    // Again 0 fields per entry, so only the explicit limit can refuse: 1000 is one more than 999.
    EXPECT_THROW(capped.readCount(0, 999), MessageFormatError);
    // Position 5 is one past the last field, and the error text counts from zero as well.
    MessageReader end(m, 5);
    try {
        end.readBool();
        FAIL();
    } catch (const MessageFormatError& e) {
        EXPECT_EQ(std::string(e.what()), "\"x\" at field 5: missing Boolean") << "type and position, no contents";
    }
}

TEST(LoginAnswer, TellsTheRefusalsApart) {
    using Kind = BackendError::Kind;
    struct Case {
        int32_t status;
        const char* body;
        // Empty means that a session is expected instead of an error.
        std::optional<Kind> error;
    };
    // Status 200 is not enough for a session: a missing token, a space in the user id, text that
    // is not JSON and a JSON array all count as Protocol errors. An empty 503 reply is a Network
    // error.
    const std::vector<Case> cases = {
        {200, R"({"userId":"u1","token":"t0k"})", std::nullopt},
        {404, R"({"error":"UnknownUser"})", Kind::UnknownUser},
        {401, R"({"error":"InvalidPassword"})", Kind::InvalidPassword},
        {409, R"({"error":"UserExists"})", Kind::Refused},
        {503, "", Kind::Network},
        {200, R"({"userId":"u1"})", Kind::Protocol},
        {200, R"({"userId":"u 1","token":"t"})", Kind::Protocol},
        {200, "not json", Kind::Protocol},
        {200, R"([1,2])", Kind::Protocol},
    };
    for (const Case& c : cases) {
        const auto answer = readLoginAnswer(c.status, c.body);
        if (!c.error) {
            // Must be an ASSERT, since std::get throws when the variant holds the other
            // alternative.
            ASSERT_TRUE(std::holds_alternative<LoginSession>(answer)) << c.body;
            EXPECT_EQ(std::get<LoginSession>(answer).userId, "u1");
        } else {
            ASSERT_TRUE(std::holds_alternative<BackendError>(answer)) << c.body;
            EXPECT_EQ(std::get<BackendError>(answer).kind, *c.error) << c.status << " " << c.body;
        }
    }
}

TEST(BackendAddress, PlainOnlyOnThisMachine) {
    struct Case {
        const char* url;
        bool web;
        bool accepted;
    };
    // Unencrypted schemes pass only for loopback hosts. The host that merely begins with 127 is an
    // ordinary name, so a prefix test would wrongly accept it, and a private network address is
    // still another machine. Credentials in the URL, a foreign scheme and a missing scheme are
    // refused too.
    const std::vector<Case> cases = {
        {"https://game.example/api", true, true},   {"http://127.0.0.1:8080", true, true},
        {"http://localhost/x", true, true},         {"http://[::1]:9/", true, true},
        {"http://game.example", true, false},       {"http://127.evil.example", true, false},
        {"wss://game.example/room", false, true},   {"ws://127.0.0.1:7/room", false, true},
        {"ws://10.0.0.1/room", false, false},       {"https://user:pw@game.example", true, false},
        {"ftp://game.example", true, false},        {"game.example", true, false},
    };
    for (const Case& c : cases) EXPECT_EQ(BackendAddress::parse(c.url, c.web).has_value(), c.accepted) << c.url;
    const auto room = BackendAddress::parse("wss://game.example/room?x=1", false);
    ASSERT_TRUE(room);
    // The URL names no port, so the default for wss is filled in; the target keeps the query
    // string.
    EXPECT_EQ(room->port, "443");
    EXPECT_EQ(room->target, "/room?x=1");
}

TEST(NetworkBackend, WithoutSettingsNothingIsSent) {
    // Every lookup answers "not set", so the backend finds no address to use.
    Settings::install(std::make_unique<Settings>([](const std::string&) { return std::nullopt; }));
    // Declared before the backend so that it outlives it, because the error callback keeps a
    // reference to it.
    std::optional<BackendError> error;
    NetworkBackend backend;
    backend.connect({"game", "name", "password-1", {}}, [](auto) { FAIL(); },
                    [&](const BackendError& e) { error = e; });
    EXPECT_FALSE(error) << "reported from a later poll";
    backend.poll();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, BackendError::Kind::Config);
    ResetRegistry::resetAll();
}
