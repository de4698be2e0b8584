/*
 * Loads the story-post XML, keeps the parsed document and looks up rows in it by group, element
 * name and a numeric attribute. initIfNecessary starts a one-item text load whose callbacks parse
 * the text and end in finish, which hands the result to the waiting caller. A document, once
 * parsed, answers later callers at once; look-ups made before that find nothing.
 */
#include "services/ActionsDetails.h"

#include "Constants.h"
#include "platform/device/LoaderQueue.h"
#include "platform/object/Xml.h"

#include <cmath>
#include <limits>

namespace zarrow {

std::string ActionsDetails::fileName() { return "content/v" + Constants::VERSION + "/OpenGraph/actions.xml"; }

ActionsDetails::ActionsDetails(Resolver resolve) : m_resolve(std::move(resolve)) {}

ActionsDetails::~ActionsDetails() {
    // The item callbacks capture this, so the queue is disposed before the object goes.
    if (m_loader) m_loader->dispose();
}

void ActionsDetails::parse(std::string_view text) {
    // When the parser throws, the assignment does not happen and m_document stays as it was.
    m_document = platform::XmlDocument::parse(text, fileName());
}

void ActionsDetails::initIfNecessary(OnReady onReady, OnError onError) {
    if (m_document) {
        if (onReady) onReady();
        return;
    }
    m_onReady = std::move(onReady);
    m_onError = std::move(onError);
    if (m_loading) return; // the running load serves the newer caller
    const std::string url = m_resolve ? m_resolve(fileName()) : fileName();
    if (m_loader) m_loader->dispose();
    // Set before start(): an answer arriving inside that call lets finish clear the flag, and
    // setting it afterwards would block later loads.
    m_loading = true;
    m_loader = platform::LoaderQueue::make("actionsDetails", 1);
    platform::LoaderItem::Options options;
    options.optional = true;
    options.onComplete = [this](platform::LoaderItem& item) {
        const auto& content = item.content();
        if (!content || !content->text) return finish(false, "actions: no text");
        try {
            parse(*content->text);
        } catch (const std::exception& e) {
            return finish(false, e.what());
        }
        finish(true, {});
    };
    options.onError = [this](platform::LoaderItem&, const std::string& message) { finish(false, message); };
    m_loader->append(platform::LoaderKind::Text, url, "actions", std::move(options));
    m_loader->start();
}

void ActionsDetails::finish(bool ok, const std::string& error) {
    // Moved out before either is called, so a callback may call initIfNecessary again and its new
    // callbacks are not wiped.
    auto onReady = std::move(m_onReady);
    auto onError = std::move(m_onError);
    m_onReady = nullptr;
    m_onError = nullptr;
    // The queue itself is released by the next load or the destructor: this runs inside its callbacks.
    m_loading = false;
    if (m_loader) m_loader->unload();
    if (ok) {
        if (onReady) onReady();
    } else if (onError) {
        onError(error);
    }
}

std::optional<platform::XmlElement> ActionsDetails::row(std::string_view group, std::string_view name,
                                                        std::string_view key, double value) const {
    if (!m_document) return std::nullopt;
    for (const auto& element : m_document->root().children(group)) {
        for (const auto& candidate : element.children(name)) {
            // An element without the attribute reads as NaN, which equals no number, so a search
            // for 0 does not match it. Of several equal rows the first in document order wins.
            const double found = candidate.attributeNumber(key, std::numeric_limits<double>::quiet_NaN());
            if (found == value) return candidate;
        }
    }
    return std::nullopt;
}

ActionVO ActionsDetails::rowOrEmpty(std::string_view group, std::string_view name, std::string_view key,
                                    double value) const {
    const auto found = row(group, name, key, value);
    return found ? ActionVO::fromXML(*found) : ActionVO{};
}

} // namespace zarrow
