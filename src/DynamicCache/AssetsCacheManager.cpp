/*
 * Asks the backend for a list of files and hands the stale ones to the content downloader.
 * cacheFiles starts the request and read works through the answer. m_requested joins the two: it
 * is set when the request goes out and cleared again when the load or the parsing fails, so a
 * later cacheFiles call retries.
 */
#include "DynamicCache/AssetsCacheManager.h"
#include "platform/core/ResetRegistry.h"

#include "Constants.h"
#include "DynamicCache/ContentDownloader.h"
#include "DynamicCache/ContentServices.h"
#include "DynamicCache/FileStoreClient.h"
#include "DynamicCache/FileVersionUtil.h"
#include "platform/object/Xml.h"
#include "util/PlatformUtils.h"
#include "util/URLMonitor.h"

#include <iostream>

namespace zarrow {

namespace {

std::unique_ptr<AssetsCacheManager>& slot() {
    static std::unique_ptr<AssetsCacheManager> s_manager;
    return s_manager;
}

} // namespace

AssetsCacheManager& AssetsCacheManager::i() {
    if (!slot()) slot().reset(new AssetsCacheManager());
    return *slot();
}

void AssetsCacheManager::resetForTests() { slot().reset(); }

void AssetsCacheManager::cacheFiles() {
    if (m_requested) return;
    ContentServices& services = ContentServices::i();
    const auto client = services.backendClient();
    if (!client || !services.connected() || !URLMonitor::i().isConnected()) return;
    m_requested = true;
    platform::HttpRequest request;
    // With version number 1.65.0 this asks for /ZarrowProd/content/v1.65/cacheFiles.xml.
    request.url = client->downloadUrl("/" + Constants::GAME_NAME + "/content/v" + Constants::VERSION + "/cacheFiles.xml");
    request.timeoutMs = kListTimeoutMs;
    request.maxBytes = kMaxListBytes;
    // The answer may come after resetForTests has destroyed this manager, so the callbacks test
    // the token before they touch it.
    auto alive = m_lifetime.token();
    m_call = platform::HttpClient::i().get(
        request,
        [this, alive, source = request.url](const platform::HttpResponse& response) {
            if (alive) read(response.text(), source);
        },
        [this, alive](const platform::HttpError&) {
            // Tried again at the next call.
            if (alive) m_requested = false;
        });
}

void AssetsCacheManager::read(const std::string& text, const std::string& source) {
    pugi::xml_document list;
    try {
        list = platform::Xml::parse(text, source);
    } catch (const platform::XmlError& error) {
        // Like a failed load: the next call asks again.
        std::cerr << "pre-cache list not read: " << error.what() << "\n";
        m_requested = false;
        return;
    }
    for (const pugi::xml_node entry : list.document_element().children()) {
        // Comments and text between the entries are nodes too.
        if (entry.type() != pugi::node_element) continue;
        // empty() is true for a missing attribute, not for an empty value.
        if (entry.attribute("path").empty()) continue;
        // The queue takes expanded logical paths, so the listed path is expanded before it is
        // checked or queued.
        const std::string path = PlatformUtils::expandExtended(entry.attribute("path").value());
        if (FileVersionUtil::isFileUpToDateInCache(path) != FileVersionUtil::FILE_UP_TO_DATE) {
            ContentDownloader::i().queueFile(path);
        }
    }
}

} // namespace zarrow

namespace {
// One request of the cached files per run.
const bool resetRegistered = zarrow::platform::ResetRegistry::add(
    "AssetsCacheManager",
    [] {
        zarrow::AssetsCacheManager::resetForTests();
    });
} // namespace
