#pragma once

#include "logic/concrete/platform/ActionVO.h"
#include "platform/object/XmlElement.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zarrow {

namespace platform {
class LoaderQueue;
}

// The story-post file: which story goes with a won level and with a request for help. Read once per run; a failed
// load is tried again by the next caller.
class ActionsDetails {
public:
    using Resolver = std::function<std::string(const std::string& path)>;
    using OnReady = std::function<void()>;
    using OnError = std::function<void(const std::string& error)>;

    // The file's path under the content folder.
    static std::string fileName();

    // `resolve` turns the file's path into the address to load; by default the path itself.
    explicit ActionsDetails(Resolver resolve = nullptr);
    ~ActionsDetails();

    // Runs onReady at once when the file is loaded; else loads it, replacing a waiting caller, and runs onReady or
    // onError when the load ends.
    void initIfNecessary(OnReady onReady, OnError onError);
    bool loaded() const { return m_document.has_value(); }
    // Reads the file from its text; throws platform::XmlError when it is no XML.
    void parse(std::string_view text);

    bool hasScene(double level) const { return row("scenes", "scene", "level", level).has_value(); }
    ActionVO getScene(double level) const { return rowOrEmpty("scenes", "scene", "level", level); }
    bool hasCountry(double level) const { return row("countries", "country", "level", level).has_value(); }
    ActionVO getCountry(double level) const { return rowOrEmpty("countries", "country", "level", level); }
    bool hasAskFriends(double id) const { return row("askFriends", "ask", "id", id).has_value(); }
    ActionVO getAskFriends(double id) const { return rowOrEmpty("askFriends", "ask", "id", id); }

private:
    std::optional<platform::XmlElement> row(std::string_view group, std::string_view name, std::string_view key,
                                            double value) const;
    ActionVO rowOrEmpty(std::string_view group, std::string_view name, std::string_view key, double value) const;
    void finish(bool ok, const std::string& error);

    Resolver m_resolve;
    std::optional<platform::XmlDocument> m_document;
    std::shared_ptr<platform::LoaderQueue> m_loader;
    bool m_loading = false;
    OnReady m_onReady;
    OnError m_onError;
};

} // namespace zarrow
