/*
 * Checks that a reset returns a replaced service to its default, and that resets run phase by
 * phase even when one throws. The second test leaves its callbacks in the process-wide registry,
 * so a flag keeps them idle outside its own run.
 */
#include "platform/core/ResetRegistry.h"
#include "platform/core/ServiceSlot.h"

#include <gtest/gtest.h>

using namespace zarrow::platform;

namespace {

struct Greeter {
    virtual ~Greeter() = default;
    virtual std::string hello() const { return "default"; }
};
struct LoudGreeter : Greeter {
    std::string hello() const override { return "LOUD"; }
};

} // namespace

TEST(ResetRegistry, ServiceSlotReturnsToItsDefaultOnReset) {
    ServiceSlot<Greeter>::install(std::make_unique<LoudGreeter>());
    EXPECT_EQ(ServiceSlot<Greeter>::get().hello(), "LOUD");
    ResetRegistry::resetAll();
    EXPECT_FALSE(ServiceSlot<Greeter>::installed());
    EXPECT_EQ(ServiceSlot<Greeter>::get().hello(), "default");
    // The second template argument selects the default type. The extra parentheses keep its comma
    // from splitting the macro arguments.
    EXPECT_EQ((ServiceSlot<Greeter, LoudGreeter>::get().hello()), "LOUD");
}

TEST(ResetRegistry, RunsByPhaseAndReportsAThrowingResetAfterRunningTheRest) {
    // Static because the registered callbacks outlive this test; the static initializer below also
    // registers them only once if the test is repeated.
    static std::string order;
    static bool armed = false;
    static const bool registered = [] {
        ResetRegistry::add("late", [] { if (armed) order += "L"; }, ResetRegistry::PLATFORM);
        ResetRegistry::add("thrower", [] { if (armed) throw std::runtime_error("boom"); });
        ResetRegistry::add("early", [] { if (armed) order += "E"; }, ResetRegistry::GAME);
        return true;
    }();
    (void)registered;
    order.clear();
    armed = true;
    try {
        ResetRegistry::resetAll();
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("thrower: boom"), std::string::npos);
    }
    armed = false;
    // GAME runs before PLATFORM although "late" was registered first, and the exception stops
    // neither.
    EXPECT_EQ(order, "EL");
}
