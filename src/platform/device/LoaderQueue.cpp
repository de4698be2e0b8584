/*
 * Loads named items from files or over HTTP and reports them through item callbacks and queue
 * events. On each poll() a running queue first decodes waiting pictures in parallel, then passes
 * waiting items to begin() while connections are free. A file ends in finish() or fail() inside
 * that call; a request ends there later, from the HTTP client's poll. Both accept only an item in
 * state Loading and look it up by name, because callbacks may cancel, empty or dispose the queue
 * at these points. checkComplete() then decides whether COMPLETE is due.
 */
#include "platform/device/LoaderQueue.h"
#include "platform/core/ResetRegistry.h"

#include "platform/device/FileSystem.h"
#include "platform/device/HttpClient.h"
#include "platform/display/Bitmap.h"
#include "platform/display/JpegCodec.h"
#include "platform/display/ParallelDecode.h"
#include "platform/display/PngCodec.h"
#include "platform/sound/Sound.h"

#include <algorithm>
#include <stdexcept>

namespace zarrow::platform {

namespace {

// Live queues in the order made; pollAll() and the lookups walk them.
std::vector<std::weak_ptr<LoaderQueue>>& registry() {
    static std::vector<std::weak_ptr<LoaderQueue>> queues;
    return queues;
}

// Drops the entries of freed queues and returns owning pointers, so that callbacks may make or
// release queues while the caller walks the list.
std::vector<std::shared_ptr<LoaderQueue>> liveQueues() {
    auto& queues = registry();
    std::erase_if(queues, [](const std::weak_ptr<LoaderQueue>& q) { return q.expired(); });
    std::vector<std::shared_ptr<LoaderQueue>> out;
    for (const auto& q : queues) {
        if (auto s = q.lock()) out.push_back(std::move(s));
    }
    return out;
}

bool isHttp(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }
// An empty location and "Error" are neither file nor address; begin() fails them without reading
// anything.
bool isFile(const std::string& url) { return !isHttp(url) && !url.empty() && url != "Error"; }

std::filesystem::path filePath(const std::string& url) {
    std::string path = url.rfind("file://", 0) == 0 ? url.substr(7) : url;
    std::filesystem::path p(path);
    if (p.is_absolute()) return p;
    // A relative location is one inside the app directory, never outside it.
    return FileSystem::resolveInside(FileSystem::i().appDirectory(), path);
}

std::shared_ptr<const LoaderContent> decode(LoaderKind kind, std::shared_ptr<std::vector<uint8_t>> bytes,
                                            const std::string& source) {
    auto content = std::make_shared<LoaderContent>();
    switch (kind) {
        case LoaderKind::Image:
            // The picture is what is used; its file's bytes go once it is decoded.
            content->image = std::make_shared<Bitmap>(ImageDecoder::decode(*bytes, source));
            return content;
        case LoaderKind::Xml: {
            // Within the XML reader's limits: loaded files come from caches and servers as well as the app.
            content->xml = std::make_shared<XmlDocument>(XmlDocument::parse(*bytes, source));
            break;
        }
        case LoaderKind::Text:
            content->text = std::make_shared<std::string>(bytes->begin(), bytes->end());
            break;
        case LoaderKind::Sound:
            // The sound shares the byte buffer that content->bytes also gets below; only the
            // pointer is copied.
            content->sound = Sound::fromBytes(std::shared_ptr<const std::vector<uint8_t>>(bytes), source);
            break;
        case LoaderKind::Bytes:
            break;
    }
    content->bytes = std::move(bytes);
    return content;
}

} // namespace

std::shared_ptr<LoaderQueue> LoaderQueue::make(std::string name, int32_t connections) {
    // poll(), finish() and fail() call shared_from_this(), so a queue has to be owned by a
    // shared_ptr. The registry holds a weak one and does not keep the queue alive.
    std::shared_ptr<LoaderQueue> q(new LoaderQueue(std::move(name), connections));
    registry().push_back(q);
    return q;
}

LoaderQueue::LoaderQueue(std::string name, int32_t connections)
    : m_name(std::move(name)), m_connections(std::max(1, connections)) {}

LoaderQueue::~LoaderQueue() {
    for (auto& item : m_items) {
        if (item->m_call) item->m_call->cancel();
    }
}

LoaderItem& LoaderQueue::append(LoaderKind kind, std::string url, std::string name, LoaderItem::Options options) {
    if (m_disposed) throw std::logic_error("LoaderQueue " + m_name + ": append after dispose");
    // Names must be unique within a queue, since answers from the network find their item by name
    // alone.
    if (getItem(name)) throw std::logic_error("LoaderQueue " + m_name + ": item name used twice: " + name);
    // Each item is allocated on its own, so the returned reference outlives growth of the vector,
    // until the item is removed.
    m_items.push_back(std::make_unique<LoaderItem>(kind, std::move(url), std::move(name), std::move(options)));
    m_completeSent = false;
    return *m_items.back();
}

LoaderItem* LoaderQueue::getItem(const std::string& name) {
    for (auto& item : m_items) {
        if (item->m_name == name) return item.get();
    }
    return nullptr;
}

const LoaderItem* LoaderQueue::getItem(const std::string& name) const {
    return const_cast<LoaderQueue*>(this)->getItem(name);
}

std::shared_ptr<const LoaderContent> LoaderQueue::getContent(const std::string& name) const {
    const LoaderItem* item = getItem(name);
    return item ? item->m_content : nullptr;
}

void LoaderQueue::start() {
    if (m_disposed) return;
    m_running = true;
    m_paused = false;
    m_completeSent = false;
    // Failed items get another try, while loaded ones keep their content. If everything is loaded
    // already, the next poll() sends COMPLETE again.
    for (auto& item : m_items) {
        if (item->m_state == LoaderItem::State::Failed) item->m_state = LoaderItem::State::Waiting;
    }
}

void LoaderQueue::cancel() {
    m_running = false;
    for (auto& item : m_items) {
        if (item->m_call) {
            item->m_call->cancel();
            item->m_call.reset();
        }
        // Loaded items keep their content. Putting the others back to Waiting also makes finish()
        // and fail() ignore a late result, and lets a later start() load them again.
        if (item->m_state != LoaderItem::State::Loaded) item->m_state = LoaderItem::State::Waiting;
    }
}

// Unlike cancel(), this drops loaded content too and leaves m_running alone, so a running queue
// loads its items again from the next poll().
void LoaderQueue::unload() {
    for (auto& item : m_items) {
        if (item->m_call) {
            item->m_call->cancel();
            item->m_call.reset();
        }
        item->m_content.reset();
        item->m_state = LoaderItem::State::Waiting;
    }
    m_completeSent = false;
}

void LoaderQueue::empty() {
    cancel();
    m_items.clear();
}

void LoaderQueue::dispose() {
    if (m_disposed) return;
    // The items go before the flag is set; a finish() or fail() further up the call stack then
    // sees m_disposed after its callback and stops without sending events.
    empty();
    m_disposed = true;
    removeEventListeners();
}

double LoaderQueue::progress() const {
    if (m_items.empty()) return 0;
    size_t done = 0;
    for (const auto& item : m_items) {
        // Failed items count as done, so the value reaches 1 even when some did not load: 2 loaded
        // and 1 failed of 4 give 0.75.
        if (item->m_state == LoaderItem::State::Loaded || item->m_state == LoaderItem::State::Failed) ++done;
    }
    return static_cast<double>(done) / static_cast<double>(m_items.size());
}

int32_t LoaderQueue::inFlight() const {
    int32_t n = 0;
    for (const auto& item : m_items) {
        if (item->m_state == LoaderItem::State::Loading) ++n;
    }
    return n;
}

void LoaderQueue::pollAll() {
    // The list is taken once, so a queue made by a callback during this round is first polled in
    // the next.
    for (auto& q : liveQueues()) q->poll();
}

bool LoaderQueue::anyWaiting() {
    for (auto& q : liveQueues()) {
        if (!q->m_running || q->m_paused || q->m_disposed) continue;
        for (const auto& item : q->m_items) {
            if (item->m_state == LoaderItem::State::Waiting) return true;
        }
    }
    return false;
}

// A picture read and decoded before its item's turn. The name and location tie it to the item;
// null bytes mean that it has been used.
struct LoaderQueue::Ahead {
    std::string name, url;
    std::shared_ptr<std::vector<uint8_t>> bytes;
    ParallelDecode::Result decoded;
};

std::vector<LoaderQueue::Ahead> LoaderQueue::decodeAhead() const {
    std::vector<Ahead> ahead;
    if (!m_running || m_paused || m_disposed) return ahead;
    // The pictures this poll's pass reaches before the connections are taken: files load at once, requests hold
    // a connection.
    int32_t busy = inFlight();
    for (const auto& item : m_items) {
        // Follows the order of the pass in poll(). With 2 connections, 1 of them busy, and a.png,
        // an http address and c.png waiting, a.png is read, the address makes busy 2, and c.png is
        // left for a later poll.
        if (busy >= m_connections) break;
        if (item->m_state != LoaderItem::State::Waiting) continue;
        if (!isFile(item->m_url)) {
            if (isHttp(item->m_url)) ++busy;
            continue;
        }
        if (item->m_kind != LoaderKind::Image) continue;
        try {
            auto bytes = std::make_shared<std::vector<uint8_t>>(FileSystem::i().readBytes(filePath(item->m_url)));
            // A file over the cap is left out here without a word; begin() reads it again and
            // reports the failure.
            if (bytes->size() <= kMaxBytes) ahead.push_back(Ahead{item->m_name, item->m_url, std::move(bytes), {}});
        } catch (const std::exception&) {
            // The item's own turn reports it.
        }
    }
    // A single picture gains nothing from parallel decoding, so begin() reads and decodes it in
    // the usual way.
    if (ahead.size() < 2) return {};
    std::vector<ParallelDecode::Job> jobs;
    // The jobs hold plain pointers to the byte buffers, so ahead must keep them until decodeAll()
    // returns. Results are matched to entries by index.
    for (const Ahead& a : ahead) jobs.push_back({a.bytes.get(), a.url});
    auto decoded = ParallelDecode::decodeAll(
        jobs, [](const std::vector<uint8_t>& bytes, const std::string& source) { return ImageDecoder::decode(bytes, source); });
    for (size_t i = 0; i < ahead.size(); ++i) ahead[i].decoded = std::move(decoded[i]);
    return ahead;
}

void LoaderQueue::poll() {
    // Keeps the queue alive to the end of the pass even if a callback gives up the last other
    // reference to it.
    auto self = shared_from_this();
    // What is decoded ahead serves only this pass: an item whose location changed meanwhile is read anew.
    std::vector<Ahead> ahead = decodeAhead();
    // Index loop: items appended by the events below load in this same pass when a connection is free.
    for (size_t i = 0; i < m_items.size(); ++i) {
        // The state is tested on each round because begin() may run callbacks that cancel, pause
        // or dispose the queue. Returning also skips the completion check.
        if (!m_running || m_paused || m_disposed) return;
        if (inFlight() >= m_connections) break;
        if (m_items[i]->m_state == LoaderItem::State::Waiting) begin(*m_items[i], &ahead);
    }
    checkComplete();
}

void LoaderQueue::begin(LoaderItem& item, std::vector<Ahead>* ahead) {
    // This has to come first: finish() and fail() ignore an item that is not Loading, and both can
    // be reached before this method returns.
    item.m_state = LoaderItem::State::Loading;
    item.m_error.clear();
    // Copies, because a callback run by finish() or fail() may remove the item while the name and
    // location are still in use.
    const std::string name = item.m_name;
    const std::string url = item.m_url;
    if (isHttp(url)) {
        HttpRequest request;
        request.url = url;
        request.noCache = item.noCache();
        request.maxBytes = kMaxBytes;
        // The request holds the queue weakly and the item by name, so an answer that comes after
        // either is gone is dropped and does not touch freed memory.
        std::weak_ptr<LoaderQueue> weak = weak_from_this();
        item.m_call = HttpClient::i().get(
            request,
            [weak, name](const HttpResponse& r) {
                if (auto q = weak.lock()) q->finish(name, std::make_shared<std::vector<uint8_t>>(r.body));
            },
            [weak, name, url](const HttpError& e) {
                if (auto q = weak.lock()) q->fail(name, url + ": " + e.message);
            });
        return;
    }
    if (url.empty() || url == "Error") {
        fail(name, "no location serves " + (url.empty() ? name : url));
        return;
    }
    if (ahead) {
        // The location is compared as well as the name, since an earlier callback in this pass may
        // have put a different item under the same name.
        auto found = std::find_if(ahead->begin(), ahead->end(),
                                  [&](const Ahead& a) { return a.name == name && a.url == url && a.bytes; });
        if (found != ahead->end() && item.m_kind == LoaderKind::Image) {
            // Moving the entry out leaves its bytes null, so an item of the same name that loads
            // again in this pass does not match and is read from the file.
            Ahead taken = std::move(*found);
            found->bytes.reset();
            finish(name, std::move(taken.bytes), &taken);
            return;
        }
    }
    std::shared_ptr<std::vector<uint8_t>> bytes;
    // Only finding, reading and measuring the file are inside the try; an exception from a
    // callback run by finish() is not taken for a read error.
    try {
        auto path = filePath(url);
        bytes = std::make_shared<std::vector<uint8_t>>(FileSystem::i().readBytes(path));
        if (bytes->size() > kMaxBytes) throw std::runtime_error(url + ": file too large");
    } catch (const std::exception& e) {
        fail(name, e.what());
        return;
    }
    finish(name, std::move(bytes));
}

void LoaderQueue::finish(const std::string& itemName, std::shared_ptr<std::vector<uint8_t>> bytes, Ahead* ahead) {
    auto self = shared_from_this();
    LoaderItem* item = getItem(itemName);
    if (!item || item->m_state != LoaderItem::State::Loading) return;
    item->m_call.reset();
    try {
        if (ahead) {
            // A decoding error caught during the parallel run is raised again here, so it reaches
            // the same catch as an error from decode().
            if (ahead->decoded.fault) std::rethrow_exception(ahead->decoded.fault);
            auto content = std::make_shared<LoaderContent>();
            content->image = std::make_shared<Bitmap>(std::move(ahead->decoded.picture));
            item->m_content = std::move(content);
        } else {
            item->m_content = decode(item->m_kind, std::move(bytes), item->m_url);
        }
    } catch (const std::exception& e) {
        // The item is still Loading at this point, as fail() requires; Loaded is set only once the
        // content is in place.
        fail(itemName, e.what());
        return;
    }
    item->m_state = LoaderItem::State::Loaded;
    if (item->m_options.onComplete) {
        // The function is copied because the callback may remove the item, which would destroy the
        // function while it runs.
        auto fn = item->m_options.onComplete;
        fn(*item);
    }
    if (m_disposed) return;
    LoaderQueueEvent child(CHILD_COMPLETE, itemName);
    dispatchEvent(child);
    if (m_disposed) return;
    LoaderQueueEvent progressEvent(PROGRESS, {});
    dispatchEvent(progressEvent);
    checkComplete();
}

void LoaderQueue::fail(const std::string& itemName, const std::string& message) {
    auto self = shared_from_this();
    LoaderItem* item = getItem(itemName);
    if (!item || item->m_state != LoaderItem::State::Loading) return;
    item->m_call.reset();
    item->m_state = LoaderItem::State::Failed;
    item->m_error = message;
    if (item->m_options.onError) {
        auto fn = item->m_options.onError;
        fn(*item, message);
    }
    if (m_disposed) return;
    const bool optional = item->optional();
    // The failure of an optional item reaches its own onError but sends no ERROR event; PROGRESS
    // follows in both cases.
    if (!optional) {
        LoaderQueueEvent error(ERROR, itemName, message);
        dispatchEvent(error);
        if (m_disposed) return;
    }
    LoaderQueueEvent progressEvent(PROGRESS, {});
    dispatchEvent(progressEvent);
    // An optional failure may be the last thing the queue was waiting for. A required item that
    // has failed holds COMPLETE back until start() gives it another try and it loads.
    if (optional) checkComplete();
}

void LoaderQueue::checkComplete() {
    if (!m_running || m_completeSent || m_disposed) return;
    // COMPLETE needs each item to be loaded, or failed and optional. A running queue without items
    // passes at once.
    for (const auto& item : m_items) {
        const bool optionalFailed = item->m_state == LoaderItem::State::Failed && item->optional();
        if (item->m_state != LoaderItem::State::Loaded && !optionalFailed) return;
    }
    // Both flags are set before the event goes out, so a listener can append items and call
    // start() without having its changes overwritten here.
    m_completeSent = true;
    m_running = false;
    LoaderQueueEvent complete(COMPLETE, {});
    dispatchEvent(complete);
}

const LoaderItem* LoaderQueue::findLoaded(const std::string& name) {
    auto queues = liveQueues();
    // Walks from the newest queue to the oldest, so when several hold a loaded item of that name
    // the latest made wins. The item still belongs to its queue.
    for (auto it = queues.rbegin(); it != queues.rend(); ++it) {
        const LoaderItem* item = (*it)->getItem(name);
        if (item && item->loaded()) return item;
    }
    return nullptr;
}

void LoaderQueue::disposeItem(const std::string& name, bool dropContent) {
    for (auto& q : liveQueues()) {
        LoaderItem* item = q->getItem(name);
        if (item && item->loaded() && dropContent) {
            item->m_content.reset();
            // Back to Waiting, so that the queue loads the item again on a poll while it is
            // running.
            item->m_state = LoaderItem::State::Waiting;
        }
    }
}

} // namespace zarrow::platform

namespace {
// Queues of one run are not polled in the next. Each is disposed, which drops its items and their callbacks: a queue
// that holds itself through its item until the item answers is freed even when no answer came.
const bool resetRegistered = zarrow::platform::ResetRegistry::add(
    "Loader queues",
    [] {
        // Disposing comes before the registry is cleared, because liveQueues() finds the queues
        // through it.
        for (const auto& queue : zarrow::platform::liveQueues()) queue->dispose();
        zarrow::platform::registry().clear();
    },
    zarrow::platform::ResetRegistry::PLATFORM);
} // namespace
