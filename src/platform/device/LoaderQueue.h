#pragma once

#include "platform/core/Event.h"
#include "platform/core/EventDispatcher.h"
#include "platform/object/XmlElement.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zarrow::platform {

class Bitmap;
class HttpCall;
class Sound;

// What a queue item delivers. Only the member of the item's kind is set (bytes are kept for every kind, since
// callers re-read raw content, e.g. layout packs and cached files).
struct LoaderContent {
    std::shared_ptr<Bitmap> image;
    std::shared_ptr<XmlDocument> xml;
    std::shared_ptr<std::string> text;
    std::shared_ptr<std::vector<uint8_t>> bytes;
    std::shared_ptr<Sound> sound;
};

enum class LoaderKind { Image, Xml, Text, Bytes, Sound };

class LoaderItem {
public:
    enum class State { Waiting, Loading, Loaded, Failed };
    using OnComplete = std::function<void(LoaderItem&)>;
    using OnError = std::function<void(LoaderItem&, const std::string& message)>;

    struct Options {
        // Asks caches between here and the server for a fresh copy.
        bool noCache = false;
        // A failure of this item is its own affair: it calls onError, sends no ERROR and counts as finished.
        bool optional = false;
        OnComplete onComplete{};
        OnError onError{};
    };

    LoaderItem(LoaderKind kind, std::string url, std::string name, Options options)
        : m_kind(kind), m_url(std::move(url)), m_name(std::move(name)), m_options(std::move(options)) {}

    LoaderKind kind() const { return m_kind; }
    const std::string& name() const { return m_name; }
    const std::string& url() const { return m_url; }
    void setUrl(std::string url) { m_url = std::move(url); }
    bool noCache() const { return m_options.noCache; }
    bool optional() const { return m_options.optional; }
    State state() const { return m_state; }
    bool loaded() const { return m_state == State::Loaded; }
    // Null until loaded, and again after unload.
    const std::shared_ptr<const LoaderContent>& content() const { return m_content; }
    const std::string& errorMessage() const { return m_error; }

private:
    friend class LoaderQueue;
    LoaderKind m_kind;
    std::string m_url;
    std::string m_name;
    Options m_options;
    State m_state = State::Waiting;
    std::shared_ptr<const LoaderContent> m_content;
    std::string m_error;
    std::shared_ptr<HttpCall> m_call;
};

// An event of a queue: the item it concerns (none for PROGRESS and COMPLETE) and, for ERROR, the message.
class LoaderQueueEvent : public Event {
public:
    LoaderQueueEvent(std::string type, std::string item, std::string message = {})
        : Event(std::move(type)), m_item(std::move(item)), m_message(std::move(message)) {}
    const std::string& item() const { return m_item; }
    const std::string& message() const { return m_message; }
    std::unique_ptr<Event> clone() const override { return std::make_unique<LoaderQueueEvent>(*this); }

private:
    std::string m_item;
    std::string m_message;
};

// A named queue of files loaded by item name: pictures (PNG), XML, text, raw bytes and sounds. An item's URL is a
// location as the path resolver gives it: an absolute file path, a path relative to the app directory, an http(s)
// address, or "Error", which always fails. Loading happens only inside pollAll(), which the frame loop calls once per
// frame (HTTP answers arrive from HttpClient::poll()); so every callback and event runs from the frame, never from
// start() or append(). Items may be appended while the queue runs, also from inside its own events; they load in
// the same run. The pictures among the files a poll reads decode side by side on worker threads; their items
// still finish one by one, in order.
//
// Events: CHILD_COMPLETE after each loaded item (after its own completion function), PROGRESS after each finished
// item, ERROR for each failed item (after its own error function), COMPLETE once every item is loaded. A failed
// item keeps the queue from completing; cancel() and start() try it again.
class LoaderQueue : public EventDispatcher, public std::enable_shared_from_this<LoaderQueue> {
public:
    static inline const std::string CHILD_COMPLETE = "childComplete";
    static inline const std::string PROGRESS = "progress";
    static inline const std::string COMPLETE = "complete";
    static inline const std::string ERROR = "error";
    // Largest file accepted from any location.
    static constexpr size_t kMaxBytes = 64u * 1024 * 1024;

    static std::shared_ptr<LoaderQueue> make(std::string name, int32_t connections = 4);
    ~LoaderQueue() override;
    LoaderQueue(const LoaderQueue&) = delete;
    LoaderQueue& operator=(const LoaderQueue&) = delete;

    const std::string& name() const { return m_name; }

    // Throws std::logic_error when the name is already used in this queue or the queue is disposed.
    LoaderItem& append(LoaderKind kind, std::string url, std::string name, LoaderItem::Options options = {});
    LoaderItem* getItem(const std::string& name);
    const LoaderItem* getItem(const std::string& name) const;
    std::shared_ptr<const LoaderContent> getContent(const std::string& name) const;
    const std::vector<std::unique_ptr<LoaderItem>>& items() const { return m_items; }

    void start();
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    // Stops every load in flight; loaded items stay loaded, the others wait for the next start().
    void cancel();
    // Drops every item's loaded content; items wait again.
    void unload();
    // Cancels and removes every item.
    void empty();
    // Cancels and removes every item and leaves the queue unusable; safe to call twice.
    void dispose();

    bool running() const { return m_running; }
    bool paused() const { return m_paused; }
    bool disposed() const { return m_disposed; }
    // Finished (loaded or failed) items over all items; 0 for an empty queue.
    double progress() const;

    // Advances every live queue; the frame loop's call.
    static void pollAll();
    // True while some live queue runs with items that wait for the next pollAll().
    static bool anyWaiting();
    // A loaded item of that name in any live queue (the most recently made queue first), or null.
    static const LoaderItem* findLoaded(const std::string& name);
    // Disposes the named item where it is loaded, dropping its content when asked.
    static void disposeItem(const std::string& name, bool dropContent);

private:
    // A picture read and decoded ahead of its item's turn in this poll.
    struct Ahead;
    LoaderQueue(std::string name, int32_t connections);
    void poll();
    std::vector<Ahead> decodeAhead() const;
    void begin(LoaderItem& item, std::vector<Ahead>* ahead = nullptr);
    void finish(const std::string& itemName, std::shared_ptr<std::vector<uint8_t>> bytes, Ahead* ahead = nullptr);
    void fail(const std::string& itemName, const std::string& message);
    void checkComplete();
    int32_t inFlight() const;

    std::string m_name;
    int32_t m_connections;
    std::vector<std::unique_ptr<LoaderItem>> m_items;
    bool m_running = false;
    bool m_paused = false;
    bool m_disposed = false;
    bool m_completeSent = false;
};

} // namespace zarrow::platform
