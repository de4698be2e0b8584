// Taking content from the game server's file store once a reconnection has joined: the descriptor first, then the
// current book's progress file; exactly one of the two outcomes.
#include "support/ZarrowTestAccess.h"
#include "support/AppFixture.h"

#include "Constants.h"
#include "DynamicCache/CachePathResolver.h"
#include "DynamicCache/MobileCacheWriter.h"
#include "platform/backend/Backend.h"
#include "platform/device/LoaderQueue.h"
#include "progress/Progress.h"
#include "services/GameServices.h"

#include <fstream>
#include <sstream>

using namespace zarrow;

namespace {

// A client that only names a user and places paths on the file store. Joining a room calls neither
// callback, and error reports are dropped. The path must bring its own leading slash, as the host
// is put straight before it.
class StoreClient : public platform::BackendClient {
public:
    std::string userId() const override { return "u1"; }
    void createJoinRoom(const std::string&, const std::string&, const std::map<std::string, std::string>&,
                        RoomCallback, ErrorCallback) override {}
    void writeError(const std::string&, const std::string&, const std::string&) override {}
    std::string fileStoreUrl(const std::string& path) const override { return "http://store.test" + path; }
};

class BackendContent : public test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        CacheWriter::install(std::make_unique<MobileCacheWriter>());
        PathResolver::install(std::make_unique<CachePathResolver>());
        ProgressContent::install(std::make_unique<GameProgressContent>());
    }
    void TearDown() override {
        ProgressContent::install(nullptr);
        AppFixture::TearDown();
    }

    // A file that cannot be opened gives an empty text and is not reported here.
    std::string shippedDescriptor() {
        std::ifstream in(test::buildDirectory() / "contentAndroid" / ("v" + Constants::VERSION) / "descriptor.xml");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Runs the step; "ok", "error", or "" while neither came.
    std::string run(const std::function<void()>& answer) {
        std::string outcome;
        int outcomes = 0;
        services.useBackendContent(std::make_shared<StoreClient>(), [&] { outcome = "ok", ++outcomes; },
                                   [&] { outcome = "error", ++outcomes; });
        answer();
        // Taken after the descriptor's answer, so the loop below leaves earlier requests alone and
        // gives 404 only to those numbered from here on.
        const size_t first = m_http->requestCount();
        // Ends at the first outcome; the limit of 200 rounds turns a step that never answers into
        // "" instead of a hang.
        for (int k = 0; k < 200 && outcome.empty(); ++k) {
            m_http->poll();
            platform::LoaderQueue::pollAll();
            // Whatever else is asked of the file store is not there.
            for (size_t r = first; r < m_http->requestCount(); ++r)
                if (m_http->pending(r)) m_http->answer(r, "", 404);
        }
        // None passes here too, but then the returned "" fails the caller's comparison. Both
        // callbacks coming in the same round would count 2 and fail.
        EXPECT_LE(outcomes, 1);
        return outcome;
    }

    GameLogicServices services;
};

} // namespace

// The descriptor is the only request this test answers with content, so "ok" also shows that a 404
// for other files does not fail the step.
TEST_F(BackendContent, TheDescriptorThenTheProgressFile) {
    EXPECT_EQ(run([&] { m_http->answer(m_http->lastPending(), shippedDescriptor()); }), "ok");
    EXPECT_NE(CachePathResolver::inSlot()->descriptor(), nullptr) << "the file store serves from now on";
    ASSERT_NE(Zarrow::i().playerProgress(), nullptr);
}

// The order matters: the first run fails on the descriptor with the book still unchanged. Only
// then is the book one without a progress file, so the second run, given a good descriptor, fails
// on the progress file, through the same services object.
TEST_F(BackendContent, AFailedDescriptorOrProgressFileFailsTheStep) {
    EXPECT_EQ(run([&] { m_http->answer(m_http->lastPending(), "", 404); }), "error");
    ZarrowTestAccess::setBook(Zarrow::i(), "NoSuchBook");
    EXPECT_EQ(run([&] { m_http->answer(m_http->lastPending(), shippedDescriptor()); }), "error")
        << "a progress file that cannot load fails the reconnection instead of leaving it open";
}
