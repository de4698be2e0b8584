/*
 * Sends a receipt validation over the room and hands the answer to the callbacks kept from
 * validate(). The constructor registers one handler for the answer type, validate() stores the
 * callbacks and sends, and onAnswer() consumes them. After close() the room is gone, so validate()
 * returns without sending or calling back.
 */
#include "logic/concrete/pio/PaymentVaultClient.h"

#include "protocol/Messages.h"

#include <iostream>

namespace zarrow {

PaymentVaultClient::PaymentVaultClient(std::shared_ptr<platform::RoomConnection> room) : m_room(std::move(room)) {
    // The handler carries a lifetime token beside this, so a message that arrives after
    // destruction is dropped instead of reaching a dead object.
    m_handler = std::make_shared<const std::function<void(const platform::GameMessage&)>>(
        [this, alive = m_lifetime.token()](const platform::GameMessage& message) {
            if (alive) onAnswer(message);
        });
    if (m_room) m_room->addMessageHandler(std::string(protocol::ValidateReceiptAck::TYPE), m_handler);
}

PaymentVaultClient::~PaymentVaultClient() { close(); }

void PaymentVaultClient::close() {
    // Removal passes the same handler pointer that was added, so it must precede the resets; a
    // second close() finds both pointers empty and skips it.
    if (m_room && m_handler) m_room->removeMessageHandler(std::string(protocol::ValidateReceiptAck::TYPE), m_handler);
    m_room.reset();
    m_handler.reset();
    m_onResult = nullptr;
    m_onError = nullptr;
}

void PaymentVaultClient::validate(const std::string& provider, const Arguments& arguments,
                                  std::function<void(const Result&)> onResult,
                                  std::function<void(const std::string& message)> onError) {
    if (!m_room) return;
    protocol::ValidateReceipt request;
    request.provider = provider;
    for (const auto& [name, value] : arguments) request.arguments.push_back({name, value});
    m_onResult = std::move(onResult);
    m_onError = std::move(onError);
    m_room->send(protocol::write(request));
}

void PaymentVaultClient::onAnswer(const platform::GameMessage& message) {
    protocol::ValidateReceiptAck answer;
    try {
        answer = protocol::read<protocol::ValidateReceiptAck>(message);
    } catch (const platform::MessageFormatError& e) {
        // Its position only: a receipt's answer is not for the log.
        std::cerr << "zarrow: a payment vault answer refused: " << e.what() << "\n";
        return;
    }
    // The callbacks leave the members before either runs, so a callback may start the next
    // validate() without its new callbacks being cleared.
    auto onResult = std::move(m_onResult);
    auto onError = std::move(m_onError);
    m_onResult = nullptr;
    m_onError = nullptr;
    if (answer.failed) {
        if (onError) onError(answer.message);
        return;
    }
    Result result;
    for (const auto& entry : answer.result) result[entry.name] = entry.value;
    if (onResult) onResult(result);
}

} // namespace zarrow
