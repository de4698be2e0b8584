/*
 * Feeds particle descriptions written as XML text to the parser and the running system, checking
 * emission over time, movement, drawing and the errors for faulty input. emitter supplies a valid
 * description, and with derives a faulty one by exchanging a single piece of it. Time moves only
 * through advanceTime, so particle counts can be worked out from the life span and the steps
 * taken.
 */
#include "DisplayTestUtil.h"

#include "platform/display/ParticleSystem.h"
#include "platform/display/RenderContext.h"
#include "platform/display/ResourceError.h"

#include <gtest/gtest.h>

namespace zarrow::platform {
namespace {

// The life span is 1 s with no variance, which lets the tests predict when particles die. duration
// and max go into the text unchecked, so a caller can also ask for values the parser has to
// refuse.
std::string emitter(const std::string& extra = "", const std::string& duration = "-1", int max = 20) {
    return R"(<particleEmitterConfig id="sparkle">
      <texture name="spark.png"/>
      <sourcePositionVariance x="4" y="4"/>
      <speed value="50"/><speedVariance value="10"/>
      <particleLifeSpan value="1"/><particleLifespanVariance value="0"/>
      <angle value="270"/><angleVariance value="30"/>
      <gravity x="0" y="100"/>
      <startColor red="1" green="0.8" blue="0.2" alpha="1"/><finishColor red="1" green="1" blue="1" alpha="0"/>
      <startParticleSize value="16"/><FinishParticleSizeVariance value="2"/>
      <maxParticles value=")" +
           std::to_string(max) + R"("/><duration value=")" + duration + R"("/>)" + extra + "</particleEmitterConfig>";
}

TEST(ParticleSystem, EmitsForItsDurationAndStopsOnRequest) {
    ParticleSystem endless(emitter(), test::solidTexture(8, 8));
    EXPECT_TRUE(std::isinf(endless.config().duration)) << "-1 means endless";
    endless.start();
    // 30 steps of 0.05 s make 1.5 s, longer than one life, so births and deaths have come into
    // balance at 20.
    for (int i = 0; i < 30; ++i) endless.advanceTime(0.05);
    EXPECT_EQ(endless.numParticles(), 20) << "the emission rate keeps max particles alive";
    EXPECT_TRUE(endless.isEmitting());
    endless.stop();
    endless.advanceTime(0.5);
    EXPECT_GT(endless.numParticles(), 0) << "particles in flight live on";
    // Together with the step before, 1.1 s have passed since the stop, more than the 1 s even the
    // youngest particle lives.
    endless.advanceTime(0.6);
    EXPECT_EQ(endless.numParticles(), 0);

    ParticleSystem timed(emitter("", "0.2"), test::solidTexture(8, 8));
    timed.start(timed.config().duration);
    // 20 particles per second for 0.2 s make about 4, and the bound of 5 leaves room for one more
    // at the edge. The whole run of 0.5 s is too short for one of them to die.
    for (int i = 0; i < 10; ++i) timed.advanceTime(0.05);
    EXPECT_FALSE(timed.isEmitting());
    int32_t afterEmission = timed.numParticles();
    EXPECT_GT(afterEmission, 0);
    EXPECT_LE(afterEmission, 5);
    timed.start(1);
    timed.advanceTime(0.05);
    timed.stop(true);
    EXPECT_EQ(timed.numParticles(), 0) << "clear drops the particles in flight";
}

TEST(ParticleSystem, ParticlesMoveFromTheEmitterAndDraw) {
    ParticleSystem ps(emitter(), test::solidTexture(8, 8));
    ps.setEmitterX(100);
    ps.setEmitterY(100);
    ps.start();
    ps.advanceTime(0.05);
    // The first step puts particles out and this one moves them: at speed 50 they climb about 15
    // in 0.3 s, more than a gravity of 100 takes back in that time.
    ps.advanceTime(0.3);
    Rectangle b = ps.getBounds(&ps);
    EXPECT_LT(b.y, 100) << "fired upwards (270 degrees, y down)";
    EXPECT_NEAR(b.x + b.width / 2, 100, 30);
    RenderList list(200, 200);
    RenderContext(list).renderObject(ps);
    EXPECT_EQ(list.quadCount(), size_t(ps.numParticles()));
}

std::string with(const std::string& what, const std::string& replacement) {
    std::string xml = emitter();
    // The searched text must stand in the default description word for word, so the two change
    // together. If find misses, replace throws std::out_of_range, and a case cannot quietly run on
    // the valid XML.
    xml.replace(xml.find(what), what.size(), replacement);
    return xml;
}

TEST(ParticleSystem, FaultyDescriptionsNameTheFileAndTheFault) {
    struct Case {
        std::string xml;
        const char* fault;
    } cases[] = {
        {"<particles/>", "not <particleEmitterConfig>"},
        {emitter("", "-1", -1), "out of range"},
        {emitter("", "-1", 100000), "out of range"},
        {with(R"(<speed value="50"/>)", R"(<speed value="fast"/>)"), "not a number"},
        {with(R"(<maxParticles value="20"/>)", R"(<maxParticles value="2.5"/>)"), "whole number"},
        {with(R"(<startColor red="1")", R"(<startColor red="1e300")"), "out of range"},
        {"<particleEmitterConfig><speed value=\"1\">", "XML error"},
    };
    for (const Case& c : cases) {
        try {
            ParticleConfig::parse(c.xml, "fx/sparkle.pex");
            ADD_FAILURE() << "accepted: " << c.xml;
        } catch (const ResourceError& e) {
            EXPECT_EQ(e.source(), "fx/sparkle.pex");
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace zarrow::platform
