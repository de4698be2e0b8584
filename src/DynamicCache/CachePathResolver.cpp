/*
 * Answers path lookups from an ordered list of sources in which the first that knows the path
 * wins. The constructor fills the list with the two local ones; init downloads the descriptor, and
 * useOnlineSources then swaps in a new list built around it, ending in the backend or the plain
 * path. Until that swap, and after a failed load, getPath keeps working with the list it had.
 */
#include "DynamicCache/CachePathResolver.h"

#include "Constants.h"
#include "DynamicCache/CachedPathProcessor.h"
#include "DynamicCache/EmbeddedPathProcessor.h"
#include "DynamicCache/PIOPathProcessor.h"
#include "DynamicCache/RelativePathProcessor.h"

#include <stdexcept>

namespace zarrow {

namespace {

std::vector<std::unique_ptr<PathProcessor>> localSources(const std::shared_ptr<const FolderDescriptor>& remote) {
    std::vector<std::unique_ptr<PathProcessor>> sources;
    // The cache comes before the shipped content, so a downloaded file hides the one inside the
    // app.
    sources.push_back(std::make_unique<CachedPathProcessor>("content", "content", remote));
    sources.push_back(std::make_unique<EmbeddedPathProcessor>(Constants::CONTENT, "content", remote));
    return sources;
}

} // namespace

CachePathResolver::CachePathResolver(std::shared_ptr<const FileStoreClient> client)
    : m_client(std::move(client)), m_processors(localSources(nullptr)) {}

CachePathResolver::~CachePathResolver() {
    if (m_call) m_call->cancel();
}

CachePathResolver* CachePathResolver::inSlot() { return dynamic_cast<CachePathResolver*>(&PathResolver::i()); }

void CachePathResolver::init(std::function<void()> onComplete, ErrorCallback onError) {
    if (!m_client) throw std::logic_error("CachePathResolver::init needs a backend client");
    if (m_call) m_call->cancel();
    platform::HttpRequest request;
    request.url = m_client->downloadUrl("/" + Constants::GAME_NAME + "/content/v" + Constants::VERSION + "/" +
                                        FolderDescriptor::FILE_NAME);
    request.timeoutMs = kDescriptorTimeoutMs;
    request.maxBytes = kMaxDescriptorBytes;
    auto alive = m_lifetime.token();
    m_call = platform::HttpClient::i().get(
        request,
        [this, alive, onComplete, onError, url = request.url](const platform::HttpResponse& response) {
            if (!alive) return;
            // Dropped before the callbacks, so one that calls init or destroys this resolver finds
            // no finished call to cancel.
            m_call.reset();
            std::shared_ptr<const FolderDescriptor> descriptor;
            try {
                descriptor = std::make_shared<FolderDescriptor>(FolderDescriptor::parse(response.text(), url));
            } catch (const std::exception& error) {
                // A descriptor that does not parse is reported as an Io error with the response's
                // status, and the sources stay unchanged.
                if (onError) onError(platform::HttpError{platform::HttpError::Kind::Io, error.what(), response.status});
                return;
            }
            useOnlineSources(std::move(descriptor));
            // Last: the callback may replace this resolver in the slot.
            if (onComplete) onComplete();
        },
        [this, alive, onError](const platform::HttpError& error) {
            if (!alive) return;
            m_call.reset();
            if (onError) onError(error);
        });
}

void CachePathResolver::useOnlineSources(std::shared_ptr<const FolderDescriptor> descriptor) {
    std::vector<std::unique_ptr<PathProcessor>> sources;
    if (Constants::IS_MOBILE) sources = localSources(descriptor);
    if (localFilesMode) {
        // The old backend processor dies with the old list below, so the pointer to it must go
        // too.
        m_backendProcessor = nullptr;
        sources.push_back(std::make_unique<RelativePathProcessor>());
    } else {
        auto backend = std::make_unique<PIOPathProcessor>(m_client, descriptor);
        // Points to an object that m_processors will own; moving the unique_ptr leaves the
        // object's address unchanged.
        m_backendProcessor = backend.get();
        sources.push_back(std::move(backend));
    }
    m_processors = std::move(sources);
    m_descriptor = std::move(descriptor);
}

std::string CachePathResolver::getPath(const std::string& path) {
    for (const auto& processor : m_processors) {
        if (auto location = processor->changePath(path)) return *location;
    }
    // A .dxt path that no source serves is returned as it stands: "a/b.dxt" comes back unchanged,
    // while "a/b.dxt.png" gives ERROR_PATH because only the last extension counts.
    const size_t point = path.rfind('.');
    if (point != std::string::npos && path.compare(point, std::string::npos, ".dxt") == 0) return path;
    return ERROR_PATH;
}

std::optional<std::string> CachePathResolver::getCDNPath(const std::string& path) const {
    if (!m_backendProcessor) return std::nullopt;
    return m_backendProcessor->changePath(path);
}

} // namespace zarrow
