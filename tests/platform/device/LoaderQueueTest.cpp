/*
 * Checks the queue that loads files and web addresses in the background of a frame loop. Each test
 * appends items, calls start(), and then runs frame(), which polls HTTP and then the queues;
 * loading and events happen only there. record() turns the queue's events into strings, so a test
 * can compare their whole order in one step. Web items are answered by a scripted client that the
 * fixture installs for the test, while file items come from a temporary directory.
 */
#include "platform/device/LoaderQueue.h"

#include "platform/device/FileSystem.h"
#include "platform/device/ScriptedHttpClient.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/display/PngCodec.h"
#include "platform/display/SoftwareRenderer.h"
#include "platform/display/Texture.h"
#include "platform/device/TempDataDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

using namespace zarrow::platform;

namespace {

// Swaps the global HTTP client for a scripted one during each test and collects queue events as
// "type:item" strings. The event that ends a run names no item, so it is recorded as "complete:".
class LoaderQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto http = std::make_unique<ScriptedHttpClient>();
        // install() takes ownership, so this plain pointer is kept for scripting answers; it is
        // valid only until TearDown() puts the previous client back.
        m_http = http.get();
        m_previousHttp = HttpClient::install(std::move(http));
    }
    void TearDown() override { HttpClient::install(std::move(m_previousHttp)); }

    std::string file(const std::string& name, const std::string& text) {
        auto path = m_dir / name;
        // The stream is a temporary, so the file is written and closed by the end of this
        // statement and can be loaded at once. An existing file of that name is overwritten.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    // Polls as the frame loop does, HTTP first.
    static void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            HttpClient::i().poll();
            LoaderQueue::pollAll();
        }
    }
    void record(LoaderQueue& q) {
        for (const auto& type : {LoaderQueue::CHILD_COMPLETE, LoaderQueue::COMPLETE, LoaderQueue::ERROR}) {
            q.addEventListener(type, EventListener([this, type](Event& e) {
                // The cast is unchecked, so record() may listen only for types that are sent as a
                // LoaderQueueEvent.
                m_events.push_back(type + ":" + static_cast<LoaderQueueEvent&>(e).item());
            }));
        }
    }

    TempDataDirectory m_dir;
    ScriptedHttpClient* m_http = nullptr;
    std::unique_ptr<HttpClient> m_previousHttp;
    std::vector<std::string> m_events;
};

TEST_F(LoaderQueueTest, LoadsEveryKindFromTheFramePollNeverFromStart) {
    Bitmap pixel(2, 1);
    pixel.data()[0] = Bitmap::pack(255, 0, 0, 255);
    const auto png = PngCodec::encode(pixel);
    auto pngPath = m_dir / "p.png";
    std::ofstream(pngPath, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());

    auto q = LoaderQueue::make("q");
    record(*q);
    q->append(LoaderKind::Text, file("a.txt", "hello"), "text");
    q->append(LoaderKind::Xml, file("a.xml", "<r><c/></r>"), "xml");
    q->append(LoaderKind::Bytes, file("a.bin", "xyz"), "bytes");
    q->append(LoaderKind::Image, pngPath.string(), "image");
    q->start();
    // start() only marks the queue as running. Callers can thus add listeners after it without
    // missing an event.
    EXPECT_TRUE(m_events.empty());
    EXPECT_EQ(q->progress(), 0);
    frame();
    // One frame is enough for all four items, as each comes from a local file.
    EXPECT_EQ(*q->getContent("text")->text, "hello");
    EXPECT_EQ(q->getContent("xml")->xml->root().name(), "r");
    EXPECT_TRUE(q->getContent("xml")->xml->root().child("c"));
    EXPECT_EQ(q->getContent("bytes")->bytes->size(), 3u);
    EXPECT_EQ(q->getContent("image")->image->width(), 2);
    EXPECT_EQ(q->progress(), 1);
    ASSERT_FALSE(m_events.empty());
    // The final event must come after those of all the items, not just be among them.
    EXPECT_EQ(m_events.back(), "complete:");
    EXPECT_EQ(LoaderQueue::findLoaded("text"), q->getItem("text"));
}

TEST_F(LoaderQueueTest, PicturesDecodedSideBySideArriveWholeAndInOrder) {
    // Pictures of their own sizes and colours, a text and a broken picture among them.
    auto picture = [&](const std::string& name, int32_t width, uint32_t argb) {
        // Each picture has its own width and colour, so results that were swapped or mixed while
        // decoding would show. One is half transparent, to catch changes to pixels with alpha.
        Bitmap bitmap(width, 3, argb);
        const auto png = PngCodec::encode(bitmap);
        return std::make_pair(file(name, std::string(png.begin(), png.end())), bitmap);
    };
    const std::vector<std::pair<std::string, Bitmap>> pictures = {
        picture("p0.png", 5, 0xffff0000), picture("p1.png", 6, 0x8000ff00), picture("p2.png", 7, 0xff0000ff),
        picture("p3.png", 8, 0xff123456)};
    auto q = LoaderQueue::make("pictures");
    record(*q);
    q->append(LoaderKind::Image, pictures[0].first, "p0");
    q->append(LoaderKind::Text, file("t.txt", "between"), "text");
    q->append(LoaderKind::Image, pictures[1].first, "p1");
    // Begins like a PNG signature and then goes wrong, so reading the file works and decoding it
    // fails.
    q->append(LoaderKind::Image, file("broken.png", "\x89PNG but no more"), "broken");
    q->append(LoaderKind::Image, pictures[2].first, "p2");
    q->append(LoaderKind::Image, pictures[3].first, "p3");
    // Once p2 is in, the queue is cancelled: p3, decoded or not, is not delivered in this run.
    q->addEventListener(LoaderQueue::CHILD_COMPLETE, EventListener([&](Event& e) {
        // Cancels from inside an event, while the queue is still handing out the results of this
        // same frame.
        if (static_cast<LoaderQueueEvent&>(e).item() == "p2") q->cancel();
    }));
    q->start();
    frame();
    // Events follow the order of appending, whichever picture is decoded first. The failure does
    // not stop the items behind it, and no "complete:" appears, because the run was cancelled.
    EXPECT_EQ(m_events, (std::vector<std::string>{"childComplete:p0", "childComplete:text", "childComplete:p1",
                                                  "error:broken", "childComplete:p2"}));
    EXPECT_NE(q->getItem("broken")->errorMessage().find("broken.png"), std::string::npos)
        << q->getItem("broken")->errorMessage();
    // An item cut off by cancel() goes back to waiting and does not count as failed.
    EXPECT_EQ(q->getItem("p3")->state(), LoaderItem::State::Waiting);
    for (size_t i = 0; i < 3; ++i) {
        const auto content = q->getContent("p" + std::to_string(i));
        ASSERT_TRUE(content && content->image) << i;
        const Bitmap& expected = pictures[i].second;
        EXPECT_EQ(content->image->width(), expected.width()) << i;
        // Compares every pixel, for example 5 times 3, or 15, for p0.
        EXPECT_TRUE(std::equal(expected.data(), expected.data() + expected.width() * expected.height(),
                               content->image->data()))
            << i;
        EXPECT_FALSE(content->bytes) << "a decoded picture holds no copy of its file";
    }
    // The next run loads what waits: p3, and the broken one fails again.
    m_events.clear();
    q->start();
    frame();
    // The broken picture comes first because it was appended before p3. Items already loaded are
    // not reported again, and the failure once more keeps the run from completing.
    EXPECT_EQ(m_events, (std::vector<std::string>{"error:broken", "childComplete:p3"}));
    EXPECT_EQ(q->getContent("p3")->image->width(), 8);
}

// A texture made from a loaded picture holds the loader's pixels, not a second decoded copy, and draws on once the
// item has let them go.
TEST_F(LoaderQueueTest, ATextureOfALoadedPictureSharesItsPixelsAndOutlivesTheItem) {
    Bitmap picture(2, 1);
    picture.setPixel32(0, 0, 0xffff0000);
    picture.setPixel32(1, 0, 0xff0000ff);
    const auto png = PngCodec::encode(picture);
    auto pngPath = m_dir / "two.png";
    std::ofstream(pngPath, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
    auto q = LoaderQueue::make("pictures");
    q->append(LoaderKind::Image, pngPath.string(), "two");
    q->start();
    frame();
    auto texture = Texture::fromBitmap(*q->getContent("two")->image);
    EXPECT_TRUE(texture->bitmap()->sharesPixelsWith(*q->getContent("two")->image));
    // Drops the item's content. The texture has to keep the shared pixels alive on its own, which
    // the drawing below proves.
    q->unload();
    ASSERT_EQ(q->getContent("two"), nullptr);
    Image image(texture);
    // Doubling turns the 2 by 1 picture into 4 by 2: the red pixel covers columns 0 and 1, the
    // blue one columns 2 and 3. The two opposite corners checked below are therefore pure red and
    // pure blue.
    image.setScale(2);
    // With smoothing on, neighbouring pixels could blend and the exact colour checks would not
    // hold.
    image.setSmoothing(false);
    const Bitmap drawn = SoftwareRenderer::renderTree(image, 4, 2, 0xff000000);
    EXPECT_EQ(drawn.getPixel32(0, 0), 0xffff0000u);
    EXPECT_EQ(drawn.getPixel32(3, 1), 0xff0000ffu);
}

TEST_F(LoaderQueueTest, ItemsAppendedFromAChildCompleteLoadInTheSameRun) {
    auto q = LoaderQueue::make("q");
    record(*q);
    q->append(LoaderKind::Bytes, file("pack", "p"), "pack");
    q->addEventListener(LoaderQueue::CHILD_COMPLETE, EventListener([&](Event& e) {
        if (static_cast<LoaderQueueEvent&>(e).item() == "pack") {
            // Appended while the queue is reporting "pack", at that moment its only item. The
            // queue must look for new items after the event before it decides that the run is
            // complete.
            q->append(LoaderKind::Bytes, file("img0", "0"), "img0");
            q->append(LoaderKind::Bytes, file("img1", "1"), "img1");
        }
    }));
    q->start();
    frame(3);
    EXPECT_EQ(m_events, (std::vector<std::string>{"childComplete:pack", "childComplete:img0", "childComplete:img1",
                                                  "complete:"}));
}

TEST_F(LoaderQueueTest, HttpItemsWaitForTheAnswerAndPauseHoldsNewStarts) {
    m_http->setAutoAnswer([](const HttpRequest& r) -> std::optional<ScriptedHttpClient::Outcome> {
        HttpResponse resp;
        resp.status = 200;
        resp.body = {'o', 'k'};
        return resp;
    });
    // The second argument limits the queue to one connection at a time, so b cannot be requested
    // until a is done.
    auto q = LoaderQueue::make("q", 1);
    record(*q);
    q->append(LoaderKind::Text, "https://127.0.0.1:1/a", "a", {.noCache = true});
    q->append(LoaderKind::Text, "https://127.0.0.1:1/b", "b");
    EXPECT_FALSE(LoaderQueue::anyWaiting()) << "not started";
    q->start();
    EXPECT_TRUE(LoaderQueue::anyWaiting()) << "the next frame has work";
    // HTTP is polled before the queue in a frame, so the request made here for a can get its
    // answer in the next frame at the earliest.
    frame();
    ASSERT_EQ(m_http->requestCount(), 1u);
    EXPECT_TRUE(m_http->request(0).noCache);
    EXPECT_TRUE(LoaderQueue::anyWaiting()) << "b waits for the one connection";
    q->pause();
    EXPECT_FALSE(LoaderQueue::anyWaiting()) << "paused";
    // Two frames give the answer for a time to arrive and free the connection, so that only the
    // pause is holding b back.
    frame(2);
    EXPECT_EQ(m_http->requestCount(), 1u) << "a paused queue starts nothing new";
    q->resume();
    // b needs one frame to be requested and a later one to receive its answer.
    frame(3);
    EXPECT_EQ(m_http->requestCount(), 2u);
    EXPECT_EQ(*q->getContent("b")->text, "ok");
    EXPECT_EQ(m_events.back(), "complete:");
    EXPECT_FALSE(LoaderQueue::anyWaiting());
}

TEST_F(LoaderQueueTest, FailuresReportTheItemAndKeepTheQueueFromCompletingUntilRetried) {
    struct Case {
        std::string url;
        LoaderKind kind;
    };
    const std::string missing = (m_dir / "missing.bin").string();
    // The tag is never closed: the file can be read, but parsing fails, and that must count as a
    // failure of the item too.
    const std::string badXml = file("bad.xml", "<open>");
    for (const Case& c : {Case{"Error", LoaderKind::Bytes}, Case{missing, LoaderKind::Bytes},
                          Case{badXml, LoaderKind::Xml}, Case{"../outside", LoaderKind::Bytes}}) {
        m_events.clear();
        auto q = LoaderQueue::make("q");
        record(*q);
        std::string itemError;
        // The item's own callback is told of the failure in addition to the queue's listeners, and
        // its message must not be empty.
        q->append(c.kind, c.url, "item",
                  {.onError = [&](LoaderItem&, const std::string& message) { itemError = message; }});
        q->start();
        // The second frame shows that a failed item is not tried again by itself, as there is
        // still just one error event and no "complete:".
        frame(2);
        EXPECT_EQ(m_events, (std::vector<std::string>{"error:item"})) << c.url;
        EXPECT_FALSE(itemError.empty()) << c.url;
        EXPECT_EQ(q->getItem("item")->state(), LoaderItem::State::Failed);
        q->dispose();
    }

    // cancel and start try a failed item again.
    m_events.clear();
    auto q = LoaderQueue::make("q");
    record(*q);
    const std::string later = (m_dir / "later.bin").string();
    q->append(LoaderKind::Bytes, later, "item");
    q->start();
    frame();
    // The file is created only after the first attempt has failed, so the second run can succeed
    // where the first could not.
    file("later.bin", "now");
    q->cancel();
    q->start();
    frame();
    EXPECT_EQ(m_events, (std::vector<std::string>{"error:item", "childComplete:item", "complete:"}));
}

TEST_F(LoaderQueueTest, CancelUnloadAndDisposeStopEverything) {
    auto q = LoaderQueue::make("q");
    record(*q);
    // No automatic answer is set in this test, so this request stays open until it is cancelled,
    // while the local file behind it loads in the same frame.
    q->append(LoaderKind::Text, "https://127.0.0.1:1/slow", "slow");
    q->append(LoaderKind::Text, file("t", "x"), "t");
    q->start();
    frame();
    EXPECT_TRUE(q->getItem("t")->loaded());
    q->cancel();
    EXPECT_TRUE(m_http->cancelled(0)) << "the request in flight is cancelled";
    q->unload();
    EXPECT_EQ(q->getContent("t"), nullptr);
    // Unloading must also take the item out of the lookup across queues, not only out of its own.
    EXPECT_EQ(LoaderQueue::findLoaded("t"), nullptr);
    q->dispose();
    // Disposing twice is allowed, and the second call does nothing. The queue stays unusable:
    // adding to it throws.
    q->dispose();
    EXPECT_TRUE(q->items().empty());
    EXPECT_THROW(q->append(LoaderKind::Text, "x", "x"), std::logic_error);
    // Further frames after the disposal must bring no late events, neither for the cancelled
    // request nor for the end of the run.
    frame(2);
    EXPECT_EQ(m_events, (std::vector<std::string>{"childComplete:t"}));
}

TEST_F(LoaderQueueTest, AnItemNameIsUsedOncePerQueue) {
    auto q = LoaderQueue::make("q");
    q->append(LoaderKind::Text, "a", "same");
    // The addresses differ, so it is the name alone that must be unique. getContent() and
    // getItem() find items by it.
    EXPECT_THROW(q->append(LoaderKind::Text, "b", "same"), std::logic_error);
}

} // namespace
