// One request of a player's room answered by the game server from the input as a frame: the request's record
// reads only what its layout holds and writes back what it read, a request its record refuses changes nothing,
// every answer is what its reply's record reads, and no answer credits a stock beyond its cap.
#include "AccountStore.h"
#include "ServerRequests.h"

#include "protocol/MessageTable.h"

#include "RereadCheck.h"

#include <cstdlib>
#include <iostream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zarrow;
    static const bool quiet = (std::cerr.setstate(std::ios::failbit), true);
    (void)quiet;
    platform::GameMessage message;
    try {
        message = platform::decodeFrame(std::span<const uint8_t>(data, size), "fuzz");
    } catch (const platform::MessageFormatError&) {
        return 0;
    }
    const RequestRow* row = MessageTable::find(message.type());
    if (!row) return 0;
    fuzz::checkReread(row->reread, row->fields, message);
    if (!MessageTable::matches(*row, message) || !server::ServerRequests::handles(message.type())) return 0;

    // A player at the first gate with a friend, both merged with social ids.
    // Passwords hashed at the least cost libsodium takes: the input is the request, not the log-in.
    server::AccountStore::Options cheap;
    cheap.passwordCost = server::PasswordCost{1, 8 * 1024};
    server::AccountStore store{std::filesystem::path(), cheap};
    const auto books = server::defaultBooks();
    std::string me, pal;
    store.registerUser("me", "password-me", me);
    store.registerUser("pal", "password-pal", pal);
    for (const auto& [user, social] : {std::pair{me, std::string("100")}, std::pair{pal, std::string("200")}}) {
        server::ServerAccount account = store.account(user);
        account.book("Vellumar", books.at("Vellumar")).levels.resize(18, sync::LevelRecord{3, 100, {}});
        account.currentBook = "Vellumar";
        account.socialId = social;
        store.bindSocialId(social, user);
        store.save(account);
    }
    const platform::ObjectValue before = store.account(me).toObject();
    server::ServerRequests::Context context{store, books, server::ServerOffers::builtIn(), me, nullptr};
    try {
        if (const auto answer = server::ServerRequests::answer(context, message)) {
            const ReplyRow* reply = MessageTable::findReply(answer->type());
            if (!reply || answer->type() != row->replyType || !MessageTable::matches(*reply, *answer)) std::abort();
            reply->reread(*answer);
        }
    } catch (const platform::MessageFormatError&) {
        if (!(store.account(me).toObject() == before)) std::abort();
        return 0;
    } catch (const server::AccountTooLarge&) {
        // A request that would grow the account past what its message carries changes nothing.
        if (!(store.account(me).toObject() == before)) std::abort();
        return 0;
    }
    const server::ServerAccount after = store.account(me);
    for (int32_t stock : {after.hammer, after.machine, after.moves, after.time})
        if (stock < 0 || stock > server::ServerAccount::MAX_STOCK) std::abort();
    if (after.grantedLives > server::ServerAccount::MAX_LIVES) std::abort();
    return 0;
}
